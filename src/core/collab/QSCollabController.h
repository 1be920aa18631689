// What the lower areas ask of the collaboration session: who the local writer is, who hosts a
// shared document, the other writers, and the way out for packets. The collaboration client
// implements it; until one is installed (QSCollabFactory) there is no session.
#pragma once

#include "core/collab/QSCollabPacket.h"
#include "core/collab/QSCommandQueue.h"
#include "core/collab/QSSessionUser.h"
#include "core/prefs/QSColor.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QSDocument;

// What a collaboration session knows of one shared document: the document and the session
// identifier of the writer who hosts it.
struct QSCollabDocumentInfo {
    std::weak_ptr<QSDocument> document;
    // The writer who brought the document into the session.
    std::uint64_t hostSessionID = 0;
    // The writer who holds control of it, and the holder recorded with it.
    std::uint64_t controlSessionID = 0;
    std::uint64_t lastControlSessionID = 0;
};

class QSCollabController : public QSCollabPacketHandler {
public:
    // The recipient of a script sent to every writer of the session.
    static constexpr std::uint64_t kEveryWriter = ~std::uint64_t{0};

    QSCollabController() : mCommandQueue(*this) {}
    virtual ~QSCollabController() = default;
    QSCollabController(const QSCollabController&) = delete;
    QSCollabController& operator=(const QSCollabController&) = delete;

    // The local writer's session identifier; 0 while not connected.
    virtual std::uint64_t GetSessionID() const = 0;
    // The name of the user of the local session, else of session 0, else empty.
    virtual std::string GetLocalUserName() const = 0;
    // The colour of the user of the local session, else of session 0, else a default colour.
    virtual QSColor GetLocalUserColor() const = 0;
    virtual std::map<std::uint64_t, QSSessionUser> GetUsersBySessionID() const = 0;
    // The shared document of the name ("" for the main script); null when there is none.
    virtual std::shared_ptr<QSCollabDocumentInfo>
    FindDocumentInfo(const std::string& name) const = 0;
    // The session document is there.
    virtual bool IsDocumentReady() const = 0;
    // A received session document is being opened.
    virtual bool IsReceivingDocument() const = 0;
    // This process started the session as its host.
    virtual bool IsHosting() const = 0;
    virtual bool IsSessionConnected() const = 0;
    // A session is starting, running or ending.
    virtual bool IsInSession() const = 0;
    // The document is the live script of the session.
    virtual bool IsSessionDocument(const QSDocument* document) const = 0;
    // The local writer holds control of the main script; true outside a session.
    virtual bool HasControl() const = 0;
    // Publishes an outgoing packet on the session's channel.
    void HandlePacket(const QSCollabPacket& packet) override = 0;
    // Takes a received packet, on the network thread: keep-alives are handled at once (false),
    // the others wait for the main thread (true, which counts as activity).
    virtual bool EnqueuePacket(const QSCollabPacket& packet) = 0;

    // The local writer hosts the named document.
    virtual bool IsDocumentOwner(const std::string& name) const {
        const std::shared_ptr<QSCollabDocumentInfo> info = FindDocumentInfo(name);
        return info && info->hostSessionID == GetSessionID();
    }
    QSCommandQueue& GetCommandQueue() { return mCommandQueue; }

private:
    QSCommandQueue mCommandQueue;
};
