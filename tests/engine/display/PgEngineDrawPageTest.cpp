#include "engine/display/PgEngineDisplay.h"

#include "engine/formatting/PgEngineIndents.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/LayoutTestRecord.h"

#include <string>
#include <vector>

// Pages of four 12-unit lines, drawn one at a time into a page rectangle of their size.
class PgEngineDrawPageTest : public LayoutTestRecord {
protected:
    PgEngineDrawPageTest() { SetPage({0, 0, 48, 60}, true, 10); }

    // Every page's start until the drawing answers 0, at most a hundred pages.
    std::vector<int64_t> PrintAll() {
        const rectangle page{1000, 500, 1048, 560};
        std::vector<int64_t> starts;
        int64_t offset = 0;
        for (int pages = 0; pages < 100; ++pages) {
            starts.push_back(offset);
            offset = PgEngineDrawPage(mRecord, nullptr, offset, &page, 1);
            if (offset == 0)
                break;
        }
        return starts;
    }
};

TEST_F(PgEngineDrawPageTest, EachPageAnswersWhereTheNextBeginsAndTheLastAnswersZero) {
    Insert(0, "a\rb\rc\rd\re\rf\rg\rh\ri\rj");
    EXPECT_EQ(PrintAll(), (std::vector<int64_t>{0, 8, 16}));
    // The last page's first line lands at the page rectangle's top.
    ASSERT_GE(mDevice.mRuns.size(), 2u);
    const FakeDevice::DrawnRun& first = mDevice.mRuns[mDevice.mRuns.size() - 2];
    EXPECT_EQ(first.text, u"i");
    EXPECT_EQ(first.v, 1000 + 9);
    EXPECT_EQ(first.h, 500);
    EXPECT_EQ(mDevice.mRuns.back().v, 1000 + 12 + 9);
}

TEST_F(PgEngineDrawPageTest, TextThatFitsOnePageAnswersZero) {
    Insert(0, "short");
    const rectangle page{0, 0, 48, 60};
    EXPECT_EQ(PgEngineDrawPage(mRecord, nullptr, 0, &page, 1), 0);
    EXPECT_EQ(mDevice.mRuns.size(), 1u);
}

TEST_F(PgEngineDrawPageTest, HugeTypeLaysOutAndPrintsOneLineAPage) {
    Insert(0, "a\rb\rc\rd");
    style_info style{};
    style.point = 2000 << 16;
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    mask.point = -1;
    const select_pair all{0, 7};
    PgEngineSetStyleInfo(mRecord, &all, &style, &mask, 0);
    EXPECT_EQ(PrintAll(), (std::vector<int64_t>{0, 2, 4, 6}));
}

TEST_F(PgEngineDrawPageTest, APageWithRoomForNothingStillMovesOn) {
    Insert(0, "a\rb\rc");
    const rectangle nothing{0, 0, 0, 60};
    EXPECT_EQ(PgEngineDrawPage(mRecord, nullptr, 0, &nothing, 1), 2);
    EXPECT_EQ(PgEngineDrawPage(mRecord, nullptr, 4, &nothing, 1), 0);
}

// Lines 12 high, four to a page of 48 with 10 between pages: the fifth line opens page two at 58.
TEST_F(PgEngineDrawPageTest, APageRectangleAndALineTopAreFoundInThePageOfTheLine) {
    Insert(0, "a\rb\rc\rd\re\rf");
    LayOut();
    const struct Case {
        const char* what;
        int64_t offset;
        int64_t page_top;
        int64_t line_top;
    } cases[] = {
        {"the first line", 0, 0, 0},
        {"the second line of page one", 2, 0, 12},
        {"the first line of page two", 8, 58, 0},
        {"the second line of page two", 10, 58, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rectangle page = Locked([&](rozav_rec* rec) {
            rectangle rect;
            PgEnginePageRectAt(rec, c.offset, 0, &rect);
            return rect;
        });
        EXPECT_EQ(page.top, c.page_top);
        EXPECT_EQ(page.bottom, c.page_top + 48);
        EXPECT_EQ(page.left, 0);
        EXPECT_EQ(page.right, 60);
        EXPECT_EQ(PgEngineLineTopInPage(mRecord, c.offset), c.line_top);
    }
    // A shift moves the rectangle down; -1 asks for the first rectangle, wherever the line is.
    const auto top_with_shift = [&](int64_t shift) {
        return Locked([&](rozav_rec* rec) {
            rectangle rect;
            PgEnginePageRectAt(rec, 10, shift, &rect);
            return rect.top;
        });
    };
    EXPECT_EQ(top_with_shift(5), 63);
    EXPECT_EQ(top_with_shift(-1), 0);
}
