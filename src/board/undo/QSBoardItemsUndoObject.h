// The undo step of a board edit that adds or removes cards (a new card, a paste, a deletion, a
// cut): it takes back each addition and removal it recorded, newest first, and records the
// reverse, so that the redo repeats the edit.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "core/commands/QSUndoObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class QSBoardItemsUndoObject : public QSUndoObject {
public:
    // The board actions whose steps are this object's: adding items or pasting, deleting and
    // cutting.
    static bool IsItemsAction(std::int32_t actionId);
    // The object the board's open recording writes into, when it is one of these; null while
    // nothing records cards, and while an undo or redo runs.
    static QSBoardItemsUndoObject* Recording(QSDisplayBoard& board);

    explicit QSBoardItemsUndoObject(std::int32_t actionId) : mActionId(actionId) {}

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // Each gives the object the board's undo preparer as its handler.
    void KeepAdded(QSDisplayBoard& board, const QSUUID& id);
    // Takes the card as it is now, before it leaves the board; nothing when the board does not
    // show it.
    void KeepRemoved(QSDisplayBoard& board, const QSUUID& id);
    bool IsEmpty() const override { return mSteps.empty(); }

protected:
    void PerformOwnUndo(QSUndoObject& redo) override;

private:
    struct Step {
        std::weak_ptr<QSDisplayBoardBase> board;
        bool added = false;
        QSDisplayBoard::RemovedCard card;
    };

    // Takes the card off its board; false when it is gone already or the board refuses.
    static bool TakeBack(QSDisplayBoard& board, QSDisplayBoard::RemovedCard& card);

    std::int32_t mActionId;
    std::vector<Step> mSteps;
};
