// The chat window of a session, as each platform draws it: the transcript, the writers with
// their colours, the room and the script. It holds its chat controller weakly: once the chat
// controller is gone, the window's requests do nothing.
#pragma once

#include "core/collab/QSCollabPacket.h"
#include "core/collab/QSSessionUser.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QSCollabChatController;

class QSCollabChatDialog {
public:
    explicit QSCollabChatDialog(std::weak_ptr<QSCollabChatController> chat)
        : mChatController(std::move(chat)) {}
    virtual ~QSCollabChatDialog() = default;
    QSCollabChatDialog(const QSCollabChatDialog&) = delete;
    QSCollabChatDialog& operator=(const QSCollabChatDialog&) = delete;

    // Loads the window, hidden; asGuest is true for a writer who joined rather than hosts.
    virtual void Open(bool asGuest, const std::string& roomName) = 0;
    virtual void Close() = 0;
    virtual void ShowChat(const QSCollabPacket& packet) = 0;
    // A packet whose payload is a status record (ReadStatusRecord).
    virtual void ShowStatus(const QSCollabPacket& packet) = 0;
    // A packet whose payload is plain text.
    virtual void ShowBroadcast(const QSCollabPacket& packet) = 0;
    virtual std::string GetChatText() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void SetRoomName(const std::string&) {}
    virtual std::string GetRoomName() { return std::string(); }
    virtual void SetScriptName(const std::string&) {}
    virtual std::string GetScriptName() { return std::string(); }
    virtual void SetCurrentUser(const std::string&) {}
    // The room's name came back to the writer who holds control.
    virtual void RoomNameReceived(const std::string&) {}
    // Passes the room's name on to the chat controller.
    virtual void JoinRoom();
    virtual void SetUsers(const std::map<std::uint64_t, QSSessionUser>& users) = 0;
    // A refresh of the others' copies has ended, sent or not.
    virtual void SynchronizationFinished() = 0;

    // The window's requests.
    void PostChat(const std::string& text);
    // Asked when the writer closes the window and when the application quits: true lets it go
    // (the session is left), false keeps the window and the session.
    bool CanClose();
    // Sends the script to the others again, when this writer holds control and confirms.
    void Refresh();
    void RequestControl();

protected:
    std::shared_ptr<QSCollabChatController> LockChatController() const {
        return mChatController.lock();
    }

private:
    std::weak_ptr<QSCollabChatController> mChatController;
};

// A status line's two texts: the writer concerned and what happened, a packet type name
// ("userAdd", "disconn", "ctlChg", "userLost", "ctlReq"). An empty payload reads as two empty
// texts; a payload that ends early throws QSException.
struct QSCollabStatusRecord {
    std::string name;
    std::string kind;
};
QSCollabStatusRecord ReadStatusRecord(const QSCollabPacket& packet);
