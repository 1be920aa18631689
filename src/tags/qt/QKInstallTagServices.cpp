/*
 * Installs the Qt tag display creator and tag picker as shared services and fills in the callbacks
 * through which the tag model reaches the windows.
 */
#include "tags/qt/QKInstallTagServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagServices.h"
#include "tags/QSTagsNavigatorLink.h"
#include "tags/qt/QKTagDisplayMgr.h"
#include "tags/qt/QKTagsPicker.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/wrappers/QSTagDisplayMgrCreator.h"

namespace {

class QKTagDisplayMgrCreator : public QSTagDisplayMgrCreator {
public:
    std::unique_ptr<QSWindowTagDisplay> Create(QSSPWindow& window) override {
        return std::make_unique<QKTagDisplayMgr>(window);
    }
};

// Does nothing without an active script or its text display, so the callbacks may run while no
// script window is open.
void RedrawActiveScript() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    if (displays == nullptr || displays->GetActiveScript() == nullptr)
        return;
    if (QSTextDisplay* display = displays->GetScriptTextDisplay())
        display->RefreshAll();
}

} // namespace

void QKInstallTagServices() {
    QSAbstractSingleton<QSTagDisplayMgrCreator>::Install(
        std::make_unique<QKTagDisplayMgrCreator>());
    QSAbstractSingleton<QSTagsPickerDlgFactory>::Install(
        std::make_unique<QKTagsPickerDlgFactory>());
    QSTagServices& services = QSTagServices::The();
    // Every script window redraws itself when tag mode changes; the active one needs nothing more.
    services.mRedrawActiveDocument = [] {};
    services.mRedrawActiveScript = RedrawActiveScript;
    // The script passed in is ignored: the refresh goes to the active display, its tag lists first
    // and then its text.
    services.mRefreshTagDisplay = [](QSScript&) {
        QSTagDisplayMgr::RefreshActive();
        RedrawActiveScript();
    };
    // The navigator is looked up at each call, so it may be installed after this function has run.
    services.mShowTagsTab = [] {
        if (QSTagsNavigatorLink* navigator = QSAbstractSingleton<QSTagsNavigatorLink>::Instance())
            navigator->ShowTagsTab();
    };
}
