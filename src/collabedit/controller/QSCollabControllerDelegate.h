// How the application takes part in a session: it hears when sessions start and end, says
// whether a version is compatible and whether it took a received script, and applies the other
// writers' commands. Each operation defaults to doing nothing (or the controller's own answer).
#pragma once

#include "core/collab/QSCollabPacket.h"

#include <cstdint>
#include <memory>

class QSCollabChatController;
class QSCollabController;
class QSDocument;
class QSXMLDocument;

class QSCollabControllerDelegate : public QSCollabPacketHandler {
public:
    // The start modes of WillStartSession.
    enum StartMode { kHost = 0, kJoin = 1, kHostAgain = 2, kJoinAgain = 3 };

    // Every received "command" packet.
    void HandlePacket(const QSCollabPacket&) override {}
    virtual void WillStartSession(QSCollabController&, std::shared_ptr<QSDocument>, int /*mode*/) {}
    virtual void DidStartSession(QSCollabController&, bool /*success*/) {}
    virtual bool MayCloseDocument(QSCollabController&) { return true; }
    virtual void WillEndSession(QSCollabController&, bool /*hostEnded*/, bool /*silent*/) {}
    virtual void DidEndSession(QSCollabController&) {}
    virtual void WillSendDocument(QSCollabController&) {}
    // The recipient is all ones when the script went to everyone.
    virtual void DidSendDocument(QSCollabController&, std::uint64_t /*recipient*/) {}
    // True when the application took the script (opened or reloaded the session's script).
    virtual bool DidReceiveDocument(QSCollabController&, std::uint32_t /*documentID*/,
                                    const QSXMLDocument&) {
        return false;
    }
    virtual void WillSendPacket(QSCollabController&, const QSCollabPacket&) {}
    virtual void DidLoseConnection(QSCollabController&) {}
    virtual void WillReconnect(QSCollabController&) {}
    virtual void DidShowIdleWarning(QSCollabController&) {}
    virtual void DidKeepWorking(QSCollabController&) {}
    virtual void WillRequestControl(QSCollabController&) {}
    virtual void WillSendChat(QSCollabController&) {}
    virtual void WillSendStatus(QSCollabController&) {}
    // The chat asked for the script to be sent to everyone again.
    virtual void DidResendDocument(QSCollabController&, QSCollabChatController&) {}
    virtual void UserLost(std::uint64_t /*sessionID*/) {}
    virtual void DidShowIncompatibleVersion(QSCollabController&) {}
    virtual bool CheckCollabCompatibility(QSCollabController&, const std::string& version) = 0;
    virtual void ControlDidChange(QSCollabController&) {}
    // On the network thread; the controller's own answer is given.
    virtual bool ShouldHandleImmediately(QSCollabController&, const QSCollabPacket&,
                                         bool answer) {
        return answer;
    }
    virtual bool CanCollaborateOn(QSCollabController&, const QSDocument&) { return false; }
    // Asked by the application's own end of a session, never by the controller.
    virtual bool ShouldOfferSaveOnEnd() { return false; }
};
