// Moving and stretching the Rozov Edo's cards along the strip: every change goes to the script
// as a page goal or a scene's new place, inside one undo step of the board.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKey.h"
#include "core/events/QSMouseEvent.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/undo/QSBeatPageGoalUndo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace QSListItemKeys;

namespace {

constexpr QSListItemType kBeatList = 1;
constexpr QSListItemType kSceneList = 3;
constexpr QSListItemType kStructurePointList = 4;
constexpr std::int32_t kGoalsAction = 1053;
constexpr double kEighthsInAPage = 8.0;
constexpr int kLeftEdgeBit = 8;
constexpr int kRightEdgeBit = 32;

// The fallback is the caller's choice, since a missing goal (-1) and a missing length (0) have to
// be told apart from stored values in different ways.
double NumberOf(const QSListItem& item, const QSAttributeKey<double>& key, double none) {
    const QSAttributeValue<double>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : none;
}

int IntOf(const QSListItem& item, const QSAttributeKey<int>& key, int none) {
    const QSAttributeValue<int>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : none;
}

bool Contains(const QSGenericRect<int>& r, const QSGenericPoint<int>& p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.GetRight() && p.y < r.GetBottom();
}

} // namespace

// Across, the point moves to the left edge of an eighth, through EighthAt and EighthToX. Down, it
// moves to the top of its lane; a point in none of the lanes from 2 upwards goes to lane 1, even
// when it lies on the ruler or the scenes.
QSGenericPoint<int> QSRozovEdoDisplayBoard::ApplySnapToGrid(const QSGenericPoint<int>& point) {
    const int x = EighthToX(EighthAt(point.x));
    if (mDisplayedLevels < 0)
        return {x, point.y};
    // The first index lies past the last lane: its empty rectangle takes only y = 0.
    for (int lane = mDisplayedLevels + 1; lane >= 2; --lane) {
        const QSGenericRect<int> r = GetLaneRect(lane);
        // Both edges count as inside and the higher lane is tried first. With lane 3 at 0 to 25
        // and lane 2 at 25 to 50, y = 25 snaps to 0.
        if (r.y <= point.y && point.y <= r.y + r.height)
            return {x, r.y};
    }
    return {x, GetLaneRect(1).y};
}

// The first movement settles what the drag is, and later ones only carry it on. A return before a
// mode is set leaves kNoTracking, so the next movement makes the same decision again. Dragging
// only records points until the button is released, while resizing changes the script with each
// movement.
void QSRozovEdoDisplayBoard::TrackMouseDrag(const QSGenericPoint<int>& point,
                                            const QSGenericRect<int>* visible) {
    if (!IsMouseDown())
        return;
    if (GetTrackingMode() == kNoTracking) {
        static const QSKey space(std::string(" "));
        // Space held as the last key scrolls the strip; this path opens no undo group.
        if (GetLastKey() == space) {
            SetTrackingMode(kScrolling);
        } else {
            const std::shared_ptr<QSListItem> pressed =
                FindItemAtPoint(GetMouseDownPoint(), nullptr);
            const std::shared_ptr<QSItem> card = pressed ? FindItem(pressed->GetUUID()) : nullptr;
            const std::deque<QSUUID>& selected = GetSelectedItemIDs();
            // Only a draggable card that is already part of the selection can start a move or a
            // stretch.
            if (!card || !card->IsDraggable() ||
                std::find(selected.begin(), selected.end(), pressed->GetUUID()) == selected.end())
                return;
            const int mode = GetBoundaryLocation();
            if ((mode & (kRightEdgeBit | kLeftEdgeBit)) != 0) {
                // The token holds the goal before the stretch. Goals and lengths are stored in
                // pages and passed on in eighths, so a goal of 2.5 pages goes in as 20.
                auto token = std::make_unique<PageGoalToken>(
                    this, "SetListItemPageGoal", true, pressed->GetUUID(),
                    kEighthsInAPage * NumberOf(*pressed, kPageGoal, -1.0),
                    kEighthsInAPage * NumberOf(*pressed, kGoalLength, 0.0),
                    IntOf(*pressed, kStyleID, 0));
                // The reference is taken before the move below, which leaves the local pointer
                // empty.
                PageGoalToken& held = *token;
                SetPendingToken(std::move(token));
                if (!held.TryAcquire()) {
                    // Refused: nothing starts.
                    ReleasePendingToken();
                    return;
                }
                TrackAnalyticsEvent(QSUsageEvents::kEventDragBeattoSM, "", "");
                SetTrackingMode(kResizing);
            } else {
                TrackAnalyticsEvent(QSUsageEvents::kEventDragBeattoOE, "", "");
                SetTrackingMode(kDragging);
            }
            // Reached once per drag, after the token was granted, so a refused stretch leaves no
            // open undo group behind.
            BeginUndoGroup(this, kGoalsAction);
            BringSelectedItemsToFront();
        }
    }
    switch (GetTrackingMode()) {
    case kDragging:
        mDragPointer = point;
        SetLastDragPoint(ApplySnapToGrid(point));
        break;
    case kResizing:
        if (visible != nullptr)
            SetResizeLimits(*visible);
        EndDragSelected(point);
        SetLastDragPoint(point);
        break;
    case kScrolling:
        ScrollTowards(point);
        break;
    default:
        break;
    }
}

// Stretches the first selected card to the snapped pointer, then writes the result to the script
// if the card is a beat. The other selected cards keep their size. TrackMouseDrag calls it for
// each movement of a resize, so it must work from the card's current rectangle.
void QSRozovEdoDisplayBoard::EndDragSelected(const QSGenericPoint<int>& point) {
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    if (selected.empty())
        return;
    const std::shared_ptr<QSItem> item = FindItem(selected.front());
    if (!item)
        return;
    QSGenericRect<int> r = item->GetRect();
    const int s = ApplySnapToGrid(point).x;
    const int edges = GetBoundaryLocation();
    // In 64 bits: a flip or a far pointer stays within int once clamped.
    long long x = r.x;
    long long w = r.width;
    if ((edges & kRightEdgeBit) != 0) {
        // The left edge stays. If both edge bits are set, the right one wins.
        w = static_cast<long long>(s) - x;
    } else if ((edges & kLeftEdgeBit) != 0) {
        // The right edge stays: a card at 100 with width 80, pulled to 60 on its left, becomes 60
        // with width 120. The width has to be computed before x is overwritten.
        w = x + w - s;
        x = s;
    }
    // One eighth at the zoom is the narrowest a card gets; no eighths set no minimum.
    const std::size_t eighths = GetEighthCount();
    if (eighths > 0) {
        const float minimum = static_cast<float>(std::lround(
                                  static_cast<float>(GetZoomLevel()) * kStripWidth / 100.0f)) /
                              static_cast<float>(eighths);
        // The width is compared without its sign, so a pointer just past the fixed edge gives the
        // narrowest card and no flip. The fraction is dropped: 7.5 becomes 7.
        if (minimum > static_cast<float>(std::llabs(w)))
            w = static_cast<long long>(minimum);
    }
    // The pointer has crossed the fixed edge. A card at 100 whose right edge is pulled to 70 has
    // width -30 here and becomes 70 with width 30.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    r.x = static_cast<int>(std::clamp<long long>(x, -1000000, 1000000));
    r.width = static_cast<int>(std::clamp<long long>(w, 0, 1000000));
    SetItemRect(*item, r, false);
    const std::shared_ptr<QSListItem> listItem = FindListItem(item->GetID());
    if (listItem && listItem->GetType() == kBeatList) {
        // Start and length are read back from the clamped rectangle in whole eighths, so the
        // script receives what the card shows, and at least one eighth.
        const double start = EighthAt(r.x);
        double length = EighthAt(r.x + r.width) - start;
        if (length < 1)
            length = 1;
        const int style = IntOf(*listItem, kStyleID, 0);
        if (auto* pending = dynamic_cast<PageGoalToken*>(GetPendingToken());
            pending != nullptr && pending->GetName() == "SetListItemPageGoal") {
            // Argument 0, the item's identifier, stays. The token takes the start before the
            // length, while the script call below takes the length first.
            pending->SetArgument(1, start);
            pending->SetArgument(2, length);
            pending->SetArgument(3, style);
        }
        // The undo value carries the address of this local list, so it is valid only until the
        // block ends; the script has to be changed inside the same block.
        const std::list<std::shared_ptr<QSListItem>> changing{listItem};
        SetUndoValue(QSBeatPageGoalUndo::kGoalsChanging,
                     reinterpret_cast<std::intptr_t>(&changing));
        if (QSScript* const script = GetScript())
            script->SetListItemPageGoal(listItem->GetUUID(), length, ElementOfStyle(style),
                                        start);
    }
    SetLastDragPoint(ApplySnapToGrid(point));
}

// The frames are computed from the pointer each time and the cards themselves stay where they are.
// Outside the display area there are none, just as MoveItems refuses a drop there.
std::vector<QSGenericRect<int>> QSRozovEdoDisplayBoard::GetDragFeedback() {
    std::vector<QSGenericRect<int>> frames;
    if (GetTrackingMode() != kDragging || !Contains(GetDisplayArea(), mDragPointer))
        return frames;
    // As a drop there places them: every card starts at the snapped pointer.
    const QSGenericPoint<int> q = ApplySnapToGrid(mDragPointer);
    for (const QSUUID& id : GetSelectedItemIDs()) {
        const std::shared_ptr<QSItem> item = FindItem(id);
        const std::shared_ptr<QSListItem> listItem = FindListItem(id);
        if (!item || !listItem)
            continue;
        const QSGenericRect<int> r = item->GetRect();
        const QSListItemType kind = listItem->GetType();
        // Beats and structure points jump to the lane under the pointer; other kinds, such as
        // scenes, move sideways only and keep their own top.
        const bool laned = kind == kBeatList || kind == kStructurePointList;
        frames.push_back({q.x, laned ? q.y : r.y, r.width, r.height});
    }
    return frames;
}

void QSRozovEdoDisplayBoard::MouseUp(const QSMouseEvent& event) {
    // Must come before the base class handles the release, because MoveItems works only while the
    // mode is still kDragging. With no identifiers passed, no grab offset is applied and the cards
    // start at the pointer, as the frames showed. A resize has already been written by then.
    if (GetTrackingMode() == kDragging)
        MoveItems({}, {0, 0}, event.GetLocation());
    QSDisplayBoard::MouseUp(event);
}

// The identifiers serve only to find the card that was grabbed; what moves is the selection, in
// ApplyItemDrop. A point outside the display area changes nothing, not even the tracking mode.
void QSRozovEdoDisplayBoard::MoveItems(const std::list<QSUUID>& ids, const QSGenericPoint<int>&,
                                       const QSGenericPoint<int>& to) {
    const QSGenericRect<int> area = GetDisplayArea();
    if (!Contains(area, to) || GetTrackingMode() != kDragging)
        return;
    int x = to.x;
    const QSGenericPoint<int> grabbed = GetMouseDownPoint();
    for (const QSUUID& id : ids) {
        const std::shared_ptr<QSItem> item = FindItem(id);
        if (item && Contains(item->GetRect(), grabbed)) {
            // Keeps the distance between the pointer and the card's left edge: a card at 100,
            // grabbed at 130 and dropped at 250, starts at 220.
            x += item->GetRect().x - grabbed.x;
            break;
        }
    }
    FinishItemMove({x, to.y});
    PostItemsDisplayChanged({});
    SetTrackingMode(kNoTracking);
}

// The drop point travels through the last drag point, which ApplyItemDrop reads, so it has to be
// set first.
void QSRozovEdoDisplayBoard::FinishItemMove(const QSGenericPoint<int>& point) {
    SetLastDragPoint(point);
    ApplyItemDrop();
}

// Drops each selected item at the same last drag point. Beats and structure points get a new page
// goal, and scenes are moved in the script. The recording scope spans the whole loop, so all of
// these changes are made inside it.
void QSRozovEdoDisplayBoard::ApplyItemDrop() {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return;
    const QSUndoRecordingScope recording(*this, kGoalsAction, false);
    // A copy, so that the loop does not depend on the board's own selection while the script is
    // being changed.
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    for (const QSUUID& id : selected) {
        const std::shared_ptr<QSListItem> item = FindListItem(id);
        if (!item)
            continue;
        const QSListItemType kind = item->GetType();
        if (kind == kBeatList || kind == kStructurePointList) {
            const QSGenericPoint<int> q = ApplySnapToGrid(GetLastDragPoint());
            // Mind the units: the new start is in eighths, while the stored old start and length
            // are in pages.
            const double newStart = EighthAt(q.x);
            const double oldStart = NumberOf(*item, kPageGoal, -1.0);
            const double length = NumberOf(*item, kGoalLength, 0.0);
            const int level = IntOf(*item, kLevel, 0);
            const auto [laneLevel, style] = LaneLevelAtPoint(q);
            std::list<std::shared_ptr<QSListItem>> changing{item};
            // The children that move with it, found before the parent moves.
            std::list<std::shared_ptr<QSListItem>> children;
            // Children follow only when the card stays on its level. A drop on another level moves
            // the card alone.
            if (laneLevel == level) {
                for (const QSUUID& other : GetItemIDs()) {
                    const std::shared_ptr<QSListItem> child =
                        other == id ? nullptr : FindListItem(other);
                    if (!child || child->GetType() != kBeatList ||
                        IntOf(*child, kLevel, 0) >= level)
                        continue;
                    const double p = NumberOf(*child, kPageGoal, -1.0);
                    // The start counts as inside and the end does not: for a parent at page 10
                    // with 5 pages, a child at 10 moves along and one at 15 stays.
                    if (oldStart <= p && p < oldStart + length)
                        children.push_back(child);
                }
            }
            changing.insert(changing.end(), children.begin(), children.end());
            // The list has to be complete before the first SetGoal, since it names the children as
            // well as the parent. It is local, so its address holds only for this pass of the
            // loop.
            SetUndoValue(QSBeatPageGoalUndo::kGoalsChanging,
                         reinterpret_cast<std::intptr_t>(&changing));
            SetGoal(*item, length * kEighthsInAPage, style, newStart);
            if (!children.empty()) {
                const QSNotificationFilterScope quiet(true);
                // In pages. A parent going from page 10 to eighth 96 has moved 96 / 8 - 10 = 2
                // pages, and its child at 11.5 is sent to 8 * 13.5 = 108 eighths. Children keep
                // their own length and style.
                const double delta = newStart / kEighthsInAPage - oldStart;
                for (const std::shared_ptr<QSListItem>& child : children)
                    SetGoal(*child, kEighthsInAPage * NumberOf(*child, kGoalLength, 0.0),
                            IntOf(*child, kStyleID, 0),
                            kEighthsInAPage * (NumberOf(*child, kPageGoal, -1.0) + delta));
            }
        } else if (kind == kSceneList) {
            // Read inside the loop, so each scene's index is looked up after the scenes before it
            // have been moved.
            const int index = IntOf(*item, kSceneIndex, -1);
            const int destination = CalculateSceneDestination(GetLastDragPoint(), id);
            QSScriptUtils::MoveScene(*script, index, destination);
        }
    }
    SetZOrder(GetItemIDs());
}
