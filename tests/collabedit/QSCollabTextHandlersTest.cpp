// The handlers of the shared script's undo, paste, notes, alternates and activation: what one
// writer does reaches every copy, in the host's order.
#include "CollabEditFixture.h"

#include "collabedit/controller/QSCollabPayloads.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSWriter.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "document/QSSPDocument.h"
#include "editing/commands/QSInsertImageCommand.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "script/elements/QSElementList.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"

#include <functional>

namespace qs::test {
namespace {

// The case tables call these helpers through a CollabTextHandlersTest& from lambdas in a TEST_F
// body, which belongs to a class derived from this one. C++ refuses protected access through such
// a reference, so the helpers and the fixture names they need are public.
class CollabTextHandlersTest : public CollabEditTest {
public:
    using CollabEditTest::Host;
    using CollabEditTest::mHub;
    using CollabEditTest::Writer;
    void Select(Site& site, int start, int end) {
        site.display->SetSelection(QSRangeSpec(start, end), false);
    }
    // Collapses the selection at the offset first, so the typing inserts there and replaces
    // nothing.
    void Type(Site& site, int at, const std::string& text) {
        Select(site, at, at);
        site.Text().TypeText(text);
    }
    // A deletion as the writer makes one, a step of its own: a bare DeleteText records none,
    // and undo would then reach the step before it over a text that no longer matches.
    static void Delete(Site& site, int start, int end) {
        site.display->SetSelection(QSRangeSpec(start, end), false);
        const QSUndoRecordingScope step(site.Text(), kClearAction);
        site.Text().DeleteText(QSRangeSpec(start, end), 0);
    }
    // Takes the keyboard's way to a deletion: select, then a key-down with the Delete key. No
    // recording scope is opened here, unlike in Delete, so the undo step is the one the key
    // handling itself makes.
    static void DeleteKey(Site& site, int start, int end) {
        site.display->SetSelection(QSRangeSpec(start, end), false);
        QSKeyEvent event(false, false, false, 0, QSKey(QSKeyMap::kDelete), std::string(), false);
        site.display->KeyDown(event);
    }
    static constexpr std::int32_t kClearAction = 7;
    // Works on the site's own undo manager. The other copies follow only when the hub is drained
    // afterwards.
    static void Undo(Site& site) { site.Text().GetUndoMgr()->Undo(); }
    static void Redo(Site& site) { site.Text().GetUndoMgr()->Redo(); }
    // The site acts as its own writer.
    static void ActAs(Site& site) {
        // The current writer is one global value for all sites of the process, so it has to be set
        // again whenever a test goes on as another site. The ID is built from the site's name:
        // Writer(1), named W1, becomes "writer-W1", which the note tests compare with.
        QSWriter::GetCurrentWriter() =
            QSWriter(site.name, QSColor(0, 0, 65535), "writer-" + site.name);
    }
    static QSScriptNoteMgr& Notes(Site& site) {
        return *site.Text().ScriptNotes().GetScriptNoteMgr();
    }
    // Needs a session with two writers. The comparison does not stop at the first copy that
    // differs, so a failure shows how all three ended up.
    void ExpectEveryCopy(const std::string& expected) {
        for (Site* site : {&Host(), &Writer(1), &Writer(2)})
            EXPECT_EQ(site->Contents(), expected) << site->name;
    }
};

// Each case starts from "abcdef" on every copy, runs its edits, and names the one text that all
// copies must agree on once the hub is empty.
TEST_F(CollabTextHandlersTest, UndoneEditsComeBackOnEveryCopy) {
    struct Case {
        const char* what;
        std::function<void(CollabTextHandlersTest&)> edits;
        const char* expected;
    };
    const Case cases[] = {
        {"a writer's deletion undone",
         [](CollabTextHandlersTest& t) {
             // Leaves "adef"; the undo has to bring "bc" back between a and d.
             Delete(t.Writer(1), 1, 3);
             // The deletion makes its whole way through the host before it is undone, so the undo
             // meets a step that every copy already holds.
             t.mHub.Drain();
             Undo(t.Writer(1));
         },
         "abcdef"},
        {"the host's deletion undone",
         [](CollabTextHandlersTest& t) {
             Delete(t.Host(), 2, 4);
             t.mHub.Drain();
             Undo(t.Host());
         },
         "abcdef"},
        {"a writer's typing undone",
         [](CollabTextHandlersTest& t) {
             // Gives "abcXYdef" before the undo takes XY out again.
             t.Type(t.Writer(2), 3, "XY");
             t.mHub.Drain();
             Undo(t.Writer(2));
         },
         "abcdef"},
        {"a writer's deletion undone and redone",
         [](CollabTextHandlersTest& t) {
             DeleteKey(t.Writer(1), 0, 2);
             t.mHub.Drain();
             // The text goes from "cdef" back to "abcdef", and the redo has to end at "cdef"
             // again. The drain between the two lets the undo reach the other copies before the
             // redo is made.
             Undo(t.Writer(1));
             t.mHub.Drain();
             Redo(t.Writer(1));
         },
         "cdef"},
        {"the host's own typing inside a writer's step, which it has begun to apply",
         [](CollabTextHandlersTest& t) {
             Delete(t.Writer(1), 1, 3);
             // Only one packet is delivered, so the host has begun the step but still holds six
             // characters, and offset 5 lies between e and f. The drain brings the deletion and
             // gives "adeZf"; the undo then restores "bc" and must leave the Z alone. A failed
             // ASSERT here leaves the lambda, not the test.
             ASSERT_TRUE(t.mHub.DeliverOne(kHost));
             t.Type(t.Host(), 5, "Z");
             t.mHub.Drain();
             Undo(t.Writer(1));
         },
         "abcdeZf"},
        {"undone while another writer types elsewhere",
         [](CollabTextHandlersTest& t) {
             DeleteKey(t.Writer(1), 4, 6);
             t.mHub.Drain();
             // Not drained before the other writer types, so the undo and the Z cross on their
             // way. Both must survive: "abcd" regains "ef" and gets the Z in front.
             Undo(t.Writer(1));
             t.Type(t.Writer(2), 0, "Z");
         },
         "Zabcdef"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A new session for each case, so that the text of the case before does not carry over
        // into the "abcdef" typed next.
        EndSessions();
        StartSession(2);
        Type(Host(), 0, "abcdef");
        mHub.Drain();
        each.edits(*this);
        // The lambdas return with their last edit still queued; the copies can only be compared
        // after this.
        mHub.Drain();
        ExpectEveryCopy(each.expected);
    }
}

// A writer's step is open on the host from its start packet to its stop packet. If the writer is
// lost in between, the host has to close the step itself, or its own later edits would fall into
// it.
TEST_F(CollabTextHandlersTest, AStepWhoseWriterIsLostBeforeItsStopEndsThen) {
    StartSession(2);
    Type(Host(), 0, "abcdef");
    mHub.Drain();
    QSUndoMgr& undo = *Host().Text().GetUndoMgr();
    // Taken after the host's own typing, so the checks below count only what comes later: nothing
    // while the step is open, one more when it closes, two more after the Z.
    const std::size_t before = undo.GetUndoCount();
    Delete(Writer(1), 1, 3);
    // The host takes the start and the deletion; the stop is lost with its writer.
    while (Host().Contents() != "adef")
        ASSERT_TRUE(mHub.DeliverOne(kHost));
    // Empties what still waits for the host, the stop packet included.
    mHub.mQueues[kHost].clear();
    EXPECT_EQ(undo.GetUndoCount(), before) << "the writer's step is still open";
    // The payload names the writer who is lost. The sender set below is the other writer, so the
    // host must go by the payload to know whose step to end.
    QSCollabPacket lost("userLost", QSCollabPayloadWriter().SessionID(Writer(1).id).Bytes(),
                        QSCollabPacket::kToSession);
    lost.SetSender(Writer(2).id);
    // Handed straight to the host's controller rather than queued in the hub, so its effect can be
    // checked on the next line without a drain.
    Host().controller->ProcessPacket(lost);
    EXPECT_EQ(undo.GetUndoCount(), before + 1);
    // The host's next edit is a step of its own.
    Type(Host(), 0, "Z");
    EXPECT_EQ(undo.GetUndoCount(), before + 2);
}

// A paste is sent to the host and shows on its author's copy only with the host's broadcast. It
// keeps the offsets it was sent with, even if the host's text has changed meanwhile.
TEST_F(CollabTextHandlersTest, PastedTextLandsAtTheRangeAsItsAuthorSentIt) {
    StartSession(2);
    Type(Host(), 0, "abcdef");
    mHub.Drain();
    QSRozavText pasted(nullptr, nullptr, nullptr, false);
    pasted.InsertText("XY", QSRangeSpec(0), false, false);
    // The range is empty, so the paste inserts at offset 1 and replaces nothing.
    Writer(1).Text().PasteText(pasted, QSRangeSpec(1, 1), true, true, 0);
    EXPECT_EQ(Writer(1).Contents(), "abcdef") << "not before the host's broadcast";
    // The host types before the paste arrives: the paste's range is not moved over it.
    Type(Host(), 0, "Q");
    mHub.Drain();
    // With the Q in front the host holds "Qabcdef", and offset 1 is now between Q and a, hence
    // "QXYabcdef". A range moved over the Q would be at 2 and give "QaXYbcdef".
    ExpectEveryCopy("QXYabcdef");
}

// Follows one note, number 40, from its insertion through four changes and a handover of its lock
// to its deletion. The sections depend on each other: the lock checks need the lock that the
// insertion gave to the first writer.
TEST_F(CollabTextHandlersTest, NotesChangeOnEveryCopyAndTheirLocksFollowTheHostsOrder) {
    StartSession(2);
    Type(Host(), 0, "INT. HOUSE - DAY");
    mHub.Drain();
    // A writer's new note: every copy has it, locked for its author, without a popover here.
    ActAs(Writer(1));
    Select(Writer(1), 5, 10);
    const std::int32_t id = Notes(Writer(1)).InsertScriptNote(false, 40);
    EXPECT_EQ(id, -1) << "sent to the host, not inserted yet";
    mHub.Drain();
    for (Site* site : {&Host(), &Writer(1), &Writer(2)}) {
        SCOPED_TRACE(site->name);
        const std::shared_ptr<QSScriptNote> note = Notes(*site).GetNote(40);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetWriter().GetID(), "writer-W1");
        EXPECT_EQ(site->Delegate().GetScriptNoteLockOwner(&site->Text(), 40), "writer-W1");
    }

    struct Case {
        const char* what;
        std::function<void(CollabTextHandlersTest&)> change;
        // Run twice: on the changing writer's own copy before the drain, where it must be false,
        // and on every copy afterwards. The new value of a case must therefore differ from what
        // the note had before.
        std::function<bool(QSScriptNote&)> changed;
    };
    const QSColor teal(0, 32768, 32768);
    const Case cases[] = {
        {"the title",
         [](CollabTextHandlersTest& t) {
             Notes(t.Writer(2)).GetNote(40)->ChangeTitle("Rewrite", QSWriter::GetCurrentWriter(),
                                                         t.Writer(2).Text());
         },
         [](QSScriptNote& note) { return note.GetName() == "Rewrite"; }},
        {"the colour",
         [&](CollabTextHandlersTest& t) {
             Notes(t.Writer(2)).GetNote(40)->ChangeColor(QSWriter::GetCurrentWriter(),
                                                         t.Writer(2).Text(), teal);
         },
         [&](QSScriptNote& note) { return note.GetColor() == teal; }},
        {"the type",
         [](CollabTextHandlersTest& t) {
             Notes(t.Writer(2)).GetNote(40)->ChangeType("Idea", true, QSWriter::GetCurrentWriter(),
                                                        t.Writer(2).Text());
         },
         [](QSScriptNote& note) { return note.GetType() == "Idea"; }},
        {"the body",
         [](CollabTextHandlersTest& t) {
             QSRozavText body(nullptr, nullptr, nullptr, false);
             body.InsertText("Shorter.", QSRangeSpec(0), false, false);
             Notes(t.Writer(2)).GetNote(40)->ChangeBody(body, QSWriter::GetCurrentWriter(),
                                                        t.Writer(2).Text());
         },
         [](QSScriptNote& note) {
             return note.GetBody()->GetText(qs::textinterface::range::DOCUMENT, 0) == "Shorter.";
         }},
    };
    // The lambdas read the current writer at the moment they run, so the second writer must be set
    // before the loop for the changes to carry its name.
    ActAs(Writer(2));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.change(*this);
        EXPECT_FALSE(each.changed(*Notes(Writer(2)).GetNote(40))) << "not before the broadcast";
        mHub.Drain();
        for (Site* site : {&Host(), &Writer(1), &Writer(2)}) {
            EXPECT_TRUE(each.changed(*Notes(*site).GetNote(40))) << site->name;
            // A change also makes its author the note's writer. The lock is a separate matter: it
            // stays with the first writer, as the check after the loop shows.
            EXPECT_EQ(Notes(*site).GetNote(40)->GetWriter().GetID(), "writer-W2") << site->name;
        }
    }

    // Another writer's lock request waits for the host; the note is its author's meanwhile.
    EXPECT_FALSE(Writer(2).Delegate().LockScriptNote(&Writer(2).Text(), 40, "writer-W2"));
    mHub.Drain();
    // The host has handled the request and refused it, because the first writer still holds the
    // lock.
    EXPECT_EQ(Host().Delegate().GetScriptNoteLockOwner(&Host().Text(), 40), "writer-W1");
    // Given back by its author, it can be taken.
    ActAs(Writer(1));
    Writer(1).Delegate().UnlockScriptNote(&Writer(1).Text(), 40, "writer-W1");
    mHub.Drain();
    ActAs(Writer(2));
    // The return value is left unchecked, since the request has yet to reach the host; who owns
    // the lock is read from every copy after the drain.
    Writer(2).Delegate().LockScriptNote(&Writer(2).Text(), 40, "writer-W2");
    mHub.Drain();
    for (Site* site : {&Host(), &Writer(1), &Writer(2)})
        EXPECT_EQ(site->Delegate().GetScriptNoteLockOwner(&site->Text(), 40), "writer-W2")
            << site->name;

    // Deleted on one copy, it goes from all; a change to it afterwards changes nothing.
    Notes(Writer(1)).DeleteScriptNote(40, 1);
    mHub.Drain();
    // GetNote answers null for a number that no note has, so the pointer itself is compared.
    for (Site* site : {&Host(), &Writer(1), &Writer(2)})
        EXPECT_EQ(Notes(*site).GetNote(40), nullptr) << site->name;
}

// Locks are held by writer ID, so one whose owner has gone could never be given back by that
// owner. The host has to release it and tell those who remain.
TEST_F(CollabTextHandlersTest, TheHostGivesBackTheNoteLocksOfAWriterWhoLeft) {
    StartSession(2);
    Type(Host(), 0, "INT. HOUSE - DAY");
    mHub.Drain();
    ActAs(Writer(2));
    Select(Writer(2), 0, 4);
    Notes(Writer(2)).InsertScriptNote(false, 41);
    mHub.Drain();
    // Shows that the lock had reached a copy that is neither host nor owner; without that, the
    // empty owner at the end would prove nothing for this copy.
    ASSERT_EQ(Writer(1).Delegate().GetScriptNoteLockOwner(&Writer(1).Text(), 41), "writer-W2");
    // The host hears that the writer was lost.
    QSCollabPacket lost("userLost", QSCollabPayloadWriter().SessionID(Writer(2).id).Bytes(),
                        QSCollabPacket::kToSession);
    lost.SetSender(Writer(1).id);
    Host().controller->ProcessPacket(lost);
    mHub.Drain();
    EXPECT_EQ(Host().Delegate().GetScriptNoteLockOwner(&Host().Text(), 41), "");
    // The loss was reported to the host alone, so the first writer can only learn of the release
    // from what the host sent before the drain.
    EXPECT_EQ(Writer(1).Delegate().GetScriptNoteLockOwner(&Writer(1).Text(), 41), "");
}

TEST_F(CollabTextHandlersTest, AnAlternateAWriterAddsToASpeechIsAddedOnEveryCopy) {
    StartSession(2);
    Type(Host(), 0, "BOB\rHi there.\rThey go.");
    QSSPText& text = Host().Text();
    const std::int32_t types[] = {QSElement::kCharacter, QSElement::kDialogue,
                                  QSElement::kAction};
    // Where the paragraphs begin: "BOB" and its return take 0 to 3, "Hi there." and its return 4
    // to 13, and "They go." starts at 14.
    const int starts[] = {0, 4, 14};
    for (int i = 0; i < 3; ++i)
        text.Elements().ApplyElement(text.GetElementList()->FindElementByType(types[i]),
                                     QSRangeSpec(starts[i]), false);
    mHub.Drain();
    const auto alternates = [](Site& site, int at) {
        const QSSPParagraphRun* run =
            site.Text().GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
        // -1 keeps a position without a paragraph run apart from a run that has no alternates,
        // which would give 0.
        return run != nullptr ? static_cast<int>(run->GetAlts().size()) : -1;
    };
    struct Case {
        const char* what;
        int caret;
        int paragraph;
        int expected; // -1: no run
    };
    // The speech's text is kept as its first alternate and the speech shows a new, empty one.
    const Case cases[] = {
        {"in an action paragraph, which has no alternates", 16, 14, -1},
        {"in a speech", 6, 4, 1},
    };
    // The order of the cases matters. The speech case empties the paragraph at 4, which moves
    // "They go." from 14 to 5, so the offsets of the action case hold only while it runs first.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Select(Writer(1), each.caret, each.caret);
        // AddAlternate takes no position: it works where the writer's caret is, which is why the
        // caret is set just before.
        static_cast<QSSPDocument&>(*Writer(1).platform.GetDocument()).AddAlternate();
        mHub.Drain();
        for (Site* site : {&Host(), &Writer(1), &Writer(2)})
            EXPECT_EQ(alternates(*site, each.paragraph), each.expected) << site->name;
        EXPECT_EQ(Writer(1).Contents(), Host().Contents());
        EXPECT_EQ(Writer(2).Contents(), Host().Contents());
    }
    // The speech paragraph is still there but empty, so two returns follow each other.
    EXPECT_EQ(Host().Contents(), "BOB\r\rThey go.");
}

// The command replaces "cd" with an embedded picture, and as with other edits the writer's own
// text changes only with the host's broadcast.
TEST_F(CollabTextHandlersTest, APictureAWriterInsertsIsOnEveryCopyWithItsSize) {
    const ScopedFake<QSLinkedDataStore, QSLinkedDataStore> store;
    StartSession(2);
    Type(Host(), 0, "abcdef");
    mHub.Drain();
    const QSEmbeddedImage picture(QSUUIDTools::Generate(), {40, 30});
    picture.GetImage()->SetBytes("picture bytes");
    // In place of the selected characters.
    QSInsertImageCommand::InsertImage(Writer(1).Text(), picture, {2, 4});
    EXPECT_EQ(Writer(1).Contents(), "abcdef") << "not before the host's broadcast";
    mHub.Drain();
    for (Site* site : {&Host(), &Writer(1), &Writer(2)}) {
        SCOPED_TRACE(site->name);
        // Offset 2 is where "cd" began, so the picture has to stand there on every copy.
        ASSERT_EQ(site->Text().Embedded().GetEmbeddedRefAt(2).GetKind(),
                  QSEmbeddedRef::kEmbeddedData);
        EXPECT_EQ(QSEmbeddedImage(site->Text().Embedded().GetEmbedRecordAt(2)).GetSize(),
                  (QSGenericDimension<int>{40, 30}));
        // A copy that had kept the replaced characters would be longer than the host's.
        EXPECT_EQ(site->Text().GetTextLength(), Host().Text().GetTextLength());
    }
}

// Activating a text puts it on the undo delegate as the target, and doing so twice must not put it
// there twice.
TEST_F(CollabTextHandlersTest, TheTextMadeActiveIsTheTargetOfUndo) {
    StartSession(1);
    QSUndoMgrDelegate* const delegate = Host().Text().GetUndoMgr()->GetDelegate();
    ASSERT_NE(delegate, nullptr);
    delegate->PopTarget();
    // One pop is enough to leave no target, so whatever the delegate shows next was set by
    // SetActive.
    ASSERT_EQ(delegate->GetTarget(), nullptr);
    Host().Text().SetActive(true);
    EXPECT_EQ(delegate->GetTarget(), static_cast<QSUndoable*>(&Host().Text()));
    // Made active again, it stays the one target.
    Host().Text().SetActive(true);
    // If the second activation had added another entry, the text would still be the target after
    // this single pop.
    delegate->PopTarget();
    EXPECT_EQ(delegate->GetTarget(), nullptr);
}

} // namespace
} // namespace qs::test

namespace qs::test {
namespace {

// Two speeches made one dual dialogue on the host, which every copy then holds.
class CollabDualDialogueTest : public CollabEditTest {
protected:
    // An assertion that fails in SetUp keeps the test body from running, so each test can rely on
    // the object being at mBob on all three copies.
    void SetUp() override {
        StartSession(2);
        QSSPText& text = Host().Text();
        text.Selection().SetSelection(QSRangeSpec(0), false);
        text.TypeText("Outside.\rBOB\rHi.\rMARY\rYo.\rThe end.");
        const std::int32_t types[] = {QSElement::kAction,    QSElement::kCharacter,
                                      QSElement::kDialogue,  QSElement::kCharacter,
                                      QSElement::kDialogue,  QSElement::kAction};
        int at = 0;
        const std::string contents = Host().Contents();
        for (std::int32_t type : types) {
            text.Elements().ApplyElement(text.GetElementList()->FindElementByType(type),
                                         QSRangeSpec(at), false);
            // Steps to the character after the next return, visiting 0, 9, 13, 17, 22 and 26.
            // After the last paragraph there is no return to find, and the value computed then is
            // not used.
            at = static_cast<int>(contents.find('\r', static_cast<std::size_t>(at))) + 1;
        }
        mBob = static_cast<int>(contents.find("BOB"));
        // The two speeches from BOB on, at offset 9, become one embedded object at that same
        // offset, and a negative result means that it failed.
        ASSERT_GE(text.DualDialogues().InsertDualDialogue(QSPositionSpec(mBob), false, 0, true), 0);
        mHub.Drain();
        for (Site* site : {&Host(), &Writer(1), &Writer(2)})
            ASSERT_TRUE(IsObjectAt(*site, mBob)) << site->name;
    }
    static bool IsObjectAt(Site& site, int offset) {
        return site.Text().Embedded().GetEmbeddedRefAt(offset).GetKind() ==
               QSEmbeddedRef::kDualDialogue;
    }
    int mBob = 0;
};

TEST_F(CollabDualDialogueTest, AWriterSplitsADualDialogueOnEveryCopy) {
    Writer(1).display->SetSelection(QSRangeSpec(mBob + 1), false);
    // With false as the first argument the toggle splits the dual dialogue; the test that opens
    // one passes true.
    Writer(1).Text().DualDialogues().ToggleDualDialogueAtSelection(false, true);
    EXPECT_TRUE(IsObjectAt(Writer(1), mBob)) << "not before the host's broadcast";
    mHub.Drain();
    for (Site* site : {&Host(), &Writer(1), &Writer(2)}) {
        EXPECT_FALSE(IsObjectAt(*site, mBob)) << site->name;
        EXPECT_EQ(site->Contents(), Host().Contents()) << site->name;
    }
}

TEST_F(CollabDualDialogueTest, AnOpeningWithARangePastTheColumnsStaysInsideTheText) {
    const std::int32_t at = mBob;
    // The start lies 7 and the end 1 below the largest 32-bit int. Adding the object's offset, 9,
    // to either one already leaves the range of int, so the values have to be limited before they
    // are used in sums.
    const QSGenericRange<int> absurd(2147483640, 2147483646);
    const QSObjectDelegateToken<QSSPText, const std::int32_t&, const QSGenericRange<int>&> token(
        &Host().Text(), "BeginEditDualDialogue", true, at, absurd);
    QSSPTextCollabCommandDelegate::SendInfo info;
    info.selection = {mBob, mBob};
    info.author = Writer(1).id;
    // The command is put together by hand, with the writer as author and sender and the host's
    // present number of edits, so the host handles it as one that the writer sent just now.
    QSCollabPacket packet("command",
                          QSSPTextCollabCommandDelegate::WriteCommandPayload(
                              info, Host().Delegate().GetEditHistory().size(), token),
                          QSCollabPacket::kToRecipients);
    packet.SetSender(Writer(1).id);
    Host().controller->GetDelegate()->HandlePacket(packet);
    mHub.Drain();
    for (Site* site : {&Host(), &Writer(1), &Writer(2)}) {
        EXPECT_EQ(site->Contents(), Host().Contents()) << site->name;
        const QSGenericRange<int> selection = site->Text().GetSelection();
        // Whatever the handler makes of the range, no copy may end up with a selection beyond its
        // last character.
        EXPECT_LE(selection.end, site->Text().GetTextLength()) << site->name;
    }
}

TEST_F(CollabDualDialogueTest, AWriterWhoOpensADualDialogueGoesOnInsideIt) {
    Writer(1).display->SetSelection(QSRangeSpec(mBob + 1), false);
    Writer(1).Text().DualDialogues().ToggleDualDialogueAtSelection(true, true);
    mHub.Drain();
    const QSGenericRange<int> open = Writer(1).Text().DualDialogues().GetOpenDualDialogueRange();
    // The range is valid only while a dual dialogue is open, so this shows that the broadcast
    // opened it on the writer who asked.
    ASSERT_TRUE(open.IsValid());
    const QSGenericRange<int> selection = Writer(1).Text().GetSelection();
    // The writer's selection has to lie wholly within the opened dialogue, so that typing
    // continues there and not in the text around it.
    EXPECT_LE(open.start, selection.start);
    EXPECT_GE(open.end, selection.end);
    EXPECT_EQ(Host().Contents(), Writer(1).Contents());
    EXPECT_EQ(Writer(2).Contents(), Writer(1).Contents());
}

} // namespace
} // namespace qs::test
