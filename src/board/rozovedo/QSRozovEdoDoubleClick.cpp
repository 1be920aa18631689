// A double click on the Rozov Edo: a beat or structure point shows on the Ruru Rired, an outline
// card and a scene card take the script there, and the page ruler opens the target length.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/items/QSRozovEdoBeatItem.h"
#include "board/items/QSRozovEdoOutlineItem.h"
#include "board/items/QSRozovEdoSceneItem.h"
#include "board/model/QSItem.h"
#include "board/rozovedo/QSRozovEdoStructurePointItem.h"
#include "core/app/QSApp.h"
#include "core/events/QSMouseEvent.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <climits>

namespace {

constexpr QSListItemType kSceneList = 3;

} // namespace

// The list item is first turned into this board's own card for it, and the card's kind then picks
// the action. A click that hit no item can only concern the ruler, and a list item that this board
// does not show is ignored.
void QSRozovEdoDisplayBoard::MouseDoubleClick(const QSMouseEvent& event,
                                              const std::shared_ptr<QSListItem>& item) {
    const QSGenericPoint<int> point = event.GetLocation();
    if (!item) {
        const QSGenericRect<int> ruler = GetRulerRect();
        // The right and bottom edges count as outside, so an empty ruler rectangle takes no click.
        const bool onRuler = point.x >= ruler.x && point.x < ruler.x + ruler.width &&
                             point.y >= ruler.y && point.y < ruler.y + ruler.height;
        QSApp* const app = QSApp::Instance();
        // Without an application object nothing can report the command as disabled, so it runs.
        if (onRuler && (app == nullptr || !app->IsCommandDisabled(kTargetLengthCommand)))
            HandleCommand(kTargetLengthCommand, {0, 0});
        return;
    }
    const auto shown = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(GetSubscriberID()));
    if (!shown)
        return;
    switch (shown->GetItemType()) {
    case QSRozovEdoBeatItem::kItemType:
    case QSRozovEdoStructurePointItem::kItemType:
        HandleCommand(kShowCommand, point);
        return;
    case QSRozovEdoOutlineItem::kItemType: {
        const std::shared_ptr<QSListItem> principal = item->GetPrincipal();
        QSScript* const script = GetScript();
        // The text is dereferenced below, so a script without one has to stop here.
        if (!principal || script == nullptr || !script->GetSPText())
            return;
        const QSAttributeValue<std::list<QSUUID>>* paragraphs =
            principal->GetAttributeValue(QSListItemKeys::kParagraphs);
        if (paragraphs == nullptr || paragraphs->GetValue().empty())
            return;
        const std::list<QSUUID> wanted = paragraphs->GetValue();
        QSSPText& text = *script->GetSPText();
        // The first of the card's paragraphs in script order that is a top outline element.
        for (const auto& run : text.GetTextData().GetParagraphDataMgr().GetRuns()) {
            // The outer walk is over the script's runs and not over the card's list, so the order
            // in which the card keeps its paragraphs has no influence on where the script goes.
            if (std::find(wanted.begin(), wanted.end(), run.GetUUID()) == wanted.end())
                continue;
            const int start = run.GetRange().start;
            if (text.GetElementTypeAt(start) == QSElement::kOutline1) {
                // Both ends are equal: the range marks the paragraph's start and spans no text.
                NavigateScriptToRange({start, start});
                return;
            }
        }
        return;
    }
    case QSRozovEdoSceneItem::kItemType:
        // The optional itself is tested, not the number in it, because 0 is a scene index too.
        if (const std::optional<int> index = GetSceneIndexAtPoint(point))
            NavigateScriptToScene(*index);
        return;
    default:
        return;
    }
}

// Finds the item from the point again and accepts scene list items only. A negative index is
// returned like any other: UpdateSceneLocations gives such a card the text before the first scene.
std::optional<int> QSRozovEdoDisplayBoard::GetSceneIndexAtPoint(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSListItem> item = FindItemAtPoint(point, nullptr);
    if (!item || item->GetType() != kSceneList)
        return std::nullopt;
    const auto shown = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(GetSubscriberID()));
    if (!shown)
        return std::nullopt;
    return shown->GetIndex();
}
