// The undo and redo of one attribute of one card (a title or body edited on the card): besides
// undoing the text, each step brings back the window pane in which the edit was made, has the
// views focus the card's control for the attribute first and put the insertion point at its end
// afterwards. Undo and redo alternate through the same handler.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "core/base/QSUUID.h"
#include "core/commands/QSUndoObject.h"
#include "windows/display/QSSplitViewState.h"

#include <functional>
#include <memory>
#include <string>

class QSUndoable;

// One attribute of one card, as an edit of it was recorded.
struct QSListItemAttributeDesc {
    // The window's panes then; its active panel says which showed the board (1 the first pane,
    // any other value the second).
    QSSplitViewState mSplitState;
    std::weak_ptr<QSDisplayBoard> mBoard;
    QSUUID mItem;
    std::string mAttribute;
};

namespace qs::board::undo {

// Gives the undo object the undoable is recording (or starts) the attribute's handler.
void prepareUndoForListItemAttribute(QSListItemAttributeDesc desc, QSUndoable* undoable);

// The handler: std::runtime_error "Attempting undo on a board that does not exist.", "Attempting
// undo on a item that does not exist." or "Unexpected split state." when the board, the card or
// the recorded pane is gone; the text is then left as it is.
QSUndoObject::Handler createUndoHandler(QSListItemAttributeDesc desc);

// Gives a redo object the handler that runs the same steps when it is undone in turn; one for
// the process.
const std::function<void(QSListItemAttributeDesc, QSUndoObject&, QSUndoObject&)>& getRedoPreparer();

} // namespace qs::board::undo
