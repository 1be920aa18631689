/*
 * Collects the parts of a combined board edit and plays them back. While the edit runs, SetValue
 * and CardsStep append to mSteps in the order of the changes. Undo takes the steps out from the
 * back and gathers what each one returns in a new object of this class, so undoing that object
 * runs them in their first order. The steps are used up on the way, which is why a redo goes
 * through the returned object and not through this one.
 */
#include "board/undo/QSGroupedBeatUndo.h"

#include "board/undo/QSAddRemoveBeatUndoObject.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/strings/QSScriptUndoStrings.h"
#include "script/undo/QSBeatPageGoalUndo.h"

namespace {

constexpr std::int32_t kNewBeatFromMenu = 1054;
constexpr std::int32_t kDropImage = 1069;

} // namespace

QSGroupedBeatUndo::~QSGroupedBeatUndo() = default;

std::string QSGroupedBeatUndo::GetName() const {
    switch (GetActionCode()) {
    case kNewBeatFromMenu:
        return QSStringResourceMgr::GetString(QSScriptUndoStrings::kSet) + " " +
               QSStringResourceMgr::GetString(QSScriptUndoStrings::kOutlineGoal);
    case kDropImage:
        return QSStringResourceMgr::GetString(QSScriptUndoStrings::kDropImage);
    default:
        return QSStringResourceMgr::GetString(QSScriptUndoStrings::kUnhandled);
    }
}

// Looks at the last step only, so that the order of the changes survives: cards added, goals
// changed and cards added again make three steps, while two additions in a row share one. The
// reference stays good after the move, since only the pointer moves, and lasts as long as the step
// is in mSteps.
QSAddRemoveBeatUndoObject& QSGroupedBeatUndo::CardsStep(std::int32_t code) {
    if (!mSteps.empty())
        if (auto* last = dynamic_cast<QSAddRemoveBeatUndoObject*>(mSteps.back().get()))
            if (last->GetActionCode() == code)
                return *last;
    auto step = std::make_unique<QSAddRemoveBeatUndoObject>(code, GetScript());
    QSAddRemoveBeatUndoObject& added = *step;
    mSteps.push_back(std::move(step));
    return added;
}

void QSGroupedBeatUndo::SetValue(std::int32_t code, std::intptr_t value) {
    // The codes below read the value as an address, so zero is turned away first. What it points
    // to is copied, and need not outlive the call.
    if (value == 0)
        return;
    switch (code) {
    case QSBoardChangeCodes::kBoardChanging:
        mBoardID = *reinterpret_cast<const QSUUID*>(value);
        return;
    case kSelectionBefore:
        mSelectionBefore = *reinterpret_cast<const std::list<QSUUID>*>(value);
        return;
    case kSelectionAfter:
        mSelectionAfter = *reinterpret_cast<const std::list<QSUUID>*>(value);
        return;
    case QSBeatPageGoalUndo::kGoalsChanging:
        mSteps.push_back(std::make_unique<QSBeatPageGoalUndo>(code, GetScript()));
        mSteps.back()->SetValue(code, value);
        return;
    default:
        if (!mSteps.empty() && dynamic_cast<QSBeatPageGoalUndo*>(mSteps.back().get()) != nullptr)
            mSteps.back()->SetValue(code, value);
    }
}

std::unique_ptr<QSUndoObject> QSGroupedBeatUndo::Undo() {
    auto redo = std::make_unique<QSGroupedBeatUndo>(GetActionCode(), GetScript());
    redo->mBoardID = mBoardID;
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    if (!board)
        return redo;
    // Last first; the redo steps stand in the reverse order, so that the redo runs first first.
    while (!mSteps.empty()) {
        const std::unique_ptr<QSUndoObject> step = std::move(mSteps.back());
        mSteps.pop_back();
        if (std::unique_ptr<QSUndoObject> redone = step->Undo())
            redo->mSteps.push_back(std::move(redone));
    }
    // Swapped, so that undoing the redo selects what was selected after the edit.
    redo->mSelectionBefore = mSelectionAfter;
    redo->mSelectionAfter = mSelectionBefore;
    // The selection waits for the steps: a card that the edit removed has to be back before it can
    // be selected by its identifier.
    board->UnSelectAllItems();
    for (const QSUUID& id : mSelectionBefore)
        board->SelectItemByID(id);
    return redo;
}
