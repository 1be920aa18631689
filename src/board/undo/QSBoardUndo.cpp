/*
 * Attaches a handler to the edit of one card attribute, so that undoing it also restores the
 * active pane and notifies the board before and after the text changes.
 * prepareUndoForListItemAttribute sets the handler on the current recording, and createUndoHandler
 * does the work when it runs. Through getRedoPreparer the redo gets a handler built from the same
 * description, which passes unchanged from step to step.
 */
#include "board/undo/QSBoardUndo.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

#include <stdexcept>

namespace qs::board::undo {

namespace {

// The recording that opens an edit of a card's text; the edit itself continues it.
constexpr std::int32_t kAttributeEditAction = 0;

// Makes the pane that showed the board the active one again.
void ActivateRecordedPane(const QSSplitViewState& state) {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSSplitView* splitView = displays != nullptr ? displays->GetActiveSplitView() : nullptr;
    // Without a display manager or an active split view there is no pane to switch, and the undo
    // goes on; a split view that lacks the recorded pane throws instead.
    if (splitView == nullptr)
        return;
    QSView* pane =
        state.GetActivePanel() == 1 ? splitView->GetFirstView() : splitView->GetSecondView();
    if (pane == nullptr)
        throw std::runtime_error("Unexpected split state.");
    splitView->ActivateView(pane);
}

} // namespace

void prepareUndoForListItemAttribute(QSListItemAttributeDesc desc, QSUndoable* undoable) {
    if (undoable == nullptr)
        return;
    // The scope stays open until the function returns, so the handler below is set while this
    // recording is current.
    const QSUndoRecordingScope recording(*undoable, kAttributeEditAction, false);
    if (QSUndoMgr* manager = undoable->GetUndoMgr())
        manager->SetCurrentUndoHandler(
            [desc = std::move(desc)](QSUndoObject& undo, QSUndoObject& redo) {
                createUndoHandler(desc)(undo, redo);
            });
}

QSUndoObject::Handler createUndoHandler(QSListItemAttributeDesc desc) {
    return [desc = std::move(desc)](QSUndoObject& undo, QSUndoObject& redo) {
        // The description holds the board weakly, so a waiting step doesn't keep it alive; this
        // lock holds it until the handler has finished.
        const std::shared_ptr<QSDisplayBoard> board = desc.mBoard.lock();
        if (!board)
            throw std::runtime_error("Attempting undo on a board that does not exist.");
        // Both checks and the pane switch come before the redo is prepared and the text is
        // touched, so an exception from any of them leaves the text and the redo's handler as they
        // were.
        if (!board->FindItem(desc.mItem))
            throw std::runtime_error("Attempting undo on a item that does not exist.");
        ActivateRecordedPane(desc.mSplitState);
        // The redo gets its handler before the undo is performed. The two board calls then bracket
        // the text change and must stay on either side of it.
        getRedoPreparer()(desc, undo, redo);
        board->WillUndoItemAttribute(desc.mItem, desc.mAttribute);
        undo.PerformUndo(redo);
        board->DidUndoItemAttribute(desc.mItem, desc.mAttribute);
    };
}

const std::function<void(QSListItemAttributeDesc, QSUndoObject&, QSUndoObject&)>&
getRedoPreparer() {
    // A function-local static is built once, also when two threads ask first.
    static const std::function<void(QSListItemAttributeDesc, QSUndoObject&, QSUndoObject&)>
        preparer = [](QSListItemAttributeDesc desc, QSUndoObject&, QSUndoObject& redo) {
            // When this redo is undone, createUndoHandler calls this same preparer for redo2, so
            // the chain can go back and forth any number of times. The redo activates the pane
            // recorded with the edit, not the one active at the time of the undo.
            redo.SetUndoHandler(
                [desc = std::move(desc)](QSUndoObject& undo2, QSUndoObject& redo2) {
                    createUndoHandler(desc)(undo2, redo2);
                });
        };
    return preparer;
}

} // namespace qs::board::undo
