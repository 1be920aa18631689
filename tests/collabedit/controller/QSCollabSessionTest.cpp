// Sessions end to end: controllers with real clients through the router over TLS.
#include "collabedit/client/QSCollabClient.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"

#include "collabedit/controller/QSCollabChatController.h"
#include "core/collab/QSCollabFactory.h"
#include "core/documents/QSDocument.h"
#include "core/strings/QSStringResource.h"
#include "support/collabedit/RecordingChatDialog.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/wamp/QSTestRelay.h"
#include "support/wamp/QSTestRouter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Answers the application's questions with an empty or negative reply, so a session starts just
// where a test calls StartSession itself. VersionDelegate accepts nothing but "1.0", which is also
// the default of version here, so the two literals have to change together.
class VersionFactory : public QSCollabFactory {
public:
    std::shared_ptr<QSCollabController> GetCollabController() override { return nullptr; }
    void AskSessionChoice(QSCollabSessionChoice&) override {}
    bool QueryFlag() override { return false; }
    std::string QueryText() override { return std::string(); }
    // The chat windows log into the test's log once it names one.
    QSCollabChatDialog* CreateChatDialog(std::shared_ptr<QSCollabChatController> chat) override {
        // Without a log there is no window at all, and a test that leaves chatLog null runs its
        // sessions without one. The factory keeps no pointer to the dialog it makes.
        return chatLog != nullptr ? new RecordingChatDialog(chat, *chatLog) : nullptr;
    }
    bool AskStartHost(QSNetworkIPAddress&, std::string&) const override { return false; }
    bool AskStartClient(QSNetworkIPAddress&, std::string&, std::string&) const override {
        return false;
    }
    std::string GetApplicationVersion() override { return version; }
    std::string version = "1.0";
    // Borrowed from the fixture, whose log is destroyed before this factory. The fixture's
    // destructor therefore ends the sessions while the log still exists.
    std::vector<std::string>* chatLog = nullptr;
};

// Compares versions as the application does; one that is told to finds every peer of another
// version.
class VersionDelegate : public QSCollabControllerDelegate {
public:
    explicit VersionDelegate(bool compatible) : mCompatible(compatible) {}
    bool CheckCollabCompatibility(QSCollabController&, const std::string& version) override {
        return mCompatible && version == "1.0";
    }

private:
    bool mCompatible;
};

// The number-keyed texts as "<N>"; entry 247 is a format taking the writer's name.
class NumberedText : public QSStringResourceImp {
public:
    explicit NumberedText(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
    std::string GetString() override {
        // Resource 246 reads "<246>", while 247 reads "<247 %s>" and becomes "<247 Jo>" once Jo's
        // name is filled in. Tests can thus name a text by its number, whatever its wording.
        return "<" + std::to_string(mID) + (mID == 247 ? " %s>" : ">");
    }
};

class NumberedTextFactory : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<NumberedText>(id);
    }
};

class QSCollabSessionTest : public ::testing::Test {
protected:
    // The dialog factory is built from log, so log has to stay declared above dialogs: members are
    // initialised in the order of their declaration.
    QSCollabSessionTest() : dialogs(log) {}

    // Makes a configured controller without starting it. The copy kept in controllers lets the
    // destructor end its session even when a failed ASSERT leaves the test early.
    std::shared_ptr<QSCollabControllerWAMP> Writer(const std::string& name,
                                                   bool compatible = true) {
        auto controller =
            std::make_shared<QSCollabControllerWAMP>([](QSCollabControllerWAMP& c) {
                // Both times are far below the ten seconds or more that PumpUntil waits, so they
                // can run out within a test.
                qs::io_service::QSPubSubTimings timings;
                timings.liveness = 50ms;
                timings.answerWait = 500ms;
                return std::make_shared<QSCollabClient>(&c, timings);
            });
        // The address takes ownership of the certificate, which is why each writer gets a new one
        // holding the test authority's text.
        auto authority = std::make_unique<QSNetworkCertificate>();
        authority->pem = QSTestAuthority().certificate;
        // The port is read when the writer is made, so a test that puts a relay or another router
        // in between has to set serverPort before it calls Writer, Host or Join.
        controller->SetServerAddress(QSNetworkIPAddress(
            "localhost", serverPort != 0 ? serverPort : router.router->GetPort(),
            std::move(authority)));
        controller->SetDelegate(std::make_unique<VersionDelegate>(compatible));
        // Two writers called Jo both pass "Jo" and "writer-Jo" here, so it is left to the session
        // to tell them apart.
        controller->SetUser(name, QSColor(), "writer-" + name);
        controllers.push_back(controller);
        return controller;
    }
    // Runs the main loop until the condition holds (or a generous limit passes).
    template <typename Condition> bool PumpUntil(Condition condition) {
        // Each round runs the queued main-thread work before it checks, so the condition sees the
        // results, then sleeps to let the client threads queue more. After 10000 rounds of at
        // least 1 ms it gives up and returns false, which the caller has to check.
        for (int i = 0; i < 10000; ++i) {
            loop->Drain();
            if (condition())
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // Waits for the state and for the channel, because callers read the room from GetChannel
    // straight afterwards. The check is an EXPECT since an ASSERT cannot be used in a function
    // that returns a value; after a timeout the test goes on with the host as it is.
    std::shared_ptr<QSCollabControllerWAMP> Host(bool compatible = true) {
        auto host = Writer("Host", compatible);
        // The setter is static and so speaks for the whole process, not for this host alone. The
        // destructor has to take it back, or the next test would begin as hosting.
        QSCollabControllerWAMP::SetHosting(true);
        host->StartSession(true, script, false, nullptr);
        EXPECT_TRUE(PumpUntil([&] {
            return host->GetState() == QSCollabControllerWAMP::kInSession &&
                   !host->GetClient()->GetChannel().empty();
        }));
        return host;
    }
    // Returns without waiting, since a join may end in a welcome, a refusal or a timeout; the
    // caller pumps for the one it expects. The room goes to the client before the start because
    // StartSession is given none, and the null document means that a joiner brings no script.
    std::shared_ptr<QSCollabControllerWAMP> Join(const std::string& room, const std::string& name,
                                                 bool compatible = true) {
        auto joiner = Writer(name, compatible);
        joiner->GetClient()->SetChannel(room);
        joiner->StartSession(false, nullptr, false, nullptr);
        return joiner;
    }
    // Finds the part anywhere in a line and counts lines from earlier steps too, so a test that
    // cares about later ones alone has to clear the log first.
    bool Logged(const std::string& part) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    // Declared first and therefore destroyed last, so the main loop outlives the services, the
    // router and the controllers below it.
    ScopedMainLoop loop;
    FakePreferences preferences;
    ScopedService<QSWriter> noWriterYet;
    ScopedFake<QSCollabFactory, VersionFactory> factory;
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs;
    ScopedFake<QSStringResourceFactory, NumberedTextFactory> strings;
    QSTestRouter router;
    // Where the writers connect, when not to the router itself.
    unsigned short serverPort = 0;
    std::shared_ptr<QSDocument> script = std::make_shared<QSDocument>(nullptr);
    std::vector<std::shared_ptr<QSCollabControllerWAMP>> controllers;

    // The sessions end, and their threads with them, before the test's services go.
    ~QSCollabSessionTest() override {
        for (auto& controller : controllers)
            controller->EndSession(false, true);
        controllers.clear();
        // The client threads finish in their own time, so the count has to reach zero before the
        // members go. The last Drain then runs what the threads queued at the end, while the fakes
        // can still answer it. A wait that runs out is not reported as a failure.
        PumpUntil([] { return QSCollabClient::CountRunningSessions() == 0; });
        loop->Drain();
        QSCollabControllerWAMP::SetHosting(false);
    }
};

} // namespace

TEST_F(QSCollabSessionTest, AHostAdmitsTwoWritersUnderUniqueNamesAndColours) {
    auto host = Host();
    EXPECT_EQ(host->GetLocalUserColor(), QSColor::kRed);
    EXPECT_TRUE(host->HasControl());
    EXPECT_TRUE(host->IsDocumentOwner(QSCollabControllerWAMP::kMainDocument));
    const std::string room = host->GetClient()->GetChannel();
    EXPECT_EQ(room.size(), 8u);

    // Answer 0 lets a writer in and 1 turns one away. It has to be set before the join is pumped,
    // as the alert is answered during the pumping.
    dialogs->mAlertAnswer = 0;
    auto first = Join(room, "Jo");
    ASSERT_TRUE(PumpUntil([&] { return first->IsWelcomed(); }));
    EXPECT_TRUE(Logged("alert <246><247 Jo><252> [Allow Jo into the session?]"))
        << "the host was asked, in the number-keyed texts";
    // The second Jo joins after the first is welcomed, which settles who keeps the plain name and
    // who becomes "Jo 1".
    auto second = Join(room, "Jo");
    ASSERT_TRUE(PumpUntil([&] { return second->IsWelcomed(); }));
    EXPECT_EQ(first->GetLocalUserName(), "Jo");
    EXPECT_EQ(second->GetLocalUserName(), "Jo 1");
    EXPECT_NE(first->GetLocalUserColor(), second->GetLocalUserColor());

    // A welcome does not mean that the lists are complete: the details of the others may still be
    // on their way, so both sides are waited for until they count host, first and second.
    ASSERT_TRUE(PumpUntil([&] { return host->GetUsersBySessionID().size() == 3; }));
    ASSERT_TRUE(PumpUntil([&] { return second->GetUsersBySessionID().size() == 3; }))
        << "every writer answers a newcomer with its own details";
    const auto users = second->GetUsersBySessionID();
    EXPECT_EQ(users.at(host->GetSessionID()).name, "Host");
    EXPECT_EQ(users.at(first->GetSessionID()).name, "Jo");
    EXPECT_FALSE(first->HasControl()) << "the host holds control";
}

TEST_F(QSCollabSessionTest, ARefusedJoinEndsWithTheDenial) {
    auto host = Host();
    dialogs->mAlertAnswer = 1;
    auto refused = Join(host->GetClient()->GetChannel(), "Eve");
    ASSERT_TRUE(PumpUntil([&] { return Logged("The Host denied you entry"); }));
    EXPECT_TRUE(PumpUntil([&] { return refused->GetState() == QSCollabControllerWAMP::kIdle; }));
    EXPECT_FALSE(refused->IsWelcomed());
}

TEST_F(QSCollabSessionTest, AnotherVersionIsRefusedOnBothSides) {
    // Host and joiner both get a delegate that refuses, so each side finds the other incompatible
    // by itself.
    auto host = Host(false);
    auto other = Join(host->GetClient()->GetChannel(), "Old", false);
    ASSERT_TRUE(PumpUntil([&] { return other->GetState() == QSCollabControllerWAMP::kIdle; }));
    EXPECT_FALSE(other->IsWelcomed());
    EXPECT_EQ(host->GetUsersBySessionID().size(), 1u);
    // The question whether to admit a writer is logged as an alert as well, so a host that still
    // asked about this one would make it three.
    const auto alerts = std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("alert ", 0) == 0;
    });
    EXPECT_EQ(alerts, 2) << "both sides show the incompatible-version alert";
}

TEST_F(QSCollabSessionTest, AJoinWithoutAnAnswerCannotConnect) {
    // No host in the room: nobody answers.
    auto lonely = Writer("Jo");
    // Has to be set before the start. With 100 ms the missing welcome is noticed long before
    // PumpUntil gives up.
    QSCollabControllerWAMP::Timings timings;
    timings.welcomeWait = 100ms;
    lonely->SetTimings(timings);
    lonely->GetClient()->SetChannel("NOBODYHERE");
    lonely->StartSession(false, nullptr, false, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Logged("Could not connect."); }));
    EXPECT_TRUE(PumpUntil([&] { return lonely->GetState() == QSCollabControllerWAMP::kIdle; }));
}

TEST_F(QSCollabSessionTest, ASecondStartThrowsAndTheFirstGoesOn) {
    auto host = Host();
    // Caught by hand so that the message can be compared as well as the type. An exception of
    // another type leaves the test body and fails the test.
    try {
        host->StartSession(true, script, false, nullptr);
        ADD_FAILURE() << "a second session started";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Session already in progress.");
    }
    EXPECT_EQ(host->GetState(), QSCollabControllerWAMP::kInSession);
}

TEST_F(QSCollabSessionTest, AHostLeavingEndsTheSessionForTheOthers) {
    auto host = Host();
    dialogs->mAlertAnswer = 0;
    auto joiner = Join(host->GetClient()->GetChannel(), "Jo");
    ASSERT_TRUE(PumpUntil([&] { return joiner->IsWelcomed(); }));
    host->EndSession(true, false);
    // The test does nothing to the joiner itself, so it can become idle only through what reaches
    // it from the session.
    EXPECT_TRUE(PumpUntil([&] { return joiner->GetState() == QSCollabControllerWAMP::kIdle; }));
}

TEST_F(QSCollabSessionTest, AChatMessageReachesEveryWritersWindow) {
    // Set before a writer is made, because a chat created earlier would get no window. Alerts and
    // chat lines then share one log.
    factory->chatLog = &log;
    // Each side prepares its session, which makes its chat, as the session questions do.
    const auto prepared = [&](const std::string& name) {
        auto writer = Writer(name);
        // The name is given again after the reset, so the session starts under it whatever the
        // reset clears. Host() and Join() leave out this step, so the test starts both sessions
        // itself.
        writer->ResetSession();
        writer->SetUser(name, QSColor(), "writer-" + name);
        return writer;
    };
    auto host = prepared("Host");
    QSCollabControllerWAMP::SetHosting(true);
    host->StartSession(true, script, false, nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        return host->GetState() == QSCollabControllerWAMP::kInSession &&
               !host->GetClient()->GetChannel().empty();
    }));
    dialogs->mAlertAnswer = 0;
    auto joiner = prepared("Jo");
    joiner->GetClient()->SetChannel(host->GetClient()->GetChannel());
    joiner->StartSession(false, nullptr, false, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return joiner->IsWelcomed(); }));
    ASSERT_TRUE(PumpUntil([&] { return host->GetUsersBySessionID().size() == 2; }));
    EXPECT_TRUE(Logged("chat show")) << "both windows show once the session runs";
    const std::string room = "chat room " + host->GetClient()->GetChannel();
    EXPECT_TRUE(PumpUntil([&] { return std::count(log.begin(), log.end(), room) == 2; }))
        << "the joiner's window shows the room it asked for, as the host's shows the one it got";
    ASSERT_NE(joiner->GetChatController(), nullptr);
    joiner->GetChatController()->PostChat("Morning!");
    EXPECT_TRUE(PumpUntil([&] {
        return std::count(log.begin(), log.end(), "chat Jo: Morning!") == 2;
    })) << "the host's window and the joiner's own";

    // The host's answer reaches the joiner after everything the host sent before it.
    host->GetChatController()->PostChat("Welcome");
    ASSERT_TRUE(PumpUntil([&] {
        return std::count(log.begin(), log.end(), "chat Host: Welcome") == 2;
    }));
    // Counted once, without pumping: a wait for two would succeed as soon as the second line came
    // and would miss a third. The answer above came after all that the host had sent before, so a
    // repeated announcement would already be here.
    EXPECT_EQ(std::count(log.begin(), log.end(), "chat status Host userAdd"), 2)
        << "each window announces the host once, the host's for itself";
    EXPECT_EQ(std::count(log.begin(), log.end(), "chat status Jo userAdd"), 2);
}

TEST_F(QSCollabSessionTest, AKilledServerIsNoticedByEveryWriterAtOnce) {
    QSTestRelay relay(router);
    // Set before either writer is made, so both connect through the relay and one Kill cuts them
    // off together.
    serverPort = relay.GetPort();
    auto host = Host();
    dialogs->mAlertAnswer = 0;
    auto joiner = Join(host->GetClient()->GetChannel(), "Jo");
    ASSERT_TRUE(PumpUntil([&] { return joiner->IsWelcomed(); }));
    // Drops the lines of the admission, so what is counted below was logged after the kill.
    log.clear();
    // "No" to reconnecting.
    dialogs->mAlertAnswer = 1;
    relay.Kill();
    // Well before the keep-alives could tell that anyone fell silent.
    EXPECT_TRUE(PumpUntil([&] {
        return host->GetState() == QSCollabControllerWAMP::kIdle &&
               joiner->GetState() == QSCollabControllerWAMP::kIdle;
    }));
    // Compares just the beginning of the line, up to where the reason for the loss follows.
    const auto told = std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("alert <207> [The connection to the collaboration server was lost: ",
                          0) == 0;
    });
    EXPECT_EQ(told, 2) << "both writers are asked whether to reconnect, and told why";
}

TEST_F(QSCollabSessionTest, AServerCertificateThatIsNotTrustedIsNamed) {
    // The certificate comes from the authority that the writers are given, so its expiry is what
    // is left to object to.
    QSTestServerOptions expired;
    expired.expired = true;
    QSTestRouter untrusted(MakeTestServerCertificate(QSTestAuthority(), expired));
    serverPort = untrusted.router->GetPort();
    // Host() would report a failure here, as it expects the session to get under way.
    auto host = Writer("Host");
    QSCollabControllerWAMP::SetHosting(true);
    host->StartSession(true, script, false, nullptr);
    EXPECT_TRUE(PumpUntil([&] {
        return Logged("alert <210> [The collaboration server's certificate is not trusted "
                      "(certificate has expired).]");
    }));
    EXPECT_TRUE(PumpUntil([&] { return host->GetState() == QSCollabControllerWAMP::kIdle; }));
}
