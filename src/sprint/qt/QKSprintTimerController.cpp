#include "sprint/qt/QKSprintTimerController.h"

#include "sprint/qt/QKSprintWindow.h"

#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"

#include <QApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <algorithm>

namespace {

constexpr const char* kCompletionTitle = "Writing Sprint Complete";
// Between the sprint window and the corner of the window it is placed by, clear of its status
// bar and of the sprint window's own title bar, which its height leaves out.
constexpr int kWindowMargin = 24;
constexpr int kStatusBarClearance = 96;

QString CompletionText(int minutes) {
    return QObject::tr("Your %1 minute writing sprint is complete.").arg(std::max(minutes, 0));
}

} // namespace

QKSprintTimerController::QKSprintTimerController() = default;

QKSprintTimerController::~QKSprintTimerController() {
    delete mNotice;
}

void QKSprintTimerController::ShowSprintDialog() {
    if (!mWindow) {
        mWindow = std::make_unique<QKSprintWindow>(*this);
        mWindow->adjustSize();
        // In the lower right corner of the window the writer works in, over its status bar,
        // where the sprint button is.
        if (const QWidget* front = QApplication::activeWindow()) {
            const QRect frame = front->frameGeometry();
            mWindow->move(frame.right() - mWindow->width() - kWindowMargin,
                          frame.bottom() - mWindow->height() - kStatusBarClearance);
        }
    }
    mWindow->refresh();
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
}

void QKSprintTimerController::CloseSprintDialog() {
    if (mWindow)
        mWindow->hide();
}

void QKSprintTimerController::PostCompletionNotification() {
    const QString text = CompletionText(GetDuration());
    if (QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages()) {
        if (!mTray) {
            mTray = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
            mTray->show();
        }
        mTray->showMessage(QObject::tr(kCompletionTitle), text);
        return;
    }
    delete mNotice;
    mNotice = new QMessageBox(QMessageBox::Information, QObject::tr(kCompletionTitle), text,
                              QMessageBox::Ok);
    mNotice->setAttribute(Qt::WA_DeleteOnClose);
    mNotice->setModal(false);
    mNotice->show();
}

void QKSprintTimerController::Notify(const QSNotification& notification) {
    QSSprintTimerController::Notify(notification);
    if (mWindow && notification.GetName() == QSSprintProgressMessage::kName)
        mWindow->refresh();
}
