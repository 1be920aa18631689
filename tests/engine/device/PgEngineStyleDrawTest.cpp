#include "engine/device/PgEngineStyleProcs.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/record/PgEngineStyles.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/LayoutTestRecord.h"

#include <string>
#include <vector>

// What the default drawing procedure hands the device for runs of one style: 12-point text
// is 6 units a character on the fake device.
class PgEngineStyleDrawTest : public LayoutTestRecord {
protected:
    PgEngineStyleDrawTest() { PgEngineSetActive(mRecord); }

    // Sets one style entry over the range.
    void SetEntry(int64_t start, int64_t end, int entry, int16_t value) {
        style_info style{};
        style.styles[entry] = value;
        style_info mask;
        PgEngineFillStyle(&mask, 0);
        mask.styles[entry] = -1;
        const select_pair range{start, end};
        PgEngineSetStyleInfo(mRecord, &range, &style, &mask, 0);
    }
    void SetBackground(int64_t start, int64_t end, const color_value& color) {
        style_info style{};
        style.bk_color = color;
        style_info mask;
        PgEngineFillStyle(&mask, 0);
        mask.bk_color = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        const select_pair range{start, end};
        PgEngineSetStyleInfo(mRecord, &range, &style, &mask, 0);
    }
    void SetPageBackground(const color_value& color) {
        Locked([&](rozav_rec* rec) {
            rec->bk_color = color;
            return 0;
        });
    }
    void Draw() {
        mDevice.ClearDrawing();
        // Drawing over what is there, so that only the runs' own fills are counted.
        Locked([](rozav_rec* rec) {
            return PgEngineDisplay(rec, nullptr, 0, -1, nullptr, nullptr, 9, false);
        });
    }
};

TEST_F(PgEngineStyleDrawTest, AWordUnderlineLeavesTheBlanksBetweenWordsBare) {
    Insert(0, "ab  cd e");
    SetEntry(0, 8, kPgStyleWordUnderline, -1);
    Draw();
    std::vector<std::pair<double, double>> lines;
    for (const pg_device_rect& line : mDevice.mLines)
        lines.emplace_back(line.left, line.right);
    EXPECT_EQ(lines, (std::vector<std::pair<double, double>>{{0, 12}, {24, 36}, {42, 48}}));
}

// A run of one size is handed to the device whole, at the positions from its left edge, as
// each piece of a run in small capitals is from its own.
TEST_F(PgEngineStyleDrawTest, ARunOfOneSizeIsDrawnWholeFromItsLeftEdge) {
    Insert(0, "abc de");
    Draw();
    ASSERT_EQ(mDevice.mRuns.size(), 1u);
    EXPECT_EQ(mDevice.mRuns[0].text, u"abc de");
    EXPECT_EQ(mDevice.mRuns[0].h, 0);
    EXPECT_EQ(mDevice.mRuns[0].positions, (std::vector<float>{0, 6, 12, 18, 24, 30, 36}));
}

TEST_F(PgEngineStyleDrawTest, SmallCapsDrawLowerCaseLettersAsSmallerCapitals) {
    Insert(0, "Ab c");
    SetEntry(0, 4, kPgStyleSmallCaps, -1);
    Draw();
    struct Piece {
        std::u16string text;
        double h;
        double size;
        // From the piece's own left edge.
        std::vector<float> positions;
    };
    // 9 points, three quarters of 12, at 4.5 units a character.
    const std::vector<Piece> expected{{u"A", 0, 12, {0, 6}},
                                      {u"B", 6, 9, {0, 4.5}},
                                      {u" ", 10.5, 12, {0, 6}},
                                      {u"C", 16.5, 9, {0, 4.5}}};
    ASSERT_EQ(mDevice.mRuns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mDevice.mRuns[i].text, expected[i].text);
        EXPECT_EQ(mDevice.mRuns[i].h, expected[i].h);
        EXPECT_EQ(mDevice.mRuns[i].size, expected[i].size);
        EXPECT_EQ(mDevice.mRuns[i].positions, expected[i].positions);
    }
    // The line is laid out with the narrower capitals too.
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(PgEngineStyleDrawTest, OnlyAHighlightFillsBehindTheText) {
    const color_value white{0xFFFF, 0xFFFF, 0xFFFF, 0};
    const color_value dark{0x4000, 0x4000, 0x4000, 0};
    const color_value yellow{0xFFFF, 0xFFFF, 0x0000, 0};
    struct Case {
        const char* what;
        color_value page;
        color_value run;
        size_t fills;
    };
    const Case cases[] = {
        {"no highlight on a white page", white, white, 0},
        {"no highlight on a dark page", dark, white, 0},
        {"a highlight on a white page", white, yellow, 1},
        {"a highlight on a dark page", dark, yellow, 1},
        {"a run of the page's own colour", dark, dark, 0},
    };
    Insert(0, "ab");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPageBackground(c.page);
        SetBackground(0, 2, c.run);
        Draw();
        EXPECT_EQ(mDevice.mFillColors.size(), c.fills);
    }
}
