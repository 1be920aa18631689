// Reaches the application's collaboration controller and the platform's questions about how to
// start a session. The collaboration library installs a factory in
// QSAbstractSingleton<QSCollabFactory>; until then no session exists and the queries give their
// no-session answers. It is the one header through which the lower areas reach a session: the
// controller it hands out comes declared with it.
#pragma once

#include "core/collab/QSCollabController.h"
#include "core/collab/QSNetworkIPAddress.h"

#include <cstdint>
#include <memory>
#include <string>

class QSCollabChatController;
class QSCollabChatDialog;
class QSDocument;
class QSFileSpec;

// What the session question answers: the server, the writer's name and either the room to join
// or the script to host.
struct QSCollabSessionChoice {
    enum Action : std::int32_t { kCancelled = 0, kHost = 1, kJoin = 2 };

    QSNetworkIPAddress server;
    std::string writerName;
    std::string roomID;
    std::shared_ptr<QSFileSpec> script;
    // Values other than kHost and kJoin count as cancelled.
    std::int32_t action = kCancelled;
};

class QSCollabFactory {
public:
    virtual ~QSCollabFactory() = default;
    // The process's one controller; empty when there is none.
    [[nodiscard]] virtual std::shared_ptr<QSCollabController> GetCollabController() = 0;

    // The platform's modal questions; each answers false (the action stays kCancelled) when the
    // user cancels.
    virtual void AskSessionChoice(QSCollabSessionChoice& choice) = 0;
    virtual bool AskStartHost(QSNetworkIPAddress& server, std::string& writerName) const = 0;
    virtual bool AskStartClient(QSNetworkIPAddress& server, std::string& writerName,
                                std::string& roomID) const = 0;
    // Two queries nothing asks; a platform answers false and an empty text.
    virtual bool QueryFlag() = 0;
    virtual std::string QueryText() = 0;
    // A new platform chat window for the chat, which the caller owns (a plain pointer: this
    // layer knows the window's type only by name); null on a platform that draws none.
    [[nodiscard]] virtual QSCollabChatDialog*
    CreateChatDialog(std::shared_ptr<QSCollabChatController> chat) = 0;

    // The application's version text; empty without an application object.
    virtual std::string GetApplicationVersion();
    // False without a controller.
    virtual bool IsSessionActive();
    virtual bool IsSessionDocument(const QSDocument* document);
    // True without a controller.
    virtual bool HasControl();

    // The packet format's 64-bit byte order: each reverses the eight bytes on this little-endian
    // host. They keep no state and serve any thread.
    static std::uint64_t HostToNetwork64(std::uint64_t value) { return __builtin_bswap64(value); }
    static std::uint64_t NetworkToHost64(std::uint64_t value) { return __builtin_bswap64(value); }

    // The installed factory's controller; empty when no factory is installed.
    static std::shared_ptr<QSCollabController> GetInstalledController();
};
