#include "enginetext/pages/QSMultiPageText.h"

#include "../EngineTextFixture.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qs::test;

namespace {

class QSMultiPageDrawingTest : public EngineTextTest {
protected:
    QSMultiPageDrawingTest() {
        mText.GetHeaderMgr().GetOrMakeHeaderText().InsertText(
            "HEADER", qs::textinterface::range::DOCUMENT, false, false);
        mText.GetHeaderMgr().GetOrMakeFooterText().InsertText(
            "FOOTER", qs::textinterface::range::DOCUMENT, false, false);
        std::string lines;
        for (int i = 0; i < 120; ++i)
            lines += "line\r";
        mText.InsertText(lines, qs::textinterface::range::DOCUMENT, false, false);
    }

    // The records drawn while the page is drawn inside a drawing pass of the text.
    std::vector<std::string> DrawnRecords(int page) {
        QSGraphics graphics = mText.MakeGraphics();
        graphics.SetBounds({0, 0, 612, 2400});
        mLog.clear();
        {
            const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
            EXPECT_TRUE(mText.DrawPage(graphics, page, {0, 0, 612, 792}, false));
        }
        std::vector<std::string> drawn;
        std::copy_if(mLog.begin(), mLog.end(), std::back_inserter(drawn),
                     [](const std::string& line) { return line.rfind("draw record", 0) == 0; });
        return drawn;
    }

    ScopedFixedWidthLayout mLayout;
    QSMultiPageText mText{nullptr, nullptr};
};

} // namespace

TEST_F(QSMultiPageDrawingTest, APageShowsItsHeaderAndFooterInTheirBands) {
    EXPECT_EQ(DrawnRecords(1), (std::vector<std::string>{"draw record (0,36,612,12)",
                                                         "draw record (0,744,612,12)"}));
}

TEST_F(QSMultiPageDrawingTest, TheFirstPageShowsTheHeaderOnlyWithItsFlag) {
    EXPECT_EQ(DrawnRecords(0), std::vector<std::string>{"draw record (0,744,612,12)"});
    mText.GetHeaderMgr().SetHeaderOnFirstPage(true);
    mText.GetHeaderMgr().SetDrawFooterOnFirstPage(false);
    EXPECT_EQ(DrawnRecords(0), std::vector<std::string>{"draw record (0,36,612,12)"});
}

TEST_F(QSMultiPageDrawingTest, NothingIsDrawnOutsideADrawingPassOrBeyondTheLayout) {
    QSGraphics graphics = mText.MakeGraphics();
    graphics.SetBounds({0, 0, 612, 2400});
    mLog.clear();
    mText.DrawHeaderFooterAreas(graphics, 1, {0, 0, 612, 792});
    EXPECT_TRUE(std::none_of(mLog.begin(), mLog.end(), [](const std::string& line) {
        return line.rfind("draw record", 0) == 0;
    }));
    EXPECT_TRUE(DrawnRecords(7).empty());
}

TEST_F(QSMultiPageDrawingTest, PageViewFramesThePageInItsEdgeColour) {
    QSGraphics graphics = mText.MakeGraphics();
    graphics.SetBounds({0, 0, 612, 2400});
    mLog.clear();
    EXPECT_TRUE(mText.DrawPage(graphics, 1, {0, 800, 612, 792}, false));
    const std::string edge =
        "rect (-1,799,614,794) pen 1x1 " + ToText(QSColor(0xC6C6, 0xC6C6, 0xC6C6));
    EXPECT_TRUE(std::any_of(mLog.begin(), mLog.end(), [&](const std::string& line) {
        return line.rfind(edge, 0) == 0;
    })) << testing::PrintToString(mLog);
}
