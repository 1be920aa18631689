// The undo step of a board edit that combines several steps with a change of selection ("Set
// Outline Goal" for a new beat of the strip, "Drop Image"): its card and goal steps are undone
// last first, and the selection from before the edit comes back. Undoing its redo redoes them
// first first and brings back the selection after the edit.
#pragma once

#include "board/undo/QSBeatUndoObject.h"

#include <cstdint>
#include <deque>
#include <list>
#include <memory>

class QSAddRemoveBeatUndoObject;

class QSGroupedBeatUndo : public QSBeatUndoObject {
public:
    // The change codes whose values are a std::list<QSUUID> of the selection before and after.
    static constexpr std::int32_t kSelectionBefore = 1064;
    static constexpr std::int32_t kSelectionAfter = 1065;

    using QSBeatUndoObject::QSBeatUndoObject;
    ~QSGroupedBeatUndo() override;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // The board (QSBoardChangeCodes::kBoardChanging), the two selections, and beats whose goals
    // change (each report a goal step of its own); any other code goes to the last step when
    // that is a goal step. Cards reach it through the board's recording of cards (CardsStep).
    void SetValue(std::int32_t code, std::intptr_t value) override;
    bool IsEmpty() const override { return false; }

    // The step that takes cards added (kNewBeat) or removed (kDeleteBeat): the last one when it
    // takes the same, else a new one.
    QSAddRemoveBeatUndoObject& CardsStep(std::int32_t code);

private:
    QSUUID mBoardID = QSUUIDTools::Nil();
    std::deque<std::unique_ptr<QSUndoObject>> mSteps;
    std::list<QSUUID> mSelectionBefore;
    std::list<QSUUID> mSelectionAfter;
};
