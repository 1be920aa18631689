// The undo steps of board edits that move cards: each keeps every card's rectangle as it was
// before the step and puts it back, recording the rectangles it replaces so that the redo moves
// the cards again. A move lays the cards out again after their order is refreshed; the
// arrangements (grid and cascade, a column, a row) before.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "board/undo/QSBeatUndoObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

// "Move" (1055).
class QSBeatRectangleUndo : public QSBeatUndoObject {
public:
    using QSBeatUndoObject::QSBeatUndoObject;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // The board (QSBoardChangeCodes::kBoardChanging) and the first rectangle reported for each
    // card (QSBoardChangeCodes::kItemRect); other codes are ignored.
    void SetValue(std::int32_t key, std::intptr_t value) override;
    // Nothing to undo: no handler, and no board, or every card still has the rectangle kept for
    // it (its change was refused) or is gone.
    bool IsEmpty() const override;

protected:
    void PerformOwnUndo(QSUndoObject& redo) override;
    // A new step of the same class, action and script, on the same board.
    virtual std::unique_ptr<QSBeatRectangleUndo> MakeRedo() const;
    // Whether the cards are laid out again before the board's order is refreshed.
    virtual bool ResetsRectsFirst() const { return false; }

    void CopyBoardTo(QSBeatRectangleUndo& other) const { other.mBoardID = mBoardID; }

private:
    void Keep(const QSItemRectChange& change);

    QSUUID mBoardID = QSUUIDTools::Nil();
    // In the order reported, and the cards among them.
    std::vector<QSItemRectChange> mRects;
    std::set<QSUUID> mKeptIDs;
};

// "Arrange" (1060): grid alignment and cascade.
class QSBeatArrangeUndo : public QSBeatRectangleUndo {
public:
    using QSBeatRectangleUndo::QSBeatRectangleUndo;
    std::string GetName() const override;

protected:
    std::unique_ptr<QSBeatRectangleUndo> MakeRedo() const override;
    bool ResetsRectsFirst() const override { return true; }
};

// "Make Column" (1061).
class QSBeatMakeColumnUndo : public QSBeatArrangeUndo {
public:
    using QSBeatArrangeUndo::QSBeatArrangeUndo;
    std::string GetName() const override;

protected:
    std::unique_ptr<QSBeatRectangleUndo> MakeRedo() const override;
};

// "Make Row" (1062).
class QSBeatMakeRowUndo : public QSBeatArrangeUndo {
public:
    using QSBeatArrangeUndo::QSBeatArrangeUndo;
    std::string GetName() const override;

protected:
    std::unique_ptr<QSBeatRectangleUndo> MakeRedo() const override;
};
