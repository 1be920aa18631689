/*
 * Tests the chat side of a collaboration session: how received packets reach the chat window, how
 * the window's requests become sent packets, and how closing, refreshing, quitting and choosing a
 * session change the controller. The fixture joins a real session controller to fake clients, and
 * the windows, the dialogs and the delegate write to one shared log. Outgoing traffic is read from
 * the fake client, what the user would see from the log. The local session ID is 7 throughout, and
 * 8 and 9 stand for other writers.
 */
#include "collabedit/controller/QSCollabChatController.h"

#include "collabedit/controller/QSCollabChatDialog.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSWriterManager.h"
#include "support/collabedit/FakeCollabClient.h"
#include "support/collabedit/RecordingChatDialog.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace QSCollabPacketType;

namespace {

// Notes what the send path is handed and the chat's refresh notice.
class SendingDelegate : public QSCollabControllerDelegate {
public:
    explicit SendingDelegate(std::vector<std::string>& log) : mLog(log) {}
    bool CheckCollabCompatibility(QSCollabController&, const std::string&) override { return true; }
    void WillSendPacket(QSCollabController&, const QSCollabPacket& packet) override {
        mLog.push_back("send " + packet.GetType());
    }
    void DidResendDocument(QSCollabController&, QSCollabChatController&) override {
        mLog.push_back("resent");
    }

private:
    // A reference to the fixture's log, shared with the fake dialogs and chat windows. One list
    // for all of them lets a test check the order between a packet being sent and a window being
    // told.
    std::vector<std::string>& mLog;
};

class QSCollabChatControllerTest : public ::testing::Test {
protected:
    // The controller gets its clients from the lambda, which keeps each one in the list. The body
    // relies on one having been made by then, because Client() takes the last element. The session
    // ID is set before the user, so the user is entered for a connected session.
    QSCollabChatControllerTest()
        : controller(std::make_shared<QSCollabControllerWAMP>([this](QSCollabControllerWAMP& c) {
              auto client = std::make_shared<FakeCollabClient>(&c);
              clients.push_back(client);
              return client;
          })),
          dialogs(log), factory(log) {
        factory->controller = controller;
        controller->SetDelegate(std::make_unique<SendingDelegate>(log));
        Client().sessionID = 7;
        controller->SetUser("Anna", QSColor::kBlue, "writer-anna");
    }

    // The last client made is the one in use. A reset can add another, so fetch it anew after one
    // instead of keeping the reference.
    FakeCollabClient& Client() { return *clients.back(); }
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const QSCollabPacket& packet : Client().sent)
            sent.push_back(packet.GetType() + " " + std::to_string(packet.GetDestination()));
        return sent;
    }
    // The window is made in a second step, once a shared pointer owns the chat. With the factory's
    // makesWindows switched off, the chat comes back without a window.
    std::shared_ptr<QSCollabChatController> MakeChat() {
        auto chat = std::make_shared<QSCollabChatController>(controller.get());
        chat->CreateDialog();
        return chat;
    }
    // A session whose script this side hosts and controls (or not).
    void HoldRecord(std::uint64_t controlHolder) {
        QSCollabDocumentInfo info;
        info.document = script;
        // This side is the host in every record. The argument alone decides control: 7 gives it to
        // this side, 8 to another writer. A later call with another holder takes the place of the
        // earlier record.
        info.hostSessionID = 7;
        info.controlSessionID = controlHolder;
        controller->AddDocumentInfo(QSCollabControllerWAMP::kMainDocument, info);
    }

    // First made, last gone: the windows log as they go.
    std::vector<std::string> log;
    ScopedMainLoop loop;
    FakePreferences preferences;
    ScopedService<QSWriter> noWriterYet;
    // Declared before the controller because the lambda passed to the controller's constructor
    // appends to this list, which therefore has to exist first.
    std::vector<std::shared_ptr<FakeCollabClient>> clients;
    std::shared_ptr<QSCollabControllerWAMP> controller;
    const std::shared_ptr<QSDocument> script = std::make_shared<QSDocument>(nullptr);
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs;
    ScopedFake<QSCollabFactory, RecordingChatFactory> factory;
};

} // namespace

TEST_F(QSCollabChatControllerTest, PacketsBeforeAWindowAreRefused) {
    // Has to be set before MakeChat, which asks the factory for the window.
    factory->makesWindows = false;
    const auto chat = MakeChat();
    EXPECT_EQ(chat->GetDialog(), nullptr);
    const QSCollabPacket packet(kChat, QSCollabPayloadWriter().String("Bob").String("hi").Bytes(),
                                QSCollabPacket::kToEveryone);
    try {
        // A packet without a window is an error the caller hears about, and it leaves no trace in
        // the log. The window steps further down merely do nothing, and closing is allowed.
        chat->HandlePacket(packet);
        FAIL() << "no window, yet the packet was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No dialog.");
    }
    EXPECT_TRUE(log.empty());
    // The window's own steps wait for a window too, quietly.
    chat->OpenDialog(false, "ROOM");
    chat->ShowDialog();
    chat->RefreshUsers();
    EXPECT_TRUE(chat->CanCloseDialog());
}

TEST_F(QSCollabChatControllerTest, ReceivedPacketsReachTheWindowByType) {
    const auto chat = MakeChat();
    // Payloads of this kind are two strings in a row: the writer's name, then the text or the kind
    // of event.
    const auto status = [](const std::string& type, const std::string& name,
                           const std::string& kind) {
        return QSCollabPacket(type, QSCollabPayloadWriter().String(name).String(kind).Bytes(), 1);
    };
    chat->HandlePacket(status(kChat, "Bob", "hello"));
    chat->HandlePacket(status(kStatus, "Bob", kControlRequest));
    chat->HandlePacket(status(kSessionEnd, "Bob", kDisconnect));
    chat->HandlePacket(status(kUserLost, "Bob", kUserLost));
    // An empty payload is not an error here. Both strings read as empty, which gives the entry
    // "chat status  " with nothing after either space.
    chat->HandlePacket(QSCollabPacket(kStatus, 1));
    // The room's name comes back to a writer with control: the window hears of it twice.
    chat->HandlePacket(QSCollabPacket(kRoomName, "ABCD2345", 1));
    // Before this record exists the room's name leads to two entries, the room and "received" with
    // the local name. With session 8 in control, the second name leads to the room entry alone, so
    // eight entries come from seven packets.
    HoldRecord(8);
    chat->HandlePacket(QSCollabPacket(kRoomName, "EFGH6789", 1));

    std::ostringstream out;
    // A type the chat does not know goes to standard output and not to the window. The old buffer
    // is put back right after the call, because std::cout must not keep pointing to a local stream
    // that is about to be destroyed.
    std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
    chat->HandlePacket(QSCollabPacket(kFile, "<script/>", 1));
    std::cout.rdbuf(saved);
    EXPECT_EQ(out.str(), "Unrecognized!: file\n");

    const std::vector<std::string> expected = {
        "chat Bob: hello",         "chat status Bob ctlReq", "chat status Bob disconn",
        "chat status Bob userLost", "chat status  ",          "chat room ABCD2345",
        "chat room received Anna", "chat room EFGH6789"};
    EXPECT_EQ(log, expected);
}

TEST_F(QSCollabChatControllerTest, RequestsBecomePacketsOnTheSendPath) {
    const auto chat = MakeChat();
    // Empty text is dropped before a packet is built.
    chat->PostChat("");
    EXPECT_TRUE(Client().sent.empty());
    chat->PostChat("Good morning");
    ASSERT_EQ(Client().sent.size(), 1u);
    EXPECT_EQ(Client().sent[0],
              QSCollabPacket(kChat,
                             QSCollabPayloadWriter().String("Anna").String("Good morning").Bytes(),
                             QSCollabPacket::kToEveryone));

    // Control is asked of the holder, once while a request is outstanding.
    HoldRecord(8);
    controller->SetWelcomed(true);
    // Tells the controller that session 8 holds control, as the holder itself would announce it.
    // The list of sent packets is cleared afterwards, so the counts below cover the two requests
    // and nothing from this preparation.
    QSCollabPacket change(kControlChange, QSCollabPayloadWriter().SessionID(8).Bytes(), 1);
    change.SetSender(8);
    controller->ProcessPacket(change);
    Client().sent.clear();
    chat->RequestControl();
    chat->RequestControl();
    // The first request sends two packets, a status for everyone's chat and the request itself.
    // The second repeats only the status, because the first request has not been answered: 2 + 1 =
    // 3.
    ASSERT_EQ(Client().sent.size(), 3u);
    EXPECT_EQ(Client().sent[0],
              QSCollabPacket(kStatus,
                             QSCollabPayloadWriter().String("Anna").String(kControlRequest).Bytes(),
                             QSCollabPacket::kToEveryone));
    EXPECT_EQ(Client().sent[1],
              QSCollabPacket(kControlRequest, "Anna", QSCollabPacket::kToSession));
    EXPECT_EQ(Client().sent[2].GetType(), kStatus);

    // Without a controller nothing is sent.
    QSCollabChatController orphan(nullptr);
    orphan.PostChat("lost");
    orphan.RequestControl();
    orphan.LeaveSession();
    orphan.Refresh(true);
    EXPECT_FALSE(orphan.HasControl());
    EXPECT_FALSE(orphan.IsConnected());
    // The count still stands at three, so none of the calls on the chat without a controller
    // reached the client.
    EXPECT_EQ(Client().sent.size(), 3u);
}

TEST_F(QSCollabChatControllerTest, ClosingTheWindowAsksOnlyWhileConnected) {
    struct Case {
        const char* name;
        bool connected;
        int answer;
        bool closes;
        bool asked;
    };
    const Case cases[] = {
        {"connected, Cancel", true, QSAlertResult::Cancel, false, true},
        {"connected, OK", true, QSAlertResult::OK, true, true},
        {"not connected", false, QSAlertResult::Cancel, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, since a case that closes the window leaves the controller idle.
        controller->SetState(QSCollabControllerWAMP::kInSession);
        // A session ID of 0 is what makes the client count as not connected.
        Client().sessionID = c.connected ? 7 : 0;
        Client().sent.clear();
        log.clear();
        // The answer is fixed before the window is asked. In the last case it is Cancel and the
        // window closes all the same, which shows that no question was put.
        dialogs->mAlertAnswer = c.answer;
        const auto chat = MakeChat();
        // Goes through the window, as a user's click would: the window asks its chat, and the chat
        // shows the alert and leaves the session if the answer is OK.
        EXPECT_EQ(chat->GetDialog()->CanClose(), c.closes);
        bool asked = false;
        for (const std::string& entry : log)
            asked = asked || entry.rfind("alert ", 0) == 0;
        EXPECT_EQ(asked, c.asked);
        // Leaving ends the session, which sends its own farewell; cancelling sends nothing.
        EXPECT_EQ(controller->GetState(),
                  c.closes ? QSCollabControllerWAMP::kIdle : QSCollabControllerWAMP::kInSession);
        if (!c.closes) {
            EXPECT_TRUE(clients.back()->sent.empty());
        }
        // Leaving the session can put a new client in place, so the ID and the user are set up
        // again for the next case.
        clients.back()->sessionID = 7;
        controller->SetUser("Anna", QSColor::kBlue, "writer-anna");
    }
}

TEST_F(QSCollabChatControllerTest, RefreshIsForTheHolderOfControlAndAlwaysEnds) {
    struct Case {
        const char* name;
        std::uint64_t holder;
        int answer;
        bool sends;
    };
    const Case cases[] = {
        {"without control", 8, QSAlertResult::OK, false},
        {"holder, Cancel", 7, QSAlertResult::Cancel, false},
        {"holder, Refresh", 7, QSAlertResult::OK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the holder of control may send the script again. Holder 8 stops the refresh before
        // the question, so its OK answer has no effect.
        HoldRecord(c.holder);
        Client().sent.clear();
        log.clear();
        dialogs->mAlertAnswer = c.answer;
        const auto chat = MakeChat();
        chat->GetDialog()->Refresh();
        int alerts = 0;
        for (const std::string& entry : log)
            alerts += entry.rfind("alert ", 0) == 0;
        EXPECT_EQ(alerts, c.holder == 7 ? 1 : 0);
        // Checked in all three cases: the window is told that the refresh is over even when it was
        // refused or cancelled, and this comes last, after any resending.
        EXPECT_EQ(log.back(), "chat synchronized");
        const bool sent = std::find(log.begin(), log.end(), "send sessStrt") != log.end();
        const bool resent = std::find(log.begin(), log.end(), "resent") != log.end();
        // The restart packet and the delegate's notice belong together; either both appear or
        // neither does.
        EXPECT_EQ(sent, c.sends);
        EXPECT_EQ(resent, c.sends);
    }
}

TEST_F(QSCollabChatControllerTest, AWindowOutlivingItsChatDoesNothing) {
    auto chat = MakeChat();
    // Made directly instead of by the chat, so the chat does not own it and it remains when the
    // chat goes. Its calls then find no chat: requests are dropped, and closing is allowed so that
    // the window can still be shut.
    RecordingChatDialog survivor(chat, log);
    chat.reset();
    survivor.PostChat("anyone?");
    survivor.RequestControl();
    survivor.Refresh();
    EXPECT_TRUE(survivor.CanClose());
    EXPECT_TRUE(Client().sent.empty());
}

namespace {

// Builds a packet as it looks on arrival. The sender is set separately because it is not part of
// the payload, and the controller uses it to tell which session a chat line or a joining writer
// belongs to.
QSCollabPacket Received(std::uint64_t sender, const std::string& type,
                        std::vector<std::uint8_t> payload) {
    QSCollabPacket packet(type, std::move(payload), QSCollabPacket::kToEveryone);
    packet.SetSender(sender);
    return packet;
}

} // namespace

TEST_F(QSCollabChatControllerTest, TheSessionsPacketsReachItsChatWindow) {
    controller->ResetSession();
    // The reset comes first, and the ID and user follow, because they have to be in place on the
    // client that is current after it.
    Client().sessionID = 7;
    controller->SetUser("Anna", QSColor::kBlue, "writer-anna");
    controller->SetWelcomed(true);
    HoldRecord(7);
    const auto streamed = [](const std::string& a, const std::string& b) {
        return QSCollabPayloadWriter().String(a).String(b).Bytes();
    };
    // The cases share one controller and run in order, each building on the last. Bob has to join
    // before he can be lost: that packet carries only session ID 8, yet the window shows his name,
    // which the controller kept from the join. For the same reason the list of users shrinks from
    // two names to one at the end.
    struct Case {
        const char* name;
        QSCollabPacket packet;
        std::vector<std::string> shown;
    };
    const QSWriter bob("Bob", QSColor::kGreen, "writer-bob");
    const Case cases[] = {
        {"chat", Received(8, kChat, streamed("Bob", "hello")), {"chat Bob: hello"}},
        {"broadcast", Received(8, kBroadcastMessage, {'u', 'p'}), {"chat broadcast up"}},
        {"status", Received(8, kStatus, streamed("Bob", kControlRequest)),
         {"chat status Bob ctlReq"}},
        {"a writer joins",
         Received(8, kUserAdd,
                  QSCollabPayloadWriter().String("Bob").Color(QSColor::kGreen).Writer(bob).Bytes()),
         {"chat status Bob userAdd", "chat users Anna Bob"}},
        {"the title", Received(8, kDocumentTitle, streamed("Pilot", "Bob")),
         {"chat script Pilot", "chat users Anna* Bob"}},
        {"a writer is lost",
         Received(8, kUserLost, QSCollabPayloadWriter().SessionID(8).Bytes()),
         {"chat status Bob userLost", "chat users Anna*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        controller->ProcessPacket(c.packet);
        // Packets sent in reply also land in the log, so only the entries that begin with "chat "
        // are compared.
        std::vector<std::string> shown;
        for (const std::string& entry : log)
            if (entry.rfind("chat ", 0) == 0)
                shown.push_back(entry);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(QSCollabChatControllerTest, WritersAreKeptForTheSessionsUsersOnly) {
    controller->SetWelcomed(true);
    HoldRecord(7);
    const QSWriter bob("Bob", QSColor::kGreen, "writer-bob");
    const QSWriter cleo("Cleo", QSColor::kPurple, "writer-cleo");
    for (const auto& [id, writer] : {std::pair{8, bob}, std::pair{9, cleo}})
        controller->ProcessPacket(Received(id, kUserAdd,
                                           QSCollabPayloadWriter()
                                               .String(writer.GetName())
                                               .Color(QSColor::kGreen)
                                               .Writer(writer)
                                               .Bytes()));
    // An assertion that stops the test, as the checks below depend on both writers having been
    // taken in.
    ASSERT_EQ(controller->GetWriters().size(), 2u);
    // Reports session 8 as lost, so Bob's session user goes. Pruning then keeps the writers that
    // still have a session user, which leaves Cleo from session 9.
    controller->ProcessPacket(
        Received(7, kUserLost, QSCollabPayloadWriter().SessionID(8).Bytes()));
    controller->PruneWriters();
    ASSERT_EQ(controller->GetWriters().size(), 1u);
    EXPECT_EQ(controller->GetWriters()[0].GetID(), "writer-cleo");
}

TEST_F(QSCollabChatControllerTest, TheTitleAndTheQuestionsGoToTheirOwners) {
    controller->ResetSession();
    controller->SetSessionTitle("Pilot");
    EXPECT_EQ(controller->GetSessionTitle(), "Pilot");
    EXPECT_EQ(log.back(), "chat script Pilot");
    // The room's name, which the client tells from its network thread, reaches the window on
    // the main thread, and is not sent.
    const auto roomShown = [&] {
        return std::find(log.begin(), log.end(), "chat room ROOM2345") != log.end();
    };
    controller->HandlePacket(QSCollabPacket(kRoomName, "ROOM2345", 0));
    EXPECT_FALSE(roomShown());
    // HandlePacket only queues the work for the main thread. Draining the fake loop runs it here,
    // which is why the entry is missing before this line and present after it.
    loop->Drain();
    EXPECT_TRUE(roomShown());
    EXPECT_TRUE(Client().sent.empty());

    // Sharing is the application's call; without one, nothing is shared.
    EXPECT_FALSE(controller->CanCollaborateOn(*script));
    class Sharing : public SendingDelegate {
    public:
        using SendingDelegate::SendingDelegate;
        bool CanCollaborateOn(QSCollabController&, const QSDocument&) override { return true; }
    };
    // Replaces the delegate of the fixture, which does not override this question and so leaves it
    // at the default answer, no. Setting no delegate at all gives the same no.
    controller->SetDelegate(std::make_unique<Sharing>(log));
    EXPECT_TRUE(controller->CanCollaborateOn(*script));
    controller->SetDelegate(nullptr);
    EXPECT_FALSE(controller->CanCollaborateOn(*script));

    EXPECT_FALSE(factory->QueryFlag());
    EXPECT_EQ(factory->QueryText(), "");
}

TEST_F(QSCollabChatControllerTest, TheSessionQuestionChoosesTheRole) {
    struct Case {
        const char* name;
        std::int32_t action;
        bool chosen;
        bool hosting;
        const char* opened;
    };
    const Case cases[] = {
        {"host", QSCollabSessionChoice::kHost, true, true, "chat open host "},
        {"join", QSCollabSessionChoice::kJoin, true, false, "chat open guest ROOM2345"},
        {"cancel", QSCollabSessionChoice::kCancelled, false, false, nullptr},
        {"unknown", 7, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hosting is a static flag, so each case starts from the opposite of what it expects.
        // Cancel and the unknown action 7 begin with hosting on and have to end with it off, which
        // shows that a session not chosen clears it too.
        QSCollabControllerWAMP::SetHosting(!c.hosting);
        log.clear();
        factory->action = c.action;
        // The blanks around the name are there to be trimmed: "Dora" is what the controller must
        // keep.
        factory->writerName = "  Dora ";
        factory->roomID = c.action == QSCollabSessionChoice::kJoin ? "ROOM2345" : "";
        int hostFiles = 0;
        // The callback stands for choosing the script to host, so it has to run once for the host
        // and not at all for the others, joining included.
        EXPECT_EQ(controller->ChooseSession([&](const QSFileSpec&) { ++hostFiles; }), c.chosen);
        EXPECT_EQ(hostFiles, c.action == QSCollabSessionChoice::kHost ? 1 : 0);
        EXPECT_EQ(controller->IsHosting(), c.hosting);
        if (c.opened) {
            EXPECT_EQ(log.back(), c.opened);
            EXPECT_EQ(controller->GetLocalUserName(), "Dora");
        } else {
            // The earlier cases did open a chat, so this also shows that a cancelled choice does
            // not leave the previous one behind.
            EXPECT_EQ(controller->GetChatController(), nullptr);
        }
        if (c.action == QSCollabSessionChoice::kJoin) {
            // The room typed by the writer has to reach the client, which uses it as its channel
            // when it connects.
            EXPECT_EQ(Client().channel, "ROOM2345");
        }
    }
    // The flag outlives this controller, so it is put back for the tests that follow.
    QSCollabControllerWAMP::SetHosting(false);
}

TEST_F(QSCollabChatControllerTest, TheScriptsWritersFollowTheSessions) {
    // A document that keeps its writers, as a script does.
    class WritersDocument : public QSDocument, public QSChangeTracker {
    public:
        WritersDocument() : QSDocument(nullptr) {}
        // Gives the controller access to the document's own list of writers, which is a list apart
        // from the one the controller keeps for the session.
        QSWriterManager* GetWriterManager() override { return &writers; }
        QSWriterManager writers;
    };
    const auto shared = std::make_shared<WritersDocument>();
    QSCollabDocumentInfo info;
    info.document = shared;
    info.hostSessionID = 7;
    info.controlSessionID = 7;
    controller->AddDocumentInfo(QSCollabControllerWAMP::kMainDocument, info);
    controller->SetWelcomed(true);
    QSWriterManager& writers = *shared->GetWriterManager();
    // The list may already hold writers at this point, so the checks count from here and not from
    // zero.
    const std::size_t before = writers.GetWriterCount();
    const auto add = [&](std::uint64_t sender, const QSWriter& writer) {
        controller->ProcessPacket(Received(sender, kUserAdd,
                                           QSCollabPayloadWriter()
                                               .String(writer.GetName())
                                               .Color(writer.GetColor())
                                               .Writer(writer)
                                               .Bytes()));
    };
    add(8, QSWriter("Bob", QSColor::kGreen, "writer-bob"));
    ASSERT_EQ(writers.GetWriterCount(), before + 1);
    EXPECT_EQ(writers.GetWriters().back().GetName(), "Bob");
    // The same writer again, renamed: replaced where it stands.
    add(8, QSWriter("Robert", QSColor::kGreen, "writer-bob"));
    // Writers are matched by their ID and not by name or session: "writer-bob" is already present,
    // so the count stays at one more than before and only the name changes to Robert.
    ASSERT_EQ(writers.GetWriterCount(), before + 1);
    EXPECT_EQ(writers.GetWriters().back().GetName(), "Robert");
    controller->RemoveDocumentInfo(QSCollabControllerWAMP::kMainDocument);
}

TEST_F(QSCollabChatControllerTest, QuittingAsksTheChatWhileConnected) {
    controller->ResetSession();
    Client().sessionID = 7;
    controller->SetUser("Anna", QSColor::kBlue, "writer-anna");
    // Both the session ID and this state are needed for quitting to raise the question.
    controller->SetState(QSCollabControllerWAMP::kInSession);
    dialogs->mAlertAnswer = QSAlertResult::Cancel;
    // Cancel refuses to quit and keeps the session running. OK, further down, permits it and ends
    // the session on the way, which the idle state shows.
    EXPECT_FALSE(controller->MayQuit());
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kInSession);
    dialogs->mAlertAnswer = QSAlertResult::OK;
    EXPECT_TRUE(controller->MayQuit());
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kIdle);
    // Without a delegate nothing is asked.
    controller->SetDelegate(nullptr);
    // The state is set back to a running session and the answer to Cancel, so quitting could be
    // refused if the question were asked. The yes below therefore comes from the missing delegate.
    controller->SetState(QSCollabControllerWAMP::kInSession);
    dialogs->mAlertAnswer = QSAlertResult::Cancel;
    EXPECT_TRUE(controller->MayQuit());
}
