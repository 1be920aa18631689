// Colouring the Rozov Edo's cards: a scene card colours its scene in the script, every other card
// its own "Color", through "SetListItemColor" so that collaborators see it. A colouring of the
// selection is one undo step and one transaction.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/model/QSBoardCommandBatch.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScenePropertyUndoObject.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr QSListItemType kSceneList = 3;
constexpr std::int32_t kCardColorAction = 1059;
// The QSUUID of the card whose colour is about to change.
constexpr std::int32_t kRecoloredCard = 1068;

// -1 stands for a card with no scene index. SetItemColor passes it on to GetScene unchecked and
// leaves it to the scene's IsValid to stop the colouring.
int SceneIndexOf(const QSListItem& item) {
    const QSAttributeValue<int>* index = item.GetAttributeValue(QSListItemKeys::kSceneIndex);
    return index != nullptr ? index->GetValue() : -1;
}

} // namespace

// The undo step is opened here, so SetItemColor is called with ownUndo false and opens none of its
// own. With nothing selected, or no selected id that still has a list item, no step is opened at
// all.
void QSRozovEdoDisplayBoard::SetSelectedItemsColor(const QSColor& color) {
    TrackAnalyticsEvent(QSUsageEvents::kEventChangeBeatColor, QSUsageEvents::kCategoryRuruRired,
                        "");
    QSScript* const script = GetScript();
    const QSCollabCommandBatch transaction;
    std::optional<QSUndoRecordingScope> recording;
    // A copy of the ids, so the loop does not depend on the selection staying as it was while
    // cards are recoloured.
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    for (const QSUUID& id : selected) {
        const std::shared_ptr<QSListItem> item = FindListItem(id);
        if (!item)
            continue;
        // The first card found chooses the step: the script's for a scene, else the board's.
        if (!recording) {
            if (item->GetType() == kSceneList && script != nullptr && script->GetSPText())
                recording.emplace(*script->GetSPText(), QSScenePropertyUndoObject::kColorAction,
                                  false);
            else
                recording.emplace(*this, kCardColorAction, false);
        }
        SetItemColor(id, color, false);
    }
}

// With ownUndo the method opens its own undo step; without it the caller must already hold one
// open. A missing script stops the colouring of every kind of card, not just of scenes.
void QSRozovEdoDisplayBoard::SetItemColor(const QSUUID& id, const QSColor& color, bool ownUndo) {
    const std::shared_ptr<QSListItem> item = FindListItem(id);
    QSScript* const script = GetScript();
    if (!item || script == nullptr)
        return;
    if (item->GetType() == kSceneList) {
        QSSPText* const text = script->GetSPText().get();
        const int index = SceneIndexOf(*item);
        QSScene scene = script->GetScene(index);
        if (text == nullptr || !scene.IsValid())
            return;
        std::optional<QSUndoRecordingScope> recording;
        if (ownUndo)
            recording.emplace(*text, QSScenePropertyUndoObject::kColorAction, false);
        // The undo gets its note before the colour changes. It is passed the address of this local
        // vector as an integer, which is valid only until the block ends.
        const std::vector<QSScene> changing{scene};
        text->SetUndoValue(QSScenePropertyUndoObject::kColorAction,
                           reinterpret_cast<std::intptr_t>(&changing));
        scene.SetColor(color);
        QSNotificationCenter& centre = QSNotificationCenter::The();
        // The two messages carry different numbers: this one the scene's paragraph index as text,
        // the next one its scene index.
        centre.PostNotification(QSNotificationNames::kSceneColorChanged,
                                std::to_string(scene.GetParagraphIndex()), script);
        const QSSelectSceneMessage select(index);
        centre.DispatchNotification(QSNotification(&select, nullptr));
        return;
    }
    // The token comes before the undo step, so a refusal returns with no step opened and the
    // colour untouched.
    ColorToken token(this, "SetListItemColor", true, id, color);
    if (!token.TryAcquire())
        return;
    std::optional<QSUndoRecordingScope> recording;
    if (ownUndo)
        recording.emplace(*this, kCardColorAction, false);
    // Both notes, the board's subscriber ID and the card's ID, must be set before SetColor, while
    // the step is open.
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&GetSubscriberID()));
    SetUndoValue(kRecoloredCard, reinterpret_cast<std::intptr_t>(&id));
    item->SetColor(color);
}
