/*
 * Shows the state of a sprint timer controller and passes the user's clicks on to it. The slots
 * for starting, pausing and ending make one controller call and then run refresh(), which reads
 * all it shows back from the controller, so the window holds no sprint state of its own besides
 * the minutes typed in. Sharing goes to the sprint manager instead and leaves the window as it is.
 */
#include "sprint/qt/QKSprintWindow.h"

#include "sprint/QSSprintMgr.h"
#include "sprint/QSSprintTimerController.h"

#include "sprint/QSSprintResult.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kTimeLeftPointSize = 28;

} // namespace

QKSprintWindow::QKSprintWindow(QSSprintTimerController& controller, QWidget* parent)
    : QWidget(parent, Qt::Tool), mController(controller), mMinutes(new QSpinBox),
      mTimeLeft(new QLabel), mStart(new QPushButton(tr("Start"))),
      mPause(new QPushButton(tr("Pause"))), mEnd(new QPushButton(tr("End"))),
      mShare(new QPushButton(tr("Tweet"))) {
    setWindowTitle(tr("Writing Sprint"));
    mMinutes->setRange(1, kMostMinutes);
    // A duration of zero or less counts as not set and gives 25. The range is set first, so a
    // duration above 999 is cut to 999.
    mMinutes->setValue(controller.GetDuration() > 0 ? controller.GetDuration()
                                                     : kDefaultMinutes);
    QFont big = mTimeLeft->font();
    big.setPointSize(kTimeLeftPointSize);
    mTimeLeft->setFont(big);
    mTimeLeft->setAlignment(Qt::AlignCenter);
    mStart->setDefault(true);

    auto* minutesRow = new QHBoxLayout;
    minutesRow->addWidget(new QLabel(tr("Sprint for")));
    minutesRow->addWidget(mMinutes, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {mStart, mPause, mEnd, mShare})
        buttons->addWidget(button);
    // The widgets were made without a parent. Putting this layout on the window makes the window
    // their parent, and it deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(minutesRow);
    layout->addWidget(mTimeLeft);
    layout->addLayout(buttons);

    connect(mStart, &QPushButton::clicked, this, &QKSprintWindow::start);
    connect(mPause, &QPushButton::clicked, this, &QKSprintWindow::pauseOrResume);
    connect(mEnd, &QPushButton::clicked, this, &QKSprintWindow::end);
    connect(mShare, &QPushButton::clicked, this, &QKSprintWindow::share);
    // Connected after the first setValue(), so filling the field above does not run refresh()
    // early.
    connect(mMinutes, &QSpinBox::valueChanged, this, &QKSprintWindow::refresh);
    refresh();
}

void QKSprintWindow::refresh() {
    mMinutes->setSuffix(mMinutes->value() == 1 ? tr(" minute") : tr(" minutes"));
    const bool active = mController.IsSprintActive();
    // Without a sprint the label previews the chosen length: 25 minutes are formatted as 1500
    // seconds.
    mTimeLeft->setText(QString::fromStdString(
        active ? mController.GetRemainingText()
               : QSSprintTimerController::FormatSeconds(int64_t{mMinutes->value()} * 60)));
    mMinutes->setEnabled(!active);
    mStart->setEnabled(!active);
    mPause->setEnabled(active);
    mPause->setText(mController.IsPaused() ? tr("Resume") : tr("Pause"));
    mEnd->setEnabled(active);
    // Sharing needs a completed sprint and no running one.
    mShare->setEnabled(!active && mController.HasCompleted());
}

void QKSprintWindow::start() {
    mController.StartSprint(mMinutes->value());
    refresh();
}

void QKSprintWindow::pauseOrResume() {
    if (mController.IsPaused())
        mController.ResumeSprint();
    else
        mController.PauseSprint();
    refresh();
}

void QKSprintWindow::end() {
    mController.EndSprint();
    refresh();
}

void QKSprintWindow::share() {
    QSSprintMgr::Instance().ShareSprint(QSSprintResult::kTwitter);
}
