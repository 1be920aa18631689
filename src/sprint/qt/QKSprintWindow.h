// The sprint window: the minutes of the next sprint, the time left of the one that runs, and
// the buttons that start, pause and resume, end and share it.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;
class QSSprintTimerController;

class QKSprintWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultMinutes = 25;
    static constexpr int kMostMinutes = 999;

    explicit QKSprintWindow(QSSprintTimerController& controller, QWidget* parent = nullptr);

    // Takes the controller's state: the time left, which controls are enabled, and the Pause
    // button's title.
    void refresh();

    QSpinBox& minutesField() const { return *mMinutes; }
    QLabel& timeLeft() const { return *mTimeLeft; }
    QPushButton& startButton() const { return *mStart; }
    QPushButton& pauseButton() const { return *mPause; }
    QPushButton& endButton() const { return *mEnd; }
    QPushButton& shareButton() const { return *mShare; }

private:
    void start();
    void pauseOrResume();
    void end();
    void share();

    QSSprintTimerController& mController;
    QSpinBox* mMinutes;
    QLabel* mTimeLeft;
    QPushButton* mStart;
    QPushButton* mPause;
    QPushButton* mEnd;
    QPushButton* mShare;
};
