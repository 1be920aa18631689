// The chat of a collaboration session: turns the window's requests (post a message, leave, ask
// for control, refresh the others' copies) into packets on the controller's send path, hands
// chat packets to the window and owns the window. The controller makes one per session.
#pragma once

#include "core/collab/QSCollabPacket.h"
#include "core/collab/QSSessionUser.h"

#include <memory>
#include <string>

class QSCollabChatDialog;
class QSCollabControllerWAMP;

class QSCollabChatController : public QSCollabPacketHandler,
                               public std::enable_shared_from_this<QSCollabChatController> {
public:
    // Held by a shared pointer: CreateDialog hands one to the window it asks for. A null
    // controller sends nothing.
    explicit QSCollabChatController(QSCollabControllerWAMP* controller);
    ~QSCollabChatController() override;
    QSCollabChatController(const QSCollabChatController&) = delete;
    QSCollabChatController& operator=(const QSCollabChatController&) = delete;

    // "chat", "sessEnd", "status", "userLost" and "roomName" go to the window; others are
    // reported on standard output. Throws std::runtime_error "No dialog." without a window.
    void HandlePacket(const QSCollabPacket& packet) override;
    // Asks the installed collaboration factory for a window, replacing any earlier one.
    virtual void CreateDialog();
    // Nothing for an empty text.
    virtual void PostChat(const std::string& text);
    // The send path ends the session with the flag this sends.
    virtual void LeaveSession();
    // True without a window.
    virtual bool CanCloseDialog();
    // Asks the holder of control to send the script to everyone again; notifyDelegate tells
    // the application's delegate that it did.
    virtual void Refresh(bool notifyDelegate);
    virtual void RequestControl();
    virtual void OpenDialog(bool asGuest, const std::string& roomName);
    virtual void CloseDialog();
    virtual void JoinRoom(const std::string&) {}
    // The local writer's own entry changed: the list and the current writer are shown again.
    virtual void UpdateUsers(const QSSessionUser& localUser);
    virtual void SetScriptName(const std::string& name);

    bool IsConnected() const;
    // Whether this writer holds control of the session's script; false without a controller.
    bool HasControl() const;
    void ShowDialog();
    void RefreshUsers();
    void NotifySynchronizationFinished();

    QSCollabChatDialog* GetDialog() const { return mDialog.get(); }
    const std::string& GetScriptName() const { return mScriptName; }
    QSCollabControllerWAMP* GetController() const { return mController; }

private:
    std::unique_ptr<QSCollabChatDialog> mDialog;
    std::string mScriptName;
    QSCollabControllerWAMP* const mController;
};
