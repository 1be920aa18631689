/*
 * Supplies the checks the revision commands share when enabling themselves: the script text in the
 * active display, and the application's permission.
 */
#include "revisions/QSRevisionCommandGate.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

namespace QSRevisionCommandGate {

QSSPText* ActiveScriptText() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSTextDisplay* display = displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
    // Null too when the active display's text is not a script text.
    return display != nullptr ? dynamic_cast<QSSPText*>(display->GetTextInterface()) : nullptr;
}

bool IsAllowed(int32_t command) {
    QSApp* application = QSApp::Instance();
    // Without an application object, every command counts as allowed.
    return application == nullptr || !application->IsCommandDisabled(command);
}

} // namespace QSRevisionCommandGate
