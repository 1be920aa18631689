// The sprint timer controller of the Qt program: its sprint window, kept from the first time it
// is shown, and the desktop notice that a sprint is complete.
#pragma once

#include "sprint/QSSprintTimerController.h"

#include <QPointer>

#include <memory>

class QKSprintWindow;
class QMessageBox;
class QSystemTrayIcon;

class QKSprintTimerController : public QSSprintTimerController {
public:
    QKSprintTimerController();
    ~QKSprintTimerController() override;

    // Makes the window the first time, beside the active window, and brings it to the front.
    void ShowSprintDialog() override;
    void CloseSprintDialog() override;
    // A message of the desktop's tray where there is one, else a message box that does not
    // wait for an answer.
    void PostCompletionNotification() override;
    // Progress refreshes the open window.
    void Notify(const QSNotification& notification) override;

    // Null until the window is first shown.
    QKSprintWindow* window() const { return mWindow.get(); }
    // The message box of the last completion, while it is open; null with a tray.
    QMessageBox* completionNotice() const { return mNotice; }

private:
    std::unique_ptr<QKSprintWindow> mWindow;
    std::unique_ptr<QSystemTrayIcon> mTray;
    QPointer<QMessageBox> mNotice;
};
