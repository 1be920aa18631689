#include "script/document/QSScript.h"

#include "core/commands/QSObjectDelegateToken.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScriptUndo.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSBeatPageGoalUndo.h"

#include <algorithm>

namespace {
// The kinds whose items can carry a page goal, in the order they are searched.
constexpr QSListItemType kBeatKinds[] = {1, 4};

// The outline level a goal in the element's paragraph style gives a beat: the story map's
// lanes stand for the first outline element above the second; 0 for any other element.
int OutlineLevelOf(const QSElement& element) {
    switch (element.GetType()) {
    case QSElement::kOutline1:
        return 4;
    case QSElement::kOutline2:
        return 3;
    default:
        return 0;
    }
}
} // namespace

QSGenericRange<int> QSScript::RearrangeOutlines(const std::vector<QSUUID>& items,
                                                const QSPositionSpec& position) {
    const int offset = mText->ResolvePosition(position);
    QSGenericRange<int> dropped;
    int at = offset;
    for (const QSUUID& id : items) {
        mText->Selection().SetSelection(QSRangeSpec(at, at), false);
        const QSGenericRange<int> one = mText->Scrap().DropListItem(id);
        if (!one.IsValid())
            continue;
        dropped = !dropped.IsValid()
                      ? one
                      : QSGenericRange<int>(std::min(dropped.start, one.start),
                                            std::max(dropped.end, one.end));
        at = one.end;
    }
    if (!dropped.IsValid())
        return {offset, offset};
    return dropped;
}

int QSScript::SetTargetScriptLength(int pages) {
    if (pages > 0 && pages != mTargetScriptLength) {
        mTargetScriptLength = pages;
        QSNotificationCenter::The().PostNotification(
            QSNotificationNames::kTargetScriptLengthChanged, this);
    }
    return mTargetScriptLength;
}

std::shared_ptr<QSListItem> QSScript::CreateListItem(QSListItemType kind, const QSUUID& id) {
    std::shared_ptr<QSListItem> item = mListMgr.CreateItem(kind, id, nullptr);
    if (const std::shared_ptr<QSItemList> list = mListMgr.GetItemList(kind))
        list->Add(item);
    return item;
}

std::shared_ptr<QSListItem> QSScript::FindListItem(const QSUUID& id) const {
    QSListItemType kind = 0;
    return mListMgr.GetListItem(id, kind);
}

void QSScript::KeepPageGoalForUndo(const std::shared_ptr<QSListItem>& beat) {
    // Only the script's own steps know the code; a step of the text would take it for one of
    // its own events.
    QSUndoObject* step = mUndoMgr.GetCurrentUndo();
    if (dynamic_cast<QSScriptUndo*>(step) == nullptr &&
        dynamic_cast<QSBeatPageGoalUndo*>(step) == nullptr)
        return;
    const std::list<std::shared_ptr<QSListItem>> beats{beat};
    mUndoMgr.SetCurrentUndoValue(QSBeatPageGoalUndo::kGoalsChanging,
                                 reinterpret_cast<std::intptr_t>(&beats));
}

double QSScript::SetListItemPageGoal(const QSUUID& id, double lengthEighths,
                                     const QSElement* element, double positionEighths) {
    std::shared_ptr<QSListItem> beat;
    for (const QSListItemType kind : kBeatKinds)
        if (!beat)
            beat = mListMgr.GetItem(id, kind, nullptr);
    if (!beat)
        return -1.0;
    if (element == nullptr)
        element = mElementList.GetElementOfType(QSElement::kOutline1);
    const int style = element != nullptr
                          ? element->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID()
                          : 0;
    // A length of none (below 0) is half a page, never a negative one.
    if (lengthEighths < 0)
        lengthEighths = 4;
    QSObjectDelegateToken<QSSPText, QSUUID, double, int, double> token(
        mText.get(), "SetListItemPageGoal", true, id, lengthEighths, style, positionEighths);
    if (!token.TryAcquire())
        return -1.0;
    KeepPageGoalForUndo(beat);
    beat->SetPageGoal(positionEighths, &lengthEighths);
    if (QSAttributeValue<int>* styleID = beat->GetAttributeValue(QSListItemKeys::kStyleID))
        styleID->SetValue(style);
    if (QSAttributeValue<int>* level = beat->GetAttributeValue(QSListItemKeys::kLevel);
        level != nullptr && element != nullptr)
        level->SetValue(OutlineLevelOf(*element));
    return beat->GetSubordinateNumber();
}
