/*
 * Shows a collaboration session in a tool window with the room, the users, a transcript, a message
 * field and three buttons. Incoming packets reach ShowChat, ShowStatus and ShowBroadcast, which
 * add to the transcript; the user's actions go out through PostChat, Refresh, RequestControl and
 * the window's close check. The widgets exist only between Open and Close, and their pointers are
 * null otherwise, so methods test them before use. The current user's name decides which role the
 * buttons follow and which status lines are left out.
 */
#include "collabedit/qt/QKCollabChatDialog.h"

#include "collabedit/controller/QSCollabPayloads.h"
#include "core/prefs/QSAppPrefs.h"
#include "views/qt/widgets/QKTextField.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

// The window hands its close button to the dialog's close check, which may refuse.
class QKCollabChatWindow : public QWidget {
public:
    explicit QKCollabChatWindow(QKCollabChatDialog* dialog)
        : QWidget(nullptr, Qt::Tool), mDialog(dialog) {}
    // Cuts the link to the dialog, which may be destroyed before the window is. A close event
    // after this is accepted without asking.
    void Forget() { mDialog = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The check may end the session, which destroys the dialog: only the answer is used.
        if (mDialog == nullptr || mDialog->CanClose())
            event->accept();
        else
            event->ignore();
    }

private:
    // Not owned; null once the dialog has let go of the window.
    QKCollabChatDialog* mDialog;
};

namespace {

// The length is passed along, so the text does not end at an embedded zero byte.
QString FromUTF8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QTextCharFormat Styled(bool bold, bool italic) {
    QFont font = QApplication::font();
    font.setPointSize(11);
    font.setBold(bold);
    font.setItalic(italic);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

QIcon Swatch(const QSColor& color) {
    QPixmap pixmap(12, 12);
    // The channels are taken as 16-bit values, where 65535 is full strength; the swatch is opaque.
    pixmap.fill(QColor::fromRgba64(color.GetRed(), color.GetGreen(), color.GetBlue()));
    return QIcon(pixmap);
}

// Return sends the message; Shift+Return starts a new line in it.
class SendOnReturn : public QObject {
public:
    // The parent owns the filter, so it needs no deleting by hand.
    SendOnReturn(QObject* parent, std::function<void()> send)
        : QObject(parent), mSend(std::move(send)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !(key->modifiers() & Qt::ShiftModifier)) {
                mSend();
                // Reporting the key as handled keeps the field from adding a line break of its
                // own.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> mSend;
};

QToolButton* Button(const QString& label, const char* icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(label);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

} // namespace

QKCollabChatDialog::QKCollabChatDialog(std::weak_ptr<QSCollabChatController> chat)
    : QSCollabChatDialog(std::move(chat)) {}

// The window has no parent that would delete it, and it must not keep a pointer to a destroyed
// dialog.
QKCollabChatDialog::~QKCollabChatDialog() {
    Close();
}

// Builds a new window and leaves it hidden until Show is called. The second argument is not used.
void QKCollabChatDialog::Open(bool asGuest, const std::string&) {
    // A window from an earlier session is released before its pointer is overwritten.
    Close();
    mWindow = new QKCollabChatWindow(this);
    mWindow->setWindowTitle(QStringLiteral("Collaboration"));
    auto* layout = new QVBoxLayout(mWindow);
    mScript = new QLabel(mWindow);
    mRoom = new QLineEdit(mWindow);
    mRoom->setReadOnly(true);
    mRoom->setAccessibleName(QStringLiteral("Session ID"));
    mUsers = new QListWidget(mWindow);
    mUsers->setMaximumHeight(110);
    mTranscript = new QTextBrowser(mWindow);
    mMessage = new QKTextField(mWindow);
    mMessage->setPlaceholderText(QStringLiteral("Message"));
    mMessage->installEventFilter(
        new SendOnReturn(mMessage, [this] { PostMessage(mMessage->toPlainText()); }));
    auto* buttons = new QHBoxLayout;
    mLeave = Button(QStringLiteral("Leave"), "system-log-out", mWindow);
    mSound = Button(QStringLiteral("Sound"), "audio-volume-high", mWindow);
    mRefresh = Button(QStringLiteral("Refresh"), "view-refresh", mWindow);
    // With the window as context object, these connections end when the window is deleted.
    QObject::connect(mLeave, &QToolButton::clicked, mWindow, [this] { PressLeave(); });
    QObject::connect(mSound, &QToolButton::clicked, mWindow, [this] { ToggleSound(); });
    QObject::connect(mRefresh, &QToolButton::clicked, mWindow, [this] { PressRefreshOrEdit(); });
    buttons->addWidget(mLeave);
    buttons->addWidget(mSound);
    buttons->addWidget(mRefresh);
    buttons->addStretch();
    layout->addWidget(mScript);
    layout->addWidget(mRoom);
    layout->addWidget(mUsers);
    // The stretch factor gives spare height to the transcript.
    layout->addWidget(mTranscript, 1);
    layout->addWidget(mMessage);
    layout->addLayout(buttons);
    mWindow->resize(320, 460);
    mIsGuest = asGuest;
    // Makes the next status packet bring up the welcome text, whose wording depends on mIsGuest.
    mInitialMessageShown = false;
    mSoundOn = true;
    mThemeObserver = std::make_unique<QKThemeObserver>(*this);
    // Until SetUsers finds the current user, the buttons read "Edit" and "Leave". This has to
    // follow the creation of the buttons, or their labels would not be set.
    UpdateControlsForUser(false);
    refreshTheme();
    Hide();
}

// Can be repeated: a second call finds no window and only clears pointers that are null already.
void QKCollabChatDialog::Close() {
    mThemeObserver.reset();
    if (mWindow) {
        // The link is cut before the window is hidden, since deletion comes later and the dialog
        // may be gone by then.
        mWindow->Forget();
        mWindow->hide();
        // Deleted later: this may run inside the window's own close event.
        mWindow->deleteLater();
        mWindow = nullptr;
    }
    // These widgets are children of the window and are deleted with it, so only the pointers are
    // cleared.
    mTranscript = nullptr;
    mMessage = nullptr;
    mUsers = nullptr;
    mRoom = nullptr;
    mScript = nullptr;
    mLeave = mSound = mRefresh = nullptr;
}

void QKCollabChatDialog::Hide() {
    if (mWindow)
        mWindow->hide();
}

void QKCollabChatDialog::Show() {
    if (!mWindow)
        return;
    // Showing a window that is already visible would not bring it to the front, hence the two
    // calls that follow.
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
}

QWidget* QKCollabChatDialog::GetWindow() const { return mWindow; }

QString QKCollabChatDialog::GetTranscript() const {
    return mTranscript ? mTranscript->toPlainText() : QString();
}

QStringList QKCollabChatDialog::GetUserRows() const {
    QStringList rows;
    // Testing mUsers in the condition gives an empty list when there is no window.
    for (int i = 0; mUsers && i < mUsers->count(); ++i)
        rows << mUsers->item(i)->text();
    return rows;
}

void QKCollabChatDialog::Append(const QString& text, const QTextCharFormat& format,
                                Qt::Alignment alignment) {
    if (!mTranscript)
        return;
    QTextCursor cursor(mTranscript->document());
    cursor.movePosition(QTextCursor::End);
    // Entries are set apart by an empty line.
    const bool first = mTranscript->document()->isEmpty();
    QTextBlockFormat block;
    block.setAlignment(alignment);
    // An empty document already has one block, which only needs its alignment set. Later entries
    // add two blocks: the first stays blank as the separator and the second takes the text.
    if (first)
        cursor.setBlockFormat(block);
    else {
        cursor.insertBlock(block);
        cursor.insertBlock(block);
    }
    // Inserted as plain text, so markup sent by a peer appears as typed. A line break in the text
    // starts a new block with the same alignment.
    cursor.insertText(text, format);
    // Scrolls to the newest entry, wherever the user was reading.
    mTranscript->moveCursor(QTextCursor::End);
    mTranscript->ensureCursorVisible();
}

// The sound button silences only the beep; the window still asks for attention, and with a
// duration of 0 it does so until it is activated.
void QKCollabChatDialog::Alert() {
    if (mWindow)
        QApplication::alert(mWindow, 0);
    if (mSoundOn)
        QApplication::beep();
}

void QKCollabChatDialog::ShowChat(const QSCollabPacket& packet) {
    // The name comes before the message in the payload. A payload that ends early throws here,
    // before any alert or transcript entry.
    QSCollabPayloadReader reader(packet.GetPayload());
    const std::string name = reader.String();
    const std::string message = reader.String();
    Alert();
    if (name.empty()) {
        std::cerr << ">>> THIS SHOULD BE UNREACHABLE" << std::endl;
        return;
    }
    if (!mTranscript)
        return;
    Append(FromUTF8(name), Styled(true, false), Qt::AlignLeft);
    QTextCursor cursor(mTranscript->document());
    cursor.movePosition(QTextCursor::End);
    // The message goes directly under the name, without the blank line Append would put between
    // them, and the new block takes over the name's left alignment.
    cursor.insertBlock();
    cursor.insertText(FromUTF8(message), Styled(false, false));
    mTranscript->moveCursor(QTextCursor::End);
}

void QKCollabChatDialog::AppendStatusLine(const QString& line) {
    Append(line, Styled(false, true), Qt::AlignRight);
}

void QKCollabChatDialog::ShowStatus(const QSCollabPacket& packet) {
    const QSCollabStatusRecord record = ReadStatusRecord(packet);
    const QString room = FromUTF8(GetRoomName());
    // The first status packet after Open is replaced by the welcome text, whatever its kind.
    if (!mInitialMessageShown) {
        mInitialMessageShown = true;
        if (mIsGuest)
            AppendStatusLine(QStringLiteral("You have joined Session ID: %1").arg(room));
        else
            AppendStatusLine(QStringLiteral("You are now hosting Session ID: %1\nShare the "
                                            "Session ID with your collaborators\n\"Refresh\" "
                                            "synchronizes guests' copies")
                                 .arg(room));
        return;
    }
    const QString name = FromUTF8(record.name);
    // Tested before the current user is filtered out, so a writer's own request for the role is
    // shown too.
    if (record.kind == "ctlReq") {
        AppendStatusLine(QStringLiteral("%1 has requested editing role").arg(name));
        return;
    }
    // The user's own joining, leaving and role changes are not reported back.
    if (record.name == mCurrentUser)
        return;
    // A kind that is not in this table adds no line. "userAdd" from Ann gives "Ann has joined the
    // session".
    static const std::vector<std::pair<std::string, QString>> templates = {
        {"userAdd", QStringLiteral("%1 has joined the session")},
        {"disconn", QStringLiteral("%1 has left the session")},
        {"ctlChg", QStringLiteral("%1 has editing role")},
        {"userLost", QStringLiteral("%1 was disconnected from the session")},
    };
    for (const auto& [kind, text] : templates)
        if (kind == record.kind) {
            AppendStatusLine(text.arg(name));
            return;
        }
}

void QKCollabChatDialog::ShowBroadcast(const QSCollabPacket& packet) {
    Alert();
    // The payload is shown whole as text; unlike a chat message, it is not split into name and
    // message.
    Append(FromUTF8(packet.GetPayloadText()), Styled(true, true), Qt::AlignHCenter);
}

void QKCollabChatDialog::SetRoomName(const std::string& room) {
    // The field is left alone when the name is unchanged, because setText would drop a selection
    // the user made to copy the ID.
    if (mRoom && room != GetRoomName())
        mRoom->setText(FromUTF8(room));
}

// The field itself stores the room name, so the answer is empty without a window.
std::string QKCollabChatDialog::GetRoomName() {
    return mRoom ? mRoom->text().toStdString() : std::string();
}

void QKCollabChatDialog::SetScriptName(const std::string& name) {
    QString caption = QStringLiteral("Shared Script: ") + FromUTF8(name);
    // A file name is shown without its extension.
    const int dot = caption.lastIndexOf(QLatin1Char('.'));
    // "Shared Script: " is 15 characters long, so a dot at index 15 begins the name and is kept:
    // ".notes" stays whole, while "draft.v2.txt" becomes "draft.v2". A dot before the last slash
    // belongs to a folder and is kept as well.
    if (dot > caption.lastIndexOf(QLatin1Char('/')) && dot > 15)
        caption.truncate(dot);
    // Held apart from the label, so that GetScriptName still answers after Close.
    mScriptCaption = caption;
    if (mScript)
        mScript->setText(caption);
}

std::string QKCollabChatDialog::GetScriptName() { return mScriptCaption.toStdString(); }

// Has to be called before SetUsers for the buttons to follow this user's role, and before
// ShowStatus for the user's own events to be left out.
void QKCollabChatDialog::SetCurrentUser(const std::string& name) {
    mCurrentUser = name;
}

void QKCollabChatDialog::SetUsers(const std::map<std::uint64_t, QSSessionUser>& users) {
    std::vector<const QSSessionUser*> sorted;
    for (const auto& [id, user] : users) {
        // The pointers refer to entries of the caller's map and are used only during this call.
        sorted.push_back(&user);
        if (!mCurrentUser.empty() && user.name == mCurrentUser)
            UpdateControlsForUser(user.isEditing);
    }
    // The map runs in ID order and the sort is stable, so names that differ only in case stay in
    // ID order: "ann" with ID 4 comes before "Ann" with ID 9.
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const QSSessionUser* a, const QSSessionUser* b) {
            return FromUTF8(a->name).compare(FromUTF8(b->name), Qt::CaseInsensitive) < 0;
        });
    // Tested only after the loop, so the role is recorded even when there is no list to fill.
    if (!mUsers)
        return;
    mUsers->clear();
    for (const QSSessionUser* user : sorted) {
        auto* item = new QListWidgetItem(FromUTF8(user->name) +
                                         (user->isEditing ? QStringLiteral(" \u270E") : QString()));
        if (user->color)
            item->setIcon(Swatch(*user->color));
        // The list takes ownership of the item, and clear deletes it at the next update.
        mUsers->addItem(item);
    }
}

void QKCollabChatDialog::UpdateControlsForUser(bool editing) {
    // Stored before the test for buttons, since PressRefreshOrEdit chooses its action by this
    // value and not by the label.
    mEditing = editing;
    // Open creates mRefresh and mLeave together and Close clears both, so one test covers the two.
    if (!mRefresh)
        return;
    // A writer without the role asks for it with the same button.
    mRefresh->setText(editing ? QStringLiteral("Refresh") : QStringLiteral("Edit"));
    mRefresh->setIcon(QIcon::fromTheme(editing ? QStringLiteral("view-refresh")
                                               : QStringLiteral("document-edit")));
    mLeave->setText(editing ? QStringLiteral("End") : QStringLiteral("Leave"));
}

void QKCollabChatDialog::PostMessage(const QString& text) {
    PostChat(text.toStdString());
    // Tested after the post, because the field is gone once Close has run.
    if (mMessage)
        mMessage->clear();
}

void QKCollabChatDialog::ToggleSound() {
    mSoundOn = !mSoundOn;
    if (mSound)
        mSound->setIcon(QIcon::fromTheme(mSoundOn ? QStringLiteral("audio-volume-high")
                                                  : QStringLiteral("audio-volume-muted")));
}

void QKCollabChatDialog::PressRefreshOrEdit() {
    if (mEditing)
        Refresh();
    else
        RequestControl();
}

void QKCollabChatDialog::PressLeave() {
    // Goes through the window's close event, so this button gets the same CanClose question as the
    // title bar and may be refused.
    if (mWindow)
        mWindow->close();
}

void QKCollabChatDialog::refreshTheme() {
    if (!mTranscript)
        return;
    const bool night = QSAppPrefs::The().IsNightMode();
    // A copy of the present palette is changed and put back, so roles other than background and
    // text keep their colours.
    QPalette palette = mTranscript->palette();
    palette.setColor(QPalette::Base, night ? QColor(40, 40, 40) : QColor(Qt::white));
    palette.setColor(QPalette::Text, night ? QColor(230, 230, 230) : QColor(Qt::black));
    mTranscript->setPalette(palette);
}
