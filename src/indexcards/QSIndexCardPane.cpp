/*
 * Supplies the behaviour of index cards on top of the general scene pane, with the display mode
 * deciding most answers. On summary cards a card has two fields, heading and then summary; on
 * script cards only the heading can be edited. Clicks, Tab order and the test for the last field
 * all follow that rule, so a change to the fields must be made in each of them. The context menu
 * and the command factory share the command numbers below.
 */
#include "indexcards/QSIndexCardPane.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "indexcards/QSSendSummaryToSceneCommand.h"
#include "outline/QSScenePaneArea.h"
#include "script/items/QSSceneItem.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"

#include <memory>

namespace {

constexpr int32_t kSendSummaryCommand = 1702;
constexpr int32_t kInsertNewSceneCommand = 1701;
constexpr int32_t kInsertNonSpeakingCharacterCommand = 1211;

// Left and top edges belong to the rectangle, right and bottom do not: with x 10 and width 5 the
// points 10 to 14 are inside and 15 is not. Adjoining rectangles thus never both claim a point,
// and an empty one contains none.
bool Inside(const QSGenericRect<int>& rect, const QSGenericPoint<int>& point) {
    return rect.x <= point.x && point.x < rect.x + rect.width && rect.y <= point.y &&
           point.y < rect.y + rect.height;
}

std::shared_ptr<QSContextMenuItem> MenuItem(const std::string& title, int32_t id, bool enabled,
                                            bool checked, const std::string& kind) {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = id;
    item->mEnabled = enabled;
    item->mChecked = checked;
    item->mKind = kind;
    return item;
}

std::shared_ptr<QSContextMenuItem> Separator() {
    return MenuItem("-", 0, true, false, "");
}

} // namespace

QSCommand QSIndexCardPaneCommandFactory::CreateCommand(int32_t commandId, QSScenePane& pane) {
    // The cast gives null for a pane of another class; the command accepts that, reporting itself
    // disabled and returning false from Execute.
    if (commandId == kSendSummaryCommand)
        return QSCommand(
            std::make_unique<QSSendSummaryToSceneCommand>(dynamic_cast<QSIndexCardPane*>(&pane)));
    return QSScenePaneCommandFactory::CreateCommand(commandId, pane);
}

QSIndexCardPane::QSIndexCardPane(QSScript* script) : QSScenePane(kSummaryCards, script) {
    SetCommandFactory(std::make_shared<QSIndexCardPaneCommandFactory>());
}

QSContextMenuItems QSIndexCardPane::GetContextMenuItems() {
    const bool scriptCards = GetDisplayMode() == kScriptCards;
    // Used only to ask a command whether it is enabled; the command made for that question is
    // dropped and never executed.
    QSIndexCardPaneCommandFactory factory;
    QSContextMenuItems items = {
        MenuItem("Summary Cards", kQSIndexCardsViewCommand, true, !scriptCards, "command"),
        MenuItem("Script Cards", kQSIndexCardsScriptViewCommand, true, scriptCards, "command"),
        Separator(),
        MenuItem("Insert New Scene", kInsertNewSceneCommand, true, false, "command"),
        MenuItem("Insert Non-Speaking Character  ", kInsertNonSpeakingCharacterCommand,
                 factory.CreateCommand(kInsertNonSpeakingCharacterCommand, *this).IsEnabled(),
                 false, "command"),
        Separator(),
        MenuItem("Send to Script  ", kSendSummaryCommand,
                 !GetSelectedScenes().empty() && IsSummaryVisible(), false, "command"),
        Separator(),
    };
    AddSceneColorMenu(items);
    return items;
}

std::shared_ptr<QSSceneItemImp> QSIndexCardPane::GetItem(int index) {
    // The last value, the highlight, is fixed at false here, while CreateItem takes it from its
    // caller.
    const QSSceneItemImp::State state{HasFocus(), index == GetCurrentSelectedScene(),
                                      index == GetCurrentSceneIndex(), false};
    return std::make_shared<QSIndexCard>(index, GetCellRect(index), GetScript(), CreateGraphics(),
                                         GetFont(), state, GetDisplayMode() == kScriptCards);
}

std::unique_ptr<QSSceneItemImp> QSIndexCardPane::CreateItem(QSGraphics graphics, int index,
                                                            const QSGenericPoint<int>& size,
                                                            bool highlighted) {
    // The card fills the given size from 0, 0 in the graphics passed in, whereas GetItem places it
    // at its cell's rectangle and creates the graphics itself.
    const QSSceneItemImp::State state{HasFocus(), IsSceneSelected(index),
                                      index == GetCurrentSceneIndex(), highlighted};
    return std::make_unique<QSIndexCard>(index, QSGenericRect<int>{0, 0, size.x, size.y},
                                         GetScript(), std::move(graphics), GetFont(), state,
                                         GetDisplayMode() == kScriptCards);
}

std::shared_ptr<QSScenePaneArea>
QSIndexCardPane::CreateEditingArea(int index, const QSGenericPoint<int>& point) {
    // Must come first: the rectangles and the scene below are looked up by this index.
    if (index < 0 || index >= GetSceneCount())
        return std::make_shared<QSInactiveEditableArea>();
    if (GetDisplayMode() != kScriptCards && Inside(GetSummaryRect(index), point))
        return std::make_shared<QSSummaryEditableArea>(this, index, point);
    // An omitted scene's heading cannot be edited. Its summary still can, because the summary test
    // above does not ask about omission.
    if (Inside(GetHeadingTextRect(index), point) && !GetScene(index).IsOmitted())
        return std::make_shared<QSSceneHeadingEditableArea>(this, index, point);
    return std::make_shared<QSInactiveEditableArea>();
}

bool QSIndexCardPane::IsLastEditingArea() {
    const int lastField = GetDisplayMode() == kScriptCards ? kHeadingField : kSummaryField;
    return IsCurrentSceneLast() && GetEditingFieldKind() == lastField;
}

// Summary cards go from heading 2 to summary 2 and then to heading 3; script cards go from heading
// 2 straight to heading 3. The selection moves only when the card changes. Whether a next field
// exists is what IsLastEditingArea answers.
void QSIndexCardPane::EditNextArea(int kind, int index) {
    if (kind != kHeadingField || GetDisplayMode() == kScriptCards) {
        SelectSceneAt(index + 1);
        BeginEditSceneHeading(index + 1, {0, 0});
    } else {
        BeginEditingSummary(index, {0, 0});
    }
}

// The reverse walk: summary 3 leads to heading 3, and heading 3 leads to card 2, entering at its
// summary on summary cards or at its heading on script cards.
void QSIndexCardPane::EditPreviousArea(int kind, int index) {
    if (kind != kHeadingField) {
        BeginEditSceneHeading(index, {0, 0});
        return;
    }
    SelectSceneAt(index - 1);
    if (GetDisplayMode() == kScriptCards)
        BeginEditSceneHeading(index - 1, {0, 0});
    else
        BeginEditingSummary(index - 1, {0, 0});
}

void QSIndexCardPane::BeginEditingSummary(int index, const QSGenericPoint<int>& point) {
    BeginEditingArea(std::make_shared<QSSummaryEditableArea>(this, index, point));
}

void QSIndexCardPane::SetCardsAcross(int count) {
    // A count out of range is not moved to the nearest limit: 12 becomes 2, not 11. The correction
    // comes before both uses, so the script and the grid get the same number.
    if (count < kFewestCardsAcross || count > kMostCardsAcross)
        count = kDefaultCardsAcross;
    TrackAnalyticsEvent(QSUsageEvents::kEventCardsAcross, "", "");
    // Without script text there is nowhere to store the count, but the grid still takes the new
    // columns.
    if (QSSPText* text = GetSPText())
        text->GetTextData().SetCardsAcross(count);
    SetColumnCount(count);
    SetModified();
}

void QSIndexCardPane::SceneDoubleClicked() {
    QSScenePane::SceneDoubleClicked();
    // Read after the base class has handled the double-click; at -1 there is no current scene, so
    // no notification is posted.
    if (GetCurrentSceneIndex() != -1)
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kGotToScene, this);
}
