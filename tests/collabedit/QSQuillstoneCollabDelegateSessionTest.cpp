/*
 * Calls the session callbacks of each site's collaboration delegate directly and checks what they
 * do to the application: documents opened or closed, alerts, tag mode, boards and the undo
 * history. OpeningApp stands in for the application and decides whether a received script opens,
 * while the fixture's sites play host and writers within one process. Two queues drive everything:
 * mHub carries packets between the sites, and mLoop runs work meant for the main thread, so alerts
 * are read only after mLoop is drained. Hosting and tag mode are static, shared by all sites, and
 * are therefore set right where a case needs them. Tests that add boards end and restart the
 * session silently, because the delegate takes up a script's boards when a session starts.
 */
#include "CollabEditFixture.h"

#include "board/model/QSItem.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "collabedit/QSCollabDocumentOpener.h"
#include "core/app/QSApp.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "script/document/QSScriptBoardFactory.h"
#include "script/tags/QSTagManager.h"
#include "support/core/EventRecorder.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace qs::test {
namespace {

// An application that opens a received script as the test says: a document it keeps, nothing,
// or a failure.
class OpeningApp : public QSApp, public QSCollabDocumentOpener {
public:
    std::string GetDefaultFontName() override { return "Courier Quillstone"; }
    // The compatibility test counts on this value: a peer that reports "7.1" matches, one that
    // reports "7.2" does not.
    std::string GetVersionText() override { return "7.1"; }
    std::uint32_t GetDocumentSignature() override { return 0; }
    std::uint32_t GetTemplateSignature() override { return 0; }
    bool OpenFile(const QSFileSpec&) override { return false; }

    // Pays no heed to the XML. The attempt is counted before anything can go wrong, and a failure
    // takes precedence over a document to give.
    std::shared_ptr<QSDocument> OpenDocumentFromXML(QSXMLDocument&) override {
        ++opened;
        if (failure)
            throw std::runtime_error(failure);
        // Shares ownership with the pointer that already keeps the document; shared_from_this
        // needs such an owner to exist.
        return giving ? giving->GetDocument()->shared_from_this() : nullptr;
    }
    // Goes on through OpenDocumentFromXML, so a reload raises both counters and fails or succeeds
    // by the same settings.
    std::shared_ptr<QSDocument> ReloadDocumentFromXML(QSDocument&, QSXMLDocument& xml) override {
        ++reloaded;
        return OpenDocumentFromXML(xml);
    }

    // Not owned: the document must live for as long as the application may be asked for it.
    ScriptPlatformDocument* giving = nullptr;
    // Null means that opening does not throw; otherwise this is the text of the exception.
    const char* failure = nullptr;
    int opened = 0;
    int reloaded = 0;
};

class CollabDelegateSessionTest : public CollabEditTest {
protected:
    QSQuillstoneCollabDelegate& DelegateOf(Site& site) {
        // The cast is not checked at run time, so every site's delegate has to be a
        // QSQuillstoneCollabDelegate or derived from it.
        return *static_cast<QSQuillstoneCollabDelegate*>(site.controller->GetDelegate());
    }
    // The application's own answer, not the sites' stand-in.
    bool Receive(Site& site, std::uint32_t documentID) {
        // The XML is made for the document the site has now; OpeningApp does not read it. The
        // class name in the call below switches off virtual dispatch, so the base version runs
        // even where the site's delegate overrides it.
        std::unique_ptr<QSXMLDocument> xml =
            QSXMLDocumentFactory::The().CreateForDocument(site.platform.GetDocument());
        return DelegateOf(site).QSQuillstoneCollabDelegate::DidReceiveDocument(
            *site.controller, documentID, *xml);
    }
    std::vector<std::string> Alerts() { return AlertsOf(mDialogLog); }
    // Every site shows the same cards on its Ruru Rired, which the session then takes over.
    std::vector<std::shared_ptr<QSBeatDisplayBoard>> ShareCards(const QSUUID& list,
                                                                const std::vector<QSUUID>& cards) {
        // Filled in the order of mSites, so index 0 is the host's board and index n that of
        // Writer(n).
        std::vector<std::shared_ptr<QSBeatDisplayBoard>> boards;
        for (auto& site : mSites) {
            QSScript& script = site->platform.Script();
            // All sites use the same list and card IDs, so a command that names a card finds its
            // counterpart on every copy.
            script.SetListID(0, list);
            auto board = std::make_shared<QSBeatDisplayBoard>();
            script.AddBoard(QSScriptBoardFactory::kRuruRired, board, &list);
            for (const QSUUID& id : cards) {
                const std::shared_ptr<QSListItem> item = script.CreateListItem(1, id);
                script.AddListItem(list, item);
                item->GetOrCreateDisplayItem(list, board->GetItemFactory()->GetItemType(1),
                                             board.get());
                board->PushListItemToBack(id);
            }
            QSCollabControllerDelegate& delegate = *site->controller->GetDelegate();
            // The board was added after the session had started, so the session is ended and
            // started again for the delegate to find it. The last argument is the silent flag, and
            // as the host did not end the session, no prompt appears.
            delegate.WillEndSession(*site->controller, false, true);
            delegate.DidStartSession(*site->controller, true);
            boards.push_back(board);
        }
        return boards;
    }

    ScopedFake<QSApp, OpeningApp> mApp;
};

// Covers a writer without a script: what the application opens becomes document 0 of the session
// and is given the session's writers and command delegate.
TEST_F(CollabDelegateSessionTest, AReceivedScriptOpensWithTheSessionsWritersAndItsDelegates) {
    StartSession(1);
    Site& writer = Writer(1);
    ScriptPlatformDocument received;
    // Ties the writer's display to the new document, so that a text display is found for it once
    // it is opened.
    mDisplays->mDisplays[received.GetDocument()] = writer.display.get();
    mApp->giving = &received;
    // As on a writer who has just joined: no script yet.
    writer.controller->GetDelegate()->WillEndSession(*writer.controller, false, true);
    // Without a document 0 the delegate opens the script afresh. The next test leaves it in place
    // and gets a reload instead.
    writer.controller->RemoveDocumentInfo(0);

    ASSERT_TRUE(Receive(writer, 0));
    EXPECT_EQ(mApp->opened, 1);
    // The session must hold the very document that the application gave, not a copy of it.
    EXPECT_EQ(writer.controller->GetDocument(0).get(), received.GetDocument());
    QSSPText& text = *received.Script().GetSPText();
    EXPECT_EQ(text.GetCommandDelegate(), &writer.Delegate());
    EXPECT_EQ(
        static_cast<QSSPDocument*>(received.GetDocument())->GetWriterManager()->GetWriters().size(),
        writer.controller->GetWriters().size());
    EXPECT_TRUE(DelegateOf(writer).MayCloseDocument(*writer.controller));
    // The received document is local to this test and goes away when the body returns, before the
    // fixture is torn down, so the session has to let go of it here.
    writer.controller->GetDelegate()->WillEndSession(*writer.controller, false, true);
}

// Both ways to fail, no document and an exception, must end alike: false is returned, the user is
// told why, and the writer is out of the session.
TEST_F(CollabDelegateSessionTest, AReceivedScriptThatCannotOpenIsAlertedAndEndsTheSession) {
    struct Case {
        const char* name;
        const char* failure;
        const char* reason;
    };
    // The reason is looked for as a part of the alert's text, so "bad", the end of the exception's
    // message, is enough to show that the message reaches the user.
    const Case cases[] = {
        {"the application gives nothing", nullptr, "The document received is no script."},
        {"the application fails", "The script received does not read: bad", "bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSession(1);
        Site& writer = Writer(1);
        mApp->failure = c.failure;
        mDialogLog.clear();
        EXPECT_FALSE(Receive(writer, 0));
        EXPECT_EQ(mApp->reloaded, 1) << "the copy the session had is reloaded";
        // The alert is queued for the main loop, so the log stays empty until this has run.
        mLoop->Drain();
        const std::vector<std::string> alerts = Alerts();
        ASSERT_FALSE(alerts.empty());
        EXPECT_NE(alerts.front().find("The shared script could not be opened."), std::string::npos);
        EXPECT_NE(alerts.front().find(c.reason), std::string::npos);
        EXPECT_FALSE(writer.controller->IsInSession());
        EndSessions();
        // The application outlives the sessions of the loop, so its counter must start from zero
        // again for the next case.
        mApp->reloaded = 0;
    }
}

TEST_F(CollabDelegateSessionTest, EveryPeerIsIncompatibleWhileTheSwitchIsOn) {
    StartSession(0);
    QSQuillstoneCollabDelegate& delegate = DelegateOf(Host());
    struct Case {
        const char* switches;
        const char* peer;
        bool compatible;
    };
    // Without the switch only the same version as the application's, "7.1", is compatible, and an
    // empty one is not. The switch is looked for anywhere in the preference's text:
    // "xCheckCollabCompatibilityx" turns it on, while the shorter "CheckCollab" does not.
    const Case cases[] = {
        {"", "7.1", true},
        {"", "7.2", false},
        {"", "", false},
        {"NoSounds,CheckCollabCompatibility", "7.1", false},
        {"xCheckCollabCompatibilityx", "7.1", false},
        {"CheckCollab", "7.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.switches) + " / " + c.peer);
        QSPreference().SetString(QSPrintingPrefsKeys::kFeatureSwitches, c.switches);
        EXPECT_EQ(delegate.CheckCollabCompatibility(*Host().controller, c.peer), c.compatible);
    }
}

// The prompt depends on three things: whether this site is hosting, whether the host ended the
// session, and the silent flag, which here picks the wording for a lost host and does not suppress
// the question.
TEST_F(CollabDelegateSessionTest, OnlyAJoinedWriterIsAskedAtTheEndAndOnlyWhenTheHostEndedIt) {
    struct Case {
        const char* name;
        bool hosting;
        bool hostEnded;
        bool silent;
        // Null means that no alert may appear at all.
        const char* prompt;
    };
    const Case cases[] = {
        {"the host ended the session", false, true, false, "The host has ended"},
        {"the host was lost", false, true, true, "Your session Host is no longer connected."},
        {"the writer left", false, false, false, nullptr},
        {"the host itself", true, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSession(1);
        Site& writer = Writer(1);
        // One static flag serves every controller in the process, so it is set after StartSession
        // and right before the call that reads it.
        QSCollabControllerWAMP::SetHosting(c.hosting);
        mDialogLog.clear();
        writer.controller->GetDelegate()->WillEndSession(*writer.controller, c.hostEnded, c.silent);
        mLoop->Drain();
        const std::vector<std::string> alerts = Alerts();
        if (c.prompt == nullptr) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_NE(alerts[0].find(c.prompt), std::string::npos);
            // The log keeps the buttons in order; the next test picks one of them by its index.
            EXPECT_NE(alerts[0].find("[Save and Close|Keep Open]"), std::string::npos);
        }
        EndSessions();
    }
}

TEST_F(CollabDelegateSessionTest, SaveAndCloseClosesOnlyAfterASaveThatWorked) {
    struct Case {
        const char* name;
        // Index of the button pressed: 0 is Save and Close, 1 is Keep Open.
        int answer;
        bool closed;
    };
    // The stand-in platform document saves at once and never has unsaved changes.
    const Case cases[] = {
        {"Save and Close", 0, true},
        {"Keep Open", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSession(1);
        Site& writer = Writer(1);
        QSCollabControllerWAMP::SetHosting(false);
        // Must be set before the loop is drained, because the alert is shown and answered during
        // the drain.
        mDialogs->mAlertAnswer = c.answer;
        writer.controller->GetDelegate()->WillEndSession(*writer.controller, true, false);
        mLoop->Drain();
        EXPECT_EQ(writer.platform.GetDocument()->IsClosed(), c.closed);
        EndSessions();
    }
}

// The reports arrive on another thread, while the events have to be recorded on the main one. Each
// case calls one callback from a second thread and looks at what the tracker got.
TEST_F(CollabDelegateSessionTest, ConnectionReportsFromTheStatusThreadAreRecordedOnTheMainThread) {
    StartSession(0);
    QSCollabController& controller = *Host().controller;
    QSCollabControllerDelegate& delegate = *Host().controller->GetDelegate();
    struct Case {
        const char* event;
        std::function<void()> report;
    };
    const Case cases[] = {
        {"CLost", [&] { delegate.DidLoseConnection(controller); }},
        {"CReconnect", [&] { delegate.WillReconnect(controller); }},
        {"CTimeOut", [&] { delegate.DidShowIdleWarning(controller); }},
        {"CTimeOutCont", [&] { delegate.DidKeepWorking(controller); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        std::vector<std::string> events;
        // Writes into the vector declared just above, which is destroyed after the tracker, so the
        // reference stays valid for the tracker's whole life.
        ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
        EXPECT_EQ(mLoop->RunOnOtherThread(c.report), "");
        // Comparing the whole list shows that the event came once and that no other came with it.
        EXPECT_EQ(events, std::vector<std::string>{c.event});
    }
}

TEST_F(CollabDelegateSessionTest, TagModeIsForbiddenWhileSharedAndTheRozovEdoBoardFollowsControl) {
    struct Case {
        const char* name;
        bool closeBeforeTheEnd;
        bool enabledAfter;
    };
    const Case cases[] = {
        {"the session ends", false, true},
        {"the script was closed first", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched on beforehand, so that the session has something to switch off; otherwise the
        // check below would hold without it.
        QSTagManager::SetTagMode(true);
        StartSession(1);
        EXPECT_FALSE(QSTagManager::IsTaggingAvailable());
        EXPECT_FALSE(QSTagManager::IsTagModeOn()) << "forbidding switches it off";
        // While tagging is forbidden the request has no effect, as the next check shows.
        QSTagManager::SetTagMode(true);
        EXPECT_FALSE(QSTagManager::IsTagModeOn());
        // Nothing queued forbids it again after the end.
        mLoop->Drain();

        Site& writer = Writer(1);
        std::shared_ptr<QSRozovEdoDisplayBoard> boards[2];
        Site* sites[2] = {&Host(), &writer};
        for (int i = 0; i < 2; ++i) {
            boards[i] = std::make_shared<QSRozovEdoDisplayBoard>();
            // These boards are added in the middle of the session, so the delegate is told of a
            // change of control to make it set each board's state.
            sites[i]->platform.Script().AddBoard(QSScriptBoardFactory::kRozovEdo, boards[i]);
            sites[i]->controller->GetDelegate()->ControlDidChange(*sites[i]->controller);
        }
        EXPECT_TRUE(boards[0]->IsEnabled()) << "the host holds control";
        EXPECT_FALSE(boards[1]->IsEnabled());

        if (c.closeBeforeTheEnd)
            writer.platform.GetDocument()->Close();
        // Only this writer's delegate ends the session, yet tagging is available again at once, as
        // the tag manager's state is shared by the whole process.
        writer.controller->GetDelegate()->WillEndSession(*writer.controller, false, false);
        // A session that ends gives the board back to its user. With the script closed first the
        // board is left as it was, disabled.
        EXPECT_EQ(boards[1]->IsEnabled(), c.enabledAfter);
        EXPECT_TRUE(QSTagManager::IsTaggingAvailable());
        EndSessions();
        mLoop->Drain();
        EXPECT_TRUE(QSTagManager::IsTaggingAvailable());
        // Static state outlives the test, so it is put back for the tests that follow.
        QSTagManager::SetTagMode(false);
    }
}

// The delegate chooses the undo target when a session starts: the text if the document has a
// display, otherwise the board.
TEST_F(CollabDelegateSessionTest, WithoutATextDisplayTheRuruRiredIsWhatIsUndone) {
    struct Case {
        const char* name;
        bool display;
        bool boardIsTarget;
    };
    const Case cases[] = {
        {"the script shows its text", true, false},
        {"no text display", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSession(0);
        Site& host = Host();
        auto board = std::make_shared<QSBeatDisplayBoard>();
        host.platform.Script().AddBoard(QSScriptBoardFactory::kRuruRired, board);
        QSCollabControllerDelegate& delegate = *host.controller->GetDelegate();
        // The display has to be removed between this end and the new start, since the start is
        // when the target is chosen.
        delegate.WillEndSession(*host.controller, false, true);
        if (!c.display)
            mDisplays->mDisplays.erase(host.platform.GetDocument());
        delegate.DidStartSession(*host.controller, true);
        QSUndoMgrDelegate* undo = host.Text().GetUndoMgr()->GetDelegate();
        ASSERT_NE(undo, nullptr);
        EXPECT_EQ(undo->GetTarget() == board.get(), c.boardIsTarget);
        EndSessions();
    }
}

// A writer sent the script learns from the host which cards the others hold, the host's own
// selection among them, and cannot take those cards; the writers already there are told nothing.
TEST_F(CollabDelegateSessionTest, AWriterWhoJoinsLearnsWhichCardsTheOthersHold) {
    StartSession(2);
    const QSUUID list = QSUUIDTools::Generate();
    const QSUUID theirs = QSUUIDTools::Generate();
    const QSUUID hosts = QSUUIDTools::Generate();
    const QSUUID free = QSUUIDTools::Generate();
    const std::vector<std::shared_ptr<QSBeatDisplayBoard>> boards =
        ShareCards(list, {theirs, hosts, free});
    // Selecting a card holds it for that site: the first writer takes one and the host another,
    // while the third stays free for comparison.
    boards[1]->SelectItemByID(theirs);
    boards[0]->SelectItemByID(hosts);
    mHub.Drain();
    // A card is disabled on a copy where another site holds it, so this tells whether the site
    // could take the card.
    const auto enabled = [&](int site, const QSUUID& id) {
        return boards.at(static_cast<std::size_t>(site))->FindItem(id)->IsEnabled();
    };
    // The second writer comes back and has forgotten who holds what.
    Site& joiner = Writer(2);
    joiner.controller->GetDelegate()->WillEndSession(*joiner.controller, false, true);
    joiner.controller->GetDelegate()->DidStartSession(*joiner.controller, true);
    // The restart has made the held card available again on this copy. Without this check, the
    // disabled state found below could be left over from before.
    ASSERT_TRUE(enabled(2, theirs));
    for (auto& site : mSites)
        site->sent.clear();

    // The host's answer to the writer's join: the script, addressed to the writer alone.
    QSCollabPacket start(QSCollabPacketType::kSessionStart, std::to_string(joiner.id),
                         QSCollabPacket::kToRecipients);
    start.SetRecipients({kHost});
    Host().controller->HandlePacket(start);
    ASSERT_EQ(SentCommands(Host()), std::vector<std::string>{"UpdateDisplayBoardSelections to 3"});
    const auto command =
        std::find_if(Host().sent.begin(), Host().sent.end(),
                     [](const QSCollabPacket& p) { return p.GetType() == "command"; });
    // The answer must go to the joiner alone. The assertion above has already found a command, so
    // there is a packet here to look at.
    EXPECT_EQ(command->GetRecipients(), std::vector<std::uint64_t>{joiner.id});
    mHub.Drain();

    EXPECT_FALSE(enabled(2, theirs)) << "held by the first writer";
    EXPECT_FALSE(enabled(2, hosts)) << "the host's own selection";
    // Only held cards may be locked, so the update must not disable the whole board.
    EXPECT_TRUE(enabled(2, free));
    EXPECT_TRUE(SentCommands(Writer(1)).empty());
    EndSessions();
}

// In a session a board step never enters the undo history: the whole history goes, the text's
// steps before it too, so that no writer can undo past what the others did on the board. A
// writer's board step still tells the host where it starts and stops.
TEST_F(CollabDelegateSessionTest, ABoardStepEmptiesTheUndoHistoryOnEveryCopy) {
    StartSession(1);
    const QSUUID list = QSUUIDTools::Generate();
    const QSUUID card = QSUUIDTools::Generate();
    const std::vector<std::shared_ptr<QSBeatDisplayBoard>> boards = ShareCards(list, {card});
    mHub.Drain();
    Site& host = Host();
    QSUndoMgr& undo = *host.Text().GetUndoMgr();
    host.Text().Selection().SetSelection(QSRangeSpec(0), false);
    // Two scopes make two separate steps. One undo then takes back " - DAY" and leaves one step to
    // undo and one to redo, so the test can see both directions being emptied.
    for (const char* typed : {"INT. HOUSE", " - DAY"}) {
        const QSUndoRecordingScope step(host.Text(), 16);
        host.Text().TypeText(typed);
    }
    undo.Undo();
    ASSERT_TRUE(undo.CanUndo());
    ASSERT_TRUE(undo.CanRedo());

    // A board step on each copy: the host's, and a writer's, whose start and stop go to the host.
    struct Case {
        const char* who;
        int site;
        // The commands the site must send for its step, in order. The host sends only the move,
        // while the writer's move stands between a start and a stop.
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"the host", 0, {"MoveItemRect to 2"}},
        {"a writer",
         1,
         {"DisplayBoardStartUndoRecording to 3", "MoveItemRect to 2",
          "DisplayBoardStopUndoRecording to 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Site& site = c.site == 0 ? Host() : Writer(c.site);
        QSBeatDisplayBoard& board = *boards.at(static_cast<std::size_t>(c.site));
        QSUndoMgr& history = *site.Text().GetUndoMgr();
        // Board and text share one undo manager, which is why a board step can clear the text's
        // steps too.
        ASSERT_EQ(board.GetUndoMgr(), &history);
        // The host has steps from the typing above; the writer gets one of its own here, so that
        // its history is not empty before the board step.
        if (c.site != 0) {
            const QSUndoRecordingScope step(site.Text(), 16);
            site.Text().TypeText("X");
        }
        mHub.Drain();
        // Cleared after the drain, so that the list compared below holds nothing from the typing.
        site.sent.clear();
        {
            // The inner block closes the step: the scope's destructor runs at the brace, before
            // the checks, and the writer's stop command must be out by then.
            const QSUndoRecordingScope step(static_cast<QSUndoable&>(board), 1055);
            // Passes the address of the board's subscriber ID as an integer, so the ID has to stay
            // where it is for as long as the value may be read.
            board.SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                               reinterpret_cast<std::intptr_t>(&board.GetSubscriberID()));
            board.MoveItemRect(*board.FindItem(card), 10, 0, {0, 0}, false);
        }
        EXPECT_FALSE(history.CanUndo()) << "the board step and the text's steps before it";
        EXPECT_FALSE(history.CanRedo());
        EXPECT_EQ(SentCommands(site), c.sent);
        // Lets the other site take in this step, stop included, before the next case or the end of
        // the session.
        mHub.Drain();
    }
    EndSessions();
}

} // namespace
} // namespace qs::test
