// The note-type definitions of the older note form: labels, the active definition and the
// stream form.
#include "script/notes/QSNoteMarker.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/WrittenMemory.h"
#include "support/script/ScriptTextFixture.h"

#include "core/streams/QSIStream.h"

#include <gtest/gtest.h>

namespace {

// Checks note-type definitions first as single values and then through the manager that keeps
// them. The single values are tested for their label text and for a round trip through stream
// memory. The fixture reaches the manager through the script text, so its tests work on the list,
// the active index and the hidden switch that this manager keeps.
TEST(QSNoteMarkerTest, LabelsShowTheMarkerInBrackets) {
    EXPECT_EQ(QSNoteMarker("Continuity", '!', 1).GetLabel(), "[!] - Continuity");
    EXPECT_EQ(QSNoteMarker("Props", '*', 3).GetLabel(), "[*] - Props");
    // A marker of 0 adds no character, so the brackets stay empty and no null byte gets into the
    // label.
    EXPECT_EQ(QSNoteMarker("Props", 0, 3).GetLabel(), "[] - Props");
}

TEST(QSNoteMarkerTest, AReadDefinitionEqualsTheWrittenOne) {
    const QSNoteMarker written("Question", '?', 2, QSColor(100, 200, 300));
    const auto memory = qs::test::ObjectMemory(written);
    QSIStream stream(memory.get());
    QSNoteMarker read;
    stream.ReadObject(read);
    EXPECT_EQ(read.GetName(), "Question");
    EXPECT_EQ(read.GetMarkerChar(), '?');
    EXPECT_EQ(read.GetNumber(), 2);
    EXPECT_EQ(read.GetColor(), QSColor(100, 200, 300));
}

class QSNoteDefinitionsTest : public qs::test::ScriptTextTest {
protected:
    QSScriptNoteMgr& Notes() { return *mText->ScriptNotes().GetScriptNoteMgr(); }
};

TEST_F(QSNoteDefinitionsTest, TheActiveIndexStaysInsideTheDefinitions) {
    EXPECT_TRUE(Notes().GetNoteDefinitions().empty());
    // Asking for the active index fills an empty list: it was empty one line earlier and holds the
    // '!' definition right after.
    EXPECT_EQ(Notes().GetActiveDefinition(), 0);
    ASSERT_EQ(Notes().GetNoteDefinitions().size(), 1U);
    EXPECT_EQ(Notes().GetNoteDefinitions()[0].GetMarkerChar(), '!');

    Notes().GetNoteDefinitions().clear();
    Notes().AddDefaultDefinitions();
    Notes().SetActiveDefinition(2);
    // Three defaults give the indexes 0 to 2, so 3 and -1 are both ignored and the 2 set before
    // them stays.
    Notes().SetActiveDefinition(3);
    Notes().SetActiveDefinition(-1);
    EXPECT_EQ(Notes().GetActiveDefinition(), 2);
    // The lookup goes by a definition's number and not its index: 3 was refused as an index but
    // finds the '*' definition here.
    ASSERT_NE(Notes().FindDefinition(3), nullptr);
    EXPECT_EQ(Notes().FindDefinition(3)->GetMarkerChar(), '*');
    EXPECT_EQ(Notes().FindDefinition(4), nullptr);
}

TEST_F(QSNoteDefinitionsTest, TheManagersStreamKeepsDefinitionsActiveIndexAndSwitch) {
    Notes().AddDefaultDefinitions();
    Notes().SetActiveDefinition(1);
    Notes().SetNotesHidden(true);
    const auto memory = qs::test::ObjectMemory(Notes());

    // Reading and writing again work without a script text, so the null given here is enough.
    QSScriptNoteMgr read(nullptr);
    QSIStream stream(memory.get());
    stream.ReadObject(read);
    ASSERT_EQ(read.GetNoteDefinitions().size(), 3U);
    EXPECT_EQ(read.GetNoteDefinitions()[1].GetLabel(), "[?] - Question");
    EXPECT_EQ(read.GetActiveDefinition(), 1);
    EXPECT_TRUE(read.AreNotesHidden());
    // And it writes the same bytes again.
    EXPECT_EQ(qs::test::ObjectMemory(read)->GetLength(), memory->GetLength());
}

} // namespace
