/*
 * Turns clicks into calls on the dialog's speech player and shows the player's state on the
 * buttons and the status line. Apart from the read-along toggle, a click handler acts on the
 * player, if there is one, and then calls updateButtons, which reads the active view and the
 * player afresh. The same refresh runs when the window is activated and when the dialog hears that
 * an utterance has ended. The window keeps no playing state of its own beyond the name of the
 * picture on the play button.
 */
#include "speech/qt/QKSpeechControlDialogController.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSXMLStringMgr.h"
#include "speech/QSTextToSpeechPlayer.h"
#include "speech/qt/QKSpeechControlDialog.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/script/QKScriptDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <string>

namespace {
constexpr const char* kPlayImage = "icns_Play";
constexpr const char* kPauseImage = "icns_Pause";

// The style's picture, and the same picture faded for a button that is off: some styles' media
// pictures look the same either way.
QIcon ButtonIcon(const QWidget& window, QStyle::StandardPixmap picture, const QSize& size) {
    const QPixmap normal = window.style()->standardIcon(picture).pixmap(size);
    QPixmap faded(normal.size());
    // size() counts device pixels: a 16-unit picture at ratio 2 is 32 by 32. Without the same
    // ratio here, the painter would draw it 16 units wide into a 32-unit pixmap and fill only a
    // quarter of it.
    faded.setDevicePixelRatio(normal.devicePixelRatio());
    // A new pixmap's contents are undefined, so it is cleared before the faint picture goes on
    // top.
    faded.fill(Qt::transparent);
    {
        // The inner scope ends the painting before the pixmap is handed to the icon.
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, normal);
    }
    QIcon icon(normal);
    icon.addPixmap(faded, QIcon::Disabled);
    return icon;
}

QToolButton* MakeButton(QWidget& window, QLayout& row, QStyle::StandardPixmap icon,
                        const QString& tip) {
    // The window is the button's parent and deletes it; the row only places it.
    auto* button = new QToolButton(&window);
    button->setIcon(ButtonIcon(window, icon, button->iconSize()));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    row.addWidget(button);
    return button;
}

// Reading needs a script view in front.
bool IsScriptViewActive() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSTextDisplay* display = displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
    // A null display casts to null, so a missing display manager or no active display also answers
    // false.
    return dynamic_cast<QKScriptDisplay*>(display) != nullptr;
}

// Gives the key of the status text in the string table; a state other than playing or paused
// counts as stopped.
const char* StatusKey(QSTextToSpeechPlayer::State state) {
    switch (state) {
    case QSTextToSpeechPlayer::kPlaying:
        return "kPlayingString";
    case QSTextToSpeechPlayer::kPaused:
        return "kPausedString";
    default:
        return "kStoppedString";
    }
}
} // namespace

QKSpeechControlDialogController::QKSpeechControlDialogController(QKSpeechControlDialog& dialog)
    : QWidget(nullptr, Qt::Tool), mDialog(dialog) {
    setWindowTitle(tr("Speech Control"));
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    mRWButton = MakeButton(*this, *row, QStyle::SP_MediaSkipBackward, tr("Previous Paragraph"));
    mPlayButton = MakeButton(*this, *row, QStyle::SP_MediaPlay, tr("Play or Pause"));
    mStopButton = MakeButton(*this, *row, QStyle::SP_MediaStop, tr("Stop"));
    mFFButton = MakeButton(*this, *row, QStyle::SP_MediaSkipForward, tr("Next Paragraph"));
    mReadAlongButton = new QToolButton(this);
    mReadAlongButton->setText(tr("Read Along"));
    mReadAlongButton->setCheckable(true);
    row->addWidget(mReadAlongButton);
    mStatusLabel = new QLabel(this);
    column->addWidget(mStatusLabel);
    // Set before updateButtons runs below, because SetPlayImage compares against it with strcmp,
    // which must not be given null.
    mPlayImage = kPlayImage;

    connect(mPlayButton, &QToolButton::clicked, this, [this] { doPlaySpeech(); });
    connect(mStopButton, &QToolButton::clicked, this, [this] { doStopSpeech(); });
    connect(mRWButton, &QToolButton::clicked, this, [this] { doPreviousParagraph(); });
    connect(mFFButton, &QToolButton::clicked, this, [this] { doSkipParagraph(); });
    connect(mReadAlongButton, &QToolButton::toggled, this, [this] { doToggleReadAlong(); });
    updateButtons();
    adjustSize();
}

QKSpeechControlDialogController::~QKSpeechControlDialogController() = default;

void QKSpeechControlDialogController::doPlaySpeech() {
    if (QSTextToSpeechPlayer* player = mDialog.GetPlayer()) {
        if (player->GetState() == QSTextToSpeechPlayer::kPlaying) {
            player->Pause();
        } else if (player->IsPaused()) {
            player->Continue();
        } else {
            doStopSpeech();
            // With no selection the player reads on to the end of the script. No listener is
            // passed: the end of an utterance reaches this window through the notification its
            // dialog observes.
            player->Speak(qs::textinterface::range::SELECTION, nullptr);
        }
    }
    updateButtons();
}

void QKSpeechControlDialogController::doStopSpeech() {
    if (QSTextToSpeechPlayer* player = mDialog.GetPlayer())
        player->Stop();
    updateButtons();
}

void QKSpeechControlDialogController::doSkipParagraph() {
    if (QSTextToSpeechPlayer* player = mDialog.GetPlayer())
        player->SkipParagraph();
    updateButtons();
}

void QKSpeechControlDialogController::doPreviousParagraph() {
    if (QSTextToSpeechPlayer* player = mDialog.GetPlayer())
        player->PreviousParagraph();
    updateButtons();
}

// No refresh is needed here, as the button already shows its new state.
void QKSpeechControlDialogController::doToggleReadAlong() {
    if (QSTextToSpeechPlayer* player = mDialog.GetPlayer())
        player->SetReadAlong(mReadAlongButton->isChecked());
}

void QKSpeechControlDialogController::updateButtons() {
    if (QSApp::Instance() == nullptr)
        return;
    // Stop is left out of this list, so a reading can still be ended while another kind of view is
    // in front. The status text and the play picture also stay as last shown.
    if (!IsScriptViewActive()) {
        for (QToolButton* button : {mPlayButton, mFFButton, mRWButton, mReadAlongButton})
            button->setEnabled(false);
        return;
    }
    const QSTextToSpeechPlayer* player = mDialog.GetPlayer();
    // The dialog settles its player once, in its constructor, so a window that gets here stays
    // without one for life. That is why Stop, turned off here, is not turned on again further
    // down.
    if (player == nullptr) {
        for (QToolButton* button :
             {mFFButton, mRWButton, mPlayButton, mReadAlongButton, mStopButton})
            button->setEnabled(false);
        // Said, so that the writer does not wait for a reading that cannot start.
        mStatusLabel->setText(tr("Status: No sound output could be opened"));
        return;
    }
    const QSTextToSpeechPlayer::State state = player->GetState();
    const bool reading =
        state == QSTextToSpeechPlayer::kPlaying || state == QSTextToSpeechPlayer::kPaused;
    mFFButton->setEnabled(reading);
    mRWButton->setEnabled(reading);
    // The picture shows what a click would do: pause while playing, play while paused or stopped.
    SetPlayImage(state == QSTextToSpeechPlayer::kPlaying ? kPauseImage : kPlayImage);
    {
        // A changed check state would emit toggled and run doToggleReadAlong, writing the value
        // back to the player. Blocking the signal keeps the refresh one-way.
        const QSignalBlocker quiet(mReadAlongButton);
        mReadAlongButton->setChecked(player->GetReadAlong());
    }
    mPlayButton->setEnabled(true);
    mReadAlongButton->setEnabled(true);
    const QSXMLStringMgr* strings = QSXMLStringMgr::Instance();
    const std::string status = strings != nullptr ? strings->GetString(StatusKey(state)) : "";
    // Without a string table, or a text for the key, the label keeps what it showed before.
    if (!status.empty())
        mStatusLabel->setText(QStringLiteral("Status: ") + QString::fromStdString(status));
}

// Does nothing when the picture is already up, which spares the two pixmaps ButtonIcon makes on
// each of the frequent refreshes.
void QKSpeechControlDialogController::SetPlayImage(const char* name) {
    if (std::strcmp(name, mPlayImage) == 0)
        return;
    // Keeps the pointer and not a copy, so the name must outlive the window; updateButtons passes
    // the file's constants.
    mPlayImage = name;
    mPlayButton->setIcon(ButtonIcon(
        *this, std::strcmp(name, kPauseImage) == 0 ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay,
        mPlayButton->iconSize()));
}

// Runs for a close by the user and for the close() in the dialog's destructor, which comes while
// the player still exists.
void QKSpeechControlDialogController::closeEvent(QCloseEvent* event) {
    doStopSpeech();
    QWidget::closeEvent(event);
}

bool QKSpeechControlDialogController::event(QEvent* event) {
    // Nothing here listens for a change of the active view, so the controls catch up when the user
    // comes back to the window.
    if (event->type() == QEvent::WindowActivate)
        updateButtons();
    return QWidget::event(event);
}
