// A writer's keystroke in a 120-page script: the host applies it 50 records behind in a
// history of 10,000 records, moving its selection over them, runs it and broadcasts it; and the
// writer applies the host's broadcast, which is never moved.
#include "collabedit/QSQuillstoneCollabDelegate.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/base/QSMainThread.h"
#include "core/collab/QSCollabController.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/script/SyntheticScript.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr std::uint64_t kHost = 1;
constexpr std::uint64_t kWriter = 2;
constexpr int kParagraphs = 2000;
constexpr int kHistory = 10000;
// Unsigned like the record numbers it is subtracted from. The history has to hold at least this
// many records, or the base would wrap round to a huge number.
constexpr std::uint64_t kBehind = 50;

// Claims to be connected but drops what it is given, so a broadcast is measured up to the
// hand-over to the client, with no network behind it.
class SilentClient : public QSCollabClientBase {
public:
    SilentClient(QSCollabController* controller, std::uint64_t id)
        : QSCollabClientBase(controller), mID(id) {}
    void Send(const QSCollabPacket&) override {}
    bool Connect(const QSNetworkIPAddress&, StatusCallback) override { return true; }
    bool IsConnected() const override { return true; }
    void Disconnect() override {}
    std::uint64_t GetSessionID() const override { return mID; }
    void SetChannel(const std::string&) override {}
    std::string GetChannel() const override { return "room"; }

private:
    std::uint64_t mID;
};

// Accepts a document without reading the XML, so the bare file that Copy processes does not
// replace the script already filled in.
class TakingDelegate : public QSQuillstoneCollabDelegate {
public:
    using QSQuillstoneCollabDelegate::QSQuillstoneCollabDelegate;
    bool DidReceiveDocument(QSCollabController&, std::uint32_t, const QSXMLDocument&) override {
        return true;
    }
};

class PlatformDocument : public QSNullPlatformDocument {
public:
    PlatformDocument() { SetDocument(std::make_shared<QSSPDocument>(this)); }
    // The cast holds because the constructor sets a QSSPDocument.
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*GetDocument()); }
};

// The benchmark's thread as the main thread, which a session's start waits on, then the headless
// drawing and the template, before any script is made.
struct HeadlessServices {
    HeadlessServices() {
        QSRecordMainThread();
        QSInstallHeadlessGraphics();
        InstallScriptTemplate();
        QSInstallHeadlessRozavFactory();
    }
};

// One writer's copy in a session the host has started; the script counts as received.
struct Copy {
    // The ID alone decides the role: the session data below names kHost as host in either copy, so
    // a copy made with kHost is the host and any other is a writer.
    explicit Copy(std::uint64_t id)
        : controller(std::make_shared<QSCollabControllerWAMP>([id](QSCollabControllerWAMP& c) {
              return std::make_shared<SilentClient>(&c, id);
          })) {
        qs::bench::FillScript(platform.Get().GetScript(), kParagraphs);
        platform.Get().GetScript().SetLoaded(true);
        controller->SetDelegate(std::make_unique<TakingDelegate>(controller));
        controller->SetUser(id == kHost ? "Host" : "Writer", QSColor(0, 0, 65535), "w-me");
        controller->AddUser(id == kHost ? kWriter : kHost, "Other", QSColor(65535, 0, 0),
                            "w-other");
        // The session state is set by hand in place of a handshake, which the silent client could
        // not carry out.
        controller->SetState(QSCollabControllerWAMP::kInSession);
        controller->SetWelcomed(true);
        QSCollabDocumentInfo info;
        // shared_from_this needs a document already owned by a shared pointer, which
        // PlatformDocument's constructor has seen to.
        info.document = platform.Get().shared_from_this();
        info.hostSessionID = kHost;
        info.controlSessionID = kHost;
        controller->AddDocumentInfo(0, info);
        // The smallest script file: this copy already holds the script.
        QSCollabPacket file(QSCollabPacketType::kFile,
                            std::string("<Quillstone DocumentType=\"Script\" Version=\"5\"/>"), 2);
        // The file is marked as coming from the host, and is processed before the delegate is told
        // that the session has started.
        file.SetSender(kHost);
        controller->ProcessPacket(file);
        controller->GetDelegate()->DidStartSession(*controller, true);
    }
    // Ends the session that the constructor started. A destructor's body runs before the members
    // go, so the controller and the script still exist here.
    ~Copy() { controller->GetDelegate()->WillEndSession(*controller, false, true); }

    QSSPText& Text() { return *platform.Get().GetScript().GetSPText(); }
    // The cast relies on the constructor having set a TakingDelegate. Installing another kind of
    // delegate would break it.
    QSSPTextCollabCommandDelegate& Delegate() {
        return static_cast<TakingDelegate*>(controller->GetDelegate())->GetTextDelegate();
    }
    // Builds the packet for typing one "x" at a position. The base is the number of history
    // records the author had seen, which tells the receiver how far behind the keystroke is.
    QSCollabPacket Keystroke(std::uint64_t author, std::uint64_t base, int at) {
        const QSObjectDelegateToken<QSSPText, const std::string&> token(
            &Text(), "TypeText", true, std::string("x"));
        QSSPTextCollabCommandDelegate::SendInfo info;
        // Start and end are equal, so the selection is an insertion point and the typing replaces
        // nothing.
        info.selection = QSGenericRange<int>(at, at);
        info.author = author;
        const std::vector<std::uint8_t> bytes =
            QSSPTextCollabCommandDelegate::WriteCommandPayload(info, base, token);
        QSCollabPacket packet("command", bytes, 2);
        packet.SetSender(author == kHost ? kHost : author);
        return packet;
    }

    // The order of these members matters. They are built from the top, so the services exist
    // before the document and its script, and destroyed from the bottom, so the controller's
    // pointer is let go first.
    HeadlessServices services;
    PlatformDocument platform;
    std::shared_ptr<QSCollabControllerWAMP> controller;
};

void BM_HostAppliesAWritersKeystroke50RecordsBehind(benchmark::State& state) {
    Copy host(kHost);
    const int middle = host.Text().GetTextLength() / 2;
    // The history of a long session: changes after the middle of the script.
    for (int n = 0; n < kHistory; ++n)
        host.Delegate().DidInsertDelete(&host.Text(), middle + 100 + n % 7, n % 2 == 0 ? 1 : -1);
    for (auto _ : state) {
        // Taken afresh on each pass, since applying keystrokes can lengthen the history. With
        // 10,000 records the base is 9,950.
        const std::uint64_t base = host.Delegate().GetEditHistory().size() - kBehind;
        // Building and encoding the keystroke falls inside the timed loop, so its cost is part of
        // the result.
        host.controller->GetDelegate()->HandlePacket(host.Keystroke(kWriter, base, middle));
    }
}
BENCHMARK(BM_HostAppliesAWritersKeystroke50RecordsBehind)->Unit(benchmark::kMicrosecond);

void BM_WriterAppliesTheHostsBroadcast(benchmark::State& state) {
    Copy writer(kWriter);
    const int middle = writer.Text().GetTextLength() / 2;
    // A base of 0 will do here, and no history is prepared, because the selection is taken as it
    // stands.
    for (auto _ : state)
        writer.controller->GetDelegate()->HandlePacket(writer.Keystroke(kWriter, 0, middle));
}
BENCHMARK(BM_WriterAppliesTheHostsBroadcast)->Unit(benchmark::kMicrosecond);

} // namespace
