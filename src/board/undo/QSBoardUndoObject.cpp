#include "board/undo/QSBoardUndoObject.h"

#include "board/items/QSItem.h"
#include "board/undo/QSBoardUndoStrings.h"
#include "core/strings/QSStringResourceMgr.h"

#include <algorithm>

namespace {

// The card edits that only move cards: a move by keys or drop, grid alignment and cascade, a
// column and a row.
constexpr std::int32_t kMoveAction = QSBoardChangeCodes::kMoveAction;
constexpr std::int32_t kArrangeAction = QSBoardChangeCodes::kArrangeAction;
constexpr std::int32_t kColumnAction = QSBoardChangeCodes::kColumnAction;
constexpr std::int32_t kRowAction = QSBoardChangeCodes::kRowAction;

} // namespace

bool QSBoardUndoObject::IsBoardAction(std::int32_t actionId) {
    switch (actionId) {
    case kMoveAction:
    case kArrangeAction:
    case kColumnAction:
    case kRowAction:
        return true;
    default:
        return false;
    }
}

QSBoardUndoObject::QSBoardUndoObject(std::int32_t actionId,
                                     std::weak_ptr<QSDisplayBoardBase> board)
    : mActionId(actionId), mBoard(std::move(board)) {}

std::unique_ptr<QSUndoObject> QSBoardUndoObject::Undo() {
    auto redo = std::make_unique<QSBoardUndoObject>(mActionId, mBoard);
    PerformUndo(*redo);
    return redo;
}

std::string QSBoardUndoObject::GetName() const {
    const QSStringResourceID* name = nullptr;
    switch (mActionId) {
    case kMoveAction:
        name = &QSBoardUndoStrings::kMove;
        break;
    case kArrangeAction:
        name = &QSBoardUndoStrings::kArrange;
        break;
    case kColumnAction:
        name = &QSBoardUndoStrings::kColumn;
        break;
    case kRowAction:
        name = &QSBoardUndoStrings::kRow;
        break;
    default:
        return std::string();
    }
    return QSStringResourceMgr::GetString(*name);
}

void QSBoardUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key == QSBoardChangeCodes::kItemRect && value != 0)
        Keep(*reinterpret_cast<const QSItemRectChange*>(value));
}

void QSBoardUndoObject::Keep(const QSItemRectChange& change) {
    // The first report is the rectangle before the step; later ones are its own intermediate
    // places, as a drag passes.
    if (mKeptIDs.insert(change.id).second)
        mRects.push_back(change);
}

std::shared_ptr<QSDisplayBoard> QSBoardUndoObject::LockBoard() const {
    return std::dynamic_pointer_cast<QSDisplayBoard>(mBoard.lock());
}

bool QSBoardUndoObject::IsEmpty() const {
    if (mUndoHandler)
        return false;
    const std::shared_ptr<QSDisplayBoard> board = LockBoard();
    if (!board)
        return true;
    return std::none_of(mRects.begin(), mRects.end(), [&board](const QSItemRectChange& kept) {
        const std::shared_ptr<QSItem> item = board->FindItem(kept.id);
        return item && item->GetRect() != kept.rect;
    });
}

void QSBoardUndoObject::PerformOwnUndo(QSUndoObject& redo) {
    const std::shared_ptr<QSDisplayBoard> board = LockBoard();
    if (!board)
        return;
    auto* inverse = dynamic_cast<QSBoardUndoObject*>(&redo);
    // The last card placed goes back first, so that the cards retrace the step.
    for (auto kept = mRects.rbegin(); kept != mRects.rend(); ++kept) {
        const std::shared_ptr<QSItem> item = board->FindItem(kept->id);
        if (!item)
            continue;
        const QSGenericRect<int> now = item->GetRect();
        if (now == kept->rect)
            continue;
        board->SetItemRect(*item, kept->rect, false);
        // A card whose "SetItemRect" was refused stays, and its redo has nothing to do.
        if (inverse != nullptr && item->GetRect() != now)
            inverse->Keep({kept->id, now});
    }
}
