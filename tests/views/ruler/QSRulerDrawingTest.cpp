/*
 * Checks the ruler's drawing through a recorder that writes each graphics call as one text entry.
 * Draw attaches the client, empties the log and draws once; the tests then search the entries for
 * exact fills, shifts and their order, or parse the lines back into coordinates to find ticks, tab
 * marks and marker rows. Ticks and marks are told apart by theme colour and height, since the log
 * does not say what a line belongs to. The symbol tests skip the ruler and draw straight into a
 * recorder of their own.
 */
#include "views/ruler/QSRuler.h"

#include "core/events/QSMouseEvent.h"
#include "core/prefs/QSThemes.h"
#include "support/views/ruler/FakeRulerClient.h"
#include "text/graphics/QSGraphics.h"
#include "views/ruler/QSRulerSymbols.h"

#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// A recorded line, read back from the log.
struct Line {
    int x1, y1, x2, y2;
    std::string color;
};

// Keeps just the entries that match the whole pattern, four coordinates and a colour; fills, texts
// and lines with another pen are dropped.
std::vector<Line> LinesIn(const std::vector<std::string>& log) {
    std::vector<Line> lines;
    for (const std::string& entry : log) {
        Line line{};
        // Room for the 31 characters the pattern allows and the terminator. Reading stops at the
        // next space, so a style after the colour is left out.
        char color[32] = {};
        if (std::sscanf(entry.c_str(), "line (%d,%d)-(%d,%d) pen 1x1 %31s", &line.x1, &line.y1,
                        &line.x2, &line.y2, color) == 5) {
            line.color = color;
            lines.push_back(line);
        }
    }
    return lines;
}

// Gives a theme colour in the form the log uses, so that the two compare as strings.
std::string Hex(const char* themeKey) {
    return QSThemes::The().GetColor(nullptr, themeKey).ToHexString();
}

class RulerDrawingTest : public ::testing::Test {
protected:
    // The tabs' stems would pass for ticks: each test that wants tabs sets its own.
    RulerDrawingTest() {
        mClient.SetSampleParagraph();
        mClient.mStops.clear();
    }

    // Clears the log after attaching, so that it holds one drawing only. The result is a copy,
    // which later drawings do not change.
    std::vector<std::string> Draw(bool tabsEnabled = true) {
        mRuler.SetClient(&mClient, tabsEnabled);
        mLog.clear();
        QSGraphics target;
        mRuler.Draw(target, mRuler.GetRulerRect());
        return mLog;
    }

    // The ticks of the scale: the vertical lines in the text colour.
    std::vector<Line> Ticks() {
        std::vector<Line> ticks;
        for (const Line& line : LinesIn(mLog)) {
            // The height condition drops dots and horizontal lines, the colour drops vertical
            // lines that belong to other parts.
            if (line.x1 == line.x2 && line.y2 > line.y1 && line.color == Hex(QSThemes::kTextColor))
                ticks.push_back(line);
        }
        return ticks;
    }

    // Declared before the maker, which is given this log.
    std::vector<std::string> mLog;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mMaker{mLog};
    FakeRulerClient mClient;
    FakeRuler mRuler;
};

// An eighth's tick stands at its exact place, truncated: a sum of truncated steps would leave
// the numbers short of the inches wherever an inch is no whole number of eighths of pixels.
TEST_F(RulerDrawingTest, EighthsStandAtTheirOwnPlaceInWholePixels) {
    struct Case {
        int scaling;
        // The first two ticks, and where the numbers 2 and 6 are centred.
        int first, second, two, six;
    };
    // At 69 pixels an inch the second tick is at 17.25, so 17, and the number 2 at 16 * 8.625 =
    // 138. Adding up truncated steps of 8 would put them at 16 and 128.
    const Case cases[] = {
        {1000, 9, 18, 144, 432},  // 72 pixels an inch: whole eighths
        {1500, 13, 27, 216, 648}, // 108: eighths of 13.5
        {952, 8, 17, 138, 414},   // 69: eighths of 8.625
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaling);
        mClient.mScaling = c.scaling;
        Draw(false);
        const double ppi = mRuler.GetPixelsPerInch();
        const std::vector<Line> ticks = Ticks();
        ASSERT_GT(ticks.size(), 10u);
        for (const Line& tick : ticks) {
            // Finds which eighth a tick stands for by undoing the truncation. At 69 pixels an
            // inch, x 17 gives 136 / 69 = 1.97, so 2, and the second eighth truncates to 17 again.
            // A tick at 16 would also give 2 and fail.
            const int count = static_cast<int>(std::ceil(tick.x1 * 8 / ppi));
            EXPECT_EQ(static_cast<int>(std::trunc(count * ppi / 8)), tick.x1);
        }
        EXPECT_EQ(ticks[0].x1, c.first) << "the page's edge is a number, not a tick";
        EXPECT_EQ(ticks[1].x1, c.second);
        // A number's box starts one truncated eighth left of its centre: at 72 pixels an inch the
        // 2 is centred at 144 and its entry starts with x 135. The comma in the label keeps 135
        // from matching a longer number.
        const int eighth = static_cast<int>(ppi / 8);
        for (const auto& [number, at] : {std::pair{'2', c.two}, std::pair{'6', c.six}}) {
            const std::string label = std::string("text '") + number + "' in (" +
                                      std::to_string(at - eighth) + ",";
            EXPECT_EQ(std::count_if(mLog.begin(), mLog.end(),
                                    [&](const std::string& e) { return e.rfind(label, 0) == 0; }),
                      1)
                << number;
        }
    }
}

TEST_F(RulerDrawingTest, HalfInchesAreLongTicksAndNoTickTouchesAnEndStrip) {
    Draw(false);
    // A 30-pixel ruler's band runs from y 5 to 24.
    bool sawLong = false;
    // Both flags must end up true, or the loop could pass with no ticks or with one length only.
    bool sawShort = false;
    for (const Line& tick : Ticks()) {
        SCOPED_TRACE(tick.x1);
        // Half an inch is 36 pixels at 72 an inch.
        const bool half = tick.x1 % 36 == 0;
        // Long ticks keep 3 pixels from each end of the band, short ones 5.
        EXPECT_EQ(tick.y1, half ? 8 : 10);
        EXPECT_EQ(tick.y2, half ? 21 : 19);
        sawLong |= half;
        sawShort |= !half;
        // The left strip is columns 0 to 35, the right one 576 to 611 of the 612-pixel page.
        for (int edge : {0, 35, 576, 611})
            EXPECT_NE(tick.x1, edge);
        EXPECT_LT(tick.x1, 612);
    }
    EXPECT_TRUE(sawLong);
    EXPECT_TRUE(sawShort);
}

TEST_F(RulerDrawingTest, DrawsThroughAnOffscreenCopyShiftedByTheOrigin) {
    mRuler.mOrigin = 30;
    const std::vector<std::string> log = Draw();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.front(), "offscreen (0,0,800,30)");
    EXPECT_EQ(log.back(), "graphics (0,0,800,30)");
    const auto background =
        std::find(log.begin(), log.end(), "fill (0,0,800,30) " + Hex(QSThemes::kRulerBkgColor));
    // Entries stand in drawing order, so comparing the two positions tells whether the background
    // was filled before the origin moved.
    const auto shifted = std::find(log.begin(), log.end(), "origin (30,0)");
    ASSERT_NE(background, log.end());
    ASSERT_NE(shifted, log.end());
    EXPECT_LT(background, shifted) << "the background covers the whole view";
    // These fills come after the shift and so are in page coordinates, without the 30 of the
    // origin. Each ends at 612, the page's width: 36 + 576 and 576 + 36.
    EXPECT_NE(std::find(log.begin(), log.end(), "fill (36,5,576,19) " + Hex(QSThemes::kPageColor)),
              log.end());
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "fill (576,5,36,19) " + Hex(QSThemes::kRulerOutlineColor)),
              log.end());
}

TEST_F(RulerDrawingTest, WithoutAnOffscreenCopyDrawsIntoTheTarget) {
    mMaker->mOffscreenPossible = false;
    const std::vector<std::string> log = Draw();
    // With no offscreen copy there is nothing to bring back, so the closing entry of the test
    // above must be missing while the ruler's lines are still there.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& e) { return e.rfind("graphics", 0) == 0; }),
              0);
    EXPECT_GT(LinesIn(log).size(), 50u);
}

TEST_F(RulerDrawingTest, NothingIsDrawnWithoutAClient) {
    // The fixture's Draw would attach the client, so the ruler is drawn directly.
    QSGraphics target;
    mLog.clear();
    mRuler.Draw(target, mRuler.GetRulerRect());
    EXPECT_TRUE(mLog.empty());
}

TEST_F(RulerDrawingTest, DefaultTabMarksLieBetweenTheLastTabAndTheRightIndent) {
    struct Case {
        const char* name;
        bool tabsEnabled;
        int rightIndent;
        std::vector<QSTabstop> stops;
        std::vector<int> marks;
    };
    // Marks stand every 36 pixels, strictly between their limits: after a tab at 288 they run from
    // 324 to 432, and the right indent at 468 gets none. Without tabs they start after the left
    // indent at 108.
    const Case cases[] = {
        {"after the last tab", true, 468, {QSTabstop(288, 1, true)}, {324, 360, 396, 432}},
        {"after the left indent", true, 288, {}, {144, 180, 216, 252}},
        {"no tabs on this ruler", false, 468, {}, {}},
        {"no right indent", true, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mClient.mDesc.SetRightIndent(c.rightIndent);
        mClient.mStops = c.stops;
        Draw(c.tabsEnabled);
        // Under the scale, which ends at y 24, down to 3 pixels above the ruler's bottom.
        std::vector<int> marks;
        for (const Line& line : LinesIn(mLog)) {
            // No other test value marks these lines out: three pixels high, from y 25 to 27, in
            // the page's colour.
            if (line.y1 == 25 && line.y2 == 27 && line.color == Hex(QSThemes::kPageColor))
                marks.push_back(line.x1);
        }
        EXPECT_EQ(marks, c.marks);
    }
}

TEST_F(RulerDrawingTest, ObjectsDrawInTheirOrderAndASourceTabIsGrey) {
    mClient.mStops = {QSTabstop(144, 1, true)};
    Draw();
    // The tab's stem at x 144 from its rectangle's top (y 18) + 1.
    const std::string black = QSColor::Black().ToHexString();
    const std::string stem = "line (144,19)-(144,25) pen 1x1 ";
    EXPECT_NE(std::find(mLog.begin(), mLog.end(), stem + black + " style 0"), mLog.end());

    // Pressed but not released, so a drag is running and the tab exists twice at the same place,
    // as source and as copy. The fixture's Draw is avoided below because it would attach the
    // client again.
    mRuler.HandleMouseDown(QSMouseEvent(false, false, false, 0, 1, {144, 20}, 0));
    mLog.clear();
    QSGraphics target;
    mRuler.Draw(target, mRuler.GetRulerRect());
    const std::string grey = QSRulerHighlightColor().ToHexString();
    const auto source = std::find(mLog.begin(), mLog.end(), stem + grey + " style 0");
    const auto copy = std::find(mLog.begin(), mLog.end(), stem + black + " style 0");
    ASSERT_NE(source, mLog.end());
    ASSERT_NE(copy, mLog.end());
    EXPECT_LT(source, copy) << "the dragged copy is drawn over its source";
}

TEST(QSRulerSymbolsTest, EachTabKindHasItsFeet) {
    struct Case {
        int kind;
        std::vector<std::string> lines;
    };
    const std::string pen = " pen 1x1 " + QSColor::Black().ToHexString() + " style 0";
    const std::string stem = "line (10,1)-(10,7)" + pen;
    const std::string right = "line (10,6)-(14,6)" + pen;
    const std::string left = "line (6,6)-(10,6)" + pen;
    // Drawn at (10,0), the stem is at x 10 and a foot reaches 4 pixels to a side at y 6. Kind 1
    // has the right foot, 3 the left, 2 both, and 4 adds a short line at y 3. The comparison
    // covers the whole log, so the order counts too.
    const Case cases[] = {
        {1, {stem, right}},
        {2, {stem, right, left}},
        {3, {stem, left}},
        {4, {stem, right, left, "line (12,3)-(14,3)" + pen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        QSRulerDrawTabSymbol(graphics, c.kind, {10, 0}, QSColor::Black());
        EXPECT_EQ(log, c.lines);
    }
}

TEST(QSRulerSymbolsTest, MarkersAreHousesNineWide) {
    struct Case {
        int32_t kind;
        int rows;
        // The widths of the top and the bottom row.
        int top;
        int bottom;
    };
    // The first-line marker points down, the other two up. The left one has 6 more rows than the
    // others, which are its handle.
    const Case cases[] = {
        {QSRulerMarginMarker::kFirstLineIndent, 8, 9, 1},
        {QSRulerMarginMarker::kRightIndent, 8, 1, 9},
        {QSRulerMarginMarker::kLeftIndent, 14, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        QSRulerDrawMarker(graphics, c.kind, {0, 0}, false);
        // The start values lie outside the rows a marker can have, so the first line read replaces
        // both.
        int minY = 100, maxY = -1, topWidth = 0, bottomWidth = 0;
        for (const Line& line : LinesIn(log)) {
            EXPECT_GE(line.x1, 0);
            EXPECT_LE(line.x2, 8);
            minY = std::min(minY, line.y1);
            maxY = std::max(maxY, line.y1);
        }
        // A second pass, because the outer rows are known only after all lines were read. Widths
        // are summed in case a row is drawn in pieces, and both end columns count: 0 to 8 is 9.
        for (const Line& line : LinesIn(log)) {
            if (line.y1 == minY)
                topWidth += line.x2 - line.x1 + 1;
            if (line.y1 == maxY)
                bottomWidth += line.x2 - line.x1 + 1;
        }
        EXPECT_EQ(maxY - minY + 1, c.rows);
        EXPECT_EQ(topWidth, c.top);
        EXPECT_EQ(bottomWidth, c.bottom);
    }
}

} // namespace
