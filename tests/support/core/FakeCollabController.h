// A collaboration controller without a network: the test sets who the local writer is, who
// hosts the main document and which writers are there, and reads the packets sent.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/collab/QSCollabFactory.h"
#include "support/core/ScopedFake.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Plays a collaboration session from public fields: the test fills them in, the getters answer
// straight from them, and packets passed in are only recorded. ShareMainDocument files the main
// document under the empty name, where IsSessionDocument looks for it. FakeCollabFactory hands the
// controller out, and ScopedCollabController installs that factory and shares ownership of the
// controller with it until Drop.
class FakeCollabController : public QSCollabController {
public:
    std::uint64_t GetSessionID() const override { return sessionID; }
    std::string GetLocalUserName() const override {
        const auto user = users.find(sessionID);
        return user != users.end() ? user->second.name : std::string();
    }
    QSColor GetLocalUserColor() const override {
        const auto user = users.find(sessionID);
        // Gray covers both a local session missing from users and a user whose color is unset.
        return user != users.end() && user->second.color ? *user->second.color : QSColor::kGray;
    }
    std::map<std::uint64_t, QSSessionUser> GetUsersBySessionID() const override { return users; }
    std::shared_ptr<QSCollabDocumentInfo> FindDocumentInfo(const std::string& name) const override {
        const auto info = documents.find(name);
        return info != documents.end() ? info->second : nullptr;
    }
    bool IsDocumentReady() const override { return documentReady; }
    bool IsReceivingDocument() const override { return receivingDocument; }
    bool IsHosting() const override { return hosting; }
    bool IsSessionConnected() const override { return connected; }
    bool IsInSession() const override { return connected; }
    bool IsSessionDocument(const QSDocument* document) const override {
        const auto info = documents.find("");
        // The null test comes first because an expired document locks to null, which would
        // otherwise match a null argument.
        return document != nullptr && info != documents.end() &&
               info->second->document.lock().get() == document;
    }
    bool HasControl() const override { return hasControl; }
    void HandlePacket(const QSCollabPacket& packet) override { sent.push_back(packet); }
    bool EnqueuePacket(const QSCollabPacket& packet) override {
        received.push_back(packet);
        return true;
    }

    // The main document, hosted by the session given.
    void ShareMainDocument(const std::shared_ptr<QSDocument>& document, std::uint64_t host) {
        // A new info replaces the earlier entry, so whoever still holds the old one sees no change
        // in it. The hosting flag is left alone: with sessionID 7, sharing with host 7 still
        // leaves IsHosting false until the test sets it.
        auto info = std::make_shared<QSCollabDocumentInfo>();
        info->document = document;
        info->hostSessionID = host;
        documents[""] = info;
        documentReady = true;
    }

    std::uint64_t sessionID = 0;
    std::map<std::uint64_t, QSSessionUser> users;
    std::map<std::string, std::shared_ptr<QSCollabDocumentInfo>> documents;
    bool documentReady = false;
    bool receivingDocument = false;
    bool hosting = false;
    bool connected = true;
    bool hasControl = true;
    std::vector<QSCollabPacket> sent;
    std::vector<QSCollabPacket> received;
};

// Answers the controller a test holds; empty once the test lets it go.
class FakeCollabFactory : public QSCollabFactory {
public:
    explicit FakeCollabFactory(std::shared_ptr<QSCollabController> controller)
        : mController(std::move(controller)) {}
    std::shared_ptr<QSCollabController> GetCollabController() override { return mController; }
    void AskSessionChoice(QSCollabSessionChoice&) override {}
    bool QueryFlag() override { return false; }
    std::string QueryText() override { return std::string(); }
    QSCollabChatDialog* CreateChatDialog(std::shared_ptr<QSCollabChatController>) override {
        return nullptr;
    }
    bool AskStartHost(QSNetworkIPAddress&, std::string&) const override { return false; }
    bool AskStartClient(QSNetworkIPAddress&, std::string&, std::string&) const override {
        return false;
    }
    // Later calls of GetCollabController then answer null, while the factory itself stays
    // installed.
    void Forget() { mController.reset(); }

private:
    std::shared_ptr<QSCollabController> mController;
};

// A controller installed for the length of a scope.
class ScopedCollabController {
public:
    ScopedCollabController()
        : controller(std::make_shared<FakeCollabController>()), mFactory(controller) {}
    // Null after Drop, so the arrow must not be used from then on.
    FakeCollabController* operator->() const { return controller.get(); }
    // The controller goes: what holds it weakly finds it gone.
    void Drop() {
        // Both owning pointers have to go; a copy of controller kept by the test would still hold
        // the object alive.
        mFactory->Forget();
        controller.reset();
    }

    std::shared_ptr<FakeCollabController> controller;

private:
    // Declared after controller, since it is built from it and members are initialised in
    // declaration order.
    ScopedFake<QSCollabFactory, FakeCollabFactory> mFactory;
};
