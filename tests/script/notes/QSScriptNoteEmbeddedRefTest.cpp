// The note references of the older binary form: their stream form, their box, and their
// conversion into anchored notes.
#include "script/notes/QSScriptNoteEmbeddedRef.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/core/WrittenMemory.h"
#include "support/script/ScriptTextFixture.h"

#include "core/streams/QSIStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes and reads the references that stand in the text as embedded objects, then has the manager
// turn them into notes with anchors. A reference carries a marker, a rectangle, a note identifier
// and a text of its own. What it writes as text depends on whether the identifier names a note in
// the manager, which is why one test stores such a note and another does not. The counter is reset
// around each test, so converted notes are numbered from 1.
class QSScriptNoteEmbeddedRefTest : public qs::test::ScriptTextTest {
protected:
    void SetUp() override {
        qs::test::ScriptTextTest::SetUp();
        mScript->SetLoaded(true);
        QSScriptNoteMgr::ResetIdCounterForTesting();
    }
    void TearDown() override { QSScriptNoteMgr::ResetIdCounterForTesting(); }

    QSScriptNoteMgr& Notes() { return *mText->ScriptNotes().GetScriptNoteMgr(); }

    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
};

TEST_F(QSScriptNoteEmbeddedRefTest, AReferenceReadsBackWhatItWroteAndEndsWithReservedBytes) {
    QSScriptNoteEmbeddedRef written(mText, 2, '?');
    written.SetNoteId(77);
    written.SetRect({1, 2, 13, 11});
    QSRozavText own(nullptr, nullptr, nullptr, false);
    own.InsertText("own text", QSRangeSpec(0, 0), false, false);
    written.SetText(own);
    const auto memory = qs::test::ObjectMemory(written);

    // Only the script text is given here, so the marker, identifier and rectangle compared below
    // come from the stream.
    QSScriptNoteEmbeddedRef read(mText);
    QSIStream stream(memory.get());
    stream.ReadObject(read);
    EXPECT_EQ(read.GetKind(), QSScriptNoteEmbeddedRef::kScriptNote);
    EXPECT_EQ(read.GetMarkerNumber(), 2);
    EXPECT_EQ(read.GetMarkerChar(), '?');
    EXPECT_EQ(read.GetNoteId(), 77);
    EXPECT_EQ(read.GetRect(), QSGenericRect<int>(1, 2, 13, 11));
    // An identifier that names no note writes the reference's own text.
    EXPECT_EQ(read.GetText().GetTextLength(), 8);
    // The length is passed because the data holds zero bytes, at which a string made from the
    // pointer alone would stop.
    const std::string bytes(memory->GetData(), static_cast<std::size_t>(memory->GetLength()));
    EXPECT_EQ(bytes.substr(bytes.size() - 44), std::string(44, '\0'));
}

TEST_F(QSScriptNoteEmbeddedRefTest, AReferenceWritesTheBodyOfItsNote) {
    const auto note = Notes().CreateNote(5);
    note->GetBody()->InsertText("the note's body", QSRangeSpec(0, 0), false, false);
    // Creating a note does not put it in the manager; the reference can find it by identifier 5
    // only after this call.
    Notes().AddNote(5, note, {0, 0});
    QSScriptNoteEmbeddedRef written(mText);
    // No text is set on the reference, so the 15 characters read back can only be those of "the
    // note's body".
    written.SetNoteId(5);
    const auto memory = qs::test::ObjectMemory(written);
    // Without a script text there is no manager to ask for note 5, so the body has to come from
    // the bytes.
    QSScriptNoteEmbeddedRef read(nullptr);
    QSIStream stream(memory.get());
    stream.ReadObject(read);
    EXPECT_EQ(read.GetText().GetTextLength(), 15);
}

TEST_F(QSScriptNoteEmbeddedRefTest, TheBoxIsThirteenByEleven) {
    EXPECT_EQ(QSScriptNoteEmbeddedRef::GetBoxRect(), QSGenericRect<int>(0, 0, 13, 11));
}

TEST_F(QSScriptNoteEmbeddedRefTest, ConvertingTurnsEachReferenceIntoAnAnchoredNote) {
    // The definitions must be there before converting, as they link a reference's marker number to
    // a type name.
    Notes().AddDefaultDefinitions();
    QSScriptNoteEmbeddedRef first(mText, QSNoteMarker::kPropsNumber, '*');
    QSRozavText body(nullptr, nullptr, nullptr, false);
    body.InsertText("check the eggs", QSRangeSpec(0, 0), false, false);
    first.SetText(body);
    mText->Embedded().InsertEmbeddedRef(first, QSPositionSpec(10));
    // Position 50 counts the first reference, which is already in the text.
    mText->Embedded().InsertEmbeddedRef(QSScriptNoteEmbeddedRef(mText, 9, '#'), QSPositionSpec(50));
    const int length = mText->GetTextLength();

    Notes().ConvertEmbeddedNotes();
    // Each reference takes up two positions, so removing both shortens the text by 4.
    EXPECT_EQ(mText->GetTextLength(), length - 4);
    std::vector<int> starts;
    for (const auto& run : mText->ScriptNotes().GetScriptNoteRunsMgr()->GetAllRuns()) {
        starts.push_back(run->GetRange().start);
        EXPECT_EQ(run->GetRange().start, run->GetRange().end);
    }
    // The first anchor stays at 10. The second moves from 50 to 48, because the two positions of
    // the first reference are gone from in front of it.
    EXPECT_EQ(starts, (std::vector<int>{10, 48}));
    ASSERT_EQ(Notes().GetNoteCount(), 2);
    const auto converted = Notes().GetNote(1);
    EXPECT_EQ(converted->GetType(), QSNoteMarker::kPropsName);
    EXPECT_EQ(converted->GetBody()->GetTextLength(), 14);
    EXPECT_EQ(converted->GetName(), "");
    // Number 9 belongs to none of the definitions, so the note is still made but has no type.
    EXPECT_EQ(Notes().GetNote(2)->GetType(), "");
    EXPECT_EQ(converted->GetNumber(), 1);
}

} // namespace
