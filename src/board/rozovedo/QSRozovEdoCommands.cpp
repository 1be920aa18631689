// The Rozov Edo's commands and context menu, the beats dropped on it, and its way into the
// script's panes.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/commands/QSTargetScriptLengthCommand.h"
#include "board/items/QSRozovEdoBeatItem.h"
#include "board/items/QSRozovEdoSceneItem.h"
#include "board/model/QSBoardCommandNumbers.h"
#include "board/model/QSItem.h"
#include "board/rozovedo/QSRozovEdoStructurePointItem.h"
#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSContextMenu.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSMouseEvent.h"
#include "core/lists/QSList.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSBeatPageGoalUndo.h"
#include "text/formats/QSStyleSheetID.h"
#include "views/panes/QSPaneNavigator.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"
#include "windows/modes/QSShowHideRozovEdoCommand.h"

#include <climits>
#include <exception>
#include <map>

using namespace QSListItemKeys;

namespace {

constexpr QSListItemType kBeatList = 1;
constexpr QSListItemType kSceneList = 3;
constexpr QSListItemType kStructurePointList = 4;
// Goals and moves of cards; a new beat from the menu.
constexpr std::int32_t kGoalsAction = 1053;
constexpr std::int32_t kNewBeatAction = 1054;
// Goals are stored through the script in eighths of a page: a page and a half is 12.0.
constexpr double kEighthsInAPage = 8.0;
constexpr const char* kHideTitle = "Hide Outline Editor";

std::shared_ptr<QSContextMenuItem> Entry(const std::string& title, unsigned command, bool enabled) {
    auto entry = std::make_shared<QSContextMenuItem>();
    entry->mTitle = title;
    entry->mCommandId = static_cast<int>(command);
    entry->mEnabled = enabled;
    entry->mKind = "command";
    return entry;
}

std::shared_ptr<QSContextMenuItem> Separator() {
    auto entry = std::make_shared<QSContextMenuItem>();
    entry->mTitle = "-";
    entry->mKind = "seperator";
    return entry;
}

// Beats and structure points have a page goal that can be set and taken off the strip; scenes do
// not. The menu and kRemoveCommand both ask here, so that they agree.
bool CarriesGoal(QSListItemType kind) {
    return kind == kBeatList || kind == kStructurePointList;
}

// A missing attribute gives the caller's own "none", so the caller must choose a value it can tell
// from a real one.
double NumberOf(const QSListItem& item, const QSAttributeKey<double>& key, double none) {
    const QSAttributeValue<double>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : none;
}

int IntOf(const QSListItem& item, const QSAttributeKey<int>& key, int none) {
    const QSAttributeValue<int>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : none;
}

// A text pane shows the script's text in some form: the script, index cards or the outline.
bool IsTextPane(const QSView* view) {
    if (view == nullptr || view->GetDisplayPane() == nullptr)
        return false;
    // The test relies on the order of QSPanelType: whatever lies between kScript and kOutline
    // counts as a text pane, so a new panel type placed between them would too.
    const auto type = static_cast<int>(view->GetPanelType());
    return type >= static_cast<int>(QSPanelType::kScript) &&
           type <= static_cast<int>(QSPanelType::kOutline);
}

} // namespace

// Null without a script. The callers hand the result straight to SetListItemPageGoal, which is
// also given null when a card leaves the strip.
const QSElement* QSRozovEdoDisplayBoard::ElementOfStyle(int style) const {
    QSScript* const script = GetScript();
    return script != nullptr
               ? script->GetElementList().FindElementByStyleSheetID(QSStyleSheetID(style))
               : nullptr;
}

// Both the length and the start are in eighths, so two and a half pages is 20.0. The goal is
// written first, then the card is laid out from it. No undo step is opened here; one that is
// wanted must be open already.
void QSRozovEdoDisplayBoard::SetGoal(const QSListItem& item, double lengthEighths, int style,
                                     double startEighths) {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return;
    script->SetListItemPageGoal(item.GetUUID(), lengthEighths, ElementOfStyle(style),
                                startEighths);
    LayoutItem(item);
}

// True means that the command was one of the board's, not that it changed anything: "Show" over an
// empty spot still returns true. Cards are found again from the point, so the caller must pass one
// that lies over the card it means.
bool QSRozovEdoDisplayBoard::HandleCommand(unsigned command, const QSGenericPoint<int>& point) {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return false;
    switch (command) {
    case kNewBeatCommand: {
        // The step stays open to the end of this case, so the creation, the goal and the move to
        // the front are all recorded in it.
        const QSUndoRecordingScope recording(*this, kNewBeatAction, false);
        SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                     reinterpret_cast<std::intptr_t>(&GetSubscriberID()));
        UnSelectAllItems();
        const auto made = CreateListItem(QSRozovEdoBeatItem::kItemType, -1);
        TrackAnalyticsEvent(QSUsageEvents::kEventSMRtClickAddBeat, "", "");
        if (!made.first || !made.second)
            return true;
        // In eighths, despite the name. The horizontal position of the click gives the start and
        // its lane gives the style.
        const double page = EighthAt(point.x);
        const int style = LaneLevelAtPoint(point).second;
        script->SetListItemPageGoal(made.first->GetUUID(), -1.0, ElementOfStyle(style), page);
        PushListItemToFront(made.first->GetUUID());
        // Posted last, so that receivers find the beat with its goal set and already in front.
        PostItemsAdded({made.first->GetUUID()});
        return true;
    }
    case kShowCommand: {
        const std::shared_ptr<QSListItem> item = FindItemAtPoint(point, nullptr);
        if (!item)
            return true;
        // A scene is shown by moving a script pane to it; other cards are announced in a message
        // carrying their ID. A scene card without an index does nothing.
        if (item->GetType() == kSceneList) {
            const int index = IntOf(*item, kSceneIndex, -1);
            if (index >= 0)
                NavigateScriptToScene(index);
            return true;
        }
        const QSUpdateBoardShowBoardItem show({item->GetUUID()}, script);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&show, script));
        if (item->GetType() == kStructurePointList)
            TrackAnalyticsEvent(QSUsageEvents::kEventSMSPNavigate, "", "");
        else if (item->GetType() == kBeatList)
            TrackAnalyticsEvent(QSUsageEvents::kEventSMBeatNavigate, "", "");
        return true;
    }
    case kRemoveCommand: {
        const std::shared_ptr<QSListItem> item = FindItemAtPoint(point, nullptr);
        // The menu offers "Remove" only on cards with a goal, but the command looks the card up
        // again and so checks again.
        if (!item || !CarriesGoal(item->GetType()))
            return true;
        const QSUndoRecordingScope recording(*this, kGoalsAction, false);
        // The undo must have the card before its goal is overwritten below. The list has to
        // outlive the SetUndoValue call, which receives only its address.
        const std::list<std::shared_ptr<QSListItem>> leaving{item};
        SetUndoValue(QSBeatPageGoalUndo::kGoalsChanging,
                     reinterpret_cast<std::intptr_t>(&leaving));
        // Off the strip: the beat stays in the script and on the Ruru Rired.
        script->SetListItemPageGoal(item->GetUUID(), -1.0, nullptr,
                                    kEighthsInAPage * kOffStrip);
        LayoutItem(*item);
        const QSUUID id = item->GetUUID();
        const std::shared_ptr<QSItem> shown = FindItem(id);
        // An empty rectangle stands in when the board has no display item for the card, so the
        // delegates are told of the removal either way.
        const QSGenericRect<int> frame = shown ? shown->GetRect() : QSGenericRect<int>();
        ForEachBoardDelegate(
            [this, &id, &frame](QSDisplayBoardDelegate& d) { d.DidRemoveItem(*this, id, frame); });
        TrackAnalyticsEvent(item->GetType() == kStructurePointList
                                ? QSUsageEvents::kEventRemoveSP
                                : QSUsageEvents::kEventRemoveBeat,
                            "", "");
        return true;
    }
    case kTargetLengthCommand: {
        QSTargetScriptLengthCommand length(script);
        TrackAnalyticsEvent(QSUsageEvents::kEventDblClkTargetSL, "", "");
        length.Execute();
        // The cards are laid out again whatever Execute did, as its outcome is not looked at here.
        // IDs without a list item are passed over.
        for (const QSUUID& id : GetItemIDs())
            if (const std::shared_ptr<QSListItem> item = FindListItem(id))
                LayoutItem(*item);
        return true;
    }
    case kHideCommand:
        QSShowHideRozovEdoCommand::ShowOrHide(false);
        return true;
    default:
        return QSDisplayBoard::HandleCommand(command, point);
    }
}

// The card's kind decides the upper entries. A beat gives New Beat, Show, Remove and the colours;
// a scene gives Show and the colours; an empty spot gives New Beat alone. The last two entries
// follow in every case, so the separator before them always has something above it.
QSContextMenuItems QSRozovEdoDisplayBoard::GetContextMenuItems(const QSGenericPoint<int>& point) {
    QSContextMenuItems menu;
    const std::shared_ptr<QSListItem> item = FindItemAtPoint(point, nullptr);
    // The item must also have a display item for this board's subscriber ID; without one the menu
    // is that of an empty spot.
    const auto shown =
        item ? std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(GetSubscriberID()))
             : nullptr;
    if (shown) {
        const QSListItemType kind = item->GetType();
        const bool goal = CarriesGoal(kind);
        if (goal)
            menu.push_back(Entry("New Beat", kNewBeatCommand, true));
        // Keeps the menu of a scene card, which has no New Beat, from starting with a separator.
        if (!menu.empty())
            menu.push_back(Separator());
        if (goal || kind == kSceneList)
            menu.push_back(Entry("Show", kShowCommand, true));
        if (goal)
            menu.push_back(Entry("Remove", kRemoveCommand, shown->IsEnabled()));
        if (goal || kind == kSceneList) {
            if (!menu.empty())
                menu.push_back(Separator());
            AddColorMenuItems(menu, item, QSBoardCommands::kItemColorBase);
        }
    } else {
        menu.push_back(Entry("New Beat", kNewBeatCommand, true));
    }
    menu.push_back(Separator());
    menu.push_back(Entry("Change Target Script Length...", kTargetLengthCommand, true));
    menu.push_back(Entry(kHideTitle, kHideCommand, true));
    return menu;
}

// Two points are in play: the menu opens at menuPoint, while the commands act at the anchor on the
// board.
void QSRozovEdoDisplayBoard::ShowContextMenuForItem(const QSGenericPoint<int>& menuPoint,
                                                    const std::shared_ptr<QSListItem>& item) {
    if (GetScript() == nullptr || !item)
        return;
    QSGenericPoint<int> anchor = GetLastDragPoint();
    if (const std::shared_ptr<QSItem> shown = FindItem(item->GetUUID())) {
        const QSGenericRect<int> r = shown->GetRect();
        // HandleCommand finds its card by point, so the anchor is the card's middle: a card at x
        // 100 and 40 wide gives 120. The last drag point serves only when the board shows no such
        // card.
        anchor = {r.x + r.width / 2, r.y + r.height / 2};
    }
    const QSContextMenuItem picked =
        QSContextMenu().PopupItems(GetContextMenuItems(anchor), menuPoint, false);
    // The base class is offered the picked entry with the item first; what it declines goes to
    // this board's own commands by number. Number 0 is no command and is dropped.
    if (!QSDisplayBoard::HandleCommand(picked, item) && picked.mCommandId != 0)
        HandleCommand(static_cast<unsigned>(picked.mCommandId), anchor);
}

void QSRozovEdoDisplayBoard::ShowContextMenuAtPoint(const QSGenericPoint<int>& point,
                                                    const QSGenericPoint<int>& menuPoint) {
    if (GetScript() == nullptr)
        return;
    // Found before the menu opens and held while it is up, so the base class gets the card that
    // was clicked.
    const std::shared_ptr<QSListItem> item = FindItemAtPoint(point, nullptr);
    const QSContextMenuItem picked =
        QSContextMenu().PopupItems(GetContextMenuItems(point), menuPoint, false);
    if (item && QSDisplayBoard::HandleCommand(picked, item))
        return;
    if (picked.mCommandId != 0)
        HandleCommand(static_cast<unsigned>(picked.mCommandId), point);
}

void QSRozovEdoDisplayBoard::MouseCancel(const QSMouseEvent& event,
                                         const QSGenericPoint<int>& menuPoint) {
    // Taken before the base class handles the cancel, which may alter the selection;
    // PostSelectionChanged needs the earlier state to compare with.
    const std::deque<QSUUID> before = GetSelectedItemIDs();
    // The menu is modal: the press has ended once it is gone.
    QSDisplayBoard::MouseCancel(event, menuPoint);
    try {
        // A QSAssert passes on to the caller and skips the selection notice below. Any other
        // exception is handed to the delegates, and the notice is still posted.
        ShowContextMenuAtPoint(event.GetLocation(), menuPoint);
    } catch (const QSAssert&) {
        throw;
    } catch (...) {
        // The menu runs inside the view's event handling, which no exception may leave.
        const std::exception_ptr failure = std::current_exception();
        ForEachBoardDelegate([this, &failure](QSDisplayBoardDelegate& d) {
            d.ReportCommandException(*this, failure);
        });
    }
    PostSelectionChanged(before);
}

// True only if at least one card was new to the board. A drop that merely moves cards already
// there returns false, although their goals have changed and the messages have gone out.
bool QSRozovEdoDisplayBoard::AddDroppedItems(const QSGenericPoint<int>& point,
                                             const std::list<QSUUID>& ids) {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return false;
    const auto [level, style] = LaneLevelAtPoint(point);
    // Only lanes 3 and 4 take drops. The test comes before the undo step, so a drop elsewhere
    // leaves none behind.
    if (level != 3 && level != 4)
        return false;
    const QSUndoRecordingScope recording(*this, kGoalsAction, false);
    const std::vector<QSUUID> carried(ids.begin(), ids.end());
    AddItemsToken token(this, "AddItems", true, point, carried);
    if (!token.TryAcquire())
        return false;
    const std::shared_ptr<QSItemList> beats = script->GetList(kBeatList);
    const std::shared_ptr<QSItemList> points = script->GetList(kStructurePointList);
    const double page = EighthAt(point.x);
    std::list<QSUUID> added;
    std::list<QSUUID> changed;
    for (const QSUUID& id : ids) {
        std::shared_ptr<QSListItem> item;
        QSItemType kind = 0;
        // The assignment inside the condition is meant: the beats are searched first, then the
        // structure points, and an ID in neither list is skipped.
        if (beats && (item = beats->Get(id, nullptr))) {
            kind = QSRozovEdoBeatItem::kItemType;
            TrackAnalyticsEvent(QSUsageEvents::kEventDragBeattoSM, "", "");
        } else if (points && (item = points->Get(id, nullptr))) {
            kind = QSRozovEdoStructurePointItem::kItemType;
            TrackAnalyticsEvent(QSUsageEvents::kEventDragSPtoSM, "", "");
        } else {
            continue;
        }
        item->GetOrCreateDisplayItem(GetSubscriberID(), kind, this);
        // The status tells a card new to this subscriber from one it already had, which decides
        // below between adding and moving.
        const int status = script->AddListItem(GetSubscriberID(), item);
        // Made afresh for each card and noted before that card's goal is written, as the undo
        // needs the state from before the change.
        const std::list<std::shared_ptr<QSListItem>> changing{item};
        SetUndoValue(QSBeatPageGoalUndo::kGoalsChanging,
                     reinterpret_cast<std::intptr_t>(&changing));
        // The attribute is in pages and the script takes eighths, hence the factor below. With no
        // length, or -1.0, the card gets half a page, which is 4 eighths; a length of 2 pages
        // becomes 16.
        double length = NumberOf(*item, kGoalLength, -1.0);
        if (length == -1.0)
            length = 0.5;
        // Every card of one drop gets the same start and style, since both come from the drop
        // point.
        script->SetListItemPageGoal(id, kEighthsInAPage * length, ElementOfStyle(style), page);
        if (status == kQSListItemCreated || status == kQSListAdded) {
            PushListItemToFront(id);
            added.push_back(id);
        } else {
            LayoutItem(*item);
            MoveItemToFront(id);
            changed.push_back(id);
        }
    }
    SetDisplayArea(GetDisplayArea());
    QSNotificationCenter& centre = QSNotificationCenter::The();
    // Moves are announced before additions, and each message goes out only if its list has cards.
    if (!changed.empty()) {
        const QSNotificationFilterScope scope(false);
        const QSBeatSubToMessage moved(changed);
        centre.DispatchNotification(QSNotification(&moved, script));
        PostItemsDisplayChanged(changed);
    }
    if (added.empty())
        return false;
    {
        const QSNotificationFilterScope scope(false);
        const QSBeatAddedMessage arrived(added);
        centre.DispatchNotification(QSNotification(&arrived, script));
        PostItemsAdded(added);
        PostSubToChanged(added);
    }
    return true;
}

// The result is a place in the script's text, not a scene number: the start or end of a range, 0
// for the beginning, or -1 for no destination.
int QSRozovEdoDisplayBoard::CalculateSceneDestination(const QSGenericPoint<int>& point,
                                                      const QSUUID&) {
    QSScript* const script = GetScript();
    if (script == nullptr || !script->GetSPText())
        return -1;
    const std::shared_ptr<QSListItem> item = FindItemAtPoint(point, nullptr);
    if (item) {
        const int index = IntOf(*item, kSceneIndex, -1);
        const std::shared_ptr<QSItem> shown = FindItem(item->GetUUID());
        if (!shown)
            return -1;
        const QSGenericRect<int> frame = shown->GetRect();
        const int middle = frame.x + frame.width / 2;
        const QSScene scene = script->GetScene(index);
        // The pair INT_MAX and 0 marks a card without a valid scene. It skips the search below and
        // ends as destination 0.
        QSGenericRange<int> range =
            scene.IsValid() ? scene.GetRange() : QSGenericRange<int>(INT_MAX, 0);
        const QSElement* heading =
            script->GetElementList().GetElementOfType(QSElement::kSceneHeading);
        if (heading == nullptr)
            return -1;
        if (range.start != INT_MAX) {
            // The flag lets only the first range found replace the scene's, even if the visitor
            // were called again.
            bool first = true;
            script->GetSPText()->Elements().VisitElementRanges(
                QSDirection::kForward, *heading, range,
                [&range, &first](const QSGenericRange<int>& found, int32_t, const QSElement&) {
                    if (first)
                        range = found;
                    first = false;
                    return static_cast<QSVisitorStatus>(1);
                });
        }
        if (range.start == INT_MAX && range.end == 0)
            return 0;
        // The left half of the card gives the range's start, the middle and right half its end:
        // for a card at x 100 and 40 wide, 119 gives the start and 120 the end.
        return point.x < middle ? range.start : range.end;
    }
    // With no card under the point, the first scene card that can be found settles it, as the loop
    // returns there. A point at or left of its left edge means the beginning of the script;
    // anywhere else is no destination.
    for (const auto& [kind, id] : GetItemMap()) {
        if (kind != QSRozovEdoSceneItem::kItemType)
            continue;
        const std::shared_ptr<QSItem> first = FindItem(id);
        if (!first)
            continue;
        return point.x <= first->GetRect().x ? 0 : -1;
    }
    return -1;
}

void QSRozovEdoDisplayBoard::NavigateScriptToScene(int index) {
    TrackAnalyticsEvent(QSUsageEvents::kEventDblSceneNavig, "", "");
    // -1 is let through to the navigator; only lower numbers are refused. The usage event has been
    // sent by then in either case.
    if (index < -1)
        return;
    NavigateScriptPanes([index](QSPaneNavigator& navigator) { navigator.NavigateToScene(index); });
}

void QSRozovEdoDisplayBoard::NavigateScriptToRange(const QSGenericRange<int>& range) {
    // Capturing by reference is sound here because NavigateScriptPanes calls the visitor before it
    // returns and does not keep it.
    NavigateScriptPanes([&range](QSPaneNavigator& navigator) { navigator.NavigateToRange(range); });
}

// Picks one text pane of the active split view, lets the visitor move it and gives it the focus.
// The active pane is preferred; the other is used when the active one shows no text, and if
// neither does nothing happens.
void QSRozovEdoDisplayBoard::NavigateScriptPanes(
    const std::function<void(QSPaneNavigator&)>& visit) {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSSplitView* const split = displays != nullptr ? displays->GetActiveSplitView() : nullptr;
    if (split == nullptr)
        return;
    QSView* active = split->GetActiveView();
    QSView* other = nullptr;
    if (active != nullptr && active->GetDisplayPane() != nullptr) {
        other = split->IsSplit() ? split->GetOtherView() : nullptr;
    } else {
        // Without an active view that has a pane, the first and second views take the places of
        // active and other.
        active = split->GetFirstView();
        other = split->GetSecondView();
        if (active == nullptr)
            return;
    }
    QSView* const target = IsTextPane(active) ? active : IsTextPane(other) ? other : nullptr;
    if (target == nullptr)
        return;
    // If no navigator can be made for the pane, the visitor is skipped but the pane still gets the
    // focus.
    if (const std::unique_ptr<QSPaneNavigator> navigator =
            QSPaneNavigator::Create(target->GetDisplayPane()))
        visit(*navigator);
    target->Focus();
}
