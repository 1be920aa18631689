// The Rozov Edo: a strip that lays the script out from left to right in pages and eighths of a
// page. Its bottom lane holds one card per scene spanning the scene's pages, with narrow markers
// for outline elements; the lanes above hold the Ruru Rired's beats and structure points at
// their page goals; a thin marker spans the script's selection. The items are the display items
// of list items of the script, kept in step with the script through its notifications.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "board/rozovedo/QSRozovEdoEighth.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/prefs/QSColor.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QSBeatStatusChangedMessage;
class QSElement;
class QSGraphics;
class QSPaneNavigator;

class QSRozovEdoDisplayBoard : public QSDisplayBoard {
public:
    // The commands the Rozov Edo itself runs.
    static constexpr unsigned kNewBeatCommand = 2800;
    static constexpr unsigned kRemoveCommand = 2850;
    static constexpr unsigned kShowCommand = 2852;
    static constexpr unsigned kTargetLengthCommand = kQSTargetScriptLengthCommand;
    static constexpr unsigned kHideCommand = 1441;
    // The arguments of a goal change: the item, its page and length in eighths, its style.
    using PageGoalToken = QSSubscriberDelegateToken<QSDisplayBoard, QSUUID, double, double, int>;
    using ColorToken =
        QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSColor&>;
    using AddItemsToken = QSSubscriberDelegateToken<QSDisplayBoard, const QSGenericPoint<int>&,
                                                    const std::vector<QSUUID>&>;

    // The type code of the Rozov Edo's list in the script.
    static constexpr QSListItemType kListType = 2;
    // A page count past this is a target no strip shows: eighths stop there.
    static constexpr int kMaxPages = 9999;
    // The subordinate number of a beat moved off the strip.
    static constexpr double kOffStrip = 9999;

    // Scene cards for display kinds 1 and 4, beats, outline markers, structure points and the
    // script-location marker for 2, 3, 5 and 6; a new item's frame is empty until laid out.
    class ItemFactory : public QSDisplayItemFactory {
    public:
        std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override;
        // The list kind plus 1 for list kinds 1 to 5; 1 for any other.
        int8_t GetItemType(int8_t listItemKind) const override;
        void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase&) override {}
    };

    struct ThemeColors {
        QSColor background;
        QSColor lane;
        QSColor ruler;
        QSColor text;
    };

    QSRozovEdoDisplayBoard();

    // --- The board inside its script.
    using QSDisplayBoard::AttachScript;
    // Under the script's list of the Rozov Edo.
    void AttachScript(QSScript* script) override;
    // Once the script has loaded: the items are brought in step, the script learns which list
    // items its text links to, and the board follows the script's notifications from then on.
    void InitFromScript() override;
    void Notify(const QSNotification& notification) override;
    // A beat or structure point is shown on the Ruru Rired, an outline card and a scene card
    // take the script there, the ruler opens the target length.
    void MouseDoubleClick(const QSMouseEvent& event,
                          const std::shared_ptr<QSListItem>& item) override;

    bool IsEmpty() override { return CountItems() < 1; }
    bool HasDisplayData(const QSUUID& id) override { return FindItem(id) != nullptr; }
    // The items of display kinds 1 and 2 on the strip (subordinate number from 0 to below 9999).
    int CountItems() override;
    // How many items of the item's kind share its subordinate number: with headOnly, that count
    // only when the item heads them, else 0. 0 for no items or a number below 1.
    int CountStackedItems(const QSListItem& item, bool headOnly);
    // A new list item of list kind kind - 1 (kinds 1 and 4 make a scene) with its display item
    // added to the board's list; the index goes to scene cards and outline markers. Both empty
    // for kind 0 or 7 and above.
    std::pair<std::shared_ptr<QSListItem>, std::shared_ptr<QSItem>> CreateListItem(QSItemType kind,
                                                                                   int index);
    // Laid out again and moved behind (in front of) the others of its rank; the delegates hear
    // of it even when the order stays.
    void PushListItemToBack(const QSUUID& id) override;
    void PushListItemToFront(const QSUUID& id) override;
    // The order rebuilt from the identifiers, each within its rank; empty changes nothing.
    void SetZOrder(const std::list<QSUUID>& order) override;
    double GetZoomFactor() override { return 1.0; }

    // A file keeps the strip's settings once it held them, the writer changed them or the strip
    // shows a beat; the rest of the strip is made from the script.
    void SetReadFromFile() { mReadFromFile = true; }
    bool IsKeptInFile();
    // The beats the strip shows, in the order of its items: those a file keeps.
    std::list<QSUUID> GetBeatIDs() const;

    int GetContentHeight() const { return mContentHeight; }
    int GetDisplayedLevels() const { return mDisplayedLevels; }
    // Read again from the current theme.
    ThemeColors GetThemeColors();

    // --- Layout: pages and eighths across, lanes down.
    // Rebuilds the eighths and places the scene cards; false, doing nothing, unless a refresh is
    // due and the board has a script.
    bool RecalculateDisplayArea(int unused);
    // Places the scene cards and outline markers, then every other item.
    void UpdateSceneLocations();
    // Places the script-location marker over the script's selection.
    void UpdateScriptLocation();
    // Places one beat, structure point or script-location marker by its kind.
    void LayoutItem(const QSListItem& item);
    // The rectangle of a beat (2) or a structure point (5) at the eighth; empty for other kinds.
    QSGenericRect<int> GetItemRectForPage(QSItemType kind, double eighth) const;
    // -1 for a negative eighth; the zoomed strip width past the last numbered eighth.
    int EighthToX(double eighth) const;
    // The running index of the last numbered eighth at or left of x; 0 for none.
    double EighthAt(int x) const;
    std::size_t GetEighthCount() const { return mEighths.size(); }
    const std::vector<QSRozovEdoEighth>& GetEighths() const { return mEighths; }
    const std::vector<QSRozovEdoEighth>& GetPageMarks() const { return mPageMarks; }
    // Lane 0 is the bottom lane; empty for an index out of range.
    QSGenericRect<int> GetLaneRect(int lane) const;
    QSGenericRect<int> GetRulerRect() const { return mRulerRect; }
    // The level of the lane under the point (0 for none) and the style of the outline element
    // the level stands for (0 for none).
    std::pair<int, int> LaneLevelAtPoint(const QSGenericPoint<int>& point) const;
    // Where the text offset falls along the script in pages, a locked page's further pages
    // before it counted.
    double GetPagePosition(int offset);
    // Pixels per page: 0 while there are no eighths.
    double GetPixelsPerPage() const;
    double GetPixelsPerEighth() const;

    QSGenericRect<int> GetContentArea() const override;
    // The width the strip's content takes; a height from 16 to 74 becomes 75.
    void SetDisplayArea(const QSGenericRect<int>& area) override;
    void SetContentArea(const QSGenericRect<int>& area) override;
    QSGenericPoint<int> ExtendDisplayAreaToInclude(const QSGenericRect<int>&) override {
        return {0, 0};
    }
    // The right edge for 32, the left edge for 8.
    void SetBoundaryLocation(int location) override;

    // --- Keeping in step with the script.
    // Drops the cards whose beats have left the script, then lays the strip out again; only
    // while a refresh is due.
    void RefreshItems();
    // The same refresh (with refresh) or the same placing of the scene cards (without), after
    // the scenes have been measured down their pages in slices between which the main loop
    // takes the writer's input. A change of the text or its layout while they are measured
    // starts the measuring again; a slice measures at least one scene. At once where the
    // platform has no timers.
    void RefreshItemsInSlices(bool refresh);
    bool IsMeasuringInSlices() const { return mSliceTimer != nullptr; }
    void SetSliceLength(std::chrono::microseconds length) { mSliceLength = length; }
    bool NeedsRefresh() const { return mNeedsRefresh; }
    void SetNeedsRefresh() { mNeedsRefresh = true; }
    // Each answers the identifiers it touched.
    std::list<QSUUID> AddBeatItems(const QSBeatStatusChangedMessage& message);
    std::list<QSUUID> RemoveBeatItems(const QSBeatStatusChangedMessage& message);
    struct BeatChanges {
        std::list<QSUUID> added;
        std::list<QSUUID> removed;
        std::list<QSUUID> changed;
        bool Any() const { return !added.empty() || !removed.empty() || !changed.empty(); }
    };
    BeatChanges UpdateBeatItems();
    // The card of a beat or structure point added to the board's list; nil when the list did not
    // take it.
    QSUUID AddBeatCard(const std::shared_ptr<QSListItem>& item);
    // The card of a beat or structure point the script places (by its page goal or its
    // paragraphs), made when missing and added behind the others of its kind; the strip lays it
    // out itself, so a frame is not taken. Empty for any other list item, which has no place of
    // its own on the strip.
    std::shared_ptr<QSItem> CreateDefaultItem(const std::shared_ptr<QSListItem>& item,
                                              const QSGenericRect<int>* frame) override;
    // The scene cards in script order, one for the text before the first scene heading when
    // there is such text, after bringing them in step with the script's scenes.
    std::list<QSUUID> GetSceneItemIdList();
    bool IsItemLinked(const QSListItem* item) const;
    bool IsItemInScript(const QSUUID& id) const;

    // --- Drawing.
    // The lanes, the page ruler with its ticks and labels, and the content's bottom line.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    // The hint, while the strip is empty and the script's Ruru Rired is on screen.
    void DrawOverlay(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    void DrawEmptyHint(QSGraphics& graphics, const QSGenericRect<int>& rect);
    // The script's first Ruru Rired shows a visible area at least one unit wide and high.
    bool IsRuruRiredVisible();
    // The step of the page labels for the scale: 1, 2, 5, 10, 25, ...
    int GetLabelStep() const;
    QSColor GetPageMarkColor(const QSRozovEdoEighth& eighth) const;
    bool ShouldDrawPageLabel(int step, const QSRozovEdoEighth& eighth) const;
    QSGenericRect<int> GetLastLabelRect() const { return mLastLabelRect; }

    // --- Commands, the context menu and placing cards.
    bool HandleCommand(unsigned command, const QSGenericPoint<int>& point) override;
    using QSDisplayBoard::HandleCommand;
    // The entries for the item at the point: the item's own, then the target length and Hide.
    QSContextMenuItems GetContextMenuItems(const QSGenericPoint<int>& point);
    // The menu for the item, anchored at its frame's centre (or the point without a frame).
    void ShowContextMenuForItem(const QSGenericPoint<int>& menuPoint,
                                const std::shared_ptr<QSListItem>& item);
    void ShowContextMenuAtPoint(const QSGenericPoint<int>& point,
                                const QSGenericPoint<int>& menuPoint);
    // Beats and structure points of the Ruru Rired dropped on lane 1 or 2 take a goal there;
    // false for any other place or a refused "AddItems".
    bool AddDroppedItems(const QSGenericPoint<int>& point, const std::list<QSUUID>& ids) override;
    // The text position where a scene dropped at the point goes; -1 for none.
    int CalculateSceneDestination(const QSGenericPoint<int>& point, const QSUUID& id);
    void NavigateScriptToScene(int index);
    void NavigateScriptToRange(const QSGenericRange<int>& range);
    // The text pane of the active script window, or the other pane when that one is no text
    // pane, is handed to the visit and then focused.
    static void NavigateScriptPanes(const std::function<void(QSPaneNavigator&)>& visit);
    // The scene index of the scene card at the point.
    std::optional<int> GetSceneIndexAtPoint(const QSGenericPoint<int>& point);

    // --- Moving and resizing cards along the strip.
    void MouseCancel(const QSMouseEvent& event, const QSGenericPoint<int>& menuPoint) override;
    void TrackMouseDrag(const QSGenericPoint<int>& point,
                        const QSGenericRect<int>* visible) override;
    void MouseUp(const QSMouseEvent& event) override;
    // Cards stay where they are while dragged: the drop moves them.
    void DragSelected(const QSGenericPoint<int>&, const QSGenericPoint<int>&) override {}
    // One step of a resize of the first selected card to the point.
    void EndDragSelected(const QSGenericPoint<int>& point);
    // While cards are moved: each selected card at the snapped pointer, a beat or structure
    // point in the lane under it, a scene card in its own lane; none off the strip.
    std::vector<QSGenericRect<int>> GetDragFeedback() override;
    void MoveItems(const std::list<QSUUID>& ids, const QSGenericPoint<int>& from,
                   const QSGenericPoint<int>& to) override;
    void MoveItemRect(QSItem&, int, int, QSGenericPoint<int>, bool) override {}
    // To the left edge of the eighth and the top of a beat lane; never the scene lane.
    QSGenericPoint<int> ApplySnapToGrid(const QSGenericPoint<int>& point) override;
    bool CanDragItemsOut() const override { return false; }
    bool EditsItemsInPlace() const override { return false; }
    void FinishItemMove(const QSGenericPoint<int>& point);
    // The selection's new goals, or its scene's new place in the script.
    void ApplyItemDrop();

    // --- Colours: a scene card colours its scene, any other card its own colour.
    void SetSelectedItemsColor(const QSColor& color) override;
    void SetItemColor(const QSUUID& id, const QSColor& color, bool ownUndo) override;

    // --- Scrolling and zoom: sideways only, the strip never narrower than the view and an
    // eighth never wider than 30 pixels.
    bool CanAutoScroll() const override { return true; }
    void WillScroll() override;
    double ClampScrollLeft(const QSGenericRect<int>& v, double d) const override;
    double ClampScrollRight(const QSGenericRect<int>& v, double d) const override;
    double ClampScrollUp(const QSGenericRect<int>&, double) const override { return 0; }
    double ClampScrollDown(const QSGenericRect<int>&, double) const override { return 0; }
    void SetScrollAxisEnabled(int axis, bool enabled) override;
    bool IsScrollAxisEnabled(int axis) override;
    void SetZoomLevel(double level) override;
    // The view shows the width of an eighth in pixels.
    double ZoomLevelFromViewValue(double value) const override;
    double ZoomLevelToViewValue(double value) const override;
    double GetMinZoomLevel() override;
    double GetMaxZoomLevel() override;

private:
    // The whole strip's width at 100 %.
    double GetTotalStripWidth() const;
    // The element whose paragraph style the id is; null for none.
    const QSElement* ElementOfStyle(int style) const;
    // Sets the goal through the script and lays the card out again.
    void SetGoal(const QSListItem& item, double lengthEighths, int style, double startEighths);
    // Appends the eight records of one page.
    void AddPage(uint64_t index, bool unnumbered, bool inserted, int level,
                 const std::string& label, int64_t& pageNumber);
    void LayoutLanes();
    // Takes a scene card for the text range starting at `start`: a reused one while any is
    // left, else a new one.
    void TakeSceneCard(int start, int& counter, std::list<QSUUID>& reusable, bool& reuse,
                       std::list<QSUUID>& result);
    // The text range of the script's scene; within a layout pass each scene is resolved once.
    QSGenericRange<int> GetSceneRange(QSScript& script, int index);
    // One slice of the measuring that RefreshItemsInSlices started, and the layout at its end.
    void MeasureSlice();
    void StartMeasuring();
    // Keeps what the measuring found before the offset, where a layout outside its slices
    // moved the pages from.
    void MeasureAgainFrom(QSScript& script, int offset);
    // The zoomed strip width.
    int GetStripWidth() const;
    void RefreshColors();
    // The entry of the identifier removed from the order; the item's kind.
    QSItemType TakeEntry(const QSUUID& id);
    void InsertEntry(QSItemType kind, const QSUUID& id, bool front);

    int mContentWidth = 2000;
    int mContentHeight = 50;
    int mRightInset = 0;
    int mLeftInset = 0;
    int mScenesEnd = 2000;
    QSGenericRect<int> mLastLabelRect{0, 0, 0, 0};
    int mDisplayedLevels = 2;
    QSColor mBackgroundColor;
    float mLaneFactor = 1.15f;
    QSColor mLaneColor;
    float mRulerFactor = 1.25f;
    QSColor mRulerColor;
    QSColor mTextColor;
    static constexpr int kOutlineMarkerWidth = 8;
    static constexpr int kRulerHeight = 16;
    static constexpr int kStripWidth = 2000;
    // The zoom's paddings either side of the strip.
    static constexpr int kStripPadLeft = 0;
    static constexpr int kStripPadRight = 0;
    static constexpr int kStructurePointTop = 0;
    static constexpr int kStructurePointWidth = 16;
    static constexpr int kBeatTop = 5;
    static constexpr int kBeatHeight = 16;
    static constexpr int kStructurePointHeight = 50;
    std::vector<QSRozovEdoEighth> mEighths;
    std::vector<QSRozovEdoEighth> mPageMarks;
    std::vector<QSGenericRect<int>> mLanes;
    QSGenericRect<int> mRulerRect{0, 0, 0, 0};
    bool mNeedsRefresh = false;
    bool mReadFromFile = false;
    bool mMeasuresPages = true;
    // The pointer as it last moved cards, before snapping: the drop lands by it.
    QSGenericPoint<int> mDragPointer{0, 0};
    // The page last measured in one pass of page positions.
    struct PageWalk {
        // Keeps the walk while it lives; every question outside a pass starts afresh. A pass
        // within a walk kept already (by measuring in slices) keeps what it finds in it.
        struct Pass {
            explicit Pass(PageWalk& walk) : mWalk(walk), mOwned(!walk.active) {
                if (mOwned)
                    mWalk.Begin();
            }
            ~Pass() {
                if (mOwned)
                    mWalk.End();
            }
            Pass(const Pass&) = delete;
            Pass& operator=(const Pass&) = delete;
            PageWalk& mWalk;
            const bool mOwned;
        };
        void Begin() {
            active = true;
            page = -1;
            positions.clear();
            sceneRanges.clear();
        }
        void End() {
            active = false;
            positions.clear();
            sceneRanges.clear();
        }
        bool active = false;
        int page = -1;
        int pageStart = 0;
        // The layout's y of the page's first line.
        int top = 0;
        int64_t inserted = 0;
        // The positions found in the pass by offset: a scene's start is asked for again as its
        // card's place, its range's start and the end of the scene before it.
        std::unordered_map<int, double> positions;
        // The scenes' ranges found in the pass, by scene index; an invalid scene's is empty.
        std::unordered_map<int, QSGenericRange<int>> sceneRanges;
    };
    PageWalk mPageWalk;
    // The measuring in slices: each turn of its timer is one slice.
    class Slices : public QSPeriodicAction {
    public:
        explicit Slices(QSRozovEdoDisplayBoard& board) : mBoard(board) {}
        void Perform() override { mBoard.MeasureSlice(); }

    private:
        QSRozovEdoDisplayBoard& mBoard;
    };
    Slices mSlices{*this};
    // Set while measuring in slices; gone before the action it calls.
    std::unique_ptr<QSPeriodicActionInvoker> mSliceTimer;
    std::chrono::microseconds mSliceLength{4000};
    // The next scene to measure, and whether the measuring ends in a refresh.
    int mNextSliceScene = 0;
    bool mSlicesRefresh = false;
    bool mInSlice = false;
    // The lowest offset from which a layout outside the slices moved the pages since the last
    // slice, or -1.
    int mMovedFrom = -1;
};
