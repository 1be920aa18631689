/*
 * Checks what a paged text draws, by reading the log and the device that the drawing calls end up
 * in. The first part draws single pages with DrawPage and looks for the header and footer bands
 * and the page's frame. The second draws the text on screen through DrawInGraphics and looks for
 * the buffer, the background fill and the characters. Bands and on-screen text appear only while a
 * QSRozavDrawingGuard pass is held, so the helpers open one around the call.
 */
#include "enginetext/pages/QSMultiPageText.h"

#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/DirectOffscreenFactory.h"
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
        // 120 lines of 12 points make 1440, more than one page of 792 can hold, so there is a
        // second page to draw.
        for (int i = 0; i < 120; ++i)
            lines += "line\r";
        mText.InsertText(lines, qs::textinterface::range::DOCUMENT, false, false);
    }

    // The records drawn while the page is drawn inside a drawing pass of the text.
    std::vector<std::string> DrawnRecords(int page) {
        QSGraphics graphics = mText.MakeGraphics();
        graphics.SetBounds({0, 0, 612, 2400});
        // Drops what building the text and the graphics logged, so that the result holds this
        // page's drawing alone.
        mLog.clear();
        {
            // The pass lasts until the inner block closes, after the page is drawn and before the
            // log is read.
            const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
            EXPECT_TRUE(mText.DrawPage(graphics, page, {0, 0, 612, 792}, false));
        }
        std::vector<std::string> drawn;
        // Keeps the log lines that begin with "draw record"; here those are the header and footer
        // bands.
        std::copy_if(mLog.begin(), mLog.end(), std::back_inserter(drawn),
                     [](const std::string& line) { return line.rfind("draw record", 0) == 0; });
        return drawn;
    }

    ScopedFixedWidthLayout mLayout;
    QSMultiPageText mText{nullptr, nullptr};
};

} // namespace

TEST_F(QSMultiPageDrawingTest, APageShowsItsHeaderAndFooterInTheirBands) {
    // Pages count from 0, so this is the second one. The footer's band ends at 744 + 12 = 756, as
    // far above the page's bottom at 792 as the header's band is below its top.
    EXPECT_EQ(DrawnRecords(1), (std::vector<std::string>{"draw record (0,36,612,12)",
                                                         "draw record (0,744,612,12)"}));
}

TEST_F(QSMultiPageDrawingTest, TheFirstPageShowsTheHeaderOnlyWithItsFlag) {
    // With the default flags the first page has a footer and no header; the two calls below turn
    // that round.
    EXPECT_EQ(DrawnRecords(0), std::vector<std::string>{"draw record (0,744,612,12)"});
    mText.GetHeaderMgr().SetHeaderOnFirstPage(true);
    mText.GetHeaderMgr().SetDrawFooterOnFirstPage(false);
    EXPECT_EQ(DrawnRecords(0), std::vector<std::string>{"draw record (0,36,612,12)"});
}

TEST_F(QSMultiPageDrawingTest, NothingIsDrawnOutsideADrawingPassOrBeyondTheLayout) {
    QSGraphics graphics = mText.MakeGraphics();
    graphics.SetBounds({0, 0, 612, 2400});
    mLog.clear();
    // Called without a pass, so the bands are left out although page 1 has both.
    mText.DrawHeaderFooterAreas(graphics, 1, {0, 0, 612, 792});
    EXPECT_TRUE(std::none_of(mLog.begin(), mLog.end(), [](const std::string& line) {
        return line.rfind("draw record", 0) == 0;
    }));
    // A page beyond the layout draws no bands, yet DrawPage still answers true, as the helper
    // expects.
    EXPECT_TRUE(DrawnRecords(7).empty());
}

TEST_F(QSMultiPageDrawingTest, PageViewFramesThePageInItsEdgeColour) {
    QSGraphics graphics = mText.MakeGraphics();
    graphics.SetBounds({0, 0, 612, 2400});
    mLog.clear();
    EXPECT_TRUE(mText.DrawPage(graphics, 1, {0, 800, 612, 792}, false));
    // The frame lies one point outside the page on each side: (0, 800) becomes (-1, 799), and 612
    // by 792 grows to 614 by 794. It is drawn here without a pass.
    const std::string edge =
        "rect (-1,799,614,794) pen 1x1 " + ToText(QSColor(0xC6C6, 0xC6C6, 0xC6C6));
    EXPECT_TRUE(std::any_of(mLog.begin(), mLog.end(), [&](const std::string& line) {
        return line.rfind(edge, 0) == 0;
    })) << testing::PrintToString(mLog);
}

namespace {

// A paged text shown in a view of the given bounds, printed or exported when asked.
class ShownPagedText : public QSMultiPageText {
public:
    ShownPagedText() : QSMultiPageText(nullptr, nullptr) {}
    // Builds a surface from mViewBounds at each call, so a test can change the bounds between two
    // drawings.
    QSPaintSurface GetPaintSurface() override {
        return QSPaintSurface(std::make_unique<DetachedPaintSurfaceImp>(
            nullptr, nullptr, mViewBounds, QSGenericPoint<int>(), 1.0));
    }
    bool IsPDFOutput() override { return mPDFOutput; }

    QSGenericRect<int> mViewBounds{0, 0, 300, 400};
    bool mPDFOutput = false;
};

class QSMultiPageScreenDrawingTest : public EngineTextTest {
protected:
    QSMultiPageScreenDrawingTest() {
        mText.InsertText("words", qs::textinterface::range::DOCUMENT, false, false);
        mText.SetBackgroundColor(QSColor(0, 0x8080, 0));
        mText.Pages().SetVisibleArea({0, 0, 300, 400});
        // The lock is a temporary that lasts for this statement. Pointing the port at the fake
        // device is what lets the drawn characters be found in its runs.
        PgEngineRecordLock(mText.GetRozavRef())->port.context = &mLayout.Device();
    }
    // What drawing the text on screen did: the buffers noted and the view filled with the
    // background, then whether the text's characters reached the device.
    std::vector<std::string> DrawOnScreen(bool inPass) {
        QSGraphics graphics = mText.MakeGraphics();
        mLog.clear();
        mLayout.Device().ClearDrawing();
        {
            // With inPass false the pointer is null and the text is drawn with no pass open.
            const auto pass = inPass ? QSRozavDrawingGuard::Make(mText.GetRozavRef()) : nullptr;
            mText.DrawInGraphics(graphics);
        }
        std::vector<std::string> drawn;
        std::copy_if(mLog.begin(), mLog.end(), std::back_inserter(drawn),
                     [](const std::string& line) {
                         return line == "buffer" || line == "fill (0,0,300,400) #000080800000";
                     });
        // The characters come from the device and not from the log, so "words" stands last
        // whatever the order of drawing was.
        for (const FakeDevice::DrawnRun& run : mLayout.Device().mRuns)
            if (run.text == u"words")
                drawn.push_back("words");
        return drawn;
    }

    // Stands before mText, so the device whose address the text's port holds is destroyed after
    // the text.
    ScopedFixedWidthLayout mLayout;
    ScopedFake<QSOffscreenGraphicsFactory, DirectOffscreenFactory> mBuffers{mLog};
    ShownPagedText mText;
};

} // namespace

TEST_F(QSMultiPageScreenDrawingTest, APaginatedTextIsDrawnThroughABufferOnItsBackground) {
    EXPECT_EQ(DrawOnScreen(true),
              (std::vector<std::string>{"buffer", "fill (0,0,300,400) #000080800000", "words"}));
    // After the page layout is updated, the fill of the whole view no longer appears, while the
    // buffer and the characters still do.
    mText.UpdatePageLayout(false);
    EXPECT_EQ(DrawOnScreen(true), (std::vector<std::string>{"buffer", "words"}));
}

TEST_F(QSMultiPageScreenDrawingTest, NothingIsDrawnOutsideAPassInOutputOrWithoutAView) {
    EXPECT_TRUE(DrawOnScreen(false).empty());
    mText.mViewBounds = {0, 0, 0, 0};
    EXPECT_TRUE(DrawOnScreen(true).empty());
    // The view is put back, so that the output flag alone accounts for the empty result below.
    mText.mViewBounds = {0, 0, 300, 400};
    mText.mPDFOutput = true;
    EXPECT_TRUE(DrawOnScreen(true).empty());
}
