/*
 * Takes changes to notes back and forth through the script's undo history. Changing, inserting or
 * deleting a note records a step, undoing it restores the earlier state, and that in turn yields
 * the step for redo. The history is shared by the whole script, so mixed changes come back last
 * first. Steps refer to a note by its identifier, which is why a note must return under the same
 * one. Two tests build steps directly, to cover a note that is gone and the set of accepted action
 * codes.
 */
#include "notes/QSScriptNoteUndoObjects.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "script/notes/QSScriptNoteRun.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "NotesFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

namespace Codes = QSScriptNoteUndoCodes;

class QSScriptNoteUndoObjectsTest : public NotesTest {
protected:
    QSUndoMgr& Undo() { return Script().GetUndoMgr(); }
    // Gives -1 for both ends when the note has no run in the text, so a missing run fails a
    // comparison instead of dereferencing null.
    QSGenericRange<int> RangeOf(std::int32_t id) {
        const auto run = Text().ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id);
        return run ? run->GetRange() : QSGenericRange<int>{-1, -1, false};
    }
    // The day is fixed, so times differ by the hour alone and cannot be mistaken for the moment
    // the test runs.
    static QSScriptNote::Time At(int hour) {
        return QSScriptNote::Time(boost::gregorian::date(2021, 3, 4),
                                  boost::posix_time::hours(hour));
    }

    // Has an identifier of its own, so a change of writer shows up when identifiers are compared.
    const QSWriter mOther{"Joanna", QSColor::kRed, "joanna-1"};
};

TEST_F(QSScriptNoteUndoObjectsTest, UndoingATitleBringsBackTitleTimeAndWriter) {
    const auto note = AddNote(20, 23, "Eggs");
    // Gives the note a known time before the change; ChangeTitle then sets its own.
    note->SetModified(At(9));
    // A copy, because the title change replaces the note's writer.
    const QSWriter before = note->GetWriter();
    ASSERT_TRUE(note->ChangeTitle("Toast", mOther, Text()));
    // Kept to show that redo brings back the time of the original change and does not stamp a new
    // one.
    const QSScriptNote::Time changed = note->GetModified();

    // Created after the change, so it records what the undo posts and not what ChangeTitle posted.
    NotificationRecorder posted({QSNotificationNames::kDocModified,
                                 QSNotificationNames::kGeneralRefreshNavigator,
                                 QSScriptNote::kDataUpdatedNotification});
    Undo().Undo();
    EXPECT_EQ(note->GetName(), "Eggs");
    EXPECT_EQ(note->GetModified(), At(9));
    EXPECT_EQ(note->GetWriter().GetID(), before.GetID());
    // The script's history then tells that the document changed.
    ASSERT_GE(posted.mSeen.size(), 3u);
    // The size check above must stay fatal, since this range reads three entries. Further ones may
    // follow and are not compared.
    EXPECT_EQ(std::vector<std::string>(posted.mSeen.begin(), posted.mSeen.begin() + 3),
              (std::vector<std::string>{"Doc Modified", "General Refresh Navigator",
                                        "Script Note Data Updated"}));

    Undo().Redo();
    EXPECT_EQ(note->GetName(), "Toast");
    EXPECT_EQ(note->GetModified(), changed);
    EXPECT_EQ(note->GetWriter().GetID(), "joanna-1");
}

TEST_F(QSScriptNoteUndoObjectsTest, EachPropertyComesBackOnUndo) {
    const auto note = AddNote(20, 23, "Eggs", "Props");
    note->GetBody()->InsertText("Scrambled", QSRangeSpec(0, 0), false, false);
    auto toast = std::make_shared<QSRozavText>(*note->GetBody(), false);
    // The range 0 to 9 covers the nine letters of "Scrambled", so the new word replaces them. The
    // note's own body is untouched, since this is a copy.
    toast->InsertText("Toast", QSRangeSpec(0, 9), false, false);

    ASSERT_TRUE(note->ChangeBody(*toast, mOther, Text()));
    ASSERT_TRUE(note->ChangeColor(mOther, Text(), QSColor::kBlue));
    ASSERT_TRUE(Notes().ChangeNoteType(note, "None"));
    EXPECT_EQ(note->GetBody()->GetText(QSDocumentRangeSpec(), 0), "Toast");

    // The steps come back in reverse: first the type, then the colour, then the body.
    Undo().Undo();
    EXPECT_EQ(note->GetType(), "Props");
    Undo().Undo();
    EXPECT_EQ(note->GetColor(), QSColor::Black());
    Undo().Undo();
    EXPECT_EQ(note->GetBody()->GetText(QSDocumentRangeSpec(), 0), "Scrambled");
    // The body was changed first and undone last, so it is the first to be redone.
    Undo().Redo();
    EXPECT_EQ(note->GetBody()->GetText(QSDocumentRangeSpec(), 0), "Toast");
}

TEST_F(QSScriptNoteUndoObjectsTest, AnInsertedNoteGoesAndComesBackUnderItsIdentifier) {
    // The inserted note takes its range from this selection.
    Text().Selection().SetSelection(QSRangeSpec(20, 23), false);
    const std::int32_t id = Notes().InsertScriptNote(false, -1);
    ASSERT_NE(id, -1);
    // Read before the undo, which removes the note and its run.
    const QSGenericRange<int> range = RangeOf(id);

    Undo().Undo();
    EXPECT_EQ(Notes().GetNote(id), nullptr);
    // Redo must reuse the old identifier, because later steps and the checks below look the note
    // up by it.
    Undo().Redo();
    ASSERT_NE(Notes().GetNote(id), nullptr);
    EXPECT_EQ(RangeOf(id).start, range.start);
    EXPECT_EQ(RangeOf(id).end, range.end);
    Undo().Undo();
    EXPECT_EQ(Notes().GetNoteCount(), 0);
}

TEST_F(QSScriptNoteUndoObjectsTest, ADeletionStaysInTheHistoryWhateverPaneIsInFront) {
    const auto note = AddNote(40, 44, "Door");
    const std::int32_t id = note->GetId();
    Notes().DeleteScriptNote(id, 0);
    ASSERT_EQ(Notes().GetNoteCount(), 0);

    // No script pane in front: the redo still removes the note and can be undone again.
    Undo().Undo();
    // Looked up by identifier and not through the earlier pointer, which need not be the object
    // now in the manager.
    ASSERT_NE(Notes().GetNote(id), nullptr);
    EXPECT_EQ(Notes().GetNote(id)->GetName(), "Door");
    EXPECT_EQ(RangeOf(id).start, 40);
    Undo().Redo();
    EXPECT_EQ(Notes().GetNote(id), nullptr);
    // Shows that the redo recorded a step of its own; without one the deletion could not be undone
    // a second time.
    ASSERT_TRUE(Undo().CanUndo());
    Undo().Undo();
    EXPECT_NE(Notes().GetNote(id), nullptr);

    // The same with a script pane in front.
    NoteScriptPane pane(&Script());
    mDisplays->mPane = &pane;
    Undo().Redo();
    EXPECT_EQ(Notes().GetNote(id), nullptr);
    Undo().Undo();
    EXPECT_NE(Notes().GetNote(id), nullptr);
    // The pane is a local, so its address must be cleared before it goes out of scope.
    mDisplays->mPane = nullptr;
}

TEST_F(QSScriptNoteUndoObjectsTest, APropertyUndoOfADeletedNoteOnlyTells) {
    const auto note = AddNote(20, 23, "Eggs");
    ASSERT_TRUE(note->ChangeTitle("Toast", mOther, Text()));
    Notes().RemoveNote(note->GetId(), 0);

    auto step = CreateScriptNoteUndoObject(Codes::kTitle, &Script());
    // Tells the step which note it is for; that note has already been removed.
    step->SetValue(Codes::kTitle, note->GetId());
    NotificationRecorder posted({QSNotificationNames::kDocModified,
                                 QSNotificationNames::kGeneralRefreshNavigator,
                                 QSScriptNote::kDataUpdatedNotification});
    const std::unique_ptr<QSUndoObject> redo = step->Undo();
    EXPECT_EQ(posted.mSeen.size(), 3u);
    // The test still holds the removed note, so it can check that the undo left the title alone.
    EXPECT_EQ(note->GetName(), "Toast");
    ASSERT_NE(dynamic_cast<QSScriptNotePropertiesUndoObject*>(redo.get()), nullptr);
    // The assertion above has confirmed the type, so the static cast is valid. -1 marks a redo
    // step that belongs to no note.
    EXPECT_EQ(static_cast<QSScriptNotePropertiesUndoObject&>(*redo).GetNoteId(), -1);
}

TEST_F(QSScriptNoteUndoObjectsTest, OnlyTheFamilysActionsMakeSteps) {
    for (const std::int32_t action : Codes::kActions) {
        const auto step = CreateScriptNoteUndoObject(action, &Script());
        ASSERT_NE(step, nullptr) << action;
        EXPECT_FALSE(step->IsEmpty()) << action;
    }
    // Codes outside the family give null, so a caller can tell that the action is not one of
    // these.
    for (const std::int32_t value : {1026, 1028, 1029, 1030, 1031, 1033})
        EXPECT_EQ(CreateScriptNoteUndoObject(value, &Script()), nullptr) << value;
}

} // namespace
} // namespace qs::test
