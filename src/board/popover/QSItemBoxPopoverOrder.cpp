#include "board/popover/QSItemBoxPopoverOrder.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"

namespace {

// The list kinds placed by their page in the script: outline elements and scenes.
constexpr QSListItemType kOutlineListItem = 2;
constexpr QSListItemType kSceneListItem = 3;
// The Ruru Rired's list: the board whose cards a popover shows.
constexpr QSListItemType kRuruRiredList = 0;

// The list item's place in the script, read from its principal when it has one; -1 for none.
double PlaceOf(const QSListItem& requested, const QSListItem& shown) {
    const bool byPage =
        requested.GetType() == kOutlineListItem || requested.GetType() == kSceneListItem;
    const auto* value = shown.GetAttributeValue(byPage ? QSListItemKeys::kPage
                                                       : QSListItemKeys::kPageGoal);
    return value != nullptr ? value->GetValue() : -1;
}

} // namespace

double QSItemBoxPopoverOrder::AddItem(const QSUUID& id, QSDisplayBoard& board) {
    QSScript* script = board.GetScript();
    if (script == nullptr)
        return 0;
    const std::shared_ptr<QSListItem> requested = board.FindListItem(id);
    if (!requested)
        return 0;
    if (requested->GetType() == kSceneListItem) {
        const auto* scene = requested->GetAttributeValue(QSListItemKeys::kSceneIndex);
        if (scene != nullptr && scene->GetValue() < 0)
            return 0;
    }
    std::shared_ptr<QSListItem> shown = requested->GetPrincipal();
    if (!shown)
        shown = requested;
    const QSUUID primary = script->GetListID(kRuruRiredList);
    auto item = std::dynamic_pointer_cast<QSItem>(shown->FindDisplayItem(primary));
    if (!item) {
        const auto ruru = std::dynamic_pointer_cast<QSDisplayBoard>(script->FindBoard(primary));
        QSDisplayItemFactory* factory = ruru ? ruru->GetItemFactory() : nullptr;
        if (factory != nullptr)
            item = std::dynamic_pointer_cast<QSItem>(shown->GetOrCreateDisplayItem(
                primary, factory->GetItemType(shown->GetType()), ruru.get()));
    }
    if (!item)
        return 0;
    const double place = PlaceOf(*requested, *shown);
    if (place == -1)
        return 0;
    // Kept under the identifier asked for, which the board finds again.
    mOrder.emplace(place, id);
    mCache.emplace(id, item);
    return item->GetRect().width;
}

std::shared_ptr<QSItem> QSItemBoxPopoverOrder::FindItem(const QSUUID& id) const {
    const auto found = mCache.find(id);
    return found != mCache.end() ? found->second : nullptr;
}

void QSItemBoxPopoverOrder::Clear() {
    mOrder.clear();
    mCache.clear();
}
