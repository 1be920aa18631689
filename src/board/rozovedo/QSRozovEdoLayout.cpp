// The Rozov Edo's geometry: the script's length as eighths of a page across the strip, the
// lanes and the page ruler down it, and where each kind of item stands.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/items/QSRozovEdoOutlineItem.h"
#include "board/items/QSRozovEdoSceneItem.h"
#include "board/rozovedo/QSRozovEdoScriptLocationItem.h"
#include "board/rozovedo/QSRozovEdoStructurePointItem.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/text/QSSPText.h"
#include "text/regions/QSRegion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace QSListItemKeys;

namespace {

// Posted by SetDisplayArea when the strip's height changes, with the script as the sender.
constexpr const char* kOutlineViewSizeChanged = "Outline View Size Changed";
// The room kept below the lanes.
constexpr int kBottomReserve = 15;
constexpr int kMinStripHeight = 75;
constexpr double kEighthsInAPage = 8.0;

double NumberOf(const QSListItem& item, const QSAttributeKey<double>& key) {
    const QSAttributeValue<double>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : -1.0;
}

} // namespace

// The zoom is a percentage: at 200 the strip is twice kStripWidth. The clamp keeps the result
// within int before the cast.
int QSRozovEdoDisplayBoard::GetStripWidth() const {
    const double width = std::lround(GetZoomLevel() * kStripWidth / 100.0);
    return static_cast<int>(std::clamp(width, 0.0, 1e9));
}

double QSRozovEdoDisplayBoard::GetPixelsPerEighth() const {
    // No eighths place nothing by page.
    return mEighths.empty() ? 0.0
                            : static_cast<double>(static_cast<float>(GetStripWidth()) /
                                                  static_cast<float>(mEighths.size()));
}

double QSRozovEdoDisplayBoard::GetPixelsPerPage() const {
    return GetPixelsPerEighth() * kEighthsInAPage;
}

// Appends the eight records of one page and keeps the running number in the caller's variable.
// Only a page of level 0 that is not unnumbered raises it, inserted pages included. Pages of
// levels 0, 1, 0 therefore get the numbers 1, -1 and 2, while an unnumbered page repeats the
// number before it.
void QSRozovEdoDisplayBoard::AddPage(uint64_t index, bool unnumbered, bool inserted, int level,
                                     const std::string& label, int64_t& pageNumber) {
    if (level == 0 && !unnumbered)
        ++pageNumber;
    for (int eighth = 0; eighth < 8; ++eighth) {
        QSRozovEdoEighth record;
        record.mPageIndex = index;
        record.mPageNumber = level != 0 ? -1 : pageNumber;
        record.mUnnumbered = unnumbered;
        record.mInsertedPage = inserted;
        if (eighth == 0)
            record.mLabel = label;
        mEighths.push_back(std::move(record));
    }
}

// Rebuilds the eighths, then the marks, then places the items, and the order is fixed: the marks
// are copies of finished records, and the items are placed by both lists. It returns false and
// leaves everything as it was when no refresh is due or there is no text.
bool QSRozovEdoDisplayBoard::RecalculateDisplayArea(int) {
    QSScript* const script = GetScript();
    if (!mNeedsRefresh || script == nullptr || !script->GetSPText())
        return false;
    QSSPText& text = *script->GetSPText();
    // The pages laid out so far: the strip never lays the script out itself, so that a script
    // opened into its window is laid out once, by the window. A length from a file may be
    // anything: the strip counts no page past its off-strip mark.
    const int pages = std::clamp(text.Pages().GetPageCount(false), 0, kMaxPages);
    const int target = std::clamp(script->GetTargetScriptLength(), 0, kMaxPages);
    const int longest = std::max(pages, target);
    const std::size_t capacity = static_cast<std::size_t>(8 * kMaxPages);
    mEighths.clear();
    mEighths.reserve(static_cast<std::size_t>(8 * longest));
    int64_t pageNumber = 0;
    QSLockedPageMgr& locked = text.PageNumbers().GetLockedPageMgr();
    if (locked.ArePagesLocked()) {
        // The next page number to add for the target. Only pages of level 0 and their further
        // pages raise it.
        int numbered = 1;
        for (int page = 0; page < pages && mEighths.size() < capacity; ++page) {
            const QSPageRun* run = locked.FindPageRun(text.GetPageRange(page).start);
            if (run == nullptr) {
                AddPage(static_cast<uint64_t>(page), true, false, 0, text.FormatPageNumber(page),
                        pageNumber);
                continue;
            }
            const std::string label =
                run->mLabel.empty() ? text.FormatPageNumber(page) : run->mLabel;
            AddPage(static_cast<uint64_t>(page), false, false, run->mLevel, label, pageNumber);
            if (run->mLevel == 0)
                ++numbered;
            // Whole pages still free below the limit. A run's count of further pages is cut to
            // that, so a huge count cannot grow the list past its capacity.
            const int64_t room = static_cast<int64_t>((capacity - mEighths.size()) / 8);
            const int64_t further = std::clamp<int64_t>(run->mRemovedAfter, 0, room);
            for (int64_t i = 0; i < further; ++i)
                AddPage(static_cast<uint64_t>(page), false, true, run->mLevel, std::string(),
                        pageNumber);
            // The further pages use up numbers too. Three pages of level 0, the second with 2
            // further pages, leave this at 6, so a target of 8 adds pages 6, 7 and 8: 64 eighths
            // in all.
            if (run->mLevel == 0)
                numbered += static_cast<int>(further);
        }
        for (int page = numbered; page <= target && mEighths.size() < capacity; ++page)
            AddPage(static_cast<uint64_t>(page), false, false, 0, std::to_string(page), pageNumber);
    } else {
        for (int page = 0; page < longest; ++page)
            AddPage(static_cast<uint64_t>(page), false, false, 0, text.FormatPageNumber(page),
                    pageNumber);
    }
    mEighths.shrink_to_fit();
    mPageMarks.clear();
    mPageMarks.reserve(mEighths.size());
    // A running sum in single precision, as the strip has always been measured.
    const double step = GetPixelsPerEighth();
    double x = mLeftInset;
    int index = 0;
    for (QSRozovEdoEighth& record : mEighths) {
        record.mX = x;
        record.mEighthIndex = index++;
        x += step;
        // Copied only after the place and index were set above. Unnumbered pages and pages with
        // number -1 stay in the strip but get no mark, so nothing can be placed on them by eighth.
        if (!record.mUnnumbered && record.mPageNumber != -1)
            mPageMarks.push_back(record);
    }
    // Comes last because it needs the final eighth width and the marks.
    UpdateSceneLocations();
    return true;
}

// Turns a text offset into a distance from the strip's start in pages, with a fraction for how far
// down the page it lies. On page index 3, with 2 further pages before it and a line bottom 300
// below the page's top of 600 usable, the result is 3 + 2 + 0.5 = 5.5. Callers multiply it by
// GetPixelsPerPage.
double QSRozovEdoDisplayBoard::GetPagePosition(int offset) {
    QSScript* const script = GetScript();
    const std::shared_ptr<QSSPText>& text = script != nullptr ? script->GetSPText() : nullptr;
    if (!text || offset <= 0)
        return 0.0;
    offset = std::min(offset, static_cast<int>(text->GetTextLength()));
    // The stored results count only while a pass is active. Outside one they could belong to a
    // text that has since been edited, so everything is measured again.
    PageWalk& walk = mPageWalk;
    if (walk.active)
        if (const auto known = walk.positions.find(offset); known != walk.positions.end())
            return known->second;
    const int page = std::max(text->Pages().GetPageAt(QSPositionSpec(offset), false), 0);
    // Measuring down a page lays its lines out: while the script is being opened the strip
    // takes whole pages and leaves the layout to the script's window.
    if (!mMeasuresPages)
        return page;
    // The page's start is found once a pass: a pass over the scenes asks page by page.
    if (!walk.active || walk.page != page) {
        walk.page = page;
        walk.pageStart = text->GetPageRange(page).start;
        walk.top = text->GetLineRect(false, false, QSPositionSpec(walk.pageStart)).y;
        // Further pages take room on the strip without any text of their own, so those of each run
        // that starts before this page are added to the distance.
        walk.inserted = 0;
        for (const QSPageRun& run : text->PageNumbers().GetLockedPageMgr().GetPageRuns())
            if (run.mStart >= 0 && run.mStart < walk.pageStart)
                walk.inserted += std::clamp<int64_t>(run.mRemovedAfter, 0, kMaxPages);
    }
    // Down the page to the bottom of the line that holds the text before the offset.
    const QSGenericRect<int> line = text->GetLineRect(false, false, QSPositionSpec(offset - 1));
    const int64_t down = static_cast<int64_t>(line.GetBottom()) - walk.top;
    const int usable = QSScriptUtils::GetUsablePageHeight(*text);
    double position = page + static_cast<double>(walk.inserted);
    // A line bottom below the usable height counts as the end of the page, so the position cannot
    // run into the next one. Without a usable height the whole page index stands.
    if (usable > 0 && down > 0)
        position += std::min(static_cast<double>(down) / usable, 1.0);
    if (walk.active)
        walk.positions.emplace(offset, position);
    return position;
}

// The end of one scene and the start of another are asked for repeatedly, so a range is kept by
// scene index for the length of a pass, under the same rule as the page positions.
QSGenericRange<int> QSRozovEdoDisplayBoard::GetSceneRange(QSScript& script, int index) {
    PageWalk& walk = mPageWalk;
    if (walk.active)
        if (const auto known = walk.sceneRanges.find(index); known != walk.sceneRanges.end())
            return known->second;
    const QSGenericRange<int> range = script.GetSceneRange(index);
    if (walk.active)
        walk.sceneRanges.emplace(index, range);
    return range;
}

// Places the scene lane first, then the script location, then the other items, and fits the
// display area to the result at the end. The content width is the larger of the scenes' end and
// the strip, so a script that outgrows the strip widens the board.
void QSRozovEdoDisplayBoard::UpdateSceneLocations() {
    mScenesEnd = 0;
    QSScript* const script = GetScript();
    if (script == nullptr || !script->IsLoaded() || !script->GetSPText()) {
        // Even without a loaded script the area is set again, since that lays out the lanes and
        // the ruler.
        SetDisplayArea(GetDisplayArea());
        return;
    }
    const double scale = GetPixelsPerPage();
    const QSGenericRect<int> lane = GetLaneRect(0);
    std::vector<double> inserted;
    for (const QSRozovEdoEighth& mark : mPageMarks)
        if (mark.mInsertedPage)
            inserted.push_back(mark.mX);
    const int textLength = script->GetSPText()->GetTextLength();
    std::vector<std::shared_ptr<QSItem>> placed;
    // Nothing edits the text while the strip is laid out.
    const PageWalk::Pass pass(mPageWalk);
    for (const QSUUID& id : GetSceneItemIdList()) {
        const std::shared_ptr<QSItem> item = FindItem(id);
        if (!item)
            continue;
        const int index = item->GetIndex();
        QSGenericRange<int> range(0, 0);
        // An outline card's index is an offset in the text, while a scene card's index counts
        // scenes.
        const bool outline = item->GetItemType() == QSRozovEdoOutlineItem::kItemType;
        if (outline) {
            range = {index, index};
        } else if (index < 0) {
            // A negative index stands for the text before the first scene, or for the whole text
            // when there is no scene.
            range = {0, script->GetScene(0).IsValid() ? GetSceneRange(*script, 0).start
                                                      : textLength};
        } else if (script->GetScene(index).IsValid()) {
            // A card whose scene no longer exists keeps the range 0 to 0 and so gets no width.
            range = GetSceneRange(*script, index);
        }
        const int x1 = static_cast<int>(std::lround(GetPagePosition(range.start) * scale));
        const int x2 = static_cast<int>(std::lround(GetPagePosition(range.end) * scale));
        const QSGenericRect<int> rect =
            outline
                ? QSGenericRect<int>(x1 - static_cast<int>(std::lround(kOutlineMarkerWidth * 0.5)),
                                     lane.y, kOutlineMarkerWidth, lane.height)
                : QSGenericRect<int>(x1, lane.y, x2 - x1, lane.height);
        item->SetRect(rect);
        placed.push_back(item);
        // Overwritten by each card, so the last one in the list sets where the scenes end.
        mScenesEnd = rect.x + rect.width - mLeftInset - mRightInset;
        if (auto scene = std::dynamic_pointer_cast<QSRozovEdoSceneItem>(item)) {
            scene->SetMarkerWidth(GetPixelsPerEighth());
            scene->SetMarkers(std::vector<double>(inserted));
        }
    }
    UpdateScriptLocation();
    mContentWidth = std::max(mScenesEnd, GetStripWidth());
    ForEachBoardDelegate(
        [this, &placed](QSDisplayBoardDelegate& d) { d.DidUpdateItems(*this, placed); });
    // The identifiers are collected first, so that the item map is not being walked while
    // LayoutItem changes items. Scene cards are left out because they have just been placed.
    std::vector<QSUUID> others;
    for (const auto& [kind, id] : GetItemMap())
        if (kind != QSRozovEdoSceneItem::kItemType)
            others.push_back(id);
    for (const QSUUID& id : others)
        if (const std::shared_ptr<QSListItem> item = FindListItem(id))
            LayoutItem(*item);
    // The strip is wider than the scenes, so the part of the lane behind the last one is
    // repainted; a card that has become shorter would otherwise leave its old picture there.
    if (mContentWidth > mScenesEnd) {
        const QSGenericRect<int> rest(mScenesEnd, lane.y, mContentWidth - mScenesEnd, lane.height);
        ForEachBoardDelegate(
            [this, &rest](QSDisplayBoardDelegate& d) { d.InvalidateRect(*this, rest); });
    }
    QSGenericRect<int> area = GetDisplayArea();
    area.width = mContentWidth;
    SetDisplayArea(area);
}

// Fits each script location marker around the text selection. The identifiers are gathered before
// any marker is changed, and an invalid selection leaves the marker where it is.
void QSRozovEdoDisplayBoard::UpdateScriptLocation() {
    QSScript* const script = GetScript();
    if (script == nullptr || !script->GetSPText())
        return;
    const double scale = GetPixelsPerPage();
    const int margin = QSRozovEdoScriptLocationItem::GetMarkerMargin();
    std::vector<QSUUID> markers;
    for (const auto& [kind, id] : GetItemMap())
        if (kind == QSRozovEdoScriptLocationItem::kItemType)
            markers.push_back(id);
    QSRegion redraw;
    bool anyRedraw = false;
    for (const QSUUID& id : markers) {
        const std::shared_ptr<QSItem> item = FindItem(id);
        if (!item)
            continue;
        const QSGenericRange<int> selection = script->GetSPText()->GetSelection();
        if (!selection.IsValid())
            continue;
        const int x1 = static_cast<int>(std::lround(GetPagePosition(selection.start) * scale));
        const int x2 = static_cast<int>(std::lround(GetPagePosition(selection.end) * scale));
        // One margin on each side and one pixel more, so a bare caret still has a frame: with a
        // margin of 4 and both ends at 200 it starts at 196 and is 9 wide.
        const QSGenericRect<int> frame(x1 - margin, 0, x2 + 2 * margin - x1 + 1,
                                       GetDisplayArea().height - kBottomReserve);
        // The old frame has to join the region before SetRect replaces it, or the place the marker
        // left would not be repainted.
        redraw.AddRect(item->GetRect());
        anyRedraw = true;
        item->SetRect(frame);
        if (const std::shared_ptr<QSListItem> listItem = FindListItem(id))
            LayoutItem(*listItem);
    }
    if (!anyRedraw)
        return;
    const QSGenericRect<int> area = redraw.GetBounds();
    ForEachBoardDelegate(
        [this, &area](QSDisplayBoardDelegate& d) { d.InvalidateRect(*this, area); });
}

// Places one item from the values its list item stores, which are in pages and are multiplied by 8
// for EighthToX. Kinds without a case here, and items the board does not show, are left alone.
void QSRozovEdoDisplayBoard::LayoutItem(const QSListItem& item) {
    const std::shared_ptr<QSItem> shown = FindItem(item.GetUUID());
    if (!shown)
        return;
    switch (shown->GetItemType()) {
    case 2: {
        const QSAttributeValue<int>* level = item.GetAttributeValue(kLevel);
        // The inverse of LaneLevelAtPoint: level 3 stands on lane 1. Without a level the lane is
        // -1, for which GetLaneRect gives an empty rectangle.
        const QSGenericRect<int> lane = GetLaneRect(level != nullptr ? level->GetValue() - 2 : -1);
        const std::string mode = QSGetExperimentalSetting(
            QSExperimentalKeys::kRozovEdoDisplayMode, QSExperimentalBuiltIns::kRozovEdoDisplayMode);
        int x1 = 0;
        int x2 = 0;
        if (mode == QSExperimentalValues::kGoal || mode == QSExperimentalValues::kGoalComplete) {
            const double goal = NumberOf(item, kPageGoal);
            x1 = EighthToX(kEighthsInAPage * goal);
            // At least one eighth long, which also covers a missing length, read as -1. A goal of
            // 10 pages with length 2.5 runs from eighth 80 to 100.
            x2 = EighthToX(kEighthsInAPage * (goal + std::max(0.125, NumberOf(item, kGoalLength))));
        } else if (mode == QSExperimentalValues::kActual) {
            // In this mode the card follows the stored page and page end and has no minimum
            // length.
            x1 = EighthToX(kEighthsInAPage * NumberOf(item, kPage));
            x2 = EighthToX(kEighthsInAPage * NumberOf(item, kPageEnd));
        } else {
            // A setting with any other value ends the layout with an exception instead of falling
            // back to one of the modes.
            throw std::runtime_error("Unknown Outline Editor display mode.");
        }
        SetItemRect(*shown, {x1, lane.y, x2 - x1, lane.height}, true);
        break;
    }
    case QSRozovEdoStructurePointItem::kItemType: {
        // The goal marks the middle of the item, so half its width is taken off below. Without a
        // goal x is -1.
        const int x = EighthToX(kEighthsInAPage * NumberOf(item, kPageGoal));
        SetItemRect(*shown,
                    {x - kStructurePointWidth / 2, kStructurePointTop, kStructurePointWidth,
                     kStructurePointHeight},
                    true);
        break;
    }
    case QSRozovEdoScriptLocationItem::kItemType:
        SetItemRect(*shown, shown->GetRect(), true);
        break;
    default:
        break;
    }
}

// Where a new item of this kind would stand at an eighth: one rounded eighth wide for kind 2,
// centred on the eighth for a structure point. The tops and heights are fixed values, not those of
// a lane. Other kinds get an empty rectangle.
QSGenericRect<int> QSRozovEdoDisplayBoard::GetItemRectForPage(QSItemType kind,
                                                              double eighth) const {
    if (kind == 2) {
        const int width = mEighths.empty()
                              ? 0
                              : static_cast<int>(std::lround(static_cast<double>(GetStripWidth()) /
                                                             static_cast<double>(mEighths.size())));
        return {EighthToX(eighth), kBeatTop, width, kBeatHeight};
    }
    if (kind == QSRozovEdoStructurePointItem::kItemType)
        return {EighthToX(eighth) - kStructurePointWidth / 2, kStructurePointTop,
                kStructurePointWidth, kStructurePointHeight};
    return {0, 0, 0, 0};
}

int QSRozovEdoDisplayBoard::EighthToX(double eighth) const {
    // Also a position that is no number.
    if (!(eighth >= 0))
        return -1;
    // Past the last mark the right end of the strip is returned, so the index below stays within
    // the list. With no marks this applies from 0 on.
    if (eighth >= static_cast<double>(mPageMarks.size()))
        return GetStripWidth();
    // A fraction of an eighth is dropped: 80.7 gives the left edge of mark 80.
    return static_cast<int>(std::floor(mPageMarks[static_cast<std::size_t>(eighth)].mX));
}

// Returns the strip index of the last mark that begins at or before x, and 0 for a point before
// the first. With eighths 10 pixels wide from 0, x = 25 gives 2.
double QSRozovEdoDisplayBoard::EighthAt(int x) const {
    const int right = mLeftInset + mContentWidth + mRightInset;
    const int limited = std::min(x, right);
    double found = 0;
    for (const QSRozovEdoEighth& mark : mPageMarks) {
        // The marks run from left to right, so the first one past the point ends the search.
        if (std::floor(mark.mX) > limited)
            break;
        // Inserted pages cannot take a goal: a point on one gives the last eighth before them.
        if (!mark.mInsertedPage)
            found = mark.mEighthIndex;
    }
    return found;
}

// An index out of range gives an empty rectangle, not an error. ApplySnapToGrid and LayoutItem
// rely on this when they ask for the lane past the last one and for lane -1.
QSGenericRect<int> QSRozovEdoDisplayBoard::GetLaneRect(int lane) const {
    if (lane < 0 || lane >= static_cast<int>(mLanes.size()))
        return {0, 0, 0, 0};
    return mLanes[static_cast<std::size_t>(lane)];
}

std::pair<int, int>
QSRozovEdoDisplayBoard::LaneLevelAtPoint(const QSGenericPoint<int>& point) const {
    // Here the right and bottom edges are outside, so two touching lanes never both hold a point.
    // ApplyItemDrop passes a snapped point, which lies on a lane's top and thus inside it.
    for (std::size_t lane = 0; lane < mLanes.size(); ++lane) {
        const QSGenericRect<int>& r = mLanes[lane];
        if (point.x < r.x || point.y < r.y || point.x >= r.GetRight() || point.y >= r.GetBottom())
            continue;
        const int level = static_cast<int>(lane) + 2;
        // Levels 3 and 4 stand for the outline elements of types 16 and 15.
        const int type = level == 3 ? QSElement::kOutline2 : level == 4 ? QSElement::kOutline1 : 0;
        // Stays 0 for the other levels, without a script, or when the script has no such element.
        int style = 0;
        if (QSScript* const script = GetScript(); script != nullptr && type != 0)
            if (const QSElement* element = script->GetElementList().GetElementOfType(type))
                style = element->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID();
        return {level, style};
    }
    // Level 0 belongs to no lane, since lane 0 already gives level 2.
    return {0, 0};
}

QSGenericRect<int> QSRozovEdoDisplayBoard::GetContentArea() const {
    return GetDisplayArea();
}

// Stacks the lanes from the highest index at the top down to lane 1, with the ruler's room and
// then lane 0 below. At height 135 with 4 lanes, h2 is 120 and a lane is 25 high: lanes 3, 2 and 1
// start at 0, 25 and 50, lane 0 at 95. The lane count is a divisor, so mDisplayedLevels must be 0
// or more.
void QSRozovEdoDisplayBoard::LayoutLanes() {
    const QSGenericRect<int> c = GetContentArea();
    const int levels = mDisplayedLevels + 1;
    const int h1 = c.height - kRulerHeight - kBottomReserve;
    const int rulerLane = h1 / levels;
    mRulerRect = {c.x + mLeftInset, c.y + h1 - rulerLane, c.width - 2 * mLeftInset, kRulerHeight};
    const int h2 = c.height - kBottomReserve;
    const int laneHeight = (h2 - 20) / levels;
    mLanes.clear();
    for (int lane = 0; lane < levels; ++lane) {
        // Lane 0 is measured from the bottom, so pixels lost in the division add to the gap above
        // it and do not shift it.
        const int y = lane == 0 ? h2 - laneHeight : c.y + (mDisplayedLevels - lane) * laneHeight;
        mLanes.emplace_back(c.x + mLeftInset, y, c.width - 2 * mLeftInset, laneHeight);
    }
}

// The caller's width is replaced by the content width plus both insets, so mContentWidth has to be
// up to date before the call.
void QSRozovEdoDisplayBoard::SetDisplayArea(const QSGenericRect<int>& area) {
    const QSGenericRect<int> old = GetDisplayArea();
    QSGenericRect<int> fitted = area;
    fitted.width = mRightInset + mContentWidth + mLeftInset;
    // Heights from 16 to 74 are raised to 75, while a smaller one is kept: 40 becomes 75, but 10
    // stays 10.
    if (fitted.height >= 16 && fitted.height <= 74)
        fitted.height = kMinStripHeight;
    QSDisplayBoard::SetDisplayArea(fitted);
    // Must follow the base call, because the lanes are computed from the area it has stored.
    LayoutLanes();
    if (fitted.height != old.height)
        if (QSScript* const script = GetScript())
            QSNotificationCenter::The().PostNotification(kOutlineViewSizeChanged, script);
}

// Stricter than SetDisplayArea: any height below 75 is raised, including the small ones that
// SetDisplayArea would keep.
void QSRozovEdoDisplayBoard::SetContentArea(const QSGenericRect<int>& area) {
    QSGenericRect<int> fitted = area;
    fitted.height = std::max(kMinStripHeight, area.height);
    SetDisplayArea(fitted);
}

void QSRozovEdoDisplayBoard::SetBoundaryLocation(int location) {
    QSDisplayBoard::SetBoundaryLocation(location);
    // The value is read back, so the resize edges follow what the base class has stored and not
    // what was passed in. At most one edge is set, and the right one wins.
    const int stored = GetBoundaryLocation();
    SetResizeEdges((stored & kRightEdge) != 0  ? kRightEdge
                   : (stored & kLeftEdge) != 0 ? kLeftEdge
                                               : 0);
}
