// The notes manager: identifiers, types, inserting, deleting and numbering notes, renaming in
// them, and the notes that files bring.
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include "core/commands/QSUndoMgr.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "text/formats/QSFontDesc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises the manager on a loaded script: how identifiers are given out, how notes are numbered,
// and how inserting, pasting, deleting and renaming change notes, runs and the list of type names.
// Notes enter either over the selection, as a user makes them, or through Read, which passes a
// wanted identifier that may be refused. The identifier counter is shared state that outlasts a
// test, so it is reset on both sides of each.
class QSScriptNoteMgrTest : public qs::test::ScriptTextTest {
protected:
    void SetUp() override {
        qs::test::ScriptTextTest::SetUp();
        mScript->SetLoaded(true);
        QSScriptNoteMgr::ResetIdCounterForTesting();
    }
    void TearDown() override { QSScriptNoteMgr::ResetIdCounterForTesting(); }

    QSScriptNoteMgr& Notes() { return *mText->ScriptNotes().GetScriptNoteMgr(); }
    QSScriptNoteRunsMgr& Runs() { return *mText->ScriptNotes().GetScriptNoteRunsMgr(); }

    // A stored note, as a file brings it.
    std::int32_t Read(std::int32_t id, const QSGenericRange<int>& range,
                      const std::string& title = "") {
        // The wanted identifier is only a request. InsertNote returns the one the note really got,
        // so callers must go on with the returned value.
        const auto note = Notes().CreateNote(id);
        const QSScriptNote::Time now = QSScriptNote::Now();
        return Notes().InsertNote(note, range, title, "", QSColor::kRed,
                                  QSWriter::GetCurrentWriter(), now, now, true);
    }

    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
};

TEST_F(QSScriptNoteMgrTest, TypeNamesStartWithNoneAndSortIgnoringCase) {
    EXPECT_EQ(Notes().GetTypeNames(), (std::list<std::string>{"None"}));
    Notes().AddTypeName("");
    Notes().AddTypeName("beta");
    Notes().AddTypeName("Alpha");
    Notes().AddTypeName("beta");
    // The empty name and the second "beta" are dropped, and the others stay in the order they were
    // added.
    EXPECT_EQ(Notes().GetTypeNames(), (std::list<std::string>{"None", "beta", "Alpha"}));
    // Sorting leaves "None" in front, although it would come after "beta" by the alphabet.
    EXPECT_EQ(Notes().GetTypeNames(true), (std::list<std::string>{"None", "Alpha", "beta"}));
    Notes().RemoveTypeName("beta");
    EXPECT_EQ(Notes().GetTypeNames(), (std::list<std::string>{"None", "Alpha"}));
    EXPECT_EQ(QSScriptNoteMgr::GetTypeDisplayName(""), "None");
    // Trimming takes off spaces, full stops and the ellipsis character, even when they are mixed
    // at the end.
    EXPECT_EQ(QSScriptNoteMgr::TrimTypeName("  Props\u2026. "), "Props");
}

TEST_F(QSScriptNoteMgrTest, StoredIdentifiersMoveTheCounterPastThem) {
    EXPECT_EQ(Read(7, {10, 12}), 7);
    EXPECT_EQ(Read(3, {20, 22}), 3);
    // After 7 the next identifier drawn is 9, so 8 is passed over. Storing the smaller 3 later
    // does not pull the counter back.
    EXPECT_EQ(Notes().DrawNewId(), 9);
}

TEST_F(QSScriptNoteMgrTest, ACounterUsedUpByAStoredIdentifierGivesTheLowestFreeOne) {
    // This is two below the largest 32-bit value, 2147483647, and the number right after it is
    // already refused.
    const std::int32_t largest = 2147483645;
    ASSERT_TRUE(QSScriptNoteMgr::IsUsableId(largest));
    ASSERT_FALSE(QSScriptNoteMgr::IsUsableId(largest + 1));
    EXPECT_EQ(Read(largest, {10, 12}), largest);
    EXPECT_EQ(Read(1, {20, 22}), 1);
    // Past the largest identifier the counter stops, and fresh notes fill the gaps from 1.
    const std::int32_t first = Read(-1, {30, 32});
    const std::int32_t second = Read(-1, {40, 42});
    // 1 is taken by the stored note, so the search upwards gives 2 and then 3.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(Notes().GetNoteCount(), 4);
    for (std::int32_t id : {largest, 1, first, second})
        EXPECT_TRUE(QSScriptNoteMgr::IsUsableId(id));
}

TEST_F(QSScriptNoteMgrTest, UnusableOrRepeatedStoredIdentifiersGetFreshOnes) {
    EXPECT_EQ(Read(5, {10, 12}, "first"), 5);
    const std::int32_t repeated = Read(5, {20, 22}, "second");
    EXPECT_NE(repeated, 5);
    // The note that came first keeps the identifier, and the later one moves to a fresh one
    // instead of replacing it.
    EXPECT_EQ(Notes().GetNote(5)->GetName(), "first");
    EXPECT_EQ(Notes().GetNote(repeated)->GetName(), "second");

    const std::int32_t huge = Read(2147483647, {30, 32});
    EXPECT_NE(huge, 2147483647);
    // 0 is not a usable identifier either, so the note is kept under a positive one.
    const std::int32_t zero = Read(0, {40, 42});
    EXPECT_GT(zero, 0);
    EXPECT_EQ(Notes().GetNoteCount(), 4);
    // The counter stays usable.
    EXPECT_GT(Notes().DrawNewId(), zero);
}

TEST_F(QSScriptNoteMgrTest, NotesAreNumberedByThePositionOfTheirRuns) {
    Read(5, {100, 102});
    Read(2, {40, 41});
    // It starts at 40 like note 2 and ends sooner, yet is numbered after it.
    Notes().AddNote(9, Notes().CreateNote(9), {40, 40});
    const auto unanchored = Notes().CreateNote(11);
    // The map is copied, extended and set as a whole, which stores note 11 without giving it a
    // run.
    Notes().SetNotes([&] {
        auto notes = Notes().GetNotes();
        notes[11] = unanchored;
        return notes;
    }());
    // Numbers, page and scene texts are worked out from the runs here, so they are read only after
    // this call.
    Notes().UpdateNoteData();
    EXPECT_EQ(Notes().GetNote(2)->GetNumber(), 1);
    EXPECT_EQ(Notes().GetNote(9)->GetNumber(), 2);
    EXPECT_EQ(Notes().GetNote(5)->GetNumber(), 3);
    // A note without a run has no position to count, so it gets -1 and empty texts, and the others
    // are numbered without a gap.
    EXPECT_EQ(unanchored->GetNumber(), -1);
    EXPECT_EQ(unanchored->GetPageText(), "");
    EXPECT_EQ(unanchored->GetSceneText(), "");
    EXPECT_FALSE(Notes().GetNote(2)->GetPageText().empty());
}

TEST_F(QSScriptNoteMgrTest, InsertingAnchorsANewNoteOnTheSelection) {
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[1] + 3), false);
    const std::int32_t id = Notes().InsertScriptNote(false, -1);
    EXPECT_EQ(id, 1);
    const auto note = Notes().GetNote(id);
    ASSERT_NE(note, nullptr);
    // No colour has been chosen yet, so the note has the unset colour and not some default one.
    EXPECT_EQ(note->GetColor(), QSScriptNoteMgr::UnsetColor());
    EXPECT_EQ(note->GetWriter().GetID(), QSWriter::GetCurrentWriter().GetID());
    EXPECT_FALSE(note->GetCreated().is_not_a_date_time());
    EXPECT_EQ(Runs().GetRun(id)->GetRange().start, mStarts[1]);
    EXPECT_EQ(Runs().GetRun(id)->GetRange().end, mStarts[1] + 3);

    // The colour chosen last goes to the next note.
    note->ChangeColor(QSWriter::GetCurrentWriter(), *mText, QSColor::kGreen);
    // An empty selection is enough for a note: it is then anchored at that point.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[2], mStarts[2]), false);
    const std::int32_t next = Notes().InsertScriptNote(false, -1);
    EXPECT_EQ(Notes().GetNote(next)->GetColor(), QSColor::kGreen);
    EXPECT_EQ(Notes().GetAnchorStart(next), mStarts[2]);
}

TEST_F(QSScriptNoteMgrTest, DeletingTakesTheNoteAndItsRun) {
    Read(4, {10, 12});
    // The recorder starts after the note is stored, so it sees only what the deletion posts, in
    // order.
    const qs::test::NotificationRecorder posted({"Doc Modified", "Script Changed"});
    Notes().DeleteScriptNote(4, 0);
    EXPECT_EQ(Notes().GetNote(4), nullptr);
    EXPECT_EQ(Runs().GetRun(4), nullptr);
    EXPECT_EQ(posted.mSeen, (std::vector<std::string>{"Doc Modified", "Script Changed"}));
    // An unknown note is left alone.
    Notes().DeleteScriptNote(4, 0);
}

TEST_F(QSScriptNoteMgrTest, PastedNotesHaveTheirOwnBody) {
    QSScriptNote source(3);
    source.SetName("Copied");
    source.GetBody()->InsertText("body", QSRangeSpec(0, 0), false, false);
    const std::int32_t id = Notes().PasteNote(source, {5, 8}, true);
    // Identifier 3 is free in this manager, but a paste still draws a new one.
    EXPECT_NE(id, 3);
    const auto pasted = Notes().GetNote(id);
    EXPECT_EQ(pasted->GetName(), "Copied");
    // The bodies are compared as pointers: the pasted note must hold a copy, so that later edits
    // stay apart.
    EXPECT_NE(pasted->GetBody(), source.GetBody());
    EXPECT_EQ(pasted->GetBody()->GetTextLength(), 4);
    EXPECT_EQ(Notes().GetAnchorStart(id), 5);
}

TEST_F(QSScriptNoteMgrTest, ChangingTheTypeFromThePopup) {
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    const auto note = Notes().GetNote(Read(1, {10, 12}));
    // The note has no type yet, so choosing "None" changes nothing and the call reports false.
    EXPECT_FALSE(Notes().ChangeNoteType(note, "None"));
    // No answer has been set for the dialog here, so no type comes of it and the note stays as it
    // was.
    EXPECT_FALSE(Notes().ChangeNoteType(note, QSScriptNoteMgr::kNewType));
    dialogs->mStringAnswer = "  Props\u2026";
    // The answer is trimmed before use, so "Props" without spaces or ellipsis goes into both the
    // note and the type list.
    EXPECT_TRUE(Notes().ChangeNoteType(note, QSScriptNoteMgr::kNewType));
    EXPECT_EQ(note->GetType(), "Props");
    EXPECT_EQ(Notes().GetTypeNames(), (std::list<std::string>{"None", "Props"}));
    EXPECT_TRUE(Notes().ChangeNoteType(note, "None"));
    // "None" is only the shown name; the note itself stores an empty type.
    EXPECT_EQ(note->GetType(), "");
}

TEST_F(QSScriptNoteMgrTest, RenamingACharacterKeepsTheBodysStyles) {
    const auto note = Notes().GetNote(Read(1, {10, 12}, "Bob's eggs"));
    note->SetType("BOB");
    QSRozavText& body = *note->GetBody();
    // Three cases in one text: a word in capitals, a longer word that merely begins with the name,
    // and the name in mixed case.
    body.InsertText("BOB and bobby see Bob.", QSRangeSpec(0, 0), false, false);
    QSFontDesc bold;
    bold.SetStyle(QSFontSpec::kBold);
    body.SetFontSpec(bold, QSRangeSpec(0, 3), false);

    // The search ignores case but follows the capitals it finds, so "BOB" becomes "ROBERT" and
    // "Bob" becomes "Robert". Only whole words match, which leaves "bobby" alone.
    Notes().ReplaceInNotes("bob", "Robert");
    EXPECT_EQ(note->GetName(), "Robert's eggs");
    EXPECT_EQ(note->GetType(), "ROBERT");
    EXPECT_EQ(body.GetText(QSRangeSpec(0, body.GetTextLength()), 0),
              "ROBERT and bobby see Robert.");
    // Bold covered the three letters of "BOB" and must now cover all six of "ROBERT", so the
    // replacement takes on the style of the text it replaces.
    EXPECT_TRUE(body.GetFontSpec(QSRangeSpec(0, 6)).GetStyle() & QSFontSpec::kBold);
    EXPECT_EQ(Notes().GetTypeNames(), (std::list<std::string>{"None", "ROBERT"}));
}

} // namespace

namespace {

// Creating a note already sets up its body, so the count is right before the direct call below.
// Setting up a second time must find the styles by their identifiers and add none.
TEST_F(QSScriptNoteMgrTest, ABodyHoldsOneIndentedStyleForEachElementHoweverOftenSetUp) {
    const auto note = Notes().CreateNote(1);
    QSRozavText& body = *note->GetBody();
    const auto& elements = mText->GetElementList()->GetElements();
    ASSERT_EQ(PgEngineCountNamedParInfos(body.GetRozavRef()),
              static_cast<int64_t>(elements.size()));
    Notes().SetUpBodyStyles(body);
    EXPECT_EQ(PgEngineCountNamedParInfos(body.GetRozavRef()),
              static_cast<int64_t>(elements.size()));
    for (const QSElement& element : elements) {
        // The indent is compared for dialogue elements only; the others count just towards the
        // total.
        if (element.GetType() != QSElement::kDialogue)
            continue;
        par_info format{};
        ASSERT_TRUE(PgEngineGetNamedParInfo(
            body.GetRozavRef(), element.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID(),
            &format));
        // The body style sits 20 * 7.2 = 144 units further left than the element: an indent of 180
        // would become 36. The subtraction is done in floating point and the result cut to an int,
        // so the expected value must be cut in the same place.
        EXPECT_EQ(format.left_indent,
                  static_cast<int>(element.GetParagraphSpec().GetLeftIndent() - 20 * 7.2));
    }
}

} // namespace
