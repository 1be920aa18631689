/*
 * Drives the collaboration controller without a network: packets and connection statuses go in
 * through its public calls, and the tests check what it sends, whom it remembers and which state
 * it ends in. A fake client collects outgoing packets, while the delegate and the dialogs write to
 * one shared log, so the order of edits, alerts and session ends can be compared. Dialog answers
 * are set in advance through mAlertAnswer. Work the packet thread hands to the main thread waits
 * in a fake loop until the test drains it, which lets a test step in between hand-over and
 * application. Hosting is a static flag that outlives a single controller.
 */
#include "collabedit/controller/QSCollabControllerWAMP.h"

#include "collabedit/controller/QSCollabNames.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/documents/QSDocument.h"
#include "support/collabedit/FakeCollabClient.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <thread>

using namespace QSCollabPacketType;
using namespace std::chrono_literals;

namespace {

using FakeClient = FakeCollabClient;

// Turns delegate calls into text entries in the fixture's log, so a test compares whole sequences
// instead of setting expectations call by call.
class RecordingDelegate : public QSCollabControllerDelegate {
public:
    explicit RecordingDelegate(std::vector<std::string>& log) : mLog(log) {}
    // An exact match decides compatibility here, so a peer with "0.9" or "2.0" is incompatible and
    // one with "1.0" gets through.
    bool CheckCollabCompatibility(QSCollabController&, const std::string& version) override {
        return version == "1.0";
    }
    void HandlePacket(const QSCollabPacket& packet) override {
        mLog.push_back("command " + packet.GetPayloadText());
    }
    void UserLost(std::uint64_t id) override { mLog.push_back("lost " + std::to_string(id)); }
    // Both flags show in the entry: a plain end is "end", a silent one "end silent", and one that
    // is both ended by the host and silent "end host silent".
    void WillEndSession(QSCollabController&, bool hostEnded, bool silent) override {
        mLog.push_back(std::string("end") + (hostEnded ? " host" : "") + (silent ? " silent" : ""));
    }
    // Returning false tells the controller that the script was not taken, even when it could be
    // read.
    bool DidReceiveDocument(QSCollabController&, std::uint32_t, const QSXMLDocument&) override {
        mLog.push_back("file");
        return false;
    }

private:
    std::vector<std::string>& mLog;
};

class QSCollabControllerTest : public ::testing::Test {
protected:
    // The controller gets its clients from this factory, and one exists by the time the
    // constructor is done. Each is also kept in the clients list, so a client the controller has
    // let go can still be inspected for what it sent last.
    QSCollabControllerTest()
        : controller(std::make_shared<QSCollabControllerWAMP>([this](QSCollabControllerWAMP& c) {
              auto client = std::make_shared<FakeClient>(&c);
              clients.push_back(client);
              return client;
          })),
          dialogs(log) {
        controller->SetDelegate(std::make_unique<RecordingDelegate>(log));
    }
    // The flag is static, so without this reset a test that called Host() would leave the next
    // test in the same process hosting as well.
    ~QSCollabControllerTest() override { QSCollabControllerWAMP::SetHosting(false); }

    // This is the newest client. Ending a session can replace it, so call this again afterwards; a
    // reference taken earlier still points to the old client, which the list keeps alive.
    FakeClient& Client() { return *clients.back(); }
    // Each packet becomes its type and destination, such as "welcome 3", in the order sent.
    // Recipients and payload are left out and need checks of their own.
    std::vector<std::string> SentTypes() {
        std::vector<std::string> types;
        for (const QSCollabPacket& packet : Client().sent)
            types.push_back(packet.GetType() + " " + std::to_string(packet.GetDestination()));
        return types;
    }
    // Builds a packet as if it had arrived from a peer. The sender is set separately from the
    // payload, which matters for packets whose payload names another session than the one that
    // sent them.
    QSCollabPacket From(std::uint64_t sender, const std::string& type,
                        std::vector<std::uint8_t> payload) {
        QSCollabPacket packet(type, std::move(payload), 1);
        packet.SetSender(sender);
        return packet;
    }
    // The host of a session: session 100, admitted, hosting.
    void Host() {
        // The session ID must be set before SetUser, because the user's record is filed under the
        // ID the client has at that moment; the other way round the host would be filed under 0.
        Client().sessionID = 100;
        controller->SetUser("Host", QSColor::kRed, "writer-host");
        controller->SetState(QSCollabControllerWAMP::kInSession);
        controller->SetWelcomed(true);
        QSCollabControllerWAMP::SetHosting(true);
    }

    // The main thread's loop and the preferences the current writer comes from.
    ScopedMainLoop loop;
    FakePreferences preferences;
    ScopedService<QSWriter> noWriterYet;
    // Declared before the controller because the factory appends to it, possibly while the
    // controller is still being constructed. Members are built in this order.
    std::vector<std::shared_ptr<FakeClient>> clients;
    std::shared_ptr<QSCollabControllerWAMP> controller;
    std::vector<std::string> log;
    // Built on the same log as the delegate, so an alert's place relative to commands and session
    // ends is visible.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs;
};

// The version comes before the name. Join and rejoin requests share this layout.
std::vector<std::uint8_t> JoinPayload(const std::string& version, const std::string& name) {
    return QSCollabPayloadWriter().String(version).String(name).Bytes();
}

} // namespace

TEST(QSCollabNamesTest, NamesAreTrimmedMadeUniqueAndCut) {
    EXPECT_EQ(TrimUserName("  Anna \t"), "Anna");
    EXPECT_EQ(TrimUserName(""), "");
    struct Case {
        const char* name;
        std::vector<std::string> present;
        const char* admitted;
    };
    // The number at the end has nineteen digits. It does not count as a numbered "Anna", so "Anna"
    // stays free beside it, and when the whole name is taken it gets " 1" appended like a name
    // without a number.
    const std::string nineteen = "Anna 1234567890123456789";
    // The added number is one above the highest in use, not the first gap: with "Anna" and "Anna
    // 2" present the next is "Anna 3". Case is ignored in the comparison but kept in the result,
    // so "anna" beside "Anna 3" becomes "anna 4". Punctuation is compared literally: the dot in
    // "A.n (a)" does not match the X in "AXn (a)".
    const Case cases[] = {
        {"Anna", {"Bob"}, "Anna"},
        {"Anna", {"Anna"}, "Anna 1"},
        {"Anna", {"Anna", "Anna 2"}, "Anna 3"},
        {"anna", {"Anna", "Anna 3"}, "anna 4"},
        {"Anna 7", {"Anna"}, "Anna 7"},
        {"A.n (a)", {"AXn (a)"}, "A.n (a)"},
        {"A.n (a)", {"A.n (a)"}, "A.n (a) 1"},
        {"Anna", {nineteen}, "Anna"},
        {nineteen.c_str(), {nineteen}, "Anna 1234567890123456789 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeUniqueUserName(c.name, c.present), c.admitted) << c.name;

    const std::string huge(100000, 'a');
    // The two extra bytes are the space and the digit 1. Making a name unique does not shorten it;
    // cutting is a separate step, checked next.
    EXPECT_EQ(MakeUniqueUserName(huge, {huge}).size(), huge.size() + 2);
    EXPECT_EQ(CutPeerText(huge).size(), kMaxPeerTextBytes);
    // Each accented letter takes two bytes in UTF-8. The cut falls after 255 plain letters, and
    // the first accented letter is dropped whole rather than leaving half of it as invalid text.
    const std::string accents = std::string(255, 'a') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(CutPeerText(accents), std::string(255, 'a')) << "no character is cut in two";
}

TEST_F(QSCollabControllerTest, TheLocalWriterMovesFromKeyZeroToItsSessionID) {
    // No session ID has been given yet, so the record is filed under 0. Setting the user again
    // once the ID is 100 must move that record, since a leftover under 0 would show the local
    // writer twice.
    controller->SetUser("  Host  ", QSColor::kRed, "writer-host");
    EXPECT_EQ(controller->GetUsersBySessionID().count(0), 1u);
    EXPECT_EQ(controller->GetLocalUserName(), "Host");
    Client().sessionID = 100;
    controller->SetUser("Host", QSColor::kRed, "writer-host");
    const auto users = controller->GetUsersBySessionID();
    EXPECT_EQ(users.count(0), 0u);
    EXPECT_EQ(users.at(100).name, "Host");
    EXPECT_EQ(controller->GetUserSelection(0, 55), QSUserSelection()) << "unknown: unset";
    // An unset selection starts at the largest signed 32-bit value, not at 0, so it can't be read
    // as a selection at the first position.
    EXPECT_EQ(controller->GetUserSelection(0, 55).start, 2147483647);
}

TEST_F(QSCollabControllerTest, ColoursComeFromThePaletteInTurn) {
    const std::vector<QSColor> palette = {QSColor::kBlue,  QSColor::kGreen,  QSColor::kPurple,
                                          QSColor::kOrange, QSColor::kPink,  QSColor::kViolet,
                                          QSColor::kBrown,  QSColor::kOlive, QSColor::kYellow,
                                          QSColor::kMint,   QSColor::kGray};
    // The palette position is static and other tests may have advanced it, so the test takes
    // whatever colour comes first and checks the order from there.
    const QSColor first = QSCollabControllerWAMP::NextUserColor();
    const std::size_t start =
        std::find(palette.begin(), palette.end(), first) - palette.begin();
    ASSERT_LT(start, palette.size());
    // Twelve steps over eleven colours pass the wrap from any start. From index 9, step 1 gives
    // index 10, step 2 gives (9 + 2) % 11 = 0, and step 12 gives index 10 again.
    for (std::size_t i = 1; i <= 12; ++i)
        EXPECT_EQ(QSCollabControllerWAMP::NextUserColor(), palette[(start + i) % 11]);
}

TEST_F(QSCollabControllerTest, TheSendPathAppliesTheRulesOfEachType) {
    Client().sessionID = 7;
    controller->HandlePacket(QSCollabPacket(kBroadcast, 4));
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"bcastCtl 4"}))
        << "without a script's record this side counts as holding control";
    Client().sent.clear();
    const auto script = std::make_shared<QSDocument>(nullptr);
    // This side has session 7 while 100 is both host and holder of control, so it now has neither
    // role and its keep-alive must not go out.
    QSCollabDocumentInfo shared;
    shared.document = script;
    shared.hostSessionID = 100;
    shared.controlSessionID = 100;
    controller->AddDocumentInfo(0, shared);
    controller->HandlePacket(QSCollabPacket(kBroadcast, 4));
    EXPECT_TRUE(Client().sent.empty()) << "neither host nor holder: no keep-alive";

    // This type is addressed: it goes to the host recorded for the script, session 100, and to
    // nobody else.
    controller->HandlePacket(QSCollabPacket(kImHere, 6));
    ASSERT_EQ(Client().sent.size(), 1u);
    EXPECT_EQ(Client().sent[0].GetRecipients(), std::vector<std::uint64_t>{100});

    QSCollabPacket request(kControlRequest, std::string("Jo"), 2);
    controller->HandlePacket(request);
    EXPECT_EQ(Client().sent.size(), 1u) << "no request may be sent before the script arrived";
    controller->ProcessPacket(QSCollabPacket());
    // Being welcomed and receiving a control change together open the way for requests. The change
    // names session 0 as the holder, which must not leave requesting blocked.
    controller->SetWelcomed(true);
    controller->ProcessPacket(
        From(100, kControlChange, QSCollabPayloadWriter().SessionID(0).Bytes()));
    EXPECT_TRUE(controller->MayRequestControl()) << "a change to 0 still re-enables requests";
    controller->HandlePacket(request);
    controller->HandlePacket(request);
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"imHere 6", "ctlReq 2"}))
        << "the second request waits for the answer to the first";

    controller->HandlePacket(QSCollabPacket("chat", 0));
    EXPECT_EQ(Client().sent.size(), 2u) << "an unhandled destination is dropped, not thrown";

    // With hosting on and control given to its own session 7, this side has both roles. One
    // broadcast then yields two packets, the host's keep-alive first.
    QSCollabControllerWAMP::SetHosting(true);
    controller->SetHasControl(0, 7);
    Client().sent.clear();
    controller->HandlePacket(QSCollabPacket(kBroadcast, 4));
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"bcastHst 4", "bcastCtl 4"}));
}

TEST_F(QSCollabControllerTest, EndingASessionTellsTheOthersUnlessItIsSilent) {
    struct Case {
        int state;
        bool connectionLost;
        std::vector<std::string> sent;
    };
    // A running session sends two farewell packets and a cancelled join sends its own single one.
    // After a lost connection, a refusal or in the idle state nothing goes out.
    const Case cases[] = {
        {QSCollabControllerWAMP::kInSession, false, {"disconn 2", "status 2"}},
        {QSCollabControllerWAMP::kJoinCancelled, false, {"cnclJoin 2"}},
        {QSCollabControllerWAMP::kInSession, true, {}},
        {QSCollabControllerWAMP::kRefused, false, {}},
        {QSCollabControllerWAMP::kIdle, false, {}},
    };
    for (const Case& c : cases) {
        Client().sessionID = 5;
        controller->SetUser("Jo", QSColor::kBlue, "w");
        controller->SetState(c.state);
        // Taken before the end, because EndSession may put a fresh client in place and the
        // farewell packets are recorded on the old one.
        FakeClient& before = Client();
        controller->EndSession(false, c.connectionLost);
        std::vector<std::string> types;
        for (const QSCollabPacket& packet : before.sent)
            types.push_back(packet.GetType() + " " + std::to_string(packet.GetDestination()));
        EXPECT_EQ(types, c.sent) << c.state;
        EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kIdle);
        EXPECT_FALSE(controller->IsInSession());
        EXPECT_TRUE(controller->GetUsersBySessionID().empty());
        EXPECT_TRUE(controller->HasControl()) << "outside a session";
    }
    const std::size_t made = clients.size();
    controller->EndSession(false, false);
    EXPECT_EQ(clients.size(), made) << "a second end only resets the records";
}

TEST_F(QSCollabControllerTest, TheHostAnswersJoinRequests) {
    Host();
    QSCollabDocumentInfo shared;
    shared.hostSessionID = 100;
    shared.controlSessionID = 100;
    controller->AddDocumentInfo(0, shared);

    // The delegate accepts "1.0" alone, so this request gets a connAck and neither a welcome nor a
    // denial.
    controller->ProcessPacket(From(201, kJoinRequest, JoinPayload("0.9", "Old")));
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"connAck 3"}));
    EXPECT_EQ(Client().sent[0].GetPayloadText(), "") << "the factory's version, raw";

    Client().sent.clear();
    // Answer 1 turns the writer away and answer 0 lets them in. The denial must reach the
    // requester alone.
    dialogs->mAlertAnswer = 1;
    controller->ProcessPacket(From(202, kJoinRequest, JoinPayload("1.0", "Eve")));
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"denied 3"}));
    EXPECT_EQ(Client().sent[0].GetPayloadText(), "Eve");
    EXPECT_EQ(Client().sent[0].GetRecipients(), std::vector<std::uint64_t>{202});

    Client().sent.clear();
    dialogs->mAlertAnswer = 0;
    // The newcomer asks for the host's own name, which forces a rename. The three packets are sent
    // in a fixed order, and the last names the admitted session, 203, in its payload.
    controller->ProcessPacket(From(203, kJoinRequest, JoinPayload("1.0", "Host")));
    ASSERT_EQ(SentTypes(), (std::vector<std::string>{"welcome 3", "userUpd 3", "sessStrt 3"}))
        << "the record has no live script: the request goes out as it is";
    EXPECT_EQ(Client().sent[2].GetPayloadText(), "203");
    // The reader moves forward with each call, so the fields must be read in the order written:
    // version, name, colour, writers. The colour is read just to reach the writers.
    QSCollabPayloadReader welcome(Client().sent[0].GetPayload());
    EXPECT_EQ(welcome.String(), "");
    EXPECT_EQ(welcome.String(), "Host 1") << "a second writer of one name gets a number";
    welcome.Color();
    EXPECT_EQ(welcome.Writers().size(), 1u) << "the host's own writer when the list is empty";

    Client().sent.clear();
    QSCollabControllerWAMP::SetHosting(false);
    controller->ProcessPacket(From(204, kJoinRequest, JoinPayload("1.0", "Zed")));
    EXPECT_TRUE(Client().sent.empty()) << "a side that does not host ignores join requests";
}

TEST_F(QSCollabControllerTest, ARejoinKeepsTheHostsOwnEntry) {
    Host();
    dialogs->mAlertAnswer = 0;
    // The rejoining writer uses the name the host holds under session 100. Clearing out a
    // returning writer's old record by name alone would remove the host, so its entry and name are
    // checked afterwards.
    controller->ProcessPacket(From(205, kRejoinRequest, JoinPayload("1.0", "Host")));
    EXPECT_EQ(controller->GetUsersBySessionID().count(100), 1u);
    EXPECT_EQ(controller->GetLocalUserName(), "Host");
}

TEST_F(QSCollabControllerTest, ReceivedPacketsKeepTheUsersAndWritersList) {
    Host();
    const QSWriter jo("Jo", QSColor::kBlue, "writer-jo");
    const auto userAdd = [&](const std::string& name, const QSWriter& writer) {
        return From(
            300, kUserAdd,
            QSCollabPayloadWriter().String(name).Color(QSColor::kBlue).Writer(writer).Bytes());
    };
    EXPECT_TRUE(controller->ProcessPacket(userAdd("Jo", jo)));
    // Writers are matched by their ID, "writer-jo", not by their name, so the second packet
    // renames the entry instead of adding one. The user's name comes from the packet's own name
    // field and stays "Jo".
    EXPECT_TRUE(
        controller->ProcessPacket(userAdd("Jo", QSWriter("Jo B", QSColor::kBlue, "writer-jo"))));
    ASSERT_EQ(controller->GetWriters().size(), 1u) << "the same writer is replaced in place";
    EXPECT_EQ(controller->GetWriters()[0].GetName(), "Jo B");
    EXPECT_EQ(controller->GetUsersBySessionID().at(300).name, "Jo");

    // The eight bytes are a session ID, high byte first: 0x01F4 is 500, who is unknown, and 0x012C
    // in the next packet is 300. The payload decides who is lost, not the sender.
    controller->ProcessPacket(From(300, kUserLost, {0, 0, 0, 0, 0, 0, 0x01, 0xF4}));
    EXPECT_TRUE(log.empty()) << "a writer not in the session: nobody is told";
    controller->ProcessPacket(From(300, kUserLost, {0, 0, 0, 0, 0, 0, 0x01, 0x2C}));
    EXPECT_EQ(log, (std::vector<std::string>{"lost 300"}));
    EXPECT_EQ(controller->GetUsersBySessionID().count(300), 0u);
}

TEST_F(QSCollabControllerTest, MalformedPacketsAreDroppedAndTheNextIsHandled) {
    Host();
    QSCollabDocumentInfo shared;
    controller->AddDocumentInfo(0, shared);
    // Both payloads end before the fields they should hold. Processing reports false instead of
    // letting the failure out, and the controller goes on to accept the well-formed packet below.
    EXPECT_FALSE(controller->ProcessPacket(From(300, kUserAdd, {0, 0, 0, 9, 'J'})));
    EXPECT_FALSE(controller->ProcessPacket(From(300, kJoinRequest, {0xFF, 0xFF, 0xFF, 0xFF})));
    // An overlong name does not make the packet malformed. It is accepted, and the stored name is
    // cut to kMaxPeerTextBytes.
    const std::string hugeName(100000, 'n');
    EXPECT_TRUE(controller->ProcessPacket(
        From(300, kUserUpdate,
             QSCollabPayloadWriter().String(hugeName).Color(QSColor::kBlue).String("w").Bytes())));
    EXPECT_EQ(controller->GetUsersBySessionID().at(300).name.size(), kMaxPeerTextBytes);
}

TEST_F(QSCollabControllerTest, BeforeTheWelcomeOnlyTheFirstTableAndTheWelcomeGetThrough) {
    Client().sessionID = 9;
    controller->SetState(QSCollabControllerWAMP::kStarting);
    // The state is still kStarting, so a user packet is refused, while the host's keep-alive
    // passes and is counted by the client.
    EXPECT_FALSE(controller->ProcessPacket(From(100, kUserAdd, {})));
    EXPECT_TRUE(controller->ProcessPacket(From(100, kBroadcastHost, {})));
    EXPECT_EQ(Client().hostHeard, 1);

    const std::vector<QSWriter> writers = {QSWriter("Host", QSColor::kRed, "writer-host")};
    // The welcome may carry a different name from the one asked for. The joiner takes over "Jo 1"
    // and then announces itself with a userAdd.
    EXPECT_TRUE(controller->ProcessPacket(From(100, kWelcome,
                                               QSCollabPayloadWriter()
                                                   .String("1.0")
                                                   .String("Jo 1")
                                                   .Color(QSColor::kBlue)
                                                   .Writers(writers)
                                                   .Bytes())));
    EXPECT_FALSE(controller->IsWelcomed()) << "no join was waiting: the answer counts once";
    EXPECT_EQ(controller->GetLocalUserName(), "Jo 1");
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"userAdd 1"}));

    EXPECT_FALSE(controller->ProcessPacket(From(100, kDenied, {})));
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kRefused);
}

TEST_F(QSCollabControllerTest, AnIncompatibleAnswerRefusesTheJoin) {
    controller->SetState(QSCollabControllerWAMP::kStarting);
    // The version travels here as bare text without the string framing a join request uses. A
    // compatible answer leaves the state as it was, and the join goes on.
    EXPECT_TRUE(controller->ProcessPacket(From(100, kConnectAck, {'1', '.', '0'})));
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kStarting);
    EXPECT_FALSE(controller->ProcessPacket(From(100, kConnectAck, {'2', '.', '0'})));
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kIncompatible);
}

TEST_F(QSCollabControllerTest, AScriptThatDoesNotReadOrIsNotTakenLeavesNothingReceiving) {
    Host();
    // The bytes are not a readable document. A failed transfer must also clear the receiving mark,
    // or the controller would seem to be waiting for a script still on its way.
    EXPECT_FALSE(controller->ProcessPacket(From(100, kFile, {'<', 'x'})));
    EXPECT_FALSE(controller->IsReceivingDocument());
    EXPECT_FALSE(controller->IsDocumentReady());
}

TEST_F(QSCollabControllerTest, APausedQueueHoldsPacketsInOrder) {
    Host();
    QSCollabDocumentInfo shared;
    controller->StartPacketProcessing();
    controller->PausePacketProcessing();
    // The return value tells the two paths apart: true means the packet was queued, false that it
    // was handled during the call. Keep-alives skip the queue, so a pause does not make the host
    // seem gone.
    EXPECT_TRUE(controller->EnqueuePacket(From(300, kUserUpdate,
        QSCollabPayloadWriter().String("A").Color(QSColor::kBlue).String("a").Bytes())));
    EXPECT_FALSE(controller->EnqueuePacket(From(300, kBroadcastHost, {})))
        << "keep-alives are handled at once";
    EXPECT_EQ(Client().hostHeard, 1);
    controller->ResumePacketProcessing();
    // The resumed packet goes through the packet thread and then the main loop, so the test must
    // wait for the hand-over before draining.
    loop->WaitAndDrain();
    EXPECT_EQ(controller->GetUsersBySessionID().at(300).name, "A");
    controller->StopPacketProcessing();
}

// A packet the packet thread handed over just as a drag began waits for the drag's end, and
// no later packet is needed to bring it: after the server has gone none comes.
TEST_F(QSCollabControllerTest, APacketHeldBackByADragIsAppliedWhenTheDragEnds) {
    Host();
    const auto script = std::make_shared<QSDocument>(nullptr);
    QSCollabDocumentInfo shared;
    shared.document = script;
    shared.hostSessionID = 100;
    controller->AddDocumentInfo(0, shared);
    controller->StartPacketProcessing();
    controller->EnqueuePacket(From(300, kCommand, {'C', 'U', 'T'}));
    // Waits for the hand-over without running it, for at least five seconds before giving up. The
    // pause has to fall after the packet thread has posted the command and before the main thread
    // applies it.
    for (int i = 0; i < 5000 && loop->Pending() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(loop->Pending(), 1u) << "the packet thread handed the command over";
    controller->PausePacketProcessing();
    loop->Drain();
    EXPECT_TRUE(log.empty()) << "held back during the drag";
    // There is no drain after this call: resuming applies the held-back command itself, before it
    // returns.
    controller->ResumePacketProcessing();
    EXPECT_EQ(log, (std::vector<std::string>{"command CUT"}));
    controller->StopPacketProcessing();
}

// A session cut off from the server ends with every edit it had received applied, the held-back
// one first, and tells why it ended.
TEST_F(QSCollabControllerTest, ALostSessionAppliesTheEditsItReceivedBeforeItEnds) {
    Host();
    Client().channel = "ROOM1234";
    const auto script = std::make_shared<QSDocument>(nullptr);
    QSCollabDocumentInfo shared;
    shared.document = script;
    shared.hostSessionID = 100;
    controller->AddDocumentInfo(0, shared);
    controller->StartPacketProcessing();
    controller->EnqueuePacket(From(300, kCommand, {'1'}));
    for (int i = 0; i < 5000 && loop->Pending() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    // Command 1 has left the queue and is held back, while 2, the chat packet and 3 stay queued.
    // The end of the session must take the held-back one first, or the edits would be applied out
    // of order.
    controller->PausePacketProcessing();
    loop->Drain();
    controller->EnqueuePacket(From(300, kCommand, {'2'}));
    controller->EnqueuePacket(
        From(300, kChat, QSCollabPayloadWriter().String("W").String("x").Bytes()));
    controller->EnqueuePacket(From(300, kCommand, {'3'}));
    ASSERT_TRUE(log.empty());

    dialogs->mAlertAnswer = 1;
    // The reason's "connection lost: " prefix gives way to a full sentence in the alert. Answer 1
    // declines to resume, so the returned room and name are empty. The silent end is logged before
    // the alert, so the session is already over when the question appears.
    EXPECT_EQ(controller->ConnectionHandler(qs::io_service::kNetworkLoopFailed,
                                            "connection lost: stream truncated"),
              (std::pair<std::string, std::string>()));
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"command 1", "command 2", "command 3", "end silent"}));
    EXPECT_EQ(log[4].rfind("alert ", 0), 0u);
    EXPECT_NE(log[4].find("[The connection to the collaboration server was lost: stream "
                          "truncated.]"),
              std::string::npos)
        << log[4];
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kIdle);
}

TEST_F(QSCollabControllerTest, AFailedConnectionSaysWhy) {
    struct Case {
        const char* failure;
        const char* said;
    };
    // A certificate failure gets a sentence of its own that keeps the detail in brackets. A plain
    // connect failure is quoted in full after a general opening.
    const Case cases[] = {
        {"handshake: the server's certificate is not trusted (certificate has expired)",
         "[The collaboration server's certificate is not trusted (certificate has expired).]"},
        {"connect: Connection refused", "[The connection failed: connect: Connection refused.]"},
        {"", "[]"},
    };
    for (const Case& c : cases) {
        Client().sessionID = 5;
        controller->SetState(QSCollabControllerWAMP::kInSession);
        log.clear();
        controller->ConnectionHandler(qs::io_service::kConnectFailed, c.failure);
        loop->Drain();
        ASSERT_FALSE(log.empty()) << c.failure;
        EXPECT_NE(log[0].find(c.said), std::string::npos) << log[0];
    }
}

// The packet thread must not keep the controller: its last owner letting it go would end it
// on that thread, away from the main thread's delegate and windows.
TEST_F(QSCollabControllerTest, TheControllerEndsWhereItsLastOwnerLetsItGoWhileItsQueueRuns) {
    // The controller owns its delegate, so the thread that runs this destructor is the thread on
    // which the controller was destroyed.
    struct EndWatchingDelegate : QSCollabControllerDelegate {
        bool CheckCollabCompatibility(QSCollabController&, const std::string&) override {
            return true;
        }
        ~EndWatchingDelegate() override { endedOn = std::this_thread::get_id(); }
        std::thread::id& endedOn;
        explicit EndWatchingDelegate(std::thread::id& where) : endedOn(where) {}
    };
    std::thread::id endedOn;
    controller->SetDelegate(std::make_unique<EndWatchingDelegate>(endedOn));
    Host();
    controller->StartPacketProcessing();
    EXPECT_TRUE(controller->EnqueuePacket(From(300, kUserUpdate,
        QSCollabPayloadWriter().String("A").Color(QSColor::kBlue).String("a").Bytes())));
    loop->WaitAndDrain();
    // Drops the fixture's reference while the queue is still running. If the packet thread held
    // another, endedOn would be unset or name that thread. The controller must also end inside the
    // test body, because the delegate writes to a local variable.
    controller.reset();
    EXPECT_EQ(endedOn, std::this_thread::get_id());
}

// A queue stopped and started again has one thread serving it, so packets keep their order.
TEST_F(QSCollabControllerTest, ARestartedQueueHandlesItsPacketsInOrder) {
    Host();
    const auto script = std::make_shared<QSDocument>(nullptr);
    QSCollabDocumentInfo shared;
    shared.document = script;
    shared.hostSessionID = 100;
    shared.controlSessionID = 100;
    controller->AddDocumentInfo(0, shared);
    // Quick start and stop rounds would expose a thread left over from an earlier start: two
    // threads taking packets from one queue could swap their order.
    for (int round = 0; round < 20; ++round) {
        controller->StartPacketProcessing();
        controller->StopPacketProcessing();
    }
    controller->StartPacketProcessing();
    for (int i = 0; i < 50; ++i) {
        const std::string text = std::to_string(i);
        controller->EnqueuePacket(From(100, kCommand, {text.begin(), text.end()}));
    }
    // Commands are applied by draining on this thread, so the log is read and written here alone.
    // The limit on rounds makes a lost packet a failed comparison instead of an endless wait.
    for (int i = 0; i < 5000 && log.size() < 50; ++i) {
        loop->Drain();
        std::this_thread::sleep_for(1ms);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 50; ++i)
        expected.push_back("command " + std::to_string(i));
    EXPECT_EQ(log, expected);
    controller->StopPacketProcessing();
}

TEST_F(QSCollabControllerTest, ALostSessionOffersToResumeWithTheRoomAndNameItHad) {
    struct Case {
        int answer;
        std::pair<std::string, std::string> resumed;
    };
    // Answer 0 accepts the offer to resume and answer 1 declines it. The room and name must be
    // picked up before the session ends, since the fresh client has no channel, as the last check
    // shows.
    const Case cases[] = {
        {0, {"ROOM1234", "Jo"}},
        {1, {}},
    };
    for (const Case& c : cases) {
        Client().sessionID = 5;
        Client().channel = "ROOM1234";
        controller->SetUser("Jo", QSColor::kBlue, "w");
        controller->SetState(QSCollabControllerWAMP::kInSession);
        dialogs->mAlertAnswer = c.answer;
        EXPECT_EQ(controller->ConnectionHandler(qs::io_service::kServerLost), c.resumed);
        EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kIdle);
        EXPECT_TRUE(Client().channel.empty()) << "the session's end gave a fresh client";
    }
}

TEST_F(QSCollabControllerTest, TheIdleWarningAnsweredKeepsTheSession) {
    Host();
    QSCollabControllerWAMP::Timings timings;
    // The warning shows this time in seconds: 60000 ms becomes "60 seconds".
    timings.idleWarning = 60000ms;
    controller->SetTimings(timings);
    dialogs->mAlertAnswer = 0;
    EXPECT_EQ(controller->ConnectionHandler(qs::io_service::kIdleQuestion),
              (std::pair<std::string, std::string>()));
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"connAck 2"}));
    ASSERT_FALSE(log.empty());
    const std::string& warning = log.back();
    EXPECT_NE(
        warning.find("Are you still working?\nIf not your connection will close in 60 seconds \n("),
        std::string::npos)
        << warning;
    EXPECT_NE(warning.find(")."), std::string::npos);
    // Time text from the C library's ctime ends in a line break, which would push the closing
    // bracket onto a line of its own.
    EXPECT_EQ(warning.find("\n)."), std::string::npos)
        << "the closing time has no line end of its own";
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kInSession);

    // The same answer serves two dialogs in turn: it leaves the idle question unconfirmed and then
    // declines to resume, so the session ends.
    dialogs->mAlertAnswer = 1;
    controller->ConnectionHandler(qs::io_service::kIdleQuestion);
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kIdle)
        << "not answered: the lost-connection question, answered no";
}

TEST_F(QSCollabControllerTest, TheIdleWarningOnTheStatusThreadTouchesServicesOnlyOnTheMainThread) {
    Host();
    QSCollabControllerWAMP::Timings timings;
    timings.idleWarning = 60000ms;
    controller->SetTimings(timings);
    // The handler now runs on another thread, yet the outcome must match a call from the main
    // thread: one connAck and a session that goes on.
    dialogs->mAlertAnswer = 0;
    // As the client's status handling runs it.
    EXPECT_EQ(loop->RunOnOtherThread(
                  [&] { controller->ConnectionHandler(qs::io_service::kIdleQuestion); }),
              "");
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"connAck 2"}));
    EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kInSession);
}

TEST_F(QSCollabControllerTest, AFailedConnectionIsReportedAndEndsTheSession) {
    // All three failures take one path: the alert comes first and the end is not silent. A lost
    // session does the reverse, ending silently before it asks.
    for (int status : {qs::io_service::kConnectFailed, qs::io_service::kJoinFailed,
                       qs::io_service::kSubscribeFailed}) {
        Client().sessionID = 5;
        controller->SetState(QSCollabControllerWAMP::kInSession);
        log.clear();
        controller->ConnectionHandler(status);
        loop->Drain();
        EXPECT_EQ(controller->GetState(), QSCollabControllerWAMP::kIdle) << status;
        ASSERT_EQ(log.size(), 2u) << status;
        EXPECT_EQ(log[0].rfind("alert ", 0), 0u);
        EXPECT_EQ(log[1], "end");
    }
}

TEST_F(QSCollabControllerTest, TheHolderOfControlAnswersARequestForIt) {
    struct Case {
        int answer;
        std::uint64_t holder;
    };
    // Answer 1 keeps control with session 100 and answer 0 passes it to the requester, 300. Either
    // way a single ctlChg goes out naming the holder, so a denied requester hears back too.
    for (const Case& c : {Case{1, 100}, Case{0, 300}}) {
        Host();
        const auto script = std::make_shared<QSDocument>(nullptr);
        QSCollabDocumentInfo shared;
        shared.document = script;
        shared.hostSessionID = 100;
        shared.controlSessionID = 100;
        controller->AddDocumentInfo(0, shared);
        Client().sent.clear();
        dialogs->mAlertAnswer = c.answer;
        controller->ProcessPacket(From(300, kControlRequest, {'J', 'o'}));
        ASSERT_EQ(SentTypes(), (std::vector<std::string>{"ctlChg 1"})) << c.answer;
        QSCollabPayloadReader reader(Client().sent[0].GetPayload());
        EXPECT_EQ(reader.SessionID(), c.holder) << "allowed: the requester; denied: the holder";
        EXPECT_EQ(controller->HasControl(), c.holder == 100);

        Client().sent.clear();
        // The same request again shows who is asked: after a denial this side still holds control
        // and answers, while after handing it over it stays quiet.
        controller->ProcessPacket(From(300, kControlRequest, {'J', 'o'}));
        EXPECT_EQ(Client().sent.empty(), c.holder != 100) << "only the holder is asked";
        // Clears the record under key 0, so the next round starts with control back at session
        // 100.
        controller->RemoveDocumentInfo(0);
    }
}
