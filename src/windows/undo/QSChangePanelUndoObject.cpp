/*
 * Takes back a panel change and returns the object that can redo it. SetValue collects the
 * recorded type, mode, pane number and selections one code at a time; Undo then finds the pane in
 * the active split view, saves its present panel into a new object of the same class and puts the
 * old panel back. Undoing that new object works the same way, so undo and redo share one path. The
 * maker installed at the end ties the class to the action code under which ApplyPanelType records.
 */
#include "windows/undo/QSChangePanelUndoObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScriptUndoMakers.h"
#include "views/panes/QSDisplayPane.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSChangePanelTypeCommand.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

namespace {

using PanelTypeToken = QSObjectDelegateToken<QSSPText, std::int16_t, std::int32_t>;
using Values = QSChangePanelTypeCommand::UndoValue;

} // namespace

void QSChangePanelUndoObject::SetValue(std::int32_t code, std::intptr_t value) {
    switch (code) {
    case Values::kPanelChangeAction:
        mUnset = false;
        return;
    case Values::kPreviousTypeValue:
        mPanelType = static_cast<std::int16_t>(value);
        return;
    case Values::kPreviousModeValue:
        mPaneState = static_cast<std::int32_t>(value);
        return;
    case Values::kActivePaneValue:
        mPane = static_cast<std::int32_t>(value);
        return;
    case Values::kPreviousSelectionsValue:
        // Copies the list, so the caller's list has to live only for the duration of this call. A
        // value of 0 leaves the selections as they are.
        if (value != 0)
            mSelections = *reinterpret_cast<const std::list<QSResolvedRange>*>(value);
        return;
    // Other codes are ignored, including kSplitViewValue: Undo works on the split view that is
    // active when it runs.
    default:
        return;
    }
}

std::unique_ptr<QSUndoObject> QSChangePanelUndoObject::Undo() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSScript* script = GetScript();
    // The views are reached through the display manager, so the undo goes ahead only while its own
    // script is the active one.
    if (displays == nullptr || script == nullptr || displays->GetActiveScript() != script)
        return nullptr;
    QSSplitView* splitView = displays->GetActiveSplitView();
    QSSPText* text = script->GetSPText().get();
    if (splitView == nullptr || text == nullptr)
        return nullptr;
    QSView* pane = mPane == 1 ? splitView->GetFirstView() : splitView->GetSecondView();
    // If the second view is gone, the first takes its place. mPane is changed too, so that the
    // redo object, SetPanel and the lookup after it all mean the same pane.
    if (pane == nullptr) {
        pane = splitView->GetFirstView();
        mPane = 1;
    }
    if (pane == nullptr)
        return nullptr;

    // Held like the change it takes back, so that a session's delegate sends it to the other
    // writers instead of granting it as part of another command.
    PanelTypeToken token(text, QSChangePanelTypeCommand::kTokenName, true, mPanelType,
                         mPaneState);
    if (!token.TryAcquire())
        return nullptr;
    // Filled before the panel changes, since it has to hold the type, mode and selections shown
    // now. For a pane going from type A back to type B, it keeps A.
    auto redo = std::make_unique<QSChangePanelUndoObject>(GetActionCode(), script, false);
    redo->SetValue(Values::kSplitViewValue, reinterpret_cast<std::intptr_t>(splitView));
    redo->SetValue(Values::kPreviousTypeValue, static_cast<std::int16_t>(pane->GetPanelType()));
    redo->SetValue(Values::kPreviousModeValue, pane->GetDisplayMode());
    redo->SetValue(Values::kActivePaneValue, mPane);
    if (QSDisplayPane* shown = pane->GetDisplayPane()) {
        const std::list<QSResolvedRange> selections = shown->GetSelections();
        redo->SetValue(Values::kPreviousSelectionsValue,
                       reinterpret_cast<std::intptr_t>(&selections));
    }

    splitView->ActivateView(pane);
    splitView->SetPanel(static_cast<std::int16_t>(mPane), static_cast<QSPanelType>(mPanelType),
                        mPaneState);
    // Looked up again after SetPanel, so that the selections go to the display the view has now.
    // An empty list leaves that display's own selection alone.
    QSView* restored = mPane == 1 ? splitView->GetFirstView() : splitView->GetSecondView();
    if (QSDisplayPane* display = restored != nullptr ? restored->GetDisplayPane() : nullptr;
        display != nullptr && !mSelections.empty())
        display->SetSelections(mSelections);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSplitViewChanged,
                                                 splitView);
    return redo;
}

void QSInstallChangePanelUndoMaker() {
    QSAbstractSingleton<QSScriptUndoMakers>::The().Install(
        Values::kPanelChangeAction,
        [](std::int32_t code, QSScript& script) -> std::unique_ptr<QSUndoObject> {
            return std::make_unique<QSChangePanelUndoObject>(code, &script);
        });
}
