/*
 * Tests that the copies of a script shared by several writers stay alike while they edit at the
 * same time. The host applies its own edit at once and broadcasts it; another writer's edit goes
 * to the host alone and shows in that writer's copy only when the host's broadcast comes back. The
 * hub queues packets, so a test controls timing by when it drains: drain for a common base, edit,
 * check that nothing has changed yet, drain again and compare the copies. Later fixtures build raw
 * packets to feed in damaged commands, or add split views and a scrolled view.
 */
#include "CollabEditFixture.h"

#include "core/commands/QSCommandNames.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKey.h"
#include "core/events/QSKeyEvent.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineMemory.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "support/core/FakeCollabController.h"
#include "support/windows/display/FakeSplitPanes.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSChangePanelTypeCommand.h"
#include "windows/undo/QSChangePanelUndoObject.h"

#include <functional>

namespace qs::test {
namespace {

class CollabGateTest : public CollabEditTest {};

TEST_F(CollabGateTest, TheHostRunsAndBroadcastsAnotherWriterSendsToTheHostOnly) {
    StartSession(1);
    Host().Text().Selection().SetSelection(QSRangeSpec(0), false);
    Host().Text().TypeText("Hi");
    // Checked without draining, because the host does not wait for anyone. In the lists of sent
    // commands the number after "to" is the packet's destination: 2 for the whole session, 3 for
    // named recipients.
    EXPECT_EQ(Host().Contents(), "Hi");
    // The first selection is announced; an unchanged one is not.
    EXPECT_EQ(SentCommands(Host()),
              (std::vector<std::string>{"SelectionChanged to 2", "TypeText to 2"}));

    Writer(1).Text().Selection().SetSelection(QSRangeSpec(0), false);
    Writer(1).Text().TypeText("Yo");
    EXPECT_EQ(Writer(1).Contents(), "") << "the host's broadcast has not come yet";
    ASSERT_EQ(SentCommands(Writer(1)),
              (std::vector<std::string>{"SelectionChanged to 3", "TypeText to 3"}));
    // Destination 3 alone does not say who gets the packet, so the recipient list is checked as
    // well: it must hold the host and nobody else.
    EXPECT_EQ(Writer(1).sent.back().GetRecipients(), std::vector<std::uint64_t>{kHost});

    mHub.Drain();
    EXPECT_EQ(Host().Contents(), Writer(1).Contents());
}

// Typing between the server's loss and the session's end is the writer's: it stays in the copy.
TEST_F(CollabGateTest, AWriterCutOffFromTheServerKeepsWhatItTypes) {
    StartSession(1);
    Host().Text().Selection().SetSelection(QSRangeSpec(0), false);
    Host().Text().TypeText("CUT TO:");
    mHub.Drain();
    // Emptied so that the last check sees only what was sent after the connection went.
    Writer(1).sent.clear();
    static_cast<HubClient*>(Writer(1).controller->GetClient())->connected = false;
    // "CUT TO:" has seven characters, so 7 is the end of the text and " BLACK" is appended.
    Writer(1).Text().Selection().SetSelection(QSRangeSpec(7), false);
    Writer(1).Text().TypeText(" BLACK");
    EXPECT_EQ(Writer(1).Contents(), "CUT TO: BLACK");
    EXPECT_TRUE(SentCommands(Writer(1)).empty()) << "nothing went to a server that is gone";
}

} // namespace
} // namespace qs::test

namespace qs::test {
namespace {

// Host and Writer are made public again, and the helpers are public, because the lambdas in the
// test tables call them through a CollabConflictTest reference. Protected members could not be
// reached that way, even from a test class derived from this one.
class CollabConflictTest : public CollabEditTest {
public:
    using CollabEditTest::Host;
    using CollabEditTest::Writer;
    void Select(Site& site, int start, int end) {
        site.display->SetSelection(QSRangeSpec(start, end), false);
    }
    // Sets the selection first, since TypeText takes no position and works at the selection. For a
    // writer who is not the host both steps only send commands, so several calls without a drain
    // between them all start from the same base text.
    void Type(Site& site, int at, const std::string& text) {
        Select(site, at, at);
        site.Text().TypeText(text);
    }
    // Passes the range itself, so unlike Type it leaves the site's selection alone and sends no
    // selection command first.
    void Delete(Site& site, int start, int end) {
        site.Text().DeleteText(QSRangeSpec(start, end), 0);
    }
};

TEST_F(CollabConflictTest, EditsFromOneBaseLandWhereTheirAuthorsMeantThem) {
    struct Case {
        const char* what;
        std::function<void(CollabConflictTest&)> edits;
        const char* expected;
    };
    const Case cases[] = {
        {"two writers typing at one offset",
         [](CollabConflictTest& t) {
             // Both aim at offset 1 of "abcdef". Y is sent first and keeps its place, so X ends up
             // behind it at offset 2, giving "aYXbcdef".
             t.Type(t.Writer(2), 1, "Y");
             t.Type(t.Writer(1), 1, "X");
         },
         "aYXbcdef"},
        {"typing inside a range another deletes",
         [](CollabConflictTest& t) {
             // Deleting 1 to 4 takes "bcd" and leaves "aef". Offset 2 lay inside that range, so X
             // falls back to the range's start at 1; the typed text survives the deletion.
             t.Delete(t.Writer(1), 1, 4);
             t.Type(t.Writer(2), 2, "X");
         },
         "aXef"},
        {"the same range deleted twice",
         [](CollabConflictTest& t) {
             // "bc" goes once. The second deletion finds its characters already gone and must not
             // take "de", which by then stands at the same offsets.
             t.Delete(t.Writer(1), 1, 3);
             t.Delete(t.Writer(2), 1, 3);
         },
         "adef"},
        {"typing at a deletion's end",
         [](CollabConflictTest& t) {
             // The deletion takes two characters before offset 3, so X moves from 3 to 1 and
             // stands between "a" and "d".
             t.Delete(t.Writer(1), 1, 3);
             t.Type(t.Writer(2), 3, "X");
         },
         "aXdef"},
        {"the host types before a writer's deletion arrives",
         [](CollabConflictTest& t) {
             // The writer means "d" at 3 to 4. The host's two characters at the start push that
             // range to 5 to 6, so "XYabcdef" loses its "d" and not its "b".
             t.Delete(t.Writer(1), 3, 4);
             t.Type(t.Host(), 0, "XY");
         },
         "XYabcef"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Runs before the first session too, so that each round starts the same way, with new
        // copies and no history from the case before.
        EndSessions();
        StartSession(2);
        Host().Text().Selection().SetSelection(QSRangeSpec(0), false);
        Host().Text().TypeText("abcdef");
        // Gives all three copies "abcdef" as their common base. The edits that follow are made
        // without a drain in between, which is what makes them conflict.
        mHub.Drain();
        each.edits(*this);
        mHub.Drain();
        EXPECT_EQ(Host().Contents(), each.expected);
        EXPECT_EQ(Writer(1).Contents(), each.expected);
        EXPECT_EQ(Writer(2).Contents(), each.expected);
    }
}

TEST_F(CollabConflictTest, AWritersUndoRunsOnlyWhenTheHostsBroadcastComesBack) {
    StartSession(2);
    Type(Host(), 0, "abc");
    mHub.Drain();
    {
        // As the writer's Clear makes it: a step of its own.
        const QSUndoRecordingScope step(Writer(1).Text(), 7);
        Delete(Writer(1), 1, 2);
    }
    mHub.Drain();
    ASSERT_EQ(Writer(2).Contents(), "ac");
    QSUndoMgr* const undo = Writer(1).Text().GetUndoMgr();
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->CanUndo());
    // Undo by a writer who is not the host is only a request, like an edit. The step must stay on
    // the writer's stack until the broadcast arrives, which is why CanUndo is still true here.
    undo->Undo();
    EXPECT_TRUE(undo->CanUndo()) << "not before the host's broadcast";
    EXPECT_EQ(SentCommands(Writer(1)).back(), "Undo to 3");
    mHub.Drain();
    EXPECT_EQ(Host().Contents(), Writer(1).Contents());
    EXPECT_EQ(Host().Contents(), Writer(2).Contents());
    EXPECT_EQ(Host().Contents(), "abc") << "the deleted text came back";
    // Not just the text but the undo state must agree: if the host can still undo, so can the
    // writer.
    EXPECT_EQ(Host().Text().GetUndoMgr()->CanUndo(), undo->CanUndo());
}

TEST_F(CollabConflictTest, ChangeTrackingSwitchedByAWriterIsSwitchedOnEveryCopy) {
    StartSession(2);
    Writer(1).Text().SetTrackChanges(1, false);
    EXPECT_FALSE(Writer(1).Text().Tracking().IsTrackingChanges())
        << "not before the host's broadcast";
    mHub.Drain();
    for (Site* site : {&Host(), &Writer(1), &Writer(2)})
        EXPECT_TRUE(site->Text().Tracking().IsTrackingChanges()) << site->name;
}

TEST_F(CollabConflictTest, TheWriterManagerAsksTheDelegateOnlyDuringTheSession) {
    StartSession(1);
    auto& document = static_cast<QSSPDocument&>(*Host().platform.GetDocument());
    // The manager hands out a weak pointer, so it is locked to get a delegate that can be tested
    // for null and called.
    const std::shared_ptr<QSWriterManagerDelegate> installed =
        document.GetWriterManager()->GetDelegate().lock();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->GetCurrentWriterIndex(), -1) << "no command is being applied";
    EndSessions();
}

TEST_F(CollabConflictTest, AScrapAWriterPastesReachesEveryCopy) {
    StartSession(2);
    Type(Host(), 0, "abcdef");
    mHub.Drain();
    const std::unique_ptr<QSRozavScrapText> scrap =
        Writer(1).Text().GetScrapper().MakeScrap(QSRangeSpec(0, 3), false);
    ASSERT_NE(scrap, nullptr);
    // Pastes "abc", copied from the writer's own text, at offset 6, the end. The checks below ask
    // that the host's text changes and that all copies match it, not for an exact result.
    Writer(1).Text().ScrapPaste(*scrap, QSRangeSpec(6, 6), false, true);
    EXPECT_EQ(Writer(1).Contents(), "abcdef") << "not before the host's broadcast";
    mHub.Drain();
    EXPECT_NE(Host().Contents(), "abcdef");
    EXPECT_EQ(Writer(1).Contents(), Host().Contents());
    EXPECT_EQ(Writer(2).Contents(), Host().Contents());
}

TEST_F(CollabConflictTest, DisplaySettingsAWriterChangesAreChangedOnEveryCopy) {
    struct Case {
        const char* what;
        std::function<void(QSSPText&)> change;
        std::function<bool(QSSPText&)> changed;
    };
    const QSColor teal(0, 32768, 32768);
    // Each case pairs a change with a test for its result. The smart quotes case flips the setting
    // while its test asks whether it is on, so it works only from an initial state of off; the
    // assertion at the start of each round guards that for every case.
    const Case cases[] = {
        {"smart quotes", [](QSSPText& text) { text.SetSmartQuotes(!text.AreSmartQuotesOn()); },
         [](QSSPText& text) { return text.AreSmartQuotesOn(); }},
        {"the invisibles' colour", [&](QSSPText& text) { text.SetInvisiblesColor(teal); },
         [&](QSSPText& text) { return text.Appearance().GetInvisiblesColor() == teal; }},
        {"the outline's hidden text hidden",
         [](QSSPText& text) { text.SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText); },
         [](QSSPText& text) { return !text.Drawing().ShouldDisplayHiddenText(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EndSessions();
        StartSession(2);
        // Every copy starts as the others do.
        ASSERT_FALSE(each.changed(Host().Text()));
        each.change(Writer(1).Text());
        EXPECT_FALSE(each.changed(Writer(1).Text())) << "not before the host's broadcast";
        mHub.Drain();
        for (Site* site : {&Host(), &Writer(1), &Writer(2)})
            EXPECT_TRUE(each.changed(site->Text())) << site->name;
    }
}

TEST_F(CollabConflictTest, TheCommandPayloadHoldsTheHeaderThenTheToken) {
    StartSession(1);
    Select(Host(), 0, 0);
    // Drops the selection command just sent, so that the typing is the only packet left to
    // inspect.
    Host().sent.clear();
    Host().Text().TypeText("Hi");
    ASSERT_EQ(Host().sent.size(), 1U);
    const QSCollabPacket& packet = Host().sent.front();
    EXPECT_EQ(packet.GetDestination(), QSCollabPacket::kToSession);
    // Read after the edit, so the count includes it. It fills only the lowest byte of an
    // eight-byte field, so the expected bytes hold only while the history has fewer than 256
    // entries; the check that it is above zero keeps it distinct from the padding.
    const std::uint8_t history =
        static_cast<std::uint8_t>(Host().Delegate().GetEditHistory().size());
    ASSERT_GT(history, 0);
    // Numbers are written with the highest byte first. The header is two 4-byte selection ends,
    // then an 8-byte author and an 8-byte history count. The token length of 18 covers what
    // follows it: 4 for the name's length, 8 for "TypeText", 4 for the argument's length and 2 for
    // "Hi".
    const std::vector<std::uint8_t> expected = {
        0, 0, 0, 0,  0, 0, 0, 0,                       // the author's selection
        0, 0, 0, 0, 0, 0, 0, 100,                      // the author
        0, 0, 0, 0, 0, 0, 0, history,                  // the history after the edit
        0, 0, 0, 18,                                   // the token's length
        0, 0, 0, 8, 'T', 'y', 'p', 'e', 'T', 'e', 'x', 't', // its name
        0, 0, 0, 2, 'H', 'i'};                         // its argument
    EXPECT_EQ(packet.GetPayload(), expected);
}

TEST_F(CollabConflictTest, ALocalSelectionFollowsAnotherWritersTypingBeforeIt) {
    StartSession(1);
    Type(Host(), 0, "abcdef");
    mHub.Drain();
    Select(Host(), 4, 5);
    // Two characters go in before the selected "e", so the selection moves from 4 to 5 to 6 to 7
    // and still covers "e".
    Type(Writer(1), 1, "XY");
    mHub.Drain();
    EXPECT_EQ(Host().display->GetSelectionRange(), QSResolvedRange(6, 7));
    // Offset 7 is exactly the selection's end. Text put there counts as after the selection, so
    // the selection neither moves nor grows.
    Type(Writer(1), 7, "Z");
    mHub.Drain();
    EXPECT_EQ(Host().Contents(), "aXYbcdeZf");
    EXPECT_EQ(Host().display->GetSelectionRange(), QSResolvedRange(6, 7)) << "after it: unmoved";
}

} // namespace
} // namespace qs::test

namespace qs::test {
namespace {

class CollabBadInputTest : public CollabEditTest {
protected:
    // Builds the bytes of a command as the first writer after the host would send it, with a
    // selection and arguments a real site might never produce. The history count is taken at the
    // time of the call, so a payload made early still carries the older count when it is received.
    // The token refers to its arguments, and is written out before they go away.
    template <typename... Args>
    std::vector<std::uint8_t> Payload(QSGenericRange<int> selection, const std::string& name,
                                      const Args&... args) {
        const QSObjectDelegateToken<QSSPText, const Args&...> token(&Host().Text(), name, true,
                                                                     args...);
        QSSPTextCollabCommandDelegate::SendInfo info;
        info.selection = selection;
        info.author = kHost + 1;
        // Issued by a writer who has seen every change so far.
        return QSSPTextCollabCommandDelegate::WriteCommandPayload(
            info, Host().Delegate().GetEditHistory().size(), token);
    }
    // Hands the packet straight to the site's delegate, past the hub, with the same sender that
    // Payload names as author. What the site sends in answer still waits in the hub until it is
    // drained.
    void Receive(Site& site, std::vector<std::uint8_t> payload) {
        QSCollabPacket packet("command", std::move(payload), QSCollabPacket::kToRecipients);
        packet.SetSender(kHost + 1);
        site.controller->GetDelegate()->HandlePacket(packet);
    }
};

TEST_F(CollabBadInputTest, APanelChangeLeavesTheSelectionWhereItIs) {
    StartSession(1);
    Host().Text().TypeText("abcdef");
    Host().display->SetSelection(QSRangeSpec(2, 3), false);
    // The header carries the selection 0 to 0, which must not replace the host's own 2 to 3. The
    // integer widths are spelled out because Payload deduces its argument types; a bare 1 would be
    // written as an int.
    Receive(Host(), Payload({0, 0}, "ChangePanelType", std::int16_t{1}, std::int32_t{0}));
    EXPECT_EQ(Host().display->GetSelectionRange(), QSResolvedRange(2, 3));
    EXPECT_EQ(Host().Contents(), "abcdef");
}

TEST_F(CollabBadInputTest, DamagedCommandsAreDroppedOrKeptInsideTheTextOnEveryCopy) {
    StartSession(1);
    Host().Text().Selection().SetSelection(QSRangeSpec(0), false);
    Host().Text().TypeText("abcdef");
    mHub.Drain();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> payload;
        const char* expected;
    };
    std::vector<std::uint8_t> cut = Payload({0, 0}, "TypeText", std::string("xyz"));
    // Takes the last two bytes, "yz", off the end. The lengths written earlier still promise three
    // characters, so reading the argument runs out of data.
    cut.resize(cut.size() - 2);
    std::vector<std::uint8_t> noArgument = Payload({0, 0}, "DeleteText");
    // The cases run on one text, each starting from what the last one left: "abcdef", then "abcd"
    // after a range cut off at the end, then "ad" once 3 to 1 is read as 1 to 3, then "Z". The
    // payloads are all made before the first is received, so they share one history count.
    const Case cases[] = {
        {"a token cut short", cut, "abcdef"},
        {"an argument missing", noArgument, "abcdef"},
        {"a header cut short", {0, 0, 0, 1}, "abcdef"},
        {"an unknown name", Payload({0, 0}, "NoSuchCommand", 5), "abcdef"},
        {"a range past the text", Payload({0, 0}, "DeleteText", QSGenericRange<int>(4, 900000)),
         "abcd"},
        {"a range backwards", Payload({0, 0}, "DeleteText", QSGenericRange<int>(3, 1)), "ad"},
        {"a selection past the text: all of it is replaced",
         Payload({-8, 2147483000}, "TypeText", std::string("Z")), "Z"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // As the host takes it from a writer; the writer takes what the host makes of it.
        Receive(Host(), each.payload);
        mHub.Drain();
        EXPECT_EQ(Host().Contents(), each.expected);
        EXPECT_EQ(Writer(1).Contents(), each.expected);
        // Whatever the command asked for, the host's selection must end up within the text, also
        // after the text has shrunk.
        const QSGenericRange<int> selection = Host().Text().GetSelection();
        EXPECT_LE(selection.end, Host().Text().GetTextLength());
        EXPECT_LE(0, selection.start);
    }
}

// The engine's record cannot be purged while another writer's command changes it, and is free
// again afterwards, also after a command that failed half-way.
TEST_F(CollabBadInputTest, TheRecordIsHeldWhileACommandChangesItAndFreedAfter) {
    // Asked as each edit's undo step closes, inside the command.
    class LockWatcher : public QSUndoMgrDelegate {
    public:
        explicit LockWatcher(QSSPText& text) : mText(text) {}
        bool WillStopRecording(QSUndoMgr&, QSUndoable*) override {
            seen.push_back(PgEngineGetLockCount(mText.GetRozavRef()));
            return true;
        }
        // One lock count for each undo step closed since the last clear; empty means that the
        // command recorded no edit.
        std::vector<std::int64_t> seen;

    private:
        QSSPText& mText;
    };
    StartSession(1);
    Host().Text().Selection().SetSelection(QSRangeSpec(0), false);
    Host().Text().TypeText("abcdef");
    mHub.Drain();
    QSSPText& text = Host().Text();
    // The count at rest serves as the baseline, so the test does not depend on it being zero.
    const std::int64_t idle = PgEngineGetLockCount(text.GetRozavRef());
    std::vector<std::uint8_t> cut = Payload({0, 0}, "TypeText", std::string("xyz"));
    cut.resize(cut.size() - 2);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> payload;
        bool changes;
    };
    const Case cases[] = {
        {"typing", Payload({6, 6}, "TypeText", std::string("gh")), true},
        {"typing at the start", Payload({0, 0}, "TypeText", std::string("ab")), true},
        {"a token cut short", cut, false},
    };
    LockWatcher watcher(text);
    // The manager is given a pointer to a local object, so the delegate has to be popped before
    // the test ends.
    text.GetUndoMgr()->PushDelegate(&watcher);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        watcher.seen.clear();
        Receive(Host(), each.payload);
        // Shows that the watcher really was asked for commands that change the text. Without it
        // the loop below would pass on an empty list.
        EXPECT_EQ(!watcher.seen.empty(), each.changes);
        for (const std::int64_t during : watcher.seen)
            EXPECT_GT(during, idle);
        EXPECT_EQ(PgEngineGetLockCount(text.GetRozavRef()), idle);
    }
    text.GetUndoMgr()->PopDelegate();
    // "gh" goes in at 6, the end of "abcdef", then "ab" at 0; the damaged command adds nothing.
    EXPECT_EQ(Host().Contents(), "ababcdefgh");
}

} // namespace
} // namespace qs::test

namespace qs::test {
namespace {

// The application's controller is the one of the writer whose turn it is.
class TurnFactory : public FakeCollabFactory {
public:
    // The base gets no controller, since GetCollabController answers with turn. It is null until a
    // test sets it, so turn has to be set before code that asks the application for its
    // controller.
    TurnFactory() : FakeCollabFactory(nullptr) {}
    std::shared_ptr<QSCollabController> GetCollabController() override { return turn; }
    std::shared_ptr<QSCollabController> turn;
};

// Every writer's script window shows the script in one pane; the window of another script is
// the active one.
class CollabPanelTest : public CollabEditTest {
protected:
    // The site changes a panel in its copy of the program.
    bool Apply(int site, QSPanelType type, std::int32_t mode) {
        // All sites share one process and one factory, so the turn must be set first; otherwise
        // the change would be sent in another writer's name.
        mApplication->turn = Writer(site).controller;
        return QSChangePanelTypeCommand::ApplyPanelType(Panes(site), type, mode);
    }
    // Each receiver takes what is sent to it in its own copy of the program.
    void Deliver() {
        // Each pass offers every receiver one packet, with the turn set to that receiver. It
        // repeats until nothing is pending, because taking a packet can queue others: a writer's
        // request makes the host broadcast.
        while (mHub.HasPending())
            for (auto& [id, queue] : mHub.mQueues) {
                mApplication->turn = mHub.mSites.at(id)->controller;
                mHub.DeliverOne(id);
            }
    }

    // The member order matters: the factory refers to the splitter, and the panes to both, so they
    // are built in that order and destroyed in reverse.
    struct Window {
        FakeSplitter splitter;
        FakePaneFactory factory{splitter};
        QKSplitView panes{splitter, factory};
    };

    void StartSessionWithWindows(int others) {
        QSInstallChangePanelUndoMaker();
        StartSession(others);
        for (auto& site : mSites) {
            // Each window has its own allocation, because the display fake keeps a pointer to its
            // panes, which must stay valid when mWindows grows.
            auto window = std::make_unique<Window>();
            EXPECT_TRUE(window->panes.SetPanel(1, QSPanelType::kScript, 0));
            mDisplays->mSplitViews[&*site->platform.GetDocument()] = &window->panes;
            mWindows.push_back(std::move(window));
        }
        // The active document is one outside the session, so a change that went to the active
        // window instead of the shared one would be noticed.
        mDisplays->mDocument = &*mOther.GetDocument();
    }
    // Windows are added in the order of the sites, so 0 is the host's and 1 the first writer's.
    QKSplitView& Panes(int site) { return mWindows.at(static_cast<std::size_t>(site))->panes; }
    // A text without an undo manager counts as having no steps.
    static std::size_t UndoSteps(QSSPText& text) {
        return text.GetUndoMgr() != nullptr ? text.GetUndoMgr()->GetUndoCount() : 0;
    }

    ScriptPlatformDocument mOther;
    std::vector<std::unique_ptr<Window>> mWindows;
    ScopedFake<QSCollabFactory, TurnFactory> mApplication;
};

TEST_F(CollabPanelTest, AWritersPanelChangeReachesEveryCopysSharedWindowWithoutUndo) {
    StartSessionWithWindows(1);
    QSSPText& other = *mOther.Script().GetSPText();

    // A writer who is not the host asks the host, whose broadcast changes every copy.
    EXPECT_TRUE(Apply(1, QSPanelType::kRuruRired, 6));
    EXPECT_EQ(SentCommands(Writer(1)), (std::vector<std::string>{"ChangePanelType to 3"}));
    EXPECT_EQ(Panes(1).GetFirstView()->GetPanelType(), QSPanelType::kScript);
    Deliver();
    for (int site = 0; site < 2; ++site) {
        SCOPED_TRACE(site);
        EXPECT_EQ(Panes(site).GetFirstView()->GetPanelType(), QSPanelType::kRuruRired);
        EXPECT_EQ(UndoSteps(Writer(site).Text()), 0u);
        // Nothing is cleared before this, so it also shows that receiving the broadcast makes the
        // writer send nothing more.
        EXPECT_EQ(SentCommands(Writer(site)),
                  (std::vector<std::string>{site == 0 ? "ChangePanelType to 2"
                                                      : "ChangePanelType to 3"}));
    }
    EXPECT_EQ(UndoSteps(other), 0u);

    // The host's own change back to the page view.
    Host().sent.clear();
    EXPECT_TRUE(Apply(0, QSPanelType::kScript, 0));
    Deliver();
    EXPECT_EQ(SentCommands(Host()), (std::vector<std::string>{"ChangePanelType to 2"}));
    EXPECT_EQ(Panes(1).GetFirstView()->GetPanelType(), QSPanelType::kScript);
    EXPECT_EQ(Panes(1).GetFirstView()->GetDisplayMode(), 0);
    EXPECT_EQ(UndoSteps(Host().Text()), 0u);
    EXPECT_EQ(UndoSteps(Writer(1).Text()), 0u);
}

TEST_F(CollabPanelTest, AnUndonePanelChangeReachesEveryCopyAsTheChangeDid) {
    for (const int site : {0, 1}) {
        SCOPED_TRACE(site);
        StartSessionWithWindows(1);
        // The host makes the change in both rounds; only the site that undoes it differs.
        EXPECT_TRUE(Apply(0, QSPanelType::kRuruRired, 6));
        Deliver();
        ASSERT_EQ(Panes(1).GetFirstView()->GetPanelType(), QSPanelType::kRuruRired);
        Host().sent.clear();
        Writer(1).sent.clear();

        // A step back to the page view, as the undo manager's factory fills it, undone in the
        // site's copy while its shared window is the active one.
        QSChangePanelUndoObject step(QSChangePanelTypeCommand::kPanelChangeAction,
                                     &Writer(site).platform.Script());
        step.SetValue(QSChangePanelTypeCommand::kPanelChangeAction, 0);
        step.SetValue(QSChangePanelTypeCommand::kPreviousTypeValue,
                      static_cast<std::int16_t>(QSPanelType::kScript));
        step.SetValue(QSChangePanelTypeCommand::kPreviousModeValue, 0);
        step.SetValue(QSChangePanelTypeCommand::kActivePaneValue, 1);
        mDisplays->mDocument = &*Writer(site).platform.GetDocument();
        mApplication->turn = Writer(site).controller;
        // The host changes its panel at once and gets a redo step back. The other writer has only
        // asked the host, so nothing has been undone yet and there is no redo step.
        const std::unique_ptr<QSUndoObject> redo = step.Undo();
        EXPECT_EQ(redo != nullptr, site == 0) << "a writer who does not host waits for the host";
        EXPECT_EQ(SentCommands(Writer(site)),
                  (std::vector<std::string>{site == 0 ? "ChangePanelType to 2"
                                                      : "ChangePanelType to 3"}));
        Deliver();
        for (const int each : {0, 1}) {
            EXPECT_EQ(Panes(each).GetFirstView()->GetPanelType(), QSPanelType::kScript) << each;
            EXPECT_EQ(Panes(each).GetFirstView()->GetDisplayMode(), 0) << each;
        }
        EndSessions();
        // Emptied before mWindows, since it holds pointers into those windows. Both must be empty
        // before the next round, because Panes counts from the front and would return the old
        // session's windows.
        mDisplays->mSplitViews.clear();
        mWindows.clear();
    }
}

// The host's text shown in its view, ten lines high, with the caret at the top of a script of
// three hundred.
class CollabViewTest : public CollabConflictTest {
public:
    // Types 300 lines of six characters, 1800 in all, the last being "line9" and its return. The
    // visible part covers 120 of the page's 10000, so the end is far out of view. The text is laid
    // out to its end before the caret and the scroll position are put back to the top, where each
    // case has to start.
    void StartWithLongScript() {
        StartSession(1);
        std::string script;
        for (int n = 0; n < 300; ++n)
            script += "line" + std::to_string(n % 10) + "\r";
        Type(Host(), 0, script);
        mHub.Drain();
        Host().display->BindToText();
        QSSPText& text = Host().Text();
        const rectangle page{0, 0, 10000, 400};
        const rectangle visible{0, 0, 120, 400};
        PgEngineSetAreaRects(text.GetRozavRef(), &page, &visible);
        text.Pages().LayOutTo(text.GetTextLength());
        Select(Host(), 0, 0);
        text.GetScroller().ScrollTo(QSGenericPoint<int>(0, 0));
    }
    // Measured in the host's copy, but used for the writer's positions too, which holds only while
    // the copies are drained and equal.
    int End() { return Host().Text().GetTextLength(); }
    // Goes through the display's key handling, unlike Type, which calls the text directly.
    static void Key(Site& site, const char* key) {
        QSKeyEvent event(false, false, false, 0, QSKey(std::string(key)), std::string(), false);
        site.display->KeyDown(event);
    }

    // A member, so that it is in place before the script is laid out and lasts for the whole test.
    ScopedFixedWidthLayout mLayout;
};

TEST_F(CollabViewTest, AnotherWritersEditFarBelowTheViewLeavesItStillAndRedrawsIt) {
    const struct Case {
        const char* what;
        std::function<void(CollabViewTest&)> edit;
        // For the deletion, 1793 to 1799 covers the return after "line8" and the word "line9", but
        // not the final return, so the text then ends in "line7", "line8" and one return.
        const char* ending;
    } cases[] = {
        {"a key",
         [](CollabViewTest& t) {
             t.Select(t.Writer(1), t.End(), t.End());
             t.Key(t.Writer(1), "T");
         },
         "line9\rT"},
        {"typed text", [](CollabViewTest& t) { t.Type(t.Writer(1), t.End(), "Thunder."); },
         "line9\rThunder."},
        {"a deletion", [](CollabViewTest& t) { t.Delete(t.Writer(1), t.End() - 7, t.End() - 1); },
         "line7\rline8\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithLongScript();
        // Read after the setup, whose own redraws must not count.
        const int redraws = Host().display->mRedraws;
        c.edit(*this);
        mHub.Drain();
        EXPECT_TRUE(Host().Contents().ends_with(c.ending));
        // Compared inside EXPECT_TRUE, so a failure does not print two scripts of 1800 characters.
        EXPECT_TRUE(Host().Contents() == Writer(1).Contents());
        EXPECT_EQ(Host().Text().GetScroller().GetScrollPosition().y, 0);
        EXPECT_EQ(Host().display->GetSelectionRange(), QSResolvedRange(0, 0));
        EXPECT_GT(Host().display->mRedraws, redraws) << "the view shows the change";
        // Afterwards the writer's own typing down there is followed again.
        Select(Host(), End(), End());
        // The counterpart to the check that the view stayed at 0: staying still is for other
        // writers' edits, and the host's own key at the end must scroll the view down.
        Key(Host(), "!");
        EXPECT_GT(Host().Text().GetScroller().GetScrollPosition().y, 0);
        EndSessions();
        mDisplays->mDisplays.clear();
    }
}

} // namespace
} // namespace qs::test
