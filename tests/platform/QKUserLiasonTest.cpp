/*
 * Drives the tip and beep calls against a real Qt window and reads the outcome back from
 * QToolTip's static state.
 */
#include "platform/QKUserLiason.h"

#include "support/platform/SpinEventLoop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace {

TEST(QKUserLiasonTest, ATipIsShownAtThePointAndHiddenAgain) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    // Qt activates a window through the event loop, so the test spins until that has happened
    // before it maps a point.
    ASSERT_TRUE(SpinUntil([&window] { return window.isActiveWindow(); }));
    QKUserLiason liaison;
    const QPoint point = window.mapToGlobal(QPoint(20, 20));
    liaison.ShowTip("Show ScriptNote", {point.x(), point.y()});
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Show ScriptNote");
    liaison.HideTip();
    // Hiding may take a moment, so it is awaited.
    EXPECT_TRUE(SpinUntil([] { return !QToolTip::isVisible(); }));
    // An empty text hides what was shown, and a beep never fails.
    liaison.ShowTip("Again", {point.x(), point.y()});
    liaison.ShowTip("", {point.x(), point.y()});
    EXPECT_TRUE(SpinUntil([] { return !QToolTip::isVisible(); }));
    liaison.Beep(0);
}

} // namespace
