// The Speech Control window's owner: the program's one speech player, which it keeps with its
// window from the first Show until the program ends, and which it asks the window to show
// again after each utterance.
#pragma once

#include "core/notify/QSObserver.h"

#include <memory>

class QKSpeechControlDialogController;
class QSTextToSpeechPlayer;

class QKSpeechControlDialog : public QSObserver {
public:
    // The first call makes the dialog, its player and its window; every call brings the window
    // to the front and makes it the active window.
    static void Show();
    // Destroys the open dialog, if any: its window closes, which stops the reading. The program
    // calls it at quit, while Qt still stands.
    static void CloseIfOpen();
    // The open dialog, or null.
    static QKSpeechControlDialog* GetOpen();

    ~QKSpeechControlDialog() override;
    QKSpeechControlDialog(const QKSpeechControlDialog&) = delete;
    QKSpeechControlDialog& operator=(const QKSpeechControlDialog&) = delete;

    // "Finished Speaking" refreshes the window's controls.
    void Notify(const QSNotification& notification) override;

    // Null when the program runs without speech.
    QSTextToSpeechPlayer* GetPlayer() const { return mPlayer.get(); }
    QKSpeechControlDialogController& GetController() const { return *mController; }

private:
    QKSpeechControlDialog();

    std::shared_ptr<QSTextToSpeechPlayer> mPlayer;
    std::unique_ptr<QKSpeechControlDialogController> mController;
};
