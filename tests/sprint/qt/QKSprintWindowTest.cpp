// The sprint window offscreen over the Qt timer controller on a clock and timers driven by
// hand: which controls each state of a sprint enables, and the window shown again, with the
// completion notice, when a sprint ends on its own.
#include "sprint/qt/QKSprintTimerController.h"
#include "sprint/qt/QKSprintWindow.h"

#include "support/sprint/SprintFixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <string>

namespace {

class QKSprintWindowTest : public SprintFixture {
protected:
    QKSprintWindowTest() {
        mTimer.StartObserving();
        mTimer.ShowSprintDialog();
    }

    QKSprintWindow& Window() const { return *mTimer.window(); }

    // Which of minutes, Start, Pause, End and Tweet are enabled, as five letters or dashes.
    std::string Enabled() const {
        std::string enabled;
        const QWidget* controls[] = {&Window().minutesField(), &Window().startButton(),
                                     &Window().pauseButton(), &Window().endButton(),
                                     &Window().shareButton()};
        for (const QWidget* control : controls)
            enabled += control->isEnabled() ? 'x' : '-';
        return enabled;
    }

    QKSprintTimerController mTimer;
};

} // namespace

TEST_F(QKSprintWindowTest, EachStateOfASprintEnablesItsControls) {
    EXPECT_EQ(Enabled(), "xx---");
    EXPECT_EQ(Window().timeLeft().text(), "25:00");
    Window().minutesField().setValue(2);
    EXPECT_EQ(Window().timeLeft().text(), "2:00");

    Window().startButton().click();
    EXPECT_EQ(Enabled(), "--xx-");
    EXPECT_EQ(Window().pauseButton().text(), "Pause");
    Wait(5);
    EXPECT_EQ(Window().timeLeft().text(), "1:55");

    Window().pauseButton().click();
    EXPECT_EQ(Enabled(), "--xx-");
    EXPECT_EQ(Window().pauseButton().text(), "Resume");
    Wait(30);
    EXPECT_EQ(Window().timeLeft().text(), "1:55");
    Window().pauseButton().click();
    EXPECT_EQ(Window().pauseButton().text(), "Pause");

    Window().endButton().click();
    EXPECT_EQ(Enabled(), "xx---");
    EXPECT_FALSE(mTimer.HasCompleted());

    Window().startButton().click();
    Wait(120);
    // Only a finished sprint can be shared.
    EXPECT_EQ(Enabled(), "xx--x");
}

TEST_F(QKSprintWindowTest, ACompletedSprintShowsTheWindowAgainWithANotice) {
    Window().minutesField().setValue(1);
    Window().startButton().click();
    mTimer.CloseSprintDialog();
    EXPECT_FALSE(Window().isVisible());
    Wait(60);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().timeLeft().text(), "1:00");
    // The offscreen platform has no tray, so the notice is a message box that waits for nobody.
    ASSERT_NE(mTimer.completionNotice(), nullptr);
    EXPECT_FALSE(mTimer.completionNotice()->isModal());
    EXPECT_EQ(mTimer.completionNotice()->text(), "Your 1 minute writing sprint is complete.");
}
