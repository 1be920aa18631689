/*
 * Puts cards back into the rectangles they had before a step. SetValue takes the board and the
 * reported rectangles, Keep stores one for each card, and PerformOwnUndo sets them back while
 * handing the current ones to the redo. The arrange, column and row steps share all this and bring
 * their own name and MakeRedo.
 */
#include "board/undo/QSBeatRectangleUndo.h"

#include "board/model/QSItem.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/strings/QSScriptUndoStrings.h"

#include <algorithm>
#include <list>

std::unique_ptr<QSUndoObject> QSBeatRectangleUndo::Undo() {
    std::unique_ptr<QSBeatRectangleUndo> redo = MakeRedo();
    PerformUndo(*redo);
    return redo;
}

std::unique_ptr<QSBeatRectangleUndo> QSBeatRectangleUndo::MakeRedo() const {
    auto redo = std::make_unique<QSBeatRectangleUndo>(GetActionCode(), GetScript());
    CopyBoardTo(*redo);
    return redo;
}

// Each derived step creates its own class, because the base version would give a redo that carries
// the name of a move.
std::unique_ptr<QSBeatRectangleUndo> QSBeatArrangeUndo::MakeRedo() const {
    auto redo = std::make_unique<QSBeatArrangeUndo>(GetActionCode(), GetScript());
    CopyBoardTo(*redo);
    return redo;
}

std::unique_ptr<QSBeatRectangleUndo> QSBeatMakeColumnUndo::MakeRedo() const {
    auto redo = std::make_unique<QSBeatMakeColumnUndo>(GetActionCode(), GetScript());
    CopyBoardTo(*redo);
    return redo;
}

std::unique_ptr<QSBeatRectangleUndo> QSBeatMakeRowUndo::MakeRedo() const {
    auto redo = std::make_unique<QSBeatMakeRowUndo>(GetActionCode(), GetScript());
    CopyBoardTo(*redo);
    return redo;
}

std::string QSBeatRectangleUndo::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kMove);
}

std::string QSBeatArrangeUndo::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kArrange);
}

std::string QSBeatMakeColumnUndo::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kMakeColumn);
}

std::string QSBeatMakeRowUndo::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kMakeRow);
}

void QSBeatRectangleUndo::SetValue(std::int32_t key, std::intptr_t value) {
    if (value == 0)
        return;
    if (key == QSBoardChangeCodes::kItemRect)
        Keep(*reinterpret_cast<const QSItemRectChange*>(value));
    else if (key == QSBoardChangeCodes::kBoardChanging)
        mBoardID = *reinterpret_cast<const QSUUID*>(value);
}

void QSBeatRectangleUndo::Keep(const QSItemRectChange& change) {
    // The first report is the rectangle before the step; later ones are its own intermediate
    // places, as a drag passes.
    if (mKeptIDs.insert(change.id).second)
        mRects.push_back(change);
}

bool QSBeatRectangleUndo::IsEmpty() const {
    // A step with a handler counts as filled, whatever its rectangles say.
    if (mUndoHandler)
        return false;
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    if (!board)
        return true;
    // Compares with where the cards stand now: one dragged from x 10 to 50 and back to 10 leaves
    // nothing to undo, and neither does one that has left the board.
    return std::none_of(mRects.begin(), mRects.end(), [&board](const QSItemRectChange& kept) {
        const std::shared_ptr<QSItem> item = board->FindItem(kept.id);
        return item && item->GetRect() != kept.rect;
    });
}

void QSBeatRectangleUndo::PerformOwnUndo(QSUndoObject& redo) {
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    if (!board)
        return;
    auto* inverse = dynamic_cast<QSBeatRectangleUndo*>(&redo);
    std::list<QSUUID> moved;
    // The last card placed goes back first, so that the cards retrace the step.
    for (auto kept = mRects.rbegin(); kept != mRects.rend(); ++kept) {
        const std::shared_ptr<QSItem> item = board->FindItem(kept->id);
        if (!item)
            continue;
        // Cards already in place are listed too, so they take part in the layout below; the front
        // insertion restores the order in which they were kept.
        moved.push_front(kept->id);
        // A copy, because it must still hold the old place after SetItemRect, for the comparison
        // and for the redo: a card kept at x 10 and standing at 50 goes to 10, and the redo keeps
        // 50.
        const QSGenericRect<int> now = item->GetRect();
        if (now == kept->rect)
            continue;
        board->SetItemRect(*item, kept->rect, false);
        // A card whose "SetItemRect" was refused stays, and its redo has nothing to do.
        if (inverse != nullptr && item->GetRect() != now)
            inverse->Keep({kept->id, now});
    }
    // The cards are drawn again in the board's order, before or after they are laid out.
    const auto refreshOrder = [&board] { board->SetZOrder(board->GetItemIDs()); };
    // ResetsRectsFirst decides on which side of the layout the order is set.
    if (!ResetsRectsFirst())
        refreshOrder();
    board->DoResetOfRects(moved);
    if (ResetsRectsFirst())
        refreshOrder();
}
