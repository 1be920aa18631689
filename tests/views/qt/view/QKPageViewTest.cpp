// Page view on screen: each page in the page colour inside its edge, on the surround colour, the
// page gap between pages, a document that scrolls through all its pages, and each page's header
// and footer where their paragraphs put them.
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "script/text/QSSPText.h"
#include "support/text/AlignedParagraph.h"
#include "support/views/qt/view/BuiltScriptView.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include "engine/record/PgEngineRecordAccess.h"
#include <QImage>
#include <algorithm>
#include <cstdio>

#include <string>
#include <utility>
#include <vector>

namespace {

// What a run of pixels shows: 'b' the page's background, 'e' its edge, 's' the surround, 'x'
// anything else (ink). Consecutive pixels of one kind make one letter.
class PageColours {
public:
    explicit PageColours(QSSPText& text)
        : mBackground(QKToQColor(text.GetBackgroundColor()).rgb()),
          mEdge(QKToQColor(text.GetPageEdgeColor()).rgb()),
          mSurround(QKToQColor(text.GetPageSurroundColor()).rgb()) {}

    std::string Column(const QImage& image, int x) const {
        std::string kinds;
        for (int y = 0; y < image.height(); ++y)
            Add(kinds, image.pixel(x, y));
        return kinds;
    }
    std::string Row(const QImage& image, int y) const {
        std::string kinds;
        for (int x = 0; x < image.width(); ++x)
            Add(kinds, image.pixel(x, y));
        return kinds;
    }

    // The leftmost and rightmost column with ink between the rows, or (-1, -1) without ink.
    std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) const {
        std::pair<int, int> columns{-1, -1};
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == mBackground || pixel == mEdge || pixel == mSurround)
                    continue;
                columns.first = columns.first < 0 ? x : std::min(columns.first, x);
                columns.second = std::max(columns.second, x);
            }
        return columns;
    }

    int SurroundRows(const QImage& image, int x) const {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += image.pixel(x, y) == mSurround ? 1 : 0;
        return rows;
    }

private:
    void Add(std::string& kinds, QRgb pixel) const {
        const char kind = pixel == mBackground ? 'b'
                          : pixel == mEdge     ? 'e'
                          : pixel == mSurround ? 's'
                                               : 'x';
        if (kinds.empty() || kinds.back() != kind)
            kinds += kind;
    }

    QRgb mBackground;
    QRgb mEdge;
    QRgb mSurround;
};

class QKPageViewTest : public SampleScriptView {};

class QKPagesViewTest : public BuiltScriptView {
protected:
    // A script of three pages and a little, shown in page view at 100 %.
    void ShowPages() {
        std::vector<Paragraph> paragraphs;
        for (int n = 0; n < 70; ++n)
            paragraphs.push_back({QSElement::kAction, "The rain keeps on against the window."});
        mScript = Show(*mView, paragraphs, 0);
        Text().SetPageView();
        Text().SetScaling(1000);
        ASSERT_EQ(Text().Pages().GetPageCount(false), 3);
    }
    QSSPText& Text() { return *mScript->GetSPText(); }
    QImage Shown() {
        mView->setNeedsDisplay();
        return mView->grab().toImage();
    }
    // A column of the left margin, where no text is.
    static constexpr int kMarginColumn = 60;

    std::unique_ptr<QSScript> mScript;
};

} // namespace

TEST_F(QKPageViewTest, ThePageIsItsBackgroundInsideItsEdgeOnTheSurround) {
    ShowAndBind();
    Text().SetPageView();
    Text().SetScaling(1000);
    const QImage shown = mView->grab().toImage();
    const PageColours colours(Text());
    // The page begins at the view's top left; the view is wider and taller than the page.
    EXPECT_EQ(colours.Column(shown, 60), "bes");
    EXPECT_EQ(colours.Row(shown, 40), "bes");
    // Beside the first line's text the page stays its background.
    const QSGenericRect<int> heading = Text().GetCharRect(true, true, QSPositionSpec(0));
    const std::string line = colours.Row(shown, heading.y + heading.height / 2);
    ASSERT_GE(line.size(), 3u);
    EXPECT_EQ(line.front(), 'b');
    EXPECT_NE(line.find('x'), std::string::npos);
    EXPECT_EQ(line.substr(line.size() - 3), "bes");
}

TEST_F(QKPagesViewTest, PagesAreApartByTheGapAndTheViewScrollsToTheLastPagesBottom) {
    ShowPages();
    const PageColours colours(Text());
    // The end of the first page and the start of the second, the gap between them at least
    // the page gap's 14 points tall.
    Text().GetScroller().SetScrollPosition({0, 700});
    const QImage pageBreak = Shown();
    EXPECT_EQ(colours.Column(pageBreak, kMarginColumn), "bsb");
    EXPECT_GE(colours.SurroundRows(pageBreak, kMarginColumn), 14);

    Text().GetScroller().SetScrollPosition(Text().GetScroller().GetMaxScrollPosition());
    const QImage end = Shown();
    // Past the text's end, the bottom of its page is in view, and below it only the surround.
    const std::string column = colours.Column(end, kMarginColumn);
    ASSERT_GE(column.size(), 3u);
    EXPECT_EQ(column.substr(column.size() - 3), "bes");
    const QSGenericRect<int> last =
        Text().GetCharRect(true, true, QSPositionSpec(Text().GetTextLength()));
    EXPECT_LE(last.y + last.height, end.height());
}

TEST_F(QKPagesViewTest, TheHeaderAndFooterStandWhereTheirParagraphsPutThem) {
    ShowPages();
    QSHeaderMgr& manager = Text().GetHeaderMgr();
    manager.SetHeaderOnFirstPage(true);
    QSRozavText& header = manager.GetOrMakeHeaderText();
    header.InsertText(".", qs::textinterface::range::DOCUMENT, false, false);
    header.Embedded().InsertEmbeddedRef(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel), QSPositionSpec(0));
    header.SetParagraphSpec(AlignedParagraph(QSParagraphSpec::kAlignRight, 108, 540),
                            QSRangeSpec(0));
    QSRozavText& footer = manager.GetOrMakeFooterText();
    footer.InsertText("DRAFT", qs::textinterface::range::DOCUMENT, false, false);
    footer.SetParagraphSpec(AlignedParagraph(QSParagraphSpec::kAlignCenter, 108, 540),
                            QSRangeSpec(0));
    const PageColours colours(Text());
    // The screen shows a point as more than one pixel.
    scale_factor scale;
    PgEngineGetScaling(Text().GetRozavRef(), &scale);
    const double pixels = RozavScaleToPerMille(scale.scale) / 1000.0;
    const auto band = [pixels](double top) {
        return std::pair<int, int>(static_cast<int>(top * pixels),
                                   static_cast<int>((top + 12) * pixels));
    };

    // "1." in the band half an inch down ends at 7.50 inches; a glyph's ink lies inside its
    // advance, and the two glyphs take less than 16 points.
    const auto [headerTop, headerBottom] = band(36);
    const auto [numberLeft, numberRight] = colours.InkColumns(Shown(), headerTop, headerBottom);
    EXPECT_GE(numberLeft, (540 - 16) * pixels);
    EXPECT_LE(numberRight, 540 * pixels);
    EXPECT_GE(numberRight, numberLeft);

    // The footer's band ends half an inch above the page's bottom; scrolled down by 400 points
    // to it, the footer is centred between the indents.
    Text().GetScroller().SetScrollPosition({0, 400});
    const auto [footerTop, footerBottom] = band(792 - 36 - 12 - 400);
    const auto [draftLeft, draftRight] = colours.InkColumns(Shown(), footerTop, footerBottom);
    ASSERT_GE(draftLeft, 0);
    EXPECT_NEAR((draftLeft + draftRight) / 2.0, 324 * pixels, 2 * pixels);
}
