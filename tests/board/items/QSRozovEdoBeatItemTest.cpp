/*
 * Checks the beat item drawn as a plain coloured block: its fill, right edge, title, goal bar and
 * frame, then its specs, size and point mapping. Drawing works on a loose beat whose list item
 * supplies colour, title and pages, and is compared through a log of recorded calls. DrawBlock
 * takes the display mode as an argument, whereas DrawBackground gets it from the setting. Size and
 * mapping depend on the board the beat is set on, so those checks use a board fixture and also
 * cover the fallback without a board or card.
 */
#include "board/items/QSRozovEdoBeatItem.h"

#include "core/prefs/QSExperimentalSettings.h"
#include "support/board/BoardFixture.h"
#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace QSListItemKeys;

using qs::test::BoardTest;

namespace {

using Rect = QSGenericRect<int>;

// The expected shades derive from this colour: about 0.753 of each channel for the right edge
// (40000 gives 30118), 0.95 for the goal bar (38000) and 0.8 for the frame (32000).
const QSColor kBeatColor(40000, 20000, 10000);

// A Rozov Edo beat of a fresh beat list item, titled "Act", on no board.
struct LooseBeat {
    // Both members exist before this body runs. The beat gets a plain pointer to the item, which
    // is declared first and therefore destroyed after the beat.
    LooseBeat() {
        item->SetColor(kBeatColor);
        item->GetAttributeValue(kTitle)->SetValue(std::string("Act"));
        beat.mListItem = item.get();
    }
    // The goal bar shows the share (pageEnd - page) / goalLength, so 10, 11 and 2 make one half.
    void Pages(double page, double pageEnd, double goalLength) {
        item->GetAttributeValue(kPage)->SetValue(page);
        item->GetAttributeValue(kPageEnd)->SetValue(pageEnd);
        item->GetAttributeValue(kGoalLength)->SetValue(goalLength);
    }
    std::shared_ptr<QSListItem> item = std::make_shared<QSListItem>(1);
    QSRozovEdoBeatItem beat;
};

class RozovEdoBeatDrawing : public ::testing::Test {
protected:
    std::vector<std::string> Draw(LooseBeat& loose, const std::string& mode) {
        mLog.clear();
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(mLog));
        loose.beat.DrawBlock(graphics, {100, 50, 204, 40}, mode);
        return mLog;
    }
    // The drawing calls of the goal bar, between the right edge and the title.
    static std::vector<std::string> Bar(const std::vector<std::string>& log) {
        // The block's own fill starts at x = 100 and the bar at 100 + 2 = 102, which tells the two
        // apart. The filter therefore relies on the fixed rectangle in Draw. A bar past its goal
        // is logged as "rect" and is caught by the second condition.
        std::vector<std::string> bar;
        for (const std::string& call : log)
            if (call.rfind("fill (102,", 0) == 0 || call.rfind("rect ", 0) == 0)
                bar.push_back(call);
        return bar;
    }

    std::vector<std::string> mLog;
    // Has to follow mLog, which it is built with. Through this fake, a context that the drawing
    // code opens for itself, such as the offscreen one for measuring the title, records into the
    // same log.
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mMaker{mLog};
};

} // namespace

TEST_F(RozovEdoBeatDrawing, DrawsTheBlockItsDarkerRightEdgeAndItsTitle) {
    LooseBeat loose;
    const std::vector<std::string> log = Draw(loose, QSExperimentalValues::kGoal);
    // The measuring context is wider than the title: the box takes the whole width and 12 up,
    // 4 below the top since the centred box keeps 2 units clear above and below.
    const std::vector<std::string> expected = {
        "fill " + ToText(Rect(100, 50, 204, 40)) + " " + ToText(kBeatColor),
        "line (303,50)-(303,90) pen 1x1 " + ToText(QSColor(30118, 15059, 7529)) + " style 0",
        "offscreen (0,0,10,10)",
        "bounds (0,0,10,10)",
        "measure 'Act' in " + ToText(Rect(100, 50, 204, 40)),
        "text 'Act' in " + ToText(Rect(100, 54, 204, 12)),
    };
    EXPECT_EQ(log, expected);

    // Without a list item there is no colour or title to take, and neither call may draw or fail.
    QSRozovEdoBeatItem empty;
    mLog.clear();
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(mLog));
    empty.DrawBackground(graphics, {0, 0, 240, 89});
    empty.DrawBorder(graphics, {0, 0, 240, 89});
    EXPECT_TRUE(mLog.empty());
}

TEST_F(RozovEdoBeatDrawing, TheGoalBarShowsOnlyWhenTheModeAsksForIt) {
    const std::string fill = ToText(QSColor(38000, 19000, 9500));
    const std::string red = ToText(QSColor(60395, 25186, 31611));
    // The bar keeps 2 units clear inside the block of 204 by 40, so it is at most 200 by 36. A
    // share of 3 / 2 is cut off at the full 200 and gains a red outline. A negative share, or one
    // that is no number, draws no bar.
    struct Case {
        const char* name;
        const char* mode;
        double page, pageEnd, goalLength;
        std::vector<std::string> bar;
    } cases[] = {
        {"half way", "goalComplete", 10, 11, 2, {"fill (102,52,100,36) " + fill}},
        {"past the goal",
         "goalComplete",
         10,
         13,
         2,
         {"rect (102,52,200,36) pen 1x1 " + red + " style 0 brush " + fill}},
        // No goal counts as an eighth of a page: a sixteenth is half of it.
        {"no goal", "goalComplete", 10, 10.0625, 0, {"fill (102,52,100,36) " + fill}},
        {"ends before it starts", "goalComplete", 10, 9, 2, {}},
        {"pages that are no number", "goalComplete", 10, std::nan(""), 2, {}},
        {"built-in mode", "goal", 10, 13, 2, {}},
        {"actual mode", "actual", 10, 11, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LooseBeat loose;
        loose.Pages(c.page, c.pageEnd, c.goalLength);
        EXPECT_EQ(Bar(Draw(loose, c.mode)), c.bar);
    }
    // A block narrower than the bar's margins shows only itself, past its goal or not.
    for (double pageEnd : {11.0, 13.0}) {
        SCOPED_TRACE(pageEnd);
        LooseBeat narrow;
        narrow.Pages(10, pageEnd, 2);
        mLog.clear();
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(mLog));
        narrow.beat.DrawBlock(graphics, {0, 0, 3, 40}, QSExperimentalValues::kGoalComplete);
        // A width of 3 less the margins of 2 + 2 leaves -1, so there is no room for a bar. The one
        // call counted is the fill of the block itself.
        int drawn = 0;
        for (const std::string& call : mLog)
            drawn += call.rfind("fill ", 0) == 0 || call.rfind("rect ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(drawn, 1);
    }
    // The item asks the setting, whose built-in value draws no bar.
    LooseBeat loose;
    loose.Pages(10, 13, 2);
    mLog.clear();
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(mLog));
    loose.beat.DrawBackground(graphics, {100, 50, 204, 40});
    EXPECT_TRUE(Bar(mLog).empty());
}

TEST_F(RozovEdoBeatDrawing, AFrameInsetByOneShowsOnlyWhileSelectedOrHighlighted) {
    LooseBeat loose;
    auto delegate = std::make_shared<QSDisplayDataDelegate>();
    loose.beat.SetDelegate(delegate);
    EXPECT_EQ(loose.beat.GetMaxBorderWidth(), 1);
    // A width of 0 is what keeps DrawBorder silent; the border colour can be asked for all the
    // same.
    EXPECT_EQ(loose.beat.GetBorderWidth(), 0);
    EXPECT_EQ(loose.beat.GetBorderColor(), QSColor(32000, 16000, 8000));
    mLog.clear();
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(mLog));
    loose.beat.DrawBorder(graphics, {10, 20, 100, 50});
    EXPECT_TRUE(mLog.empty());

    delegate->IsItemHighlighted = [](const QSDisplayData&) { return true; };
    EXPECT_EQ(loose.beat.GetBorderWidth(), 1);
    // With the highlight gone, the frame below is due to the selection alone.
    delegate->IsItemHighlighted = nullptr;
    loose.beat.SetSelected(true);
    loose.beat.DrawBorder(graphics, {10, 20, 100, 50});
    // Inset by one unit on each side, (10, 20, 100, 50) becomes (11, 21, 98, 48).
    const std::vector<std::string> selected = {"rect " + ToText(Rect(11, 21, 98, 48)) +
                                               " pen 1x1 " + ToText(QSColor(22616, 32886, 63479)) +
                                               " style 0 hollow"};
    EXPECT_EQ(mLog, selected);
    delegate->GetItemBorderColor = [](const QSDisplayData&) { return QSColor(1, 2, 3); };
    EXPECT_EQ(loose.beat.GetBorderColor(), QSColor(1, 2, 3));
}

TEST(QSRozovEdoBeatItem, ShowsItsColourAndSelectionWithoutTextControls) {
    QSRozovEdoBeatItem beat;
    EXPECT_EQ(beat.GetItemType(), 2);
    EXPECT_TRUE(beat.IsResizable());
    EXPECT_TRUE(beat.HasCardView());
    EXPECT_EQ(beat.GetResizeEdges(), 8 | 32 | 4);
    const QSItem::ControlSpecs& specs = beat.GetControlSpecs();
    // Stops here on a wrong count. Two specs remain of the six a beat card has, and both have an
    // empty rectangle, so they take no room in the block.
    ASSERT_EQ(specs.size(), 2u);
    for (const char* key : {"Color", "IsSelected"}) {
        SCOPED_TRACE(key);
        const QSAttributeControlSpec& spec = specs.at(key);
        EXPECT_EQ(spec.mControlType, -1);
        EXPECT_EQ(spec.mRect, Rect(0, 0, 0, 0));
        EXPECT_EQ(spec.mEditControlID, 0u);
        EXPECT_FALSE(spec.mFormatter);
        EXPECT_FALSE(spec.mWantsFirstFocus || spec.mTruncateWhenIdle);
        EXPECT_EQ(spec.mFont.GetSize(), 12);
        EXPECT_EQ(spec.mAlignment, 0);
    }
    // This is the fallback size, as the item has no board on which to find a card.
    EXPECT_EQ(beat.GetPreferredSize()->width, 240);
    EXPECT_EQ(beat.GetPreferredSize()->height, 89);
}

class RozovEdoBeatOnABoard : public BoardTest {};

TEST_F(RozovEdoBeatOnABoard, TakesTheSizeOfTheBeatsCardOnTheRuruRired) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    // The fixture's board is the script's Ruru Rired.
    const std::shared_ptr<qs::test::TestBoard> ruru = MakeBoard(delegate);
    const QSUUID id = AddCard(*ruru, "a", {0, 0, 300, 150});
    QSRozovEdoBeatItem beat;
    // The shared pointer returned here is gone after the statement, so the plain pointer stays
    // valid only while the script itself holds the item.
    beat.mListItem = mScript.FindListItem(id).get();
    beat.SetBoard(ruru.get());
    EXPECT_EQ(beat.GetPreferredSize()->width, 300);
    EXPECT_EQ(beat.GetPreferredSize()->height, 150);

    const QSUUID loose = AddCard(*ruru, "b", {0, 0, 300, 150});
    // This takes the card off the board but leaves the list item in the script. The beat then
    // finds no card for this board and falls back to 240 by 89.
    mScript.FindListItem(loose)->RemoveDisplayItem(ruru->GetSubscriberID());
    beat.mListItem = mScript.FindListItem(loose).get();
    EXPECT_EQ(beat.GetPreferredSize()->width, 240);
    EXPECT_EQ(beat.GetPreferredSize()->height, 89);
}

TEST_F(RozovEdoBeatOnABoard, MapsAcrossOnlyAndSnapsToTheGrid) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    const std::shared_ptr<qs::test::TestBoard> board = MakeBoard(delegate);
    // Required first: with the grid switched off, the comparisons below would say nothing about
    // snapping.
    ASSERT_TRUE(board->IsSnapToGrid());
    QSRozovEdoBeatItem beat;
    EXPECT_EQ(beat.MapPoint({17, 5}), QSGenericPoint<int>(17, 5));
    beat.SetRect({200, 300, 240, 89});
    // The item's x is added, 200 + 17 = 217, while y stays 5 although the item stands at 300.
    EXPECT_EQ(beat.MapPoint({17, 5}), QSGenericPoint<int>(217, 5));

    beat.SetBoard(board.get());
    const QSGenericRect<int> area = board->GetDisplayArea();
    // The first point spells out its type because the element type of the list is deduced from it;
    // the bare braces after it could not supply one.
    for (const QSGenericPoint<int> point : {QSGenericPoint<int>(17, 5), {3, 999}, {-30, -7}}) {
        SCOPED_TRACE(point.y);
        // The given y, not the item's 300 below it, is what the grid snaps.
        EXPECT_EQ(beat.MapPoint(point), board->ApplySnapToGrid({200 + point.x - area.x, point.y}));
    }
}
