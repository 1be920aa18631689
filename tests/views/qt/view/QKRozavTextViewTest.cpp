#include "views/qt/view/QKRozavTextView.h"

#include "SampleScriptView.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/panes/QKRozavTextPP.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The first column, from the left, of the band of rows that holds dark ink.
std::optional<int> FirstInkColumn(const QImage& image, int top, int bottom) {
    for (int x = 0; x < image.width(); ++x) {
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return std::nullopt;
}

// The smallest rectangle that holds every pixel in which the images differ; null when none does.
QRect DifferingRect(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

class QKRozavTextViewTest : public SampleScriptView {};

TEST_F(QKRozavTextViewTest, EachLinesInkStartsAtTheEnginesCharacterRectangle) {
    ShowAndBind();
    const struct View {
        const char* name;
        void (QSSPText::*show)();
    } views[] = {{"normal view", &QSSPText::SetNormalView}, {"page view", &QSSPText::SetPageView}};
    for (const View& view : views) {
        (Text().*view.show)();
        for (int scaling : {1000, 2000}) {
            SCOPED_TRACE(testing::Message() << view.name << " at " << scaling);
            Text().SetScaling(scaling);
            mView->setNeedsDisplay();
            const QImage shown = mView->grab().toImage();
            // The scene heading, the action after it, the first cue and its parenthetical.
            int offset = 0;
            for (int paragraph = 0; paragraph < 4; ++paragraph) {
                SCOPED_TRACE(offset);
                const QSGenericRect<int> character =
                    Text().GetCharRect(true, true, QSPositionSpec(offset));
                if (character.y + character.height > shown.height())
                    continue;
                const std::optional<int> ink =
                    FirstInkColumn(shown, character.y, character.y + character.height);
                ASSERT_TRUE(ink.has_value());
                // The glyph's ink begins inside the first character's cell.
                EXPECT_GE(*ink, character.x - 1);
                EXPECT_LE(*ink, character.x + character.width + 1);
                offset = Text().GetParagraphRange(offset).end;
            }
        }
    }
}

TEST_F(QKRozavTextViewTest, AfterAnIdleTurnTheCaretLiesAtTheSelectionsRectangle) {
    ShowAndBind();
    Text().SetNormalView();
    mView->setFocus();
    QKRozavTextPP& pane = *mView->displayPane();
    pane.Activate();
    // In the middle of the first action's first line, between two letters.
    const int offset = Text().GetParagraphRange(0).end + 5;
    Text().SetSelection(QSRangeSpec(QSPositionSpec(offset)), false);
    pane.SyncSelectionFromText();
    Text().SetActive(false);
    mView->display();
    const QImage withoutCaret = mView->grab().toImage();

    // The caret shows where the selection is put, and the idle turn draws the view again.
    Text().SetActive(true);
    Text().SetSelectionRange(QSRangeSpec(QSPositionSpec(offset)), true);
    pane.Perform();
    mView->repaint();
    const QRect changed = DifferingRect(withoutCaret, mView->grab().toImage());
    ASSERT_FALSE(changed.isNull());
    const QSGenericRect<int> caret = Text().GetCharRect(true, true, QSPositionSpec(offset));
    EXPECT_GE(changed.left(), caret.x - 2);
    EXPECT_LE(changed.right(), caret.x + 2);
    EXPECT_GE(changed.top(), caret.y - 1);
    EXPECT_LE(changed.bottom(), caret.y + caret.height + 1);
}

TEST_F(QKRozavTextViewTest, DrawingDeferredToTheNextPassRunsInItOnce) {
    ShowAndBind();
    int ran = 0;
    mView->displayPane()->DeferDraw([&ran](QSDrawPrepMgr&) { ++ran; });
    EXPECT_EQ(ran, 0);
    mView->display();
    EXPECT_EQ(ran, 1);
    mView->display();
    EXPECT_EQ(ran, 1);
}

TEST_F(QKRozavTextViewTest, OnlyTheFocusedPaneOfASharedWindowHasAFocusRing) {
    ShowAndBind();
    mView->setFocus();
    const QRgb ring = mView->palette().color(QPalette::Highlight).rgb();
    const auto ringShown = [&] {
        const QImage shown = mView->grab().toImage();
        const QPoint border[] = {{1, shown.height() / 2},
                                 {shown.width() / 2, 1},
                                 {shown.width() - 2, shown.height() / 2},
                                 {shown.width() / 2, shown.height() - 2}};
        int onRing = 0;
        for (const QPoint& point : border)
            onRing += shown.pixel(point) == ring ? 1 : 0;
        return onRing;
    };
    // A lone pane has none.
    EXPECT_EQ(ringShown(), 0);
    mView->setSharesWindow(true);
    EXPECT_EQ(ringShown(), 4);
    mView->clearFocus();
    EXPECT_EQ(ringShown(), 0);
}

TEST_F(QKRozavTextViewTest, FocusLocksNestAndAnEmptyViewCannotBeDrawnIn) {
    ShowAndBind();
    ASSERT_TRUE(mView->lockFocusIfCanDraw());
    ASSERT_TRUE(mView->lockFocusIfCanDraw());
    mView->unlockFocus();
    EXPECT_TRUE(mView->isFocusView());
    mView->unlockFocus();
    EXPECT_FALSE(mView->isFocusView());
    mView->unlockFocus();
    EXPECT_FALSE(mView->isFocusView());

    mView->setFixedHeight(0);
    QTest::qWait(0);
    EXPECT_TRUE(mView->graphicsRef().isNull());
    EXPECT_FALSE(mView->lockFocusIfCanDraw());
    mView->repaint();
}

TEST_F(QKRozavTextViewTest, TheImageFollowsTheViewsSizeAtItsPixelRatio) {
    ShowAndBind();
    EXPECT_EQ(mView->graphicsRef().size(), mView->size() * mView->devicePixelRatioF());
    mWindow.resize(600, 500);
    EXPECT_EQ(mView->graphicsRef().deviceIndependentSize().toSize(), QSize(600, 500));
    EXPECT_EQ(Text().GetPaintSurface().GetBounds(), (QSGenericRect<int>{0, 0, 600, 500}));
}

TEST_F(QKRozavTextViewTest, ATextReleasedUnderItsViewLeavesItDrawingNothing) {
    ShowAndBind();
    auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    text->InsertText("Gone soon", qs::textinterface::range::DOCUMENT, false, false);
    mView->setTheRozavText(text);
    mView->repaint();
    text.reset();
    mView->setNeedsDisplay();
    mView->repaint();
    EXPECT_EQ(mView->rozavText(), nullptr);
    mView->setTheRozavText({});
    mView->repaint();
}

} // namespace
