// The script text's notes through its edits: typing and deleting move their runs, undo gives
// notes and runs back, a copy brings its notes into another script, and a dual dialogue keeps the
// notes of its speeches.
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/script/undo/ScriptUndoFixture.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scrap/QSSPScrapText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qs::test;

namespace {

// Drives notes through real edits of a script text and compares the note manager, which holds the
// notes, with the runs manager, which holds their anchors. A note is made over a selection, the
// text is then edited, pasted or folded into a dual dialogue, and the anchor is looked up again by
// the note's identifier. Undo and expansion must bring both sides back together. The identifier
// counter outlives a single test, so it is reset before and after each one.
class QSSPTextNotesTest : public ScriptUndoTest {
protected:
    void SetUp() override {
        ScriptUndoTest::SetUp();
        mScript->SetLoaded(true);
        QSScriptNoteMgr::ResetIdCounterForTesting();
    }
    void TearDown() override { QSScriptNoteMgr::ResetIdCounterForTesting(); }

    static QSScriptNoteMgr& NotesOf(QSSPText& text) {
        return *text.ScriptNotes().GetScriptNoteMgr();
    }
    // A missing run gives a default range instead of a failure, so tests that care whether the run
    // exists ask the runs manager themselves.
    static QSGenericRange<int> AnchorOf(QSSPText& text, int id) {
        const auto run = text.ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id);
        return run ? QSGenericRange<int>(run->GetRange().start, run->GetRange().end)
                   : QSGenericRange<int>();
    }
    // The new note is anchored on the current selection, so the selection must be set first. Equal
    // start and end give a note anchored at a point.
    int NoteOver(int start, int end, const std::string& title) {
        mText->Selection().SetSelection(QSRangeSpec(start, end), false);
        const int id = NotesOf(*mText).InsertScriptNote(false, -1);
        NotesOf(*mText).GetNote(id)->SetName(title);
        return id;
    }

    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
};

TEST_F(QSSPTextNotesTest, TypingAndDeletingMoveTheRunsAndUndoGivesThemBack) {
    const int id = NoteOver(Start(4), Start(4) + 4, "eggs");
    const QSGenericRange<int> made(Start(4), Start(4) + 4);
    // Deletes through the key event, as a user would: the range is selected first and the Delete
    // key then removes the selection.
    const auto press = [&](int start, int end) {
        mText->Selection().SetSelection(QSRangeSpec(start, end), false);
        QSKeyEvent event{QSKey(QSKeyMap::kDelete)};
        mText->KeyDown(event);
    };
    const struct {
        const char* name;
        std::function<void()> edit;
        QSGenericRange<int> after;
    } cases[] = {
        {"typing before the note",
         [&] {
             // The scope ends with the lambda, so the recording is closed before the loop calls
             // Undo.
             const QSUndoRecordingScope recording(*mText, 6);
             // "Well, " has six characters and goes in ahead of the note, so both ends of the
             // anchor move by 6.
             mText->InsertText("Well, ", QSRangeSpec(Start(1)), false, false);
         },
         {Start(4) + 6, Start(4) + 10}},
        {"deleting the note's end", [&] { press(Start(4) + 2, Start(4) + 6); },
         {Start(4), Start(4) + 2}},
        {"deleting the whole note and more", [&] { press(Start(4), Start(4) + 6); },
         {Start(4), Start(4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing leaves the edit as the only thing to undo; otherwise the steps of the case
        // before could still be on the stack.
        mUndo->Clear();
        c.edit();
        EXPECT_EQ(AnchorOf(*mText, id), c.after);
        mUndo->Undo();
        EXPECT_EQ(AnchorOf(*mText, id), made);
        mUndo->Redo();
        EXPECT_EQ(AnchorOf(*mText, id), c.after);
        // The cases share one text and one note, so this last undo also gives the next case the
        // anchor it expects to start from.
        mUndo->Undo();
        EXPECT_NE(NotesOf(*mText).GetNote(id), nullptr);
    }
}

TEST_F(QSSPTextNotesTest, UndoingAPasteTakesItsNotesAway) {
    NoteOver(Start(1), Start(1) + 3, "bob");
    // The scrap covers the paragraph that holds the note, so the note travels with the copied
    // text.
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(Start(1), Start(2)), false);
    mUndo->Clear();
    {
        // The inner block closes the recording before Undo, so the pasted text and its note are
        // taken back in one step.
        const QSUndoRecordingScope recording(*mText, 1005);
        mText->ScrapPaste(*scrap, QSRangeSpec(Start(9)), false, false);
    }
    EXPECT_EQ(NotesOf(*mText).GetNoteCount(), 2);
    mUndo->Undo();
    EXPECT_EQ(NotesOf(*mText).GetNoteCount(), 1);
    // The run must go with the note: an anchor left behind would point to a note that no longer
    // exists.
    EXPECT_EQ(mText->ScriptNotes().GetScriptNoteRunsMgr()->GetAllRuns().size(), 1U);
}

TEST_F(QSSPTextNotesTest, ACopyBringsItsNotesIntoAnotherScriptWithNewIdentifiers) {
    // The anchor lies 4 to 9 characters into its paragraph, and the same offsets are expected from
    // the paste position in the other script.
    const int id = NoteOver(Start(1) + 4, Start(1) + 9, "cooks");
    NotesOf(*mText).GetNote(id)->GetBody()->InsertText("body", QSRangeSpec(0, 0), false, false);
    // This note lies past the copied range, which ends at Start(3), so the scrap must hold one
    // item and not two.
    NoteOver(Start(8), Start(8), "outside");
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(Start(1), Start(3)), false);
    ASSERT_EQ(static_cast<QSSPScrapText&>(*scrap).GetNoteItems().size(), 1U);

    // Through the clipboard's bytes.
    QSMemObject memory(0, 256);
    {
        // The output stream lives only in this block, so it is finished before the memory is read.
        QSOStream out(&memory);
        out.WriteObject(*scrap);
    }
    // Writing leaves the position at the end, so it goes back to 0 or the reader would start after
    // the data.
    memory.SetPosition(0);
    QSSPScrapText read;
    QSIStream in(&memory);
    in.ReadObject(read);
    ASSERT_EQ(read.GetNoteItems().size(), 1U);

    const std::unique_ptr<QSScript> other = OtherScript(TenParagraphs());
    other->SetLoaded(true);
    QSSPText& target = *other->GetSPText();
    // The text length is a position in the last paragraph, so this is where that paragraph starts.
    const int at = target.GetParagraphRange(target.GetTextLength()).start;
    target.ScrapPaste(*scrap, QSRangeSpec(at), false, false);
    QSScriptNoteMgr& notes = NotesOf(target);
    ASSERT_EQ(notes.GetNoteCount(), 1);
    const auto pasted = notes.GetFirstNote();
    // The target had no notes of its own, yet the pasted one must still not take over the
    // identifier it had in the source script.
    EXPECT_NE(pasted->GetId(), id);
    EXPECT_EQ(pasted->GetName(), "cooks");
    EXPECT_EQ(pasted->GetBody()->GetTextLength(), 4);
    // These are pointers: the paste must own a separate body, or an edit in one script would
    // change the note in the other.
    EXPECT_NE(pasted->GetBody(), NotesOf(*mText).GetNote(id)->GetBody());
    EXPECT_EQ(AnchorOf(target, pasted->GetId()), QSGenericRange<int>(at + 4, at + 9));
}

TEST_F(QSSPTextNotesTest, ADualDialogueKeepsTheNotesOfItsSpeeches) {
    const int id = NoteOver(Start(4), Start(4) + 4, "eggs");
    const int at = Start(2);
    // The speeches leave the main text for one embedded object at this position, which the call
    // returns.
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
    const auto run = mText->ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->IsInDualDialogue());
    // The run cannot keep its old place, as that text is now inside the object, so it starts where
    // the object stands.
    EXPECT_EQ(run->GetRange().start, at);
    {
        // This object is only for looking into the columns and is gone before the expansion, which
        // builds its own from the record.
        const QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
        ASSERT_EQ(object.GetColumn(0).GetNoteItems().size(), 1U);
        EXPECT_EQ(object.GetColumn(0).GetNoteItems()[0].GetNote().GetId(), id);
    }

    QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
    ASSERT_EQ(mText->DualDialogues().ExpandDualDialogue(object, QSPositionSpec(at), 0, nullptr,
                                                        false, false),
              at);
    const auto back = mText->ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsInDualDialogue());
    // Expanding puts the speeches back where they were, so the anchor has its first range again
    // and not the object's position.
    EXPECT_EQ(back->GetRange(), QSGenericRange<int>(Start(4), Start(4) + 4));
    EXPECT_EQ(NotesOf(*mText).GetNote(id)->GetName(), "eggs");
    EXPECT_EQ(NotesOf(*mText).GetNoteCount(), 1);
}

} // namespace

namespace {

TEST_F(QSSPTextNotesTest, ANoteEditedInsideADualDialogueKeepsItsEditWhenExpanded) {
    const int id = NoteOver(Start(4), Start(4) + 4, "eggs");
    const int at = Start(2);
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
    // The name changes after the dual dialogue was made, so a copy of the note taken at that time
    // would still say "eggs".
    NotesOf(*mText).GetNote(id)->SetName("eggs again");

    QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
    ASSERT_EQ(mText->DualDialogues().ExpandDualDialogue(object, QSPositionSpec(at), 0, nullptr,
                                                        false, false),
              at);
    // One note means the expansion took up the existing one and did not add a second beside it.
    ASSERT_EQ(NotesOf(*mText).GetNoteCount(), 1);
    EXPECT_EQ(NotesOf(*mText).GetNote(id)->GetName(), "eggs again");
    EXPECT_EQ(AnchorOf(*mText, id), QSGenericRange<int>(Start(4), Start(4) + 4));
}

} // namespace
