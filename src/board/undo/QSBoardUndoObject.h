// The undo step of a board edit that moves cards: it keeps each card's rectangle as
// it was before the step and puts it back, recording the rectangles it replaces so that the
// redo moves the cards again.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "core/commands/QSUndoObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class QSBoardUndoObject : public QSUndoObject {
public:
    // The board actions whose steps are this object's: moves and arrangements.
    static bool IsBoardAction(std::int32_t actionId);

    QSBoardUndoObject(std::int32_t actionId, std::weak_ptr<QSDisplayBoardBase> board);

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // Keeps the first rectangle reported for each card (QSBoardChangeCodes::kItemRect).
    void SetValue(std::int32_t key, std::intptr_t value) override;
    // Nothing to undo: no handler, and every card still has the rectangle kept for it (its
    // change was refused) or is gone.
    bool IsEmpty() const override;

protected:
    void PerformOwnUndo(QSUndoObject& redo) override;

private:
    std::shared_ptr<QSDisplayBoard> LockBoard() const;
    void Keep(const QSItemRectChange& change);

    std::int32_t mActionId;
    std::weak_ptr<QSDisplayBoardBase> mBoard;
    // In the order reported, and the cards among them.
    std::vector<QSItemRectChange> mRects;
    std::set<QSUUID> mKeptIDs;
};
