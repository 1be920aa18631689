/*
 * Runs the Collaborate command on a real controller with a silent client, while a fake factory
 * supplies the answers of the session sheet. A test picks the action and the document in front,
 * calls Run, and then looks at the controller's state and the logged alerts. Nothing is pumped in
 * between, so the command has to have started or refused the session by the time it returns.
 */
#include "collabedit/qt/QKCollaborateCommand.h"

#include "collabedit/QSQuillstoneCollabDelegate.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/files/QSFileSpec.h"
#include "document/QSRTDocument.h"
#include "support/collabedit/SilentCollabClient.h"
#include "support/core/FakeCollabController.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/windows/display/FixedDisplays.h"

#include <gtest/gtest.h>

namespace {

// The session sheet answers what the test chose, and counts its showings.
class ChoosingFactory : public FakeCollabFactory {
public:
    using FakeCollabFactory::FakeCollabFactory;
    void AskSessionChoice(QSCollabSessionChoice& choice) override {
        ++asked;
        choice.action = action;
        choice.writerName = "Anna";
        // Only a join carries a room; for hosting and cancelling it stays empty.
        choice.roomID = action == QSCollabSessionChoice::kJoin ? "ROOM2345" : "";
    }
    int asked = 0;
    std::int32_t action = QSCollabSessionChoice::kCancelled;
};

class RichTextPlatformDocument : public QSNullPlatformDocument {
public:
    RichTextPlatformDocument() { SetDocument(std::make_shared<QSRTDocument>(this)); }
};

class QKCollaborateCommandTest : public ::testing::Test {
protected:
    QKCollaborateCommandTest()
        : controller(std::make_shared<QSCollabControllerWAMP>([](QSCollabControllerWAMP& c) {
              return std::make_shared<SilentCollabClient>(&c, 7);
          })),
          factory(controller) {
        // The delegate needs the finished shared pointer, so it is set in the body, after the
        // members exist.
        controller->SetDelegate(std::make_unique<QSQuillstoneCollabDelegate>(controller));
    }
    // The hosting flag is static and would outlast the controller, so it is reset for the next
    // test.
    ~QKCollaborateCommandTest() override {
        controller->EndSession(false, true);
        QSCollabControllerWAMP::SetHosting(false);
    }
    // shared_from_this needs a document that is already held by a shared pointer, as those of the
    // two platform documents are. The second callback finds no document for any file, so a session
    // can only get the one in front.
    void Run(QSDocument* front) {
        QKRunCollaborateCommand(*controller,
                                {[front] { return front ? front->shared_from_this() : nullptr; },
                                 [](const QSFileSpec&) { return std::shared_ptr<QSDocument>(); }});
    }

    std::vector<std::string> log;
    // Built from log, which therefore has to be declared above it.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs{log};
    std::shared_ptr<QSCollabControllerWAMP> controller;
    ScopedFake<QSCollabFactory, ChoosingFactory> factory;
    qs::test::ScriptPlatformDocument script;
    RichTextPlatformDocument richText;
};

} // namespace

TEST_F(QKCollaborateCommandTest, TheChoiceStartsAHostedOrJoinedSessionOrRefusesWhatIsNoScript) {
    struct Case {
        const char* name;
        std::int32_t action;
        bool scriptInFront;
        bool richTextInFront;
        bool starts;
        const char* alert;
    };
    const Case cases[] = {
        {"cancelled", QSCollabSessionChoice::kCancelled, true, false, false, nullptr},
        {"hosting the front script", QSCollabSessionChoice::kHost, true, false, true, nullptr},
        {"joining, whatever is in front", QSCollabSessionChoice::kJoin, false, true, true,
         nullptr},
        {"hosting a rich text", QSCollabSessionChoice::kHost, false, true, false,
         "alert Not a script. [You can only collaborate with scripts.]"},
        {"hosting with no document", QSCollabSessionChoice::kHost, false, false, false,
         "alert Not a script. [You can only collaborate with scripts.]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        factory->action = c.action;
        // A script takes precedence over a rich text, and with neither flag set the command finds
        // null in front.
        Run(c.scriptInFront ? script.GetDocument()
                            : c.richTextInFront ? richText.GetDocument() : nullptr);
        EXPECT_EQ(controller->IsInSession(), c.starts);
        const std::vector<std::string> alerts = AlertsOf(log);
        if (c.alert == nullptr) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            // The logged line goes on after the message, so just as many characters as the
            // expected text has are compared.
            EXPECT_EQ(alerts[0].substr(0, std::string(c.alert).size()), c.alert);
            // A refused start must not leave the hosting flag behind, or the controller would pass
            // for a host without a session.
            EXPECT_FALSE(controller->IsHosting());
        }
        // The controller is shared by all the cases, so each session is ended before the next case
        // checks whether one started.
        controller->EndSession(false, true);
        QSCollabControllerWAMP::SetHosting(false);
    }
}

TEST_F(QKCollaborateCommandTest, ASessionInProgressIsSaidWithoutAskingAgain) {
    factory->action = QSCollabSessionChoice::kHost;
    Run(script.GetDocument());
    ASSERT_TRUE(controller->IsInSession());
    log.clear();
    Run(script.GetDocument());
    // Still 1 from the first run: the second stops at the running session before it gets to the
    // sheet.
    EXPECT_EQ(factory->asked, 1);
    ASSERT_EQ(AlertsOf(log).size(), 1u);
    // The expected beginning is 27 characters long, including its closing space.
    EXPECT_EQ(AlertsOf(log)[0].substr(0, 27), "alert Session in progress. ");
    EXPECT_TRUE(controller->IsInSession()) << "the running session goes on";
}
