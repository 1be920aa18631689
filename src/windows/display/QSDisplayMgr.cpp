/*
 * Finds the active document's text and script through the queries that a platform's manager
 * implements.
 */
#include "windows/display/QSDisplayMgr.h"

#include "document/QSSPDocument.h"
#include "views/panes/QSTextDisplay.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSSplitView.h"

QSTextDisplay* QSDisplayMgr::GetScriptTextDisplay() const {
    if (QSTextDisplay* display = GetTextDisplayForDocument(GetActiveDocument()))
        return display;
    const QSSplitView* splitView = GetActiveSplitView();
    const QSView* other = splitView != nullptr ? splitView->GetOtherView() : nullptr;
    // The cast gives null if the other pane shows something other than text, so callers must check
    // the result.
    return other != nullptr ? dynamic_cast<QSTextDisplay*>(other->GetDisplayPane()) : nullptr;
}

QSScript* QSDisplayMgr::GetActiveScript() const {
    auto* document = dynamic_cast<QSSPDocument*>(GetActiveDocument());
    return document != nullptr ? &document->GetScript() : nullptr;
}
