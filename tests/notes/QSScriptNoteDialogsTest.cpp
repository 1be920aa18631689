/*
 * Drives the note dialogs of a script through fake controllers that write what is asked of them
 * into a string log. Tests add notes through the fixture, then show, step, delete or close by way
 * of the dialogs manager, the current controller or a notification, and compare the log entries in
 * order. The manager holds one current dialog, so showing another note replaces the controller,
 * and a reference taken earlier may no longer be valid. Later tests check what the controller
 * itself works out: title, lock text, colours, and what it saves to the note. Tests that change
 * the text's delegate, the theme or the active document put them back themselves.
 */
#include "notes/QSScriptNoteDialogController.h"
#include "notes/QSScriptNoteDialogsMgr.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/documents/QSWriter.h"
#include "core/prefs/QSNamedColor.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "core/prefs/QSThemes.h"
#include "enginetext/text/QSRozavText.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "text/formats/QSFontSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "support/core/FakeCollabController.h"
#include "NotesFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

class QSScriptNoteDialogsTest : public NotesTest {
protected:
    // A failed assertion here stops the test body from running, so the tests can use mDialogsMgr
    // without checking it for null.
    void SetUp() override {
        NotesTest::SetUp();
        mDialogsMgr = std::dynamic_pointer_cast<QSScriptNoteDialogsMgr>(Notes().GetDialogsMgr());
        ASSERT_TRUE(mDialogsMgr);
    }

    // Needs a current dialog, because the pointer is dereferenced unchecked. Ask again after
    // another note is shown or the note is deleted: the manager may have let go of the controller
    // that an older reference points to.
    LoggingNoteDialog& Dialog() {
        return dynamic_cast<LoggingNoteDialog&>(*mDialogsMgr->GetDialog());
    }
    // The notification carries the message's address, not a copy. Callers pass temporaries, which
    // live until the end of the calling statement, and they read the outcome on the very next
    // line.
    void Dispatch(const QSMessage& message) {
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    }

    // As members, both fakes are in place before SetUp runs and asks for the dialogs manager.
    ScopedFake<QSScriptNoteDialogsFactory, QSScriptNoteDialogsMgrFactory> mDialogsFactory;
    // The log is inherited from the base fixture, so it is constructed before this factory and
    // outlives it.
    ScopedFake<QSScriptNoteDialogFactory, LoggingDialogFactory> mDialogFactory{mDialogLog};
    // Declared after the fakes, so this reference is released before they are taken away.
    std::shared_ptr<QSScriptNoteDialogsMgr> mDialogsMgr;
};

// The first call passes two extra flags and its entry contains "new"; the second relies on the
// defaults and is still animated, but not new.
TEST_F(QSScriptNoteDialogsTest, ShowingANoteClosesTheOtherAndAnnouncesItself) {
    const auto first = AddNote(20, 23, "Eggs");
    const auto second = AddNote(40, 44, "Door");
    NotificationRecorder shown({QSScriptNoteMessageNames::kDidShowDialog});
    mDialogsMgr->ShowScriptNoteDialog(first, true, true);
    mDialogsMgr->ShowScriptNoteDialog(second);
    // The order matters: the old dialog is closed and destroyed before the next one shows.
    // "exists" means that the closing dialog could still find its note; a deleted note gives
    // "gone" instead.
    EXPECT_EQ(mDialogLog, (std::vector<std::string>{"show 1 animated new editable",
                                                    "close 1 exists animated", "destroyed 1",
                                                    "show 2 animated editable"}));
    EXPECT_EQ(mDialogsMgr->GetShownScriptNoteID(), second->GetId());
    // One announcement for each of the two shows.
    EXPECT_EQ(shown.mSeen.size(), 2u);

    // The same note again changes nothing.
    mDialogLog.clear();
    mDialogsMgr->ShowScriptNoteDialog(second);
    EXPECT_TRUE(mDialogLog.empty());
}

// Two scripts have separate note managers and dialogs managers, so closing the other dialog has to
// work across managers, not just within one.
TEST_F(QSScriptNoteDialogsTest, ShowingANoteClosesAnotherScriptsDialog) {
    const auto note = AddNote(20, 23, "Eggs");
    ScriptPlatformDocument other;
    QSSPText& otherText = *other.Script().GetSPText();
    // The text has to be there first: the note below covers offsets 0 to 4 of the five characters
    // "Rain.".
    otherText.InsertText("Rain.", QSRangeSpec(0, 0), false, false);
    other.Script().SetLoaded(true);
    QSScriptNoteMgr& otherNotes = *otherText.ScriptNotes().GetScriptNoteMgr();
    const auto otherNote = otherNotes.CreateNote(otherNotes.DrawNewId());
    otherNotes.InsertNewNote(otherNote, {0, 4, false});
    auto otherDialogs =
        std::dynamic_pointer_cast<QSScriptNoteDialogsMgr>(otherNotes.GetDialogsMgr());
    otherDialogs->ShowScriptNoteDialog(otherNote);

    mDialogsMgr->ShowScriptNoteDialog(note);
    // The other manager still holds its controller after the close. What changes is the showing
    // state, so the pointer can be dereferenced here.
    EXPECT_FALSE(otherDialogs->GetDialog()->IsShowingPopover());
    EXPECT_TRUE(mDialogsMgr->GetDialog()->IsShowingPopover());
}

TEST_F(QSScriptNoteDialogsTest, TheCloseMessageClosesOnlyItsNoteOrEveryNote) {
    const auto note = AddNote(20, 23, "Eggs");
    mDialogsMgr->ShowScriptNoteDialog(note);
    // An identifier that differs from the shown note's leaves the popover open.
    Dispatch(QSCloseScriptNotePopoverMessage(note->GetId() + 5));
    EXPECT_TRUE(Dialog().IsShowingPopover());
    // -1 addresses whichever note is shown, without naming it.
    Dispatch(QSCloseScriptNotePopoverMessage(-1));
    EXPECT_FALSE(Dialog().IsShowingPopover());

    // Closed, nothing reaches it; shown again, its note's closing closes it.
    mDialogLog.clear();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScrollPositionChanged,
                                                 nullptr);
    EXPECT_TRUE(mDialogLog.empty());
    // Puts the closed controller back into the open state by hand. No "show" entry is written, so
    // the log below holds just the reactions to the notifications.
    Dialog().mShowing = true;
    Dialog().AddObservers();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScrollPositionChanged,
                                                 nullptr);
    // The changed note is named by its identifier as text; "1" is the note added above, hence
    // "refresh 1".
    QSNotificationCenter::The().PostNotification(QSScriptNote::kDataUpdatedNotification, "1",
                                                 nullptr);
    Dispatch(QSCloseScriptNotePopoverMessage(note->GetId()));
    EXPECT_EQ(mDialogLog, (std::vector<std::string>{"move 1", "refresh 1",
                                                    "close 1 exists animated"}));
}

TEST_F(QSScriptNoteDialogsTest, ADeletedNotesDialogClosesOnAnyCloseMessage) {
    std::shared_ptr<QSScriptNote> note = AddNote(20, 23, "Eggs");
    const std::int32_t id = note->GetId();
    mDialogsMgr->ShowScriptNoteDialog(note);
    // The test gives up its own reference, so it does not keep the note alive once the manager has
    // removed it.
    note.reset();
    LoggingNoteDialog& dialog = Dialog();
    // Keeps the controller alive through the removal, which closes the dialog. Without it the
    // reference above could dangle.
    std::shared_ptr<QSScriptNoteDialogController> held = mDialogsMgr->GetDialog();
    Notes().RemoveNote(id, 0);
    // The removal's own close message closed it already; a late one finds the note gone.
    EXPECT_FALSE(dialog.IsShowingPopover());
    dialog.mShowing = true;
    dialog.AddObservers();
    mDialogLog.clear();
    // 99 is not the deleted note's identifier, yet the dialog closes, because it can no longer
    // find its own note. The entry says "gone" and names no number.
    Dispatch(QSCloseScriptNotePopoverMessage(99));
    EXPECT_EQ(mDialogLog, (std::vector<std::string>{"close gone animated"}));
}

TEST_F(QSScriptNoteDialogsTest, AReplacedDialogsClosingLeavesTheNewerOneCurrent) {
    const auto first = AddNote(20, 23, "Eggs");
    const auto second = AddNote(40, 44, "Door");
    mDialogsMgr->ShowScriptNoteDialog(first);
    // Holding the first controller keeps it valid for the late DialogClosed call, although the
    // manager has moved on to the second.
    const std::shared_ptr<QSScriptNoteDialogController> old = mDialogsMgr->GetDialog();
    mDialogsMgr->ShowScriptNoteDialog(second);
    // The manager has to tell the two controllers apart: a report from a replaced one must not
    // clear the record of the dialog now shown.
    mDialogsMgr->DialogClosed(*old);
    EXPECT_EQ(mDialogsMgr->GetShownScriptNoteID(), second->GetId());
    // The same call for the current controller does clear it, and the shown identifier becomes -1.
    mDialogsMgr->DialogClosed(*mDialogsMgr->GetDialog());
    EXPECT_EQ(mDialogsMgr->GetShownScriptNoteID(), -1);
}

TEST_F(QSScriptNoteDialogsTest, NextAndPreviousWrapAndDoNothingForOneNote) {
    const auto only = AddNote(20, 23, "Eggs");
    mDialogsMgr->ShowScriptNoteDialog(only);
    mDialogLog.clear();
    // With a single note, the next and the previous note are the shown one itself, so there is no
    // close and no show.
    Dialog().NextScriptNote();
    Dialog().PreviousScriptNote();
    EXPECT_TRUE(mDialogLog.empty());

    const auto second = AddNote(40, 44, "Door");
    // Stepping closes the dialog without animation first. Showing the second note then logs the
    // usual animated close of the replaced dialog, which is why note 1 has two close entries.
    Dialog().NextScriptNote();
    EXPECT_EQ(mDialogsMgr->GetShownScriptNoteID(), second->GetId());
    // Elsewhere in the text: the dialog closes without animation and opens with it.
    EXPECT_EQ(mDialogLog,
              (std::vector<std::string>{"close 1 exists", "close 1 exists animated",
                                        "destroyed 1", "show 2 animated editable"}));
    // From offset 40 the next note wraps round to the one at 20, and the previous one wraps back.
    // Dialog() is called afresh for each step because the step before has destroyed its
    // controller.
    Dialog().NextScriptNote();
    EXPECT_EQ(mDialogsMgr->GetShownScriptNoteID(), only->GetId());
    Dialog().PreviousScriptNote();
    EXPECT_EQ(mDialogsMgr->GetShownScriptNoteID(), second->GetId());
}

// Both notes start at 20, though they end at 23 and 26. Sharing the start is enough for the swap
// to happen in place: one close, and neither the close nor the show is animated.
TEST_F(QSScriptNoteDialogsTest, NotesAtOneOffsetReplaceEachOthersDialogInPlace) {
    const auto first = AddNote(20, 23, "Eggs");
    const auto second = AddNote(20, 26, "More eggs");
    mDialogsMgr->ShowScriptNoteDialog(first);
    mDialogLog.clear();
    Dialog().NextScriptNote();
    EXPECT_EQ(mDialogsMgr->GetShownScriptNoteID(), second->GetId());
    EXPECT_EQ(mDialogLog,
              (std::vector<std::string>{"close 1 exists", "destroyed 1", "show 2 editable"}));
}

TEST_F(QSScriptNoteDialogsTest, DeletingFromTheDialogClosesItAndDeletesTheNoteWithUndo) {
    const auto note = AddNote(20, 23, "Eggs");
    mDialogsMgr->ShowScriptNoteDialog(note);
    Dialog().DeleteScriptNote();
    // The manager has dropped its dialog, so Dialog() must not be used from here on.
    EXPECT_EQ(mDialogsMgr->GetDialog(), nullptr);
    EXPECT_EQ(Notes().GetNoteCount(), 0);
    EXPECT_EQ(mDialogLog.back(), "destroyed 1");
    ASSERT_TRUE(Script().GetUndoMgr().CanUndo());
    // A single undo step brings the note back, taking the count from 0 to 1.
    Script().GetUndoMgr().Undo();
    EXPECT_EQ(Notes().GetNoteCount(), 1);
}

TEST_F(QSScriptNoteDialogsTest, TheLockGrantedLaterEnablesTheShownNotesDialog) {
    const auto note = AddNote(20, 23, "Eggs");
    mDialogsMgr->ShowScriptNoteDialog(note);
    mDialogsMgr->BringNoteDialogForward(note->GetId() + 1);
    // A call for the shown note's own identifier comes last, so the final log entry is its "enable
    // 1".
    mDialogsMgr->BringNoteDialogForward(note->GetId());
    EXPECT_EQ(mDialogLog.back(), "enable 1");
}

// A shared script's delegate, which lets nobody take a lock at once.
class LockRecordingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return true; }
    // Records the request and then returns false, meaning that the lock is not granted at once.
    // The dialog still opens, but its entry lacks "editable".
    bool LockScriptNote(QSSPText*, int note, const std::string& writer) override {
        mLog.push_back("lock " + std::to_string(note) + " for " + writer);
        return false;
    }
    void UnlockScriptNote(QSSPText*, int note, const std::string& writer) override {
        mLog.push_back("unlock " + std::to_string(note) + " for " + writer);
    }
    std::vector<std::string> mLog;
};

TEST_F(QSScriptNoteDialogsTest, APopoverAsksTheTextsDelegateForTheLockAndGivesItBack) {
    const auto note = AddNote(20, 23, "Eggs");
    QSSPText& text = *Notes().GetScript();
    LockRecordingDelegate delegate;
    // The recording delegate is a local and the text takes its address, so the former delegate is
    // kept and put back before the test ends.
    QSSPTextCommandDelegate* const own = text.GetCommandDelegate();
    text.SetCommandDelegate(&delegate);
    const std::string writer = QSWriter::GetCurrentWriter().GetID();
    mDialogsMgr->ShowScriptNoteDialog(note);
    // Shown read-only until the lock comes.
    EXPECT_EQ(mDialogLog.back(), "show 1 animated");
    // Must come before the former delegate is restored; otherwise the unlock would go there and be
    // missing from the recorded log.
    mDialogsMgr->DialogClosed(Dialog());
    text.SetCommandDelegate(own);
    EXPECT_EQ(delegate.mLog, (std::vector<std::string>{"lock 1 for " + writer,
                                                       "unlock 1 for " + writer}));
}

TEST_F(QSScriptNoteDialogsTest, ShowingByIdentifierAndFocusForUndo) {
    const auto note = AddNote(20, 23, "Eggs");
    // No note has this identifier, so nothing is shown or logged.
    mDialogsMgr->ShowScriptNoteDialogForID(note->GetId() + 7);
    EXPECT_TRUE(mDialogLog.empty());
    mDialogsMgr->ShowScriptNoteDialogForID(note->GetId());
    mDialogsMgr->FocusEditorForUndo(note->GetId(), QSScriptNoteUndoCodes::kBody);
    mDialogsMgr->FocusEditorForUndo(note->GetId(), QSScriptNoteUndoCodes::kTitle);
    // Colour has no editor to focus: the call adds no entry, and the log ends with "focus title".
    mDialogsMgr->FocusEditorForUndo(note->GetId(), QSScriptNoteUndoCodes::kColor);
    EXPECT_EQ(mDialogLog, (std::vector<std::string>{"show 1 animated editable", "focus body",
                                                    "focus title"}));
}

// --- The controller's own logic.

TEST_F(QSScriptNoteDialogsTest, TheTitleLosesTabsReturnsAndSpacesButNotLineFeeds) {
    // The leading tab and the trailing space go, while the line feed before that space stays, so
    // the result is "Eggs\n".
    const auto note = AddNote(20, 23, "\tEggs\n ");
    mDialogsMgr->ShowScriptNoteDialog(note);
    EXPECT_EQ(Dialog().GetTitle(), "Eggs\n");
    EXPECT_EQ(Dialog().GetLockText(), "");
}

TEST_F(QSScriptNoteDialogsTest, AnotherWriterHoldingTheLockIsNamedOnlyInTheSharedScript) {
    // The lock owner as the shared script's delegate knows it.
    class LockOwners : public QSSPTextCommandDelegate {
    public:
        bool AllowTokenRequest(QSSPText*) override { return true; }
        // Gives the same answer for whichever note is asked about; the loop changes owner between
        // cases.
        std::string GetScriptNoteLockOwner(QSSPText*, int) override { return owner; }
        std::string owner;
    } owners;
    const auto note = AddNote(20, 23, "Eggs");
    mDialogsMgr->ShowScriptNoteDialog(note);
    Text().SetCommandDelegate(&owners);
    ScopedCollabController session;
    QSSessionUser mara;
    mara.name = "Mara";
    // The lock owner is matched with a session user through this identifier, and the name shown
    // comes from that user.
    mara.writerID = "writer-mara";
    session->users[7] = mara;
    const std::string me = QSWriter::GetCurrentWriter().GetID();
    struct Case {
        const char* what;
        bool shared;
        std::string owner;
        const char* expected;
    };
    // A text appears when the script is shared and the lock is held by a writer other than the
    // current one. If the session knows the owner's identifier, the name is added; "writer-gone"
    // is unknown, so the text stops at "Being edited".
    const Case cases[] = {
        {"another script is shared", false, "writer-mara", ""},
        {"nobody holds the lock", true, "", ""},
        {"the lock is the writer's own", true, me, ""},
        {"a writer of the session holds it", true, "writer-mara", "Being edited by Mara"},
        {"a writer the session does not know holds it", true, "writer-gone", "Being edited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the previous case shared, so that sharing depends on the current case alone.
        session->documents.clear();
        if (c.shared)
            session->ShareMainDocument(mDocument->GetDocument()->shared_from_this(), 7);
        owners.owner = c.owner;
        EXPECT_EQ(Dialog().GetLockText(), c.expected);
    }
    // The delegate is a local of this test, so the text must let go of its address before it is
    // destroyed.
    Text().SetCommandDelegate(nullptr);
}

TEST_F(QSScriptNoteDialogsTest, ANoteWithoutColourIsTintedByTheTheme) {
    const auto note = AddNote(20, 23, "Eggs");
    // A new note is black, so its colour has to be taken away before the theme can decide.
    note->SetColor(QSColor::kNone);
    mDialogsMgr->ShowScriptNoteDialog(note);
    // The current theme is shared by the whole process; its name is kept so that later tests find
    // it unchanged.
    const std::string theme = QSThemes::The().GetCurrentThemeName();
    QSThemes::The().SetCurrentTheme("Night-Mode");
    EXPECT_EQ(Dialog().GetDisplayColor(), QSColor::White());
    QSThemes::The().SetCurrentTheme("File-Mode");
    EXPECT_EQ(Dialog().GetDisplayColor(), QSColor::Black());
    QSThemes::The().SetCurrentTheme(theme);
    // A colour of the note's own takes precedence over the theme.
    note->SetColor(QSColor::kRed);
    EXPECT_EQ(Dialog().GetDisplayColor(), QSColor::kRed);
}

TEST_F(QSScriptNoteDialogsTest, AColourOfNoNameSelectsTheCustomEntry) {
    const auto note = AddNote(20, 23, "Eggs");
    mDialogsMgr->ShowScriptNoteDialog(note);
    // No named colour has these values. The index then equals the number of named colours, one
    // past the last of them, which is where the custom entry stands.
    Dialog().RefreshColorSelection(QSColor(1, 2, 3));
    EXPECT_EQ(Dialog().mColorIndex, QSNamedColor::GetColorCount());
    Dialog().RefreshColorSelection(QSColor::kRed);
    EXPECT_EQ(Dialog().mColorIndex, QSNamedColor::GetColorIndex(QSColor::kRed));
}

TEST_F(QSScriptNoteDialogsTest, TheBodyIsSavedWhenOnlyItsStylesChanged) {
    const auto note = AddNote(20, 23, "Eggs");
    note->GetBody()->InsertText("Scrambled", QSRangeSpec(0, 0), false, false);
    mDialogsMgr->ShowScriptNoteDialog(note);
    // A separate copy, so edits to it do not reach the note until SaveBody is called.
    auto edited = std::make_shared<QSRozavText>(*note->GetBody(), false);
    Dialog().SaveBody(edited);
    EXPECT_EQ(Script().GetUndoMgr().CanUndo(), false) << "the same text and styles change nothing";

    // Takes the whole text with its runs, makes the runs bold and puts it back. The characters
    // stay the same, so a comparison of plain text alone would find nothing to save.
    QSAttributedString bold =
        edited->Editing().GetAttributedString(QSDocumentRangeSpec(), false, false);
    for (QSAttributeRun& run : bold.GetRuns())
        run.mFormat.SetStyle(QSFontSpec::kBold);
    edited->Editing().SetAttributedString(bold);
    // Has to be read before the save, which changes the note's body.
    const QSAttributedString before =
        note->GetBody()->Editing().GetAttributedString(QSDocumentRangeSpec(), false, false);
    Dialog().SaveBody(edited);
    const QSAttributedString after =
        note->GetBody()->Editing().GetAttributedString(QSDocumentRangeSpec(), false, false);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, edited->Editing().GetAttributedString(QSDocumentRangeSpec(), false, false));
    EXPECT_EQ(note->GetBody()->GetText(QSDocumentRangeSpec(), 0), "Scrambled");
}

TEST_F(QSScriptNoteDialogsTest, NothingIsSavedWithoutAnActiveDocument) {
    const auto note = AddNote(20, 23, "Eggs");
    mDialogsMgr->ShowScriptNoteDialog(note);
    // Without an active document the new title is dropped. The same call succeeds once the
    // document is back, which shows that the document makes the difference.
    mDisplays->mDocument = nullptr;
    Dialog().SetTitle("Toast");
    EXPECT_EQ(note->GetName(), "Eggs");
    mDisplays->mDocument = mDocument->GetDocument();
    Dialog().SetTitle("Toast");
    EXPECT_EQ(note->GetName(), "Toast");
}

TEST_F(QSScriptNoteDialogsTest, ARefusedTypeSelectsTheNotesTypeAgain) {
    const auto note = AddNote(20, 23, "Eggs", "Props");
    mDialogsMgr->ShowScriptNoteDialog(note);
    mDialogLog.clear();
    // The note already has this type, so the change is refused and the dialog is told to select
    // the note's type again.
    Dialog().ChangeType("Props");
    EXPECT_EQ(mDialogLog, (std::vector<std::string>{"type again 1"}));
    Dialog().ChangeType("None");
    EXPECT_EQ(note->GetType(), "");
}

} // namespace
} // namespace qs::test
