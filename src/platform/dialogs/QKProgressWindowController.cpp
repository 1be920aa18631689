/*
 * Shows a core progress window as a Qt dialog with a caption, a bar and a Cancel button. The range
 * and value are kept as doubles and rounded only for the bar; SetMinAndMax and SetValue hold the
 * value within the range. Caption and value changes repaint at once, without waiting for the event
 * loop, while DeliverEvents lets clicks on Cancel through. The labels and buttons die with the
 * window, so its pointer is checked before they are used.
 */
#include "platform/dialogs/QKProgressWindowController.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QKProgressWindowController::QKProgressWindowController(QSProgressWindow& display, QWidget* parent)
    : mWindow(new QDialog(parent)), mCaption(new QLabel(mWindow)), mBar(new QProgressBar(mWindow)),
      mCancel(new QPushButton(QObject::tr("Cancel"), mWindow)) {
    auto* layout = new QVBoxLayout(mWindow);
    layout->addWidget(mCaption);
    layout->addWidget(mBar);
    layout->addWidget(mCancel, 0, Qt::AlignRight);
    mBar->setTextVisible(false);
    mBar->setMinimumWidth(360);
    mWindow->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // The display is captured by reference, so it must be alive whenever the button can be
    // clicked.
    QObject::connect(mCancel, &QPushButton::clicked, mWindow, [&display] { display.Cancel(); });
}

QKProgressWindowController::~QKProgressWindowController() {
    delete mWindow.data();
}

QSProgressWindow::ControllerMaker QKProgressWindowController::Maker(QWidget* parent) {
    // The maker may be called after the parent is gone; the weak pointer then gives null and the
    // window has no parent.
    return [parent = QPointer<QWidget>(parent)](QSProgressWindow& display) {
        return std::make_unique<QKProgressWindowController>(display, parent);
    };
}

void QKProgressWindowController::Repaint() {
    if (mWindow != nullptr && mWindow->isVisible())
        mWindow->repaint();
}

void QKProgressWindowController::SetCaption(const std::string& caption) {
    if (mWindow == nullptr)
        return;
    mCaption->setText(QString::fromStdString(caption));
    Repaint();
}

std::string QKProgressWindowController::GetCaption() const {
    return mWindow ? mCaption->text().toStdString() : std::string();
}

void QKProgressWindowController::ShowWindow() {
    if (mWindow == nullptr)
        return;
    mWindow->show();
    mWindow->raise();
    Repaint();
}

void QKProgressWindowController::HideWindow() {
    if (mWindow != nullptr)
        mWindow->hide();
}

void QKProgressWindowController::SetCancelHidden(bool hidden) {
    if (mWindow != nullptr)
        mCancel->setHidden(hidden);
}

void QKProgressWindowController::SetIndeterminate(bool indeterminate) {
    mIndeterminate = indeterminate;
    // Applies the kept range again, which switches the bar between busy and measured.
    SetMinAndMax(mMinimum, mMaximum);
}

void QKProgressWindowController::SetMinAndMax(double minimum, double maximum) {
    mMinimum = minimum;
    // std::clamp needs ordered bounds, so a range of 10 to 4 becomes 10 to 10.
    mMaximum = std::max(minimum, maximum);
    mValue = std::clamp(mValue, mMinimum, mMaximum);
    if (mWindow == nullptr)
        return;
    // A bar whose range is empty is Qt's busy bar.
    if (mIndeterminate)
        mBar->setRange(0, 0);
    else
        mBar->setRange(static_cast<int>(std::lround(mMinimum)),
                       static_cast<int>(std::lround(mMaximum)));
    // Puts the kept value back on the bar, which matters after a busy spell, when SetValue changes
    // only the member.
    SetValue(mValue);
}

void QKProgressWindowController::IncrementBy(double amount) {
    SetValue(mValue + amount);
}

void QKProgressWindowController::SetValue(double value) {
    // Kept unrounded so that small steps add up: in a range of 0 to 100, three steps of 0.4 reach
    // 1.2 and show 0, 1 and 1.
    mValue = std::clamp(value, mMinimum, mMaximum);
    if (mWindow == nullptr || mIndeterminate)
        return;
    mBar->setValue(static_cast<int>(std::lround(mValue)));
    Repaint();
}

void QKProgressWindowController::DeliverEvents() {
    constexpr qint64 kInterval = 50; // milliseconds
    if (mWindow == nullptr || !mWindow->isVisible())
        return;
    // Lets frequent callers through at most once per interval; the first call finds the timer not
    // yet started and passes.
    if (mSinceEvents.isValid() && mSinceEvents.elapsed() < kInterval)
        return;
    // While the window takes events the others take no input: the work it shows is all the
    // program does. Qt reads the modality as the window shows.
    if (!mWindow->isModal()) {
        mWindow->hide();
        mWindow->setWindowModality(Qt::ApplicationModal);
        mWindow->show();
    }
    // A click on Cancel runs its handler inside this call.
    QCoreApplication::processEvents();
    // Started after the events, so the time spent on them does not count towards the interval.
    mSinceEvents.start();
}

int QKProgressWindowController::GetBarValue() const {
    return mWindow ? mBar->value() : 0;
}
