// Writers sharing one script in memory: each site is a script document with a text display
// that has no view, its own collaboration controller and the application's delegate on it. Only
// the client is replaced: a hub delivers what a site publishes to the others by destination,
// one queue per receiver in the order the server keeps, and the test chooses when each receiver
// takes its next packet. Site 0 hosts.
#pragma once

#include "collabedit/QSQuillstoneCollabDelegate.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/collab/QSCollabController.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "support/windows/display/FixedDisplays.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class CollabHub;

class HubClient : public QSCollabClientBase {
public:
    HubClient(QSCollabController* controller, CollabHub& hub, std::uint64_t sessionID)
        : QSCollabClientBase(controller), mHub(hub), mSessionID(sessionID) {}
    void Send(const QSCollabPacket& packet) override;
    bool Connect(const QSNetworkIPAddress&, StatusCallback) override { return true; }
    bool IsConnected() const override { return connected; }
    void Disconnect() override {}
    std::uint64_t GetSessionID() const override { return mSessionID; }
    void SetChannel(const std::string&) override {}
    std::string GetChannel() const override { return "room"; }

    // False once the server is gone.
    bool connected = true;

private:
    CollabHub& mHub;
    std::uint64_t mSessionID;
};

// The received script is the one each site already holds: every site starts from the same
// template.
class SiteDelegate : public QSQuillstoneCollabDelegate {
public:
    using QSQuillstoneCollabDelegate::QSQuillstoneCollabDelegate;
    bool DidReceiveDocument(QSCollabController&, std::uint32_t, const QSXMLDocument&) override {
        return true;
    }
};

struct Site {
    Site(CollabHub& hub, std::uint64_t id, std::string name);

    QSSPText& Text() { return *platform.Script().GetSPText(); }
    QSSPTextCollabCommandDelegate& Delegate() {
        return static_cast<SiteDelegate*>(controller->GetDelegate())->GetTextDelegate();
    }
    std::string Contents() { return Text().GetText(qs::textinterface::range::DOCUMENT, 0); }

    std::uint64_t id;
    std::string name;
    ScriptPlatformDocument platform;
    std::unique_ptr<FakeTextDisplay> display;
    std::shared_ptr<QSCollabControllerWAMP> controller;
    // Every packet sent, as published.
    std::vector<QSCollabPacket> sent;
};

// The displays of every site's document, and the split views a test gives their windows.
class HubDisplays : public FixedDisplays {
public:
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument* document) const override {
        const auto found = mDisplays.find(document);
        return found != mDisplays.end() ? found->second : nullptr;
    }
    QSSplitView* GetSplitViewForDocument(const QSDocument* document) const override {
        const auto found = mSplitViews.find(document);
        return found != mSplitViews.end() ? found->second : nullptr;
    }
    QSSplitView* GetActiveSplitView() const override { return GetSplitViewForDocument(mDocument); }
    std::map<const QSDocument*, QSTextDisplay*> mDisplays;
    std::map<const QSDocument*, QSSplitView*> mSplitViews;
};

class CollabHub {
public:
    void Publish(std::uint64_t from, const QSCollabPacket& packet) {
        mSites.at(from)->sent.push_back(packet);
        for (auto& [id, site] : mSites) {
            const bool addressed =
                packet.GetDestination() == QSCollabPacket::kToRecipients
                    ? std::find(packet.GetRecipients().begin(), packet.GetRecipients().end(),
                                id) != packet.GetRecipients().end()
                    : id != from;
            if (!addressed)
                continue;
            QSCollabPacket delivered = packet;
            delivered.SetSender(from);
            mQueues[id].push_back(delivered);
        }
    }
    // The receiver takes its next packet; false when it has none.
    bool DeliverOne(std::uint64_t to) {
        std::deque<QSCollabPacket>& queue = mQueues[to];
        if (queue.empty())
            return false;
        const QSCollabPacket packet = queue.front();
        queue.pop_front();
        mSites.at(to)->controller->ProcessPacket(packet);
        return true;
    }
    bool HasPending() const {
        for (const auto& [id, queue] : mQueues)
            if (!queue.empty())
                return true;
        return false;
    }
    void Drain() {
        while (HasPending())
            for (auto& [id, queue] : mQueues)
                DeliverOne(id);
    }
    void Add(Site& site) { mSites[site.id] = &site; }

    std::map<std::uint64_t, Site*> mSites;
    std::map<std::uint64_t, std::deque<QSCollabPacket>> mQueues;
};

inline void HubClient::Send(const QSCollabPacket& packet) {
    mHub.Publish(mSessionID, packet);
}

inline Site::Site(CollabHub& hub, std::uint64_t sessionID, std::string writerName)
    : id(sessionID), name(std::move(writerName)) {
    display = std::make_unique<FakeTextDisplay>(&Text());
    controller = std::make_shared<QSCollabControllerWAMP>([&hub, sessionID](
                                                              QSCollabControllerWAMP& c) {
        return std::make_shared<HubClient>(&c, hub, sessionID);
    });
    controller->SetDelegate(std::make_unique<SiteDelegate>(controller));
    platform.Script().SetLoaded(true);
}

class CollabEditTest : public EngineTextTest {
protected:
    static constexpr std::uint64_t kHost = 100;

    ~CollabEditTest() override { EndSessions(); }

    // Every text gets its own delegate back before the sites go.
    void EndSessions() {
        for (auto& site : mSites)
            site->controller->GetDelegate()->WillEndSession(*site->controller, false, true);
        mSites.clear();
        mHub = CollabHub();
        QSCollabControllerWAMP::SetHosting(false);
    }

    // A session of the host and the given number of other writers, with the script sent.
    void StartSession(int others) {
        for (int i = 0; i <= others; ++i) {
            auto site = std::make_unique<Site>(mHub, kHost + i,
                                               i == 0 ? "Host" : "W" + std::to_string(i));
            mDisplays->mDisplays[&*site->platform.GetDocument()] = site->display.get();
            mHub.Add(*site);
            mSites.push_back(std::move(site));
        }
        for (auto& site : mSites) {
            QSCollabControllerWAMP& controller = *site->controller;
            controller.SetUser(site->name, QSColor(0, 0, 65535), "writer-" + site->name);
            for (auto& other : mSites)
                if (other != site)
                    controller.AddUser(other->id, other->name, QSColor(65535, 0, 0),
                                       "writer-" + other->name);
            controller.SetState(QSCollabControllerWAMP::kInSession);
            controller.SetWelcomed(true);
            QSCollabDocumentInfo info;
            info.document = site->platform.GetDocument()->shared_from_this();
            info.hostSessionID = kHost;
            info.controlSessionID = kHost;
            controller.AddDocumentInfo(0, info);
            controller.GetDelegate()->WillStartSession(controller, nullptr,
                                                       site->id == kHost ? 0 : 1);
        }
        QSCollabControllerWAMP::SetHosting(true);
        Host().controller->SetHasControl(0, kHost);
        // The host sends the script; the others take it.
        Host().controller->HandlePacket(QSCollabPacket(QSCollabPacketType::kSessionStart, 2));
        mHub.Drain();
        for (auto& site : mSites) {
            site->controller->GetDelegate()->DidStartSession(*site->controller, true);
            site->sent.clear();
        }
    }

    Site& Host() { return *mSites.front(); }
    Site& Writer(int i) { return *mSites.at(static_cast<std::size_t>(i)); }

    // The "command" packets a site sent, by name and destination.
    static std::vector<std::string> SentCommands(const Site& site) {
        std::vector<std::string> names;
        for (const QSCollabPacket& packet : site.sent) {
            if (packet.GetType() != "command")
                continue;
            const auto state =
                QSRemoteCommandState::FromCommandPayload(packet.GetPayload(), 0, nullptr);
            names.push_back(state->GetName() + " to " + std::to_string(packet.GetDestination()));
        }
        return names;
    }

    ScopedMainLoop mLoop;
    ScopedPaneTimers mTimers;
    FakePreferences mPreferences;
    ScopedService<QSWriter> mNoWriterYet;
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
    ScopedFake<QSDisplayMgr, HubDisplays> mDisplays;
    CollabHub mHub;
    std::vector<std::unique_ptr<Site>> mSites;
};

} // namespace qs::test
