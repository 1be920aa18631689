/*
 * Answers each request by asking the display manager afresh, so no script pointer is kept between
 * calls.
 */
#include "windows/display/QSActiveScriptFromDisplays.h"

#include "core/base/QSAbstractSingleton.h"
#include "windows/display/QSDisplayMgr.h"

QSScript* QSActiveScriptFromDisplays::GetActiveScript() const {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}
