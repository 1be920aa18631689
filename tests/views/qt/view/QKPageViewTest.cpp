// Page view on screen: each page in the page colour inside its edge, on the surround colour, the
// page gap between pages, and a document that scrolls through all its pages.
#include "BuiltScriptView.h"
#include "SampleScriptView.h"
#include "script/text/QSSPText.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include "engine/record/PgEngineRecordAccess.h"
#include <QImage>
#include <cstdio>

#include <string>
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
        ASSERT_EQ(Text().GetPageCount(false), 3);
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
    Text().SetScrollPosition({0, 700});
    const QImage pageBreak = Shown();
    EXPECT_EQ(colours.Column(pageBreak, kMarginColumn), "bsb");
    EXPECT_GE(colours.SurroundRows(pageBreak, kMarginColumn), 14);

    Text().SetScrollPosition(Text().GetMaxScrollPosition());
    const QImage end = Shown();
    // Past the text's end, the bottom of its page is in view, and below it only the surround.
    const std::string column = colours.Column(end, kMarginColumn);
    ASSERT_GE(column.size(), 3u);
    EXPECT_EQ(column.substr(column.size() - 3), "bes");
    const QSGenericRect<int> last =
        Text().GetCharRect(true, true, QSPositionSpec(Text().GetTextLength()));
    EXPECT_LE(last.y + last.height, end.height());
}
