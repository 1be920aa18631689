/*
 * Keeps at most one controller and passes calls on to it. SetRange makes it; until then the calls
 * meant for the window do nothing, though SetMinAndLength still stores the maximum that SetPercent
 * needs and Cancel still runs its action. SetMessage is the call that shows the window, so a
 * display opened with a range alone has not been asked to appear.
 */
#include "platform/dialogs/QSProgressWindow.h"

#include "core/textstreams/QSLogStream.h"

QSProgressWindow::QSProgressWindow(QSProgressBarKind kind, std::function<void()> cancelAction,
                                   ControllerMaker makeController)
    : mMakeController(std::move(makeController)),
      mIndeterminate(kind != QSProgressBarKind::kFilling),
      mOpensForAnyRange(kind != QSProgressBarKind::kBusyForEmptyRange),
      mCancelAction(std::move(cancelAction)) {}

QSProgressWindow::~QSProgressWindow() = default;

void QSProgressWindow::SetRange(const QSGenericRange<int>& range) {
    // An early return leaves an earlier window as it is.
    if (!mOpensForAnyRange && range.end != range.start)
        return;
    mController.reset(); // a second opening replaces the earlier window
    if (mMakeController)
        mController = mMakeController(*this);
    if (!mController)
        return;
    mController->SetCancelHidden(!mCancelAction);
    SetMinAndLength(range.start, range.end - range.start);
    mController->SetIndeterminate(mIndeterminate);
    mController->StartAnimation();
}

void QSProgressWindow::Increment(int step) {
    if (mController)
        mController->IncrementBy(step);
}

void QSProgressWindow::SetPercent(int percent) {
    // The maximum is a double, so fractions survive: 33 percent of 50 sets 16.5.
    if (mController)
        mController->SetValue(mMaximum * percent / 100);
}

void QSProgressWindow::SetMessage(const std::string& message) {
    if (!mController)
        return;
    if (!mController->HasWindow())
        QSLog("QKProgressWindow did not load");
    mController->SetCaption(message);
    mController->ShowWindow();
}

void QSProgressWindow::SetMinAndLength(int minimum, int length) {
    mMaximum = static_cast<double>(minimum) + length;
    if (mController)
        mController->SetMinAndMax(minimum, mMaximum);
}

void QSProgressWindow::Refresh() {
    if (mController)
        mController->DeliverEvents();
}

void QSProgressWindow::Cancel() {
    // The controller is kept, so IsOpen stays true after a cancel and a later SetMessage calls
    // ShowWindow again.
    if (mController)
        mController->HideWindow();
    if (mCancelAction)
        mCancelAction();
}
