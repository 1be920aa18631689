#include "engine/display/PgEngineDisplay.h"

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
