// What the script draws beside its lines on screen, a scene's numbers in the margins and the
// marker of a paragraph's notes, stands beside the line it belongs to at every scale: the view
// shows the page scaled, and the marks must not be scaled a second time.
#include "support/views/qt/view/SampleScriptView.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/zoom/QSScalingMenuCommand.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first and last rows in which a pixel between the columns passes the test.
template <typename Ink>
std::optional<std::pair<int, int>> InkRows(const QImage& image, int left, int right, int top,
                                           int bottom, Ink ink) {
    std::optional<std::pair<int, int>> rows;
    for (int y = std::max(0, top); y <= std::min(image.height() - 1, bottom); ++y)
        for (int x = std::max(0, left); x <= std::min(image.width() - 1, right); ++x)
            if (ink(image.pixelColor(x, y))) {
                rows = rows ? std::make_pair(rows->first, y) : std::make_pair(y, y);
                break;
            }
    return rows;
}

// Black text, antialiased: the thin strokes of small type are grey.
bool Inked(const QColor& pixel) {
    return pixel.red() < 170 && pixel.green() < 170 && pixel.blue() < 170;
}

class MarginMarksView : public SampleScriptView {
protected:
    explicit MarginMarksView(const char* example)
        : SampleScriptView(new QKScriptRozavTextView, example) {}

    QKRozavTextPP& Pane() { return *mView->displayPane(); }

    void ShowPageViewAt(int scale) {
        QSScalingMenuCommand(Pane(), scale).Execute();
        Text().SetPageView();
        Text().Selection().SetSelection(QSRangeSpec(0, 0), false);
        Pane().SyncSelectionFromText();
        mView->display();
    }

    // The paragraph starts whose text begins with one of the prefixes.
    std::vector<int> ParagraphsStartingWith(const std::vector<std::string>& prefixes) {
        std::vector<int> starts;
        for (int offset = 0; offset < Text().GetTextLength();
             offset = Text().GetParagraphRange(offset).end) {
            const std::string text =
                Text().GetText(QSRangeSpec(offset, Text().GetParagraphRange(offset).end), 0);
            for (const std::string& prefix : prefixes)
                if (text.rfind(prefix, 0) == 0)
                    starts.push_back(offset);
        }
        return starts;
    }

    // The paragraph's first line on screen, and where its page begins, in view pixels.
    struct Line {
        QRect band;
        double pageLeft;
        double scale;
    };
    Line FirstLineOf(int start) {
        const QSGenericRect<int> first = Text().GetCharRect(false, false, QSPositionSpec(start));
        const QSGenericPoint<int> scroll = Text().GetScroller().GetScrollPosition();
        const double scale = Text().GetEffectiveScaling() / 1000.0;
        const int indent = Text().GetParagraphSpec(QSRangeSpec(start, start)).GetLeftIndent();
        const auto place = [&](double value, int origin) {
            return static_cast<int>(std::lround((value - origin) * scale));
        };
        return {QRect(place(first.x, scroll.x), place(first.y, scroll.y),
                      place(first.width, 0), place(first.height, 0)),
                (first.x - indent - scroll.x) * scale, scale};
    }
};

class SceneNumbersViewTest : public MarginMarksView {
protected:
    SceneNumbersViewTest() : MarginMarksView("examples/dual-dialogue.qsx") {}
};

class NoteMarkersViewTest : public MarginMarksView {
protected:
    NoteMarkersViewTest() : MarginMarksView("examples/notes.qsx") {}
};

TEST_F(SceneNumbersViewTest, EachNumberStandsBesideItsHeadingOnBothSidesAtEachScale) {
    ShowAndBind();
    const std::vector<int> headings = ParagraphsStartingWith({"INT.", "EXT.", "OMITTED"});
    ASSERT_GE(headings.size(), 3u);
    const int leftLocation = Text().GetTextData().GetSceneNumberMgr().GetLeftLocation();
    const int rightLocation = Text().GetTextData().GetSceneNumberMgr().GetRightLocation();
    for (const int scale : {1000, 750, 1500}) {
        SCOPED_TRACE(scale);
        ShowPageViewAt(scale);
        const QImage image = mView->grab().toImage();
        // The first heading stands at the page's top, with no room above it.
        const int lineHeight = FirstLineOf(headings.front()).band.height();
        // The first page's three headings: at its top, and two lines apart further down.
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            const Line line = FirstLineOf(headings[static_cast<size_t>(n)]);
            // A band a line high at the foot of the heading's first line (whose rectangle also
            // holds the room the heading leaves above itself).
            const int top = line.band.bottom() - lineHeight;
            const int bottom = line.band.bottom() + lineHeight / 2;
            const auto heading =
                InkRows(image, line.band.left(), line.band.left() + 3 * line.band.width(), top,
                        bottom, Inked);
            ASSERT_TRUE(heading) << "the heading is drawn";
            const int left = static_cast<int>(line.pageLeft + leftLocation * line.scale);
            const int right = static_cast<int>(line.pageLeft + rightLocation * line.scale);
            for (const auto& [name, from, to] :
                 {std::make_tuple("left", left, left + lineHeight),
                  std::make_tuple("right", right - 3 * lineHeight, right)}) {
                SCOPED_TRACE(name);
                if (to >= image.width())
                    continue; // beyond the view at this scale
                const auto number = InkRows(image, from, to, top, bottom, Inked);
                ASSERT_TRUE(number) << "the number stands on its heading's line";
                EXPECT_NEAR(number->second, heading->second, 2) << "on the heading's baseline";
            }
        }
    }
}

TEST_F(NoteMarkersViewTest, TheMarkerStandsBesideTheFirstLineOfItsParagraphAtEachScale) {
    ShowAndBind();
    // The first note's colour, #6363A7A7EFEF.
    const auto blue = [](const QColor& pixel) {
        return std::abs(pixel.red() - 0x63) < 12 && std::abs(pixel.green() - 0xA7) < 12 &&
               std::abs(pixel.blue() - 0xEF) < 12;
    };
    const std::vector<int> noted = ParagraphsStartingWith({"Wind hammers"});
    ASSERT_EQ(noted.size(), 1u);
    // Larger, the page's right edge lies beyond the view.
    for (const int scale : {1000, 750}) {
        SCOPED_TRACE(scale);
        ShowPageViewAt(scale);
        const QImage image = mView->grab().toImage();
        const Line line = FirstLineOf(noted.front());
        // Right of the paragraph's text, anywhere down the view.
        const auto marker = InkRows(image, static_cast<int>(line.pageLeft + 500 * line.scale),
                                    image.width() - 1, 0, image.height() - 1, blue);
        ASSERT_TRUE(marker) << "the marker is drawn";
        EXPECT_GE(marker->first, line.band.top() - 2);
        EXPECT_LE(marker->second, line.band.bottom() + 2) << "within the first line";
    }
}

} // namespace
