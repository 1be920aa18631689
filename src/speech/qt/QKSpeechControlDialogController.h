// The Speech Control window: play and pause in one button, stop, back to the paragraph before,
// on to the paragraph after, read-along, and a status line with the player's state. Closing it
// stops the reading; its dialog keeps it for the next Show.
#pragma once

#include <QWidget>

class QEvent;
class QCloseEvent;
class QLabel;
class QToolButton;
class QKSpeechControlDialog;

class QKSpeechControlDialogController : public QWidget {
    Q_OBJECT

public:
    // The dialog owns the window and outlives it.
    explicit QKSpeechControlDialogController(QKSpeechControlDialog& dialog);
    ~QKSpeechControlDialogController() override;

    // Pauses while playing, goes on while paused, and otherwise reads from the selection of
    // the active script.
    void doPlaySpeech();
    void doStopSpeech();
    void doSkipParagraph();
    void doPreviousParagraph();
    // Read-along follows the button's checked state.
    void doToggleReadAlong();
    // The controls for the active view and the player's state: nothing without an application
    // object; play, next, previous and read-along off unless a script view is active; next and
    // previous on only while playing or paused; without speech every control is off and the
    // status says why.
    void updateButtons();

    QToolButton& playButton() const { return *mPlayButton; }
    QToolButton& stopButton() const { return *mStopButton; }
    QToolButton& rWButton() const { return *mRWButton; }
    QToolButton& ffButton() const { return *mFFButton; }
    QToolButton& readAlongButton() const { return *mReadAlongButton; }
    QLabel& statusLabel() const { return *mStatusLabel; }
    // The image the play button shows: "icns_Play" or "icns_Pause".
    const char* playImageName() const { return mPlayImage; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetPlayImage(const char* name);

    QKSpeechControlDialog& mDialog;
    QToolButton* mPlayButton;
    QToolButton* mStopButton;
    QToolButton* mRWButton;
    QToolButton* mFFButton;
    QToolButton* mReadAlongButton;
    QLabel* mStatusLabel;
    const char* mPlayImage = nullptr;
};
