#include "script/undo/QSBeatPageGoalUndo.h"

#include "core/lists/QSListItem.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/strings/QSScriptUndoStrings.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSStyleSheetID.h"

namespace {

// Cards added and removed: the steps of the cards themselves take them.
constexpr std::int32_t kCardsAdded = 1047;
constexpr std::int32_t kCardsRemoved = 1048;

// The outline style of the beat, or of the nearest principal that has one; a chain of
// principals that loops ends the search.
std::int32_t StyleOf(const std::shared_ptr<QSListItem>& beat) {
    std::shared_ptr<QSListItem> item = beat;
    for (int depth = 0; item && depth < 64; ++depth) {
        if (const QSAttributeValue<int>* style = item->GetAttributeValue(QSListItemKeys::kStyleID))
            return style->GetValue();
        item = item->GetPrincipal();
    }
    return 0;
}

double ValueOf(const QSListItem& beat, const QSAttributeKey<double>& key, double none) {
    const QSAttributeValue<double>* value = beat.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : none;
}

} // namespace

QSBeatPageGoalUndo::QSBeatPageGoalUndo(std::int32_t actionCode, QSScript* script)
    : QSQuillstoneRozavUndo(actionCode, script != nullptr ? script->GetSPText().get() : nullptr),
      mScript(script) {}

std::string QSBeatPageGoalUndo::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kSet) + " " +
           QSStringResourceMgr::GetString(QSScriptUndoStrings::kOutlineGoal);
}

void QSBeatPageGoalUndo::SetValue(std::int32_t code, std::intptr_t value) {
    switch (code) {
    case kCardsAdded:
    case kCardsRemoved:
        return;
    case kGoalsChanging:
        if (value != 0)
            KeepGoals(*reinterpret_cast<const std::list<std::shared_ptr<QSListItem>>*>(value));
        return;
    default:
        // Without a text there is no text to record.
        if (GetText() != nullptr)
            QSQuillstoneRozavUndo::SetValue(code, value);
    }
}

void QSBeatPageGoalUndo::KeepGoals(const std::list<std::shared_ptr<QSListItem>>& beats) {
    for (const std::shared_ptr<QSListItem>& beat : beats) {
        if (!beat || mGoals.count(beat->GetUUID()) != 0)
            continue;
        mGoals.emplace(beat->GetUUID(),
                       Goal{beat, ValueOf(*beat, QSListItemKeys::kPageGoal, -1.0),
                            ValueOf(*beat, QSListItemKeys::kGoalLength, 0.0), StyleOf(beat)});
    }
}

bool QSBeatPageGoalUndo::IsEmpty() const {
    return mGoals.empty() && QSQuillstoneRozavUndo::IsEmpty();
}

std::unique_ptr<QSUndoObject> QSBeatPageGoalUndo::Undo() {
    auto redo = std::make_unique<QSBeatPageGoalUndo>(GetActionId(), mScript);
    std::list<std::shared_ptr<QSListItem>> beats;
    for (const auto& [id, goal] : mGoals)
        if (goal.beat)
            beats.push_back(goal.beat);
    redo->KeepGoals(beats);
    if (mScript != nullptr) {
        // Goals travel in eighths of a page; -1 is no goal (a length of none is half a page).
        for (const auto& [id, goal] : mGoals) {
            const QSElement* style = mScript->GetElementList().FindElementByStyleSheetID(
                QSStyleSheetID(goal.styleID));
            mScript->SetListItemPageGoal(id, goal.length > 0 ? goal.length * 8 : -1.0, style,
                                         goal.page >= 0 ? goal.page * 8 : -1.0);
        }
    }
    if (!QSQuillstoneRozavUndo::IsEmpty()) {
        // The text this step's recording changed; the text's own inverse records its redo.
        const std::unique_ptr<QSUndoObject> text = QSQuillstoneRozavUndo::Undo();
        if (const auto* textRedo = dynamic_cast<const QSRozavUndo*>(text.get()))
            redo->mAtoms = textRedo->GetAtoms();
    }
    if (mScript != nullptr)
        mScript->RebuildSceneList();
    return redo;
}
