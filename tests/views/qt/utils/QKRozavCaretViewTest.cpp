/*
 * Checks the caret widget's display modes, its blinking and its look. The mode decides whether the
 * caret is hidden and whether a timer exists; each blink() then toggles visibility. Changing the
 * parent hides the caret and drops the timer, so blinking has to be set again afterwards.
 */
#include "views/qt/utils/QKRozavCaretView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

TEST(QKRozavCaretViewTest, EachModeShowsOrHidesTheCaretAndRunsTheTimerOnlyWhileBlinking) {
    QWidget textView;
    QKRozavCaretView caret(&textView);
    struct Case {
        const char* name;
        int mode;
        bool hidden;
        bool timer;
    } const cases[] = {
        {"blinking: shown at once, held longer before the first toggle", 0, false, true},
        {"shown", 1, false, false},
        {"blinking again", 0, false, true},
        {"an unknown mode changes nothing", 7, false, true},
        {"hidden", 2, true, false},
    };
    // All rows run on one caret, each starting from the state the last one left. Mode 7 therefore
    // keeps the blinking of the row before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caret.setDisplayMode(c.mode);
        EXPECT_EQ(caret.isHidden(), c.hidden);
        ASSERT_EQ(caret.GetCursorTimer() != nullptr, c.timer);
        if (c.timer) {
            EXPECT_EQ(caret.GetCursorTimer()->interval(), 700);
        }
    }
}

TEST(QKRozavCaretViewTest, BlinkingTogglesAtTheHalfSecondRhythmAfterTheFirstToggle) {
    QKRozavCaretView caret;
    caret.setDisplayMode(QKRozavCaretView::kBlinking);
    const QTimer* timer = caret.GetCursorTimer();
    // The toggle is called directly, so the test needn't wait. The first one shortens the interval
    // from 700 to 500 milliseconds.
    caret.blink();
    EXPECT_TRUE(caret.isHidden());
    EXPECT_EQ(timer->interval(), 500);
    caret.blink();
    EXPECT_FALSE(caret.isHidden());
    caret.startCaretTimer();
    // Starting the timer while it runs keeps the existing one.
    EXPECT_EQ(caret.GetCursorTimer(), timer);
}

TEST(QKRozavCaretViewTest, AddedToAViewItStartsHiddenAndTakenOffItStopsBlinking) {
    QWidget textView;
    QKRozavCaretView caret;
    caret.setDisplayMode(QKRozavCaretView::kBlinking);
    caret.setParent(&textView);
    EXPECT_TRUE(caret.isHidden());
    EXPECT_EQ(caret.GetCursorTimer(), nullptr);
    // Blinking is started again so that there is a timer for the next parent change to stop.
    caret.setDisplayMode(QKRozavCaretView::kBlinking);
    caret.setParent(nullptr);
    EXPECT_EQ(caret.GetCursorTimer(), nullptr);
}

TEST(QKRozavCaretViewTest, TheCaretIsAFilledBlackRectangle) {
    QKRozavCaretView caret;
    caret.resize(2, 14);
    const QImage image = caret.grab().toImage();
    ASSERT_EQ(image.size(), QSize(2, 14));
    // Both far corners and a point on the edge are sampled; (1, 13) is the last pixel of a 2 by 14
    // image.
    for (const QPoint& point : {QPoint(0, 0), QPoint(1, 13), QPoint(1, 7)})
        EXPECT_EQ(image.pixelColor(point), QColor(Qt::black));
}

} // namespace
