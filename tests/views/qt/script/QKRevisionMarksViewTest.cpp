// Revised text on screen: its set's mark stands in the margin at the mark location, scaled as
// the page is, and an edit on a marked line draws again what a whole redraw draws.
#include "script/revisions/QSRevisionMgr.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/zoom/QSScalingMenuCommand.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

const QSColor kRed(65535, 0, 0);

class QKRevisionMarksViewTest : public SampleScriptView {
protected:
    QKRevisionMarksViewTest() : SampleScriptView(new QKScriptRozavTextView) {
        QSRevisionMgr& revisions = Text().GetTextData().GetRevisionMgr();
        revisions.GetRevisions()->clear();
        QSRevisionObject set;
        set.SetID(3);
        set.SetName("Red");
        set.SetTextColor(kRed);
        revisions.GetRevisions()->push_back(set);
        revisions.SetActiveRevisionIndex(0);
        // Every other paragraph from the second to the tenth is revised.
        for (int n = 1; n < 10; n += 2) {
            const int start = ParagraphStart(n);
            Text().RevisionMarks().SetRevisionId(
                3, QSRangeSpec(start, Text().GetParagraphRange(start).end - 1));
        }
    }

    QKRozavTextPP& Pane() { return *mView->displayPane(); }

    void ShowCaretAt(int offset) {
        Text().SetPageView();
        Text().Selection().SetSelection(QSRangeSpec(offset, offset), false);
        Pane().SyncSelectionFromText();
        mView->display();
    }

    // Whether the view shows a red pixel in the rectangle.
    bool ShowsRedIn(const QImage& image, const QRect& rect) {
        for (int y = std::max(0, rect.top()); y <= std::min(image.height() - 1, rect.bottom()); ++y)
            for (int x = std::max(0, rect.left()); x <= std::min(image.width() - 1, rect.right());
                 ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() < 90 && pixel.blue() < 90)
                    return true;
            }
        return false;
    }

    // Where the mark of the paragraph's first line stands on screen: the mark location from
    // the page's left, which stands the element's left indent before the line's text; the
    // text's places are unscaled, the view's scaled.
    QRect MarkCellOf(int paragraph) {
        const int start = ParagraphStart(paragraph);
        const QSGenericRect<int> first = Text().GetCharRect(false, false, QSPositionSpec(start));
        const QSGenericPoint<int> scroll = Text().GetScroller().GetScrollPosition();
        const double scale = Text().GetEffectiveScaling() / 1000.0;
        const int indent = Text().GetParagraphSpec(QSRangeSpec(start, start)).GetLeftIndent();
        const double left =
            first.x - indent + Text().GetTextData().GetRevisionMgr().GetMarkLocation();
        return QRect(static_cast<int>(std::lround((left - scroll.x) * scale)) - 2,
                     static_cast<int>(std::lround((first.y - scroll.y) * scale)),
                     static_cast<int>(10 * scale), static_cast<int>(first.height * scale));
    }
};

TEST_F(QKRevisionMarksViewTest, MarksStandAtTheMarkLocationBesideTheRevisedLinesAtEachScale) {
    ShowAndBind();
    for (const int scale : {1000, 750}) {
        SCOPED_TRACE(scale);
        QSScalingMenuCommand(Pane(), scale).Execute();
        if (scale != 1000) {
            EXPECT_TRUE(
                Text().GetTextData().GetRevisionMgr().GetRevisions()->front().NeedsMarkMeasuring());
        }
        ShowCaretAt(ParagraphStart(1));
        const QImage image = mView->grab().toImage();
        EXPECT_TRUE(ShowsRedIn(image, MarkCellOf(1))) << "a revised line";
        EXPECT_TRUE(ShowsRedIn(image, MarkCellOf(3)));
        EXPECT_FALSE(ShowsRedIn(image, MarkCellOf(2))) << "a line left as it was";
        // Measured once as it was drawn; a zoom measures it again.
        const QSRevisionObject& set = Text().GetTextData().GetRevisionMgr().GetRevisions()->front();
        EXPECT_FALSE(set.NeedsMarkMeasuring());
        EXPECT_GT(set.GetMarkExtent().width, 0);
        EXPECT_GT(set.GetMarkMetrics().GetAscent(), 0);
        Text().GetTextData().GetRevisionMgr().SetRevisionsShown(QSRevisionMgr::kNone);
        mView->display();
        EXPECT_FALSE(ShowsRedIn(mView->grab().toImage(), MarkCellOf(1))) << "no set shown";
        Text().GetTextData().GetRevisionMgr().SetRevisionsShown(QSRevisionMgr::kActive);
    }
}

TEST_F(QKRevisionMarksViewTest, TypingOnAMarkedLineShowsWhatAWholeRedrawDraws) {
    ShowAndBind();
    for (const int paragraph : {1, 2}) {
        SCOPED_TRACE(paragraph);
        ShowCaretAt(ParagraphStart(paragraph) + 2);
        QTest::keyClicks(mView, "xyz");
        Text().SetActive(false);
        const QImage partial = mView->grab().toImage();
        mView->display();
        const QImage whole = mView->grab().toImage();
        Text().SetActive(true);
        ASSERT_EQ(partial.size(), whole.size());
        EXPECT_TRUE(partial == whole);
    }
}

} // namespace
