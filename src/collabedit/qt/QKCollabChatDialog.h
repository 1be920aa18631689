// The chat window of a collaboration session on Qt: a tool window with the transcript, the
// message field (Return sends, Shift+Return starts a new line; it grows to five lines), the writers
// with their colours (a pencil marks who holds the editing role), the session ID to copy, the
// shared script's caption and the Leave/End, Sound and Refresh/Edit buttons.
#pragma once

#include "collabedit/controller/QSCollabChatDialog.h"
#include "views/qt/widgets/QKThemeObserver.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>

#include <memory>

class QKCollabChatWindow;
class QLabel;
class QKTextField;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

class QKCollabChatDialog : public QSCollabChatDialog, public QKThemeObserverHandler {
public:
    explicit QKCollabChatDialog(std::weak_ptr<QSCollabChatController> chat);
    ~QKCollabChatDialog() override;

    void Open(bool asGuest, const std::string& roomName) override;
    void Close() override;
    void ShowChat(const QSCollabPacket& packet) override;
    void ShowStatus(const QSCollabPacket& packet) override;
    void ShowBroadcast(const QSCollabPacket& packet) override;
    std::string GetChatText() override { return std::string(); }
    void Hide() override;
    void Show() override;
    void SetRoomName(const std::string& room) override;
    std::string GetRoomName() override;
    void SetScriptName(const std::string& name) override;
    std::string GetScriptName() override;
    void SetCurrentUser(const std::string& name) override;
    void SetUsers(const std::map<std::uint64_t, QSSessionUser>& users) override;
    void SynchronizationFinished() override {}
    void refreshTheme() override;

    // What the window shows, for the tests.
    QWidget* GetWindow() const;
    QString GetTranscript() const;
    QStringList GetUserRows() const;
    bool IsSoundOn() const { return mSoundOn; }
    // The window's controls, as the writer uses them.
    void PostMessage(const QString& text);
    void ToggleSound();
    // Refresh for the holder of the editing role, a request for it otherwise.
    void PressRefreshOrEdit();
    void PressLeave();

private:
    void Append(const QString& text, const QTextCharFormat& format, Qt::Alignment alignment);
    void AppendStatusLine(const QString& line);
    void Alert();
    void UpdateControlsForUser(bool editing);

    QPointer<QKCollabChatWindow> mWindow;
    QTextBrowser* mTranscript = nullptr;
    QKTextField* mMessage = nullptr;
    QListWidget* mUsers = nullptr;
    QLineEdit* mRoom = nullptr;
    QLabel* mScript = nullptr;
    QToolButton* mLeave = nullptr;
    QToolButton* mSound = nullptr;
    QToolButton* mRefresh = nullptr;
    std::unique_ptr<QKThemeObserver> mThemeObserver;
    std::string mCurrentUser;
    QString mScriptCaption;
    bool mIsGuest = false;
    bool mInitialMessageShown = false;
    bool mSoundOn = true;
    bool mEditing = false;
};
