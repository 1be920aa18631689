/*
 * Holds one heap-made dialog behind a file-level pointer and ties the speech player and its window
 * to that dialog's life. Show makes the dialog on demand; its constructor settles the player
 * before the window, and its destructor leaves the notification center first, then takes down the
 * window, then the player. A finished utterance comes in through Notify, which does no more than
 * refresh the window's controls.
 */
#include "speech/qt/QKSpeechControlDialog.h"

#include "core/notify/QSNotificationCenter.h"
#include "speech/QSTextToSpeechPlayer.h"
#include "speech/qt/QKSpeechControlDialogController.h"
#include "text/textinterface/QSTextToSpeechEngine.h"

#include <QRect>
#include <QScreen>

namespace {
constexpr const char* kFinishedSpeaking = "Finished Speaking";

QKSpeechControlDialog* gOpenDialog = nullptr;
} // namespace

void QKSpeechControlDialog::Show() {
    const bool first = gOpenDialog == nullptr;
    if (first)
        gOpenDialog = new QKSpeechControlDialog;
    QKSpeechControlDialogController& window = gOpenDialog->GetController();
    // Centred only when just made, so a later Show leaves the window where the user moved it.
    if (first) {
        if (const QScreen* screen = window.screen()) {
            QRect frame = window.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window.move(frame.topLeft());
        }
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void QKSpeechControlDialog::CloseIfOpen() {
    // The destructor clears gOpenDialog, so a second call deletes null, which does nothing.
    delete gOpenDialog;
}

QKSpeechControlDialog* QKSpeechControlDialog::GetOpen() {
    return gOpenDialog;
}

QKSpeechControlDialog::QKSpeechControlDialog() {
    // A program without speech, or whose sound output does not open, shows the window with its
    // controls off.
    if (QSTextToSpeechEngine::IsAvailable() && QSTextToSpeechEngine::Instance().HasSoundOutput())
        mPlayer = std::make_shared<QSTextToSpeechPlayer>();
    // The window's constructor already asks this dialog for its player, so mPlayer has to be
    // settled by now.
    mController = std::make_unique<QKSpeechControlDialogController>(*this);
    QSNotificationCenter::The().AddObserver(this, kFinishedSpeaking, nullptr);
}

QKSpeechControlDialog::~QKSpeechControlDialog() {
    QSNotificationCenter::The().RemoveObserver(this, std::string());
    // Closing the window stops the reading.
    mController->close();
    // Closing runs the window's closeEvent, which reaches the player through this dialog, so the
    // window goes while mPlayer is still set.
    mController.reset();
    if (mPlayer)
        mPlayer->Stop();
    if (gOpenDialog == this)
        gOpenDialog = nullptr;
    // The engine may keep the player until its next utterance.
    mPlayer.reset();
}

void QKSpeechControlDialog::Notify(const QSNotification&) {
    mController->updateButtons();
}
