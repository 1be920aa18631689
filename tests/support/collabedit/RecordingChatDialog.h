// A chat window that writes every call into a log, and a collaboration factory that makes it.
#pragma once

#include "collabedit/controller/QSCollabChatDialog.h"
#include "collabedit/controller/QSCollabFactoryWAMP.h"
#include "collabedit/controller/QSCollabPayloads.h"

#include <string>
#include <vector>

// Writes window calls as lines into a vector that the test owns. The factory further down passes
// its own log to the windows it makes, so its session question and their calls stand in one
// sequence. The room name is the one piece of state the window keeps between calls.
class RecordingChatDialog : public QSCollabChatDialog {
public:
    RecordingChatDialog(std::weak_ptr<QSCollabChatController> chat, std::vector<std::string>& log)
        : QSCollabChatDialog(std::move(chat)), mLog(log) {}
    // Destruction is logged too, so the log must outlive the window.
    ~RecordingChatDialog() override { mLog.push_back("chat window gone"); }
    void Open(bool asGuest, const std::string& room) override {
        mLog.push_back(std::string("chat open ") + (asGuest ? "guest " : "host ") + room);
    }
    void Close() override { mLog.push_back("chat close"); }
    // The reader moves on with each call, so the name is taken in a statement of its own; two
    // reads within one expression could run in either order.
    void ShowChat(const QSCollabPacket& packet) override {
        QSCollabPayloadReader reader(packet.GetPayload());
        const std::string name = reader.String();
        mLog.push_back("chat " + name + ": " + reader.String());
    }
    void ShowStatus(const QSCollabPacket& packet) override {
        const QSCollabStatusRecord record = ReadStatusRecord(packet);
        mLog.push_back("chat status " + record.name + " " + record.kind);
    }
    void ShowBroadcast(const QSCollabPacket& packet) override {
        mLog.push_back("chat broadcast " + packet.GetPayloadText());
    }
    std::string GetChatText() override { return std::string(); }
    void Hide() override { mLog.push_back("chat hide"); }
    void Show() override { mLog.push_back("chat show"); }
    // Only this call changes what GetRoomName returns; Open and RoomNameReceived just log the name
    // they are given.
    void SetRoomName(const std::string& room) override {
        mRoom = room;
        mLog.push_back("chat room " + room);
    }
    std::string GetRoomName() override { return mRoom; }
    void SetScriptName(const std::string& name) override {
        mLog.push_back("chat script " + name);
    }
    void SetCurrentUser(const std::string& name) override {
        mLog.push_back("chat current " + name);
    }
    void RoomNameReceived(const std::string& name) override {
        mLog.push_back("chat room received " + name);
    }
    // The map is ordered by session ID, so names come in that order whatever order users joined
    // in. A star marks a user who is editing: "chat users Ann Bob*".
    void SetUsers(const std::map<std::uint64_t, QSSessionUser>& users) override {
        std::string line = "chat users";
        for (const auto& [id, user] : users)
            line += " " + user.name + (user.isEditing ? "*" : "");
        mLog.push_back(line);
    }
    void SynchronizationFinished() override { mLog.push_back("chat synchronized"); }

private:
    // A reference, so lines are visible to the test at once.
    std::vector<std::string>& mLog;
    std::string mRoom;
};

// The WAMP factory with a recording chat window; its controller is the test's own.
class RecordingChatFactory : public QSCollabFactoryWAMP {
public:
    explicit RecordingChatFactory(std::vector<std::string>& log) : mLog(log) {}
    std::shared_ptr<QSCollabController> GetCollabController() override { return controller; }
    // Logs the question, then copies the prepared answer. The name and room are filled in even
    // when the action is the default cancel.
    void AskSessionChoice(QSCollabSessionChoice& choice) override {
        mLog.push_back("ask session");
        choice.action = action;
        choice.writerName = writerName;
        choice.roomID = roomID;
    }
    bool AskStartHost(QSNetworkIPAddress&, std::string&) const override { return false; }
    bool AskStartClient(QSNetworkIPAddress&, std::string&, std::string&) const override {
        return false;
    }
    // The factory keeps no pointer to the window, so deleting it is left to the caller. With
    // makesWindows off the result is null and nothing is logged.
    QSCollabChatDialog* CreateChatDialog(std::shared_ptr<QSCollabChatController> chat) override {
        return makesWindows ? new RecordingChatDialog(chat, mLog) : nullptr;
    }

    // Null until the test assigns one.
    std::shared_ptr<QSCollabController> controller;
    // What the session question answers.
    std::int32_t action = QSCollabSessionChoice::kCancelled;
    std::string writerName;
    std::string roomID;
    bool makesWindows = true;

private:
    // Handed on to each window made, so it must outlive them as well as the factory.
    std::vector<std::string>& mLog;
};
