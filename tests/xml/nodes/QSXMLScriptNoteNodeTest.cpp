// Script notes in a script file: the "ScriptNotes" element written and read back, the odd
// values a file may hold, the definitions and unanchored notes of older files, and the notes
// that older files keep inside paragraphs.
#include "xml/nodes/QSXMLScriptNoteNode.h"

#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSDualDialogueCache.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Six action paragraphs of 30 characters, each but the last with a return: 185 in all.
std::string SixParagraphs() {
    // Each text is 30 characters, so with its return a paragraph takes 31 and number n starts at
    // 31 * n. The third therefore starts at 62, an offset that a later test relies on.
    std::string content;
    for (int n = 0; n < 6; ++n)
        content += "<Paragraph Type=\"Action\"><Text>Paragraph number " + std::to_string(n) +
                   " of the six.</Text></Paragraph>";
    return content;
}

// Runs whole documents through files in a work folder, because a note needs the text, its runs and
// its manager together. The static helpers reach those parts through the document.
class QSXMLScriptNoteNodeTest : public XMLDocumentTest {
protected:
    // The counter that hands out note IDs is shared by the documents of the process. Resetting it
    // before and after a test keeps IDs independent of the order in which tests run.
    void SetUp() override { QSScriptNoteMgr::ResetIdCounterForTesting(); }
    void TearDown() override { QSScriptNoteMgr::ResetIdCounterForTesting(); }

    // A script file of the work folder, of the version, with the content and the sections
    // after it.
    void Read(ScriptDocument& document, const std::string& content, const std::string& sections,
              int version = 5) {
        // The version goes into the root element because files of older versions have their notes
        // read by other rules.
        mFolder.WriteFile("read.qsx", "<Quillstone DocumentType=\"Script\" Template=\"No\" "
                                      "Version=\"" +
                                          std::to_string(version) + "\"><Content>" + content +
                                          "</Content>" + sections + "</Quillstone>");
        document.Get().ReadXMLFile(File("read.qsx"));
    }
    // Saves under the given name and returns the file's bytes, which lets tests compare two saves
    // exactly.
    std::string Saved(QSSPDocument& document, const std::string& name) {
        document.SaveToFile(File(name));
        return mFolder.ReadFile(name);
    }
    static QSScriptNoteMgr& Notes(ScriptDocument& document) {
        return *document.Get().GetSPText()->ScriptNotes().GetScriptNoteMgr();
    }
    static QSGenericRange<int> Anchor(ScriptDocument& document, int id) {
        // A note's place is held by a run, apart from the note itself. If the ID has no run, a
        // default-built range is returned, so a comparison fails instead of dereferencing null.
        const auto run =
            document.Get().GetSPText()->ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id);
        return run ? run->GetRange() : QSGenericRange<int>();
    }
    static std::string Body(const QSScriptNote& note) {
        QSRozavText& body = *note.GetBody();
        return body.GetText(QSRangeSpec(0, body.GetTextLength()), 0);
    }

    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
};

// The range 120 to 180 lies within the 185 characters of SixParagraphs. One time has a fraction of
// a second and the other has none, and the body holds curly quotes.
const char* const kStoredNote =
    "<ScriptNotes><ScriptNote Id=\"7\" Name=\"Check\" Range=\"120,180\" Color=\"#FFFF00000000\" "
    "Type=\"Props\" DateTime=\"2021-03-04T21:05:00\" DateModified=\"2021-03-05T10:00:00.250000\" "
    "WriterID=\"w-1\" WriterName=\"Ann\"><Paragraph Type=\"Action\"><Text>Is \u201Cit\u201D "
    "right?</Text></Paragraph></ScriptNote></ScriptNotes>";

TEST_F(QSXMLScriptNoteNodeTest, ANoteReadsBackWithItsValuesAndSavesTheSameBytes) {
    ScriptDocument document;
    Read(document, SixParagraphs(), kStoredNote);
    // Asserted before the note is fetched and dereferenced.
    ASSERT_EQ(Notes(document).GetNoteCount(), 1);
    const auto note = Notes(document).GetNote(7);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetName(), "Check");
    EXPECT_EQ(note->GetType(), "Props");
    EXPECT_EQ(note->GetColor(), QSColor(65535, 0, 0));
    EXPECT_EQ(note->GetWriter().GetID(), "w-1");
    EXPECT_EQ(note->GetWriter().GetName(), "Ann");
    // Both times must come back in the form they were stored in: no fraction is added to the first
    // and none is lost from the second.
    EXPECT_EQ(QSScriptNote::FormatStoredTime(note->GetCreated()), "2021-03-04T21:05:00");
    EXPECT_EQ(QSScriptNote::FormatStoredTime(note->GetModified()), "2021-03-05T10:00:00.250000");
    // Curly quotes come back straight.
    EXPECT_EQ(Body(*note), "Is \"it\" right?");
    EXPECT_EQ(Anchor(document, 7), QSGenericRange<int>(120, 180));
    // Reading a note adds its type to the list, after the "None" that stands there already.
    EXPECT_EQ(Notes(document).GetTypeNames(), (std::list<std::string>{"None", "Props"}));
    EXPECT_EQ(note->GetNumber(), 1);

    const std::string saved = Saved(document.Get(), "saved.qsx");
    EXPECT_NE(saved.find("Id=\"7\""), std::string::npos);
    EXPECT_NE(saved.find("Range=\"120,180\""), std::string::npos);
    // A subrange belongs to notes inside a dual dialogue, so an ordinary note is written without
    // one.
    EXPECT_EQ(saved.find("Subrange"), std::string::npos);
    EXPECT_NE(saved.find("DateModified=\"2021-03-05T10:00:00.250000\""), std::string::npos);
    EXPECT_NE(saved.find("DateTime=\"2021-03-04T21:05:00\""), std::string::npos);
    // The second document is read with the counter in the state the first one had, so differing
    // bytes would come from reading or saving and not from the counter.
    QSScriptNoteMgr::ResetIdCounterForTesting();
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    EXPECT_EQ(Saved(again.Get(), "again.qsx"), saved);
}

TEST_F(QSXMLScriptNoteNodeTest, OddValuesReadAsUsableNotes) {
    ScriptDocument document;
    Read(document, SixParagraphs(),
         "<ScriptNotes>"
         "<ScriptNote Id=\"5\" Name=\"first\" Range=\"10,12\"/>"
         // A repeated identifier must not replace the first note.
         "<ScriptNote Id=\"5\" Name=\"second\" Range=\"20,22\"/>"
         // Identifiers the counter cannot go past get fresh ones.
         "<ScriptNote Id=\"2147483647\" Name=\"huge\" Range=\"30,31\"/>"
         // Ranges outside the text or backwards are kept inside it.
         "<ScriptNote Id=\"9\" Name=\"past\" Range=\"500,900\"/>"
         "<ScriptNote Id=\"10\" Name=\"backwards\" Range=\"50,40\"/>"
         // A subrange where no dual dialogue stands leaves an ordinary note.
         "<ScriptNote Id=\"11\" Name=\"sub\" Range=\"60,60\" Subrange=\"3,4\"/>"
         // Times that are no times read as now; no paragraphs give an empty text.
         "<ScriptNote Id=\"12\" Name=\"times\" Range=\"70,70\" DateTime=\"not-a-date-time\" "
         "DateModified=\"yesterday\"/>"
         "</ScriptNotes>");
    QSScriptNoteMgr& notes = Notes(document);
    // Seven elements, seven notes: a value that cannot be used is replaced, but the note itself is
    // not dropped.
    ASSERT_EQ(notes.GetNoteCount(), 7);
    std::vector<std::string> names;
    for (const auto& note : notes.GetAllNotes())
        names.push_back(note->GetName());
    // The first owner of an ID keeps it; the second note lives on under another number.
    EXPECT_EQ(notes.GetNote(5)->GetName(), "first");
    // This is the largest int, so counting on from it would overflow. The note called "huge" must
    // exist under a different ID.
    EXPECT_EQ(notes.GetNote(2147483647), nullptr);
    const int length = document.Get().GetSPText()->GetTextLength();
    // Both ends are pulled back to the text's length, so 500 to 900 becomes the empty range at
    // 185. Backwards ends are swapped: 50,40 gives 40 to 50.
    EXPECT_EQ(Anchor(document, 9), QSGenericRange<int>(length, length));
    EXPECT_EQ(Anchor(document, 10), QSGenericRange<int>(40, 50));
    const auto run = document.Get().GetSPText()->ScriptNotes().GetScriptNoteRunsMgr()->GetRun(11);
    ASSERT_NE(run, nullptr);
    // The subrange 3,4 is ignored because no dual dialogue stands at 60.
    EXPECT_FALSE(run->IsInDualDialogue());
    const auto times = notes.GetNote(12);
    // Unreadable times must still give real ones, since these are formatted again when the
    // document is saved.
    EXPECT_FALSE(times->GetCreated().is_not_a_date_time());
    EXPECT_FALSE(times->GetModified().is_not_a_date_time());
    EXPECT_EQ(Body(*times), "");
    // Every note is saved again.
    const std::string saved = Saved(document.Get(), "saved.qsx");
    // The names are sought in the saved bytes, which also covers the two notes whose IDs were
    // changed.
    for (const char* name : {"first", "second", "huge", "past", "backwards", "sub", "times"})
        EXPECT_NE(saved.find(std::string("Name=\"") + name + "\""), std::string::npos) << name;
}

TEST_F(QSXMLScriptNoteNodeTest, DefinitionsAreReadAndNeverWritten) {
    const struct {
        const char* name;
        const char* element;
        std::vector<std::string> labels;
        int active;
    } cases[] = {
        {"missing", "", {"[] - "}, 0},
        {"none usable", "<ScriptNoteDefinitions Active=\"2\"><ScriptNoteDefinition ID=\"-1\"/>"
                        "<ScriptNoteDefinition Name=\"x\"/></ScriptNoteDefinitions>",
         {"[] - "}, 0},
        {"repeated number", "<ScriptNoteDefinitions Active=\"3\">"
                            "<ScriptNoteDefinition ID=\"3\" Name=\"First\" Marker=\"!\"/>"
                            "<ScriptNoteDefinition ID=\"4\" Name=\"Other\" Marker=\"??\"/>"
                            "<ScriptNoteDefinition ID=\"3\" Name=\"Second\" Marker=\"*\"/>"
                            "</ScriptNoteDefinitions>",
         {"[*] - Second", "[?] - Other"}, 0},
        {"active by number", "<ScriptNoteDefinitions Active=\"4\">"
                             "<ScriptNoteDefinition ID=\"3\" Name=\"A\"/>"
                             "<ScriptNoteDefinition ID=\"4\" Name=\"B\"/></ScriptNoteDefinitions>",
         {"[] - A", "[] - B"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDocument document;
        Read(document, SixParagraphs(), c.element);
        std::vector<std::string> labels;
        for (const QSNoteMarker& definition : Notes(document).GetNoteDefinitions())
            labels.push_back(definition.GetLabel());
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(Notes(document).GetActiveDefinition(), c.active);
        // The shorter name is also the start of "ScriptNoteDefinitions", so one search rules out
        // both elements.
        EXPECT_EQ(Saved(document.Get(), "saved.qsx").find("ScriptNoteDefinition"),
                  std::string::npos);
    }
}

TEST_F(QSXMLScriptNoteNodeTest, UnanchoredNotesAreReadAndSavedAsNotesAtTheStart) {
    ScriptDocument document;
    // An unrelated element between the two notes checks that the reader passes over it instead of
    // stopping there.
    Read(document, SixParagraphs(),
         "<UnanchoredScriptNotes><ScriptNote Name=\"one\"/><Other/>"
         "<ScriptNote Name=\"two\"/></UnanchoredScriptNotes>");
    QSScriptNoteMgr& notes = Notes(document);
    ASSERT_EQ(notes.GetNoteCount(), 2);
    EXPECT_EQ(notes.GetNoteAt(0)->GetName(), "one");
    EXPECT_EQ(notes.GetNoteAt(1)->GetName(), "two");
    const std::string saved = Saved(document.Get(), "saved.qsx");
    // Older files have a section of their own for such notes. Saving moves them to the ordinary
    // one, so the old element name disappears while the notes stay.
    EXPECT_EQ(saved.find("UnanchoredScriptNotes"), std::string::npos);
    EXPECT_NE(saved.find("Name=\"two\""), std::string::npos);
}

TEST_F(QSXMLScriptNoteNodeTest, OlderNotesInsideParagraphsStandAtTheirParagraph) {
    ScriptDocument document;
    std::string content = SixParagraphs();
    const std::string third = "<Paragraph Type=\"Action\"><Text>Paragraph number 2";
    // The note is put in the middle of the third paragraph: the Text element is closed before it
    // and a new one opened after it, so the paragraph's text continues on the far side of the
    // note.
    content.insert(content.find(third) + third.size(),
                   " of the six.</Text><ScriptNote Color=\"#000000000000\" Name=\"old\" "
                   "Type=\"Kind\" WriterID=\"" +
                       QSWriter::GetCurrentWriter().GetID() +
                       "\" WriterName=\"Someone Else\" DateTime=\"2020-01-02T03:04:05\" "
                       "DateModified=\"bad\"><Paragraph Type=\"Action\"><Text>old body</Text>"
                       "</Paragraph></ScriptNote><Text>");
    Read(document, content, "");
    QSScriptNoteMgr& notes = Notes(document);
    ASSERT_EQ(notes.GetNoteCount(), 1);
    const auto note = notes.GetFirstNote();
    EXPECT_EQ(note->GetName(), "old");
    EXPECT_EQ(note->GetType(), "Kind");
    // In these older notes black stands for no colour, so #000000000000 does not read as black.
    EXPECT_EQ(note->GetColor(), QSColor::kNone);
    // The WriterID is that of the current writer, whose present name is used in place of the
    // "Someone Else" in the file.
    EXPECT_EQ(note->GetWriter().GetName(), QSWriter::GetCurrentWriter().GetName());
    // An unreadable modification time falls back to the time of creation, not to the present time.
    EXPECT_EQ(note->GetModified(), note->GetCreated());
    EXPECT_EQ(Body(*note), "old body");
    // The anchor is the start of the paragraph, 2 * 31 = 62, and not the spot inside it where the
    // note stood.
    EXPECT_EQ(Anchor(document, note->GetId()), QSGenericRange<int>(62, 62));
    // A note inside a paragraph has to count as understood; otherwise it would be kept as unread
    // content too.
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
}

TEST_F(QSXMLScriptNoteNodeTest, TheOldestFilesNotesTakeDefinitionZeroAndNoPlace) {
    ScriptDocument document;
    std::string content = SixParagraphs();
    // The first closing tag found belongs to the first paragraph, so the note is its last child.
    content.insert(content.find("</Paragraph>"),
                   "<ScriptNote Name=\"ignored\" Color=\"#FFFF00000000\"/>");
    Read(document, content,
         "<ScriptNoteDefinitions><ScriptNoteDefinition ID=\"0\" Name=\"Zero\"/>"
         "</ScriptNoteDefinitions>"
         "<UnanchoredScriptNotes><ScriptNote Name=\"dropped\"/></UnanchoredScriptNotes>",
         1);
    // In a version 1 file the note's own name and colour are not used. Its type is the name of the
    // definition numbered 0, its colour is black, and the section of unanchored notes adds
    // nothing, so one note remains.
    QSScriptNoteMgr& notes = Notes(document);
    ASSERT_EQ(notes.GetNoteCount(), 1);
    const auto note = notes.GetFirstNote();
    EXPECT_EQ(note->GetName(), "");
    EXPECT_EQ(note->GetType(), "Zero");
    EXPECT_EQ(note->GetColor(), QSColor::Black());
    EXPECT_FALSE(note->GetCreated().is_not_a_date_time());
    // A range of -2 to -2 marks a note without a place in the text.
    EXPECT_EQ(Anchor(document, note->GetId()), QSGenericRange<int>(-2, -2));
}

TEST_F(QSXMLScriptNoteNodeTest, ANoteInADualDialogueIsSavedWithItsPlaceInTheColumns) {
    ScriptDocument document;
    Read(document,
         "<Paragraph Type=\"Action\"><Text>They eat.</Text></Paragraph>"
         "<Paragraph Type=\"Character\"><Text>BOB</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"><Text>Eggs again.</Text></Paragraph>"
         "<Paragraph Type=\"Character\"><Text>MARY</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"><Text>Always eggs.</Text></Paragraph>"
         "<Paragraph Type=\"Action\"><Text>Silence.</Text></Paragraph>",
         "");
    QSSPText& text = *document.Get().GetSPText();
    // "They eat." and its return take 10 characters, so offset 10 is the start of "BOB", the first
    // of the four paragraphs that go into the dual dialogue.
    const int at = text.GetParagraphRange(10).start;
    // The text before "Always" is 10 for the action, 4 for "BOB", 12 for "Eggs again." and 5 for
    // "MARY", returns included, so this is 31.
    const int always = text.GetText(QSRangeSpec(0, text.GetTextLength()), 0).find("Always");
    text.Selection().SetSelection(QSRangeSpec(always, always + 6), false);
    // The note is set on the selected word while the text is still plain. Making the dual dialogue
    // must then carry it into the right column.
    const int id = Notes(document).InsertScriptNote(false, -1);
    // The four paragraphs are replaced by one embedded object, and the offset returned is where it
    // stands.
    ASSERT_EQ(text.DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
    int left = 0;
    {
        // The object lives in a block of its own, so it is gone before the document is saved.
        // Column 1 is the right one.
        const QSEmbeddedDualDialogue object(&text, text.Embedded().GetEmbedRecordAt(at));
        left = object.GetLeftText()->GetTextLength();
        ASSERT_EQ(object.GetColumn(1).GetNoteItems().size(), 1U);
    }
    // Turns the offset in the plain text into one within the right column, by taking off the
    // object's position and the length of the left column.
    const int inRight = always - at - left;
    const std::string saved = Saved(document.Get(), "saved.qsx");
    // In the main text the whole object is a single place, so the note's range there is empty, 10
    // to 10.
    const std::string range = std::to_string(at) + "," + std::to_string(at);
    EXPECT_NE(saved.find("Range=\"" + range + "\""), std::string::npos);
    // The subrange counts through both columns as one text, left first, so it is 31 - 10 = 21 up
    // to 27 for the six letters of "Always".
    EXPECT_NE(saved.find("Subrange=\"" + std::to_string(left + inRight) + "," +
                         std::to_string(left + inRight + 6) + "\""),
              std::string::npos);

    QSScriptNoteMgr::ResetIdCounterForTesting();
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    QSSPText& reread = *again.Get().GetSPText();
    const QSEmbeddedDualDialogue object(&reread, reread.Embedded().GetEmbedRecordAt(at));
    ASSERT_EQ(object.GetColumn(1).GetNoteItems().size(), 1U);
    // Reading splits the subrange again: the left column's length comes off and the note lands in
    // column 1, at the offset it had before saving.
    EXPECT_EQ(object.GetColumn(1).GetNoteItems()[0].GetAnchorOffset(), inRight);
    EXPECT_TRUE(object.GetColumn(0).GetNoteItems().empty());
    // The file stores the ID, so the run is found under the number the note had in the first
    // document.
    const auto run = reread.ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->IsInDualDialogue());
    EXPECT_EQ(Saved(again.Get(), "again.qsx"), saved);
}

} // namespace

namespace {

TEST_F(QSXMLScriptNoteNodeTest, APastedDualDialogueKeepsBothNotesThroughExpandSaveAndRead) {
    ScriptDocument document;
    Read(document,
         "<Paragraph Type=\"Action\"><Text>They eat.</Text></Paragraph>"
         "<Paragraph Type=\"Character\"><Text>BOB</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"><Text>Eggs again.</Text></Paragraph>"
         "<Paragraph Type=\"Character\"><Text>MARY</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"><Text>Always eggs.</Text></Paragraph>"
         "<Paragraph Type=\"Action\"><Text>Silence.</Text></Paragraph>",
         "");
    QSSPText& text = *document.Get().GetSPText();
    QSScriptNoteMgr& notes = Notes(document);
    const int at = text.GetParagraphRange(10).start;
    const int always = text.GetText(QSRangeSpec(0, text.GetTextLength()), 0).find("Always");
    text.Selection().SetSelection(QSRangeSpec(always, always + 6), false);
    const int id = notes.InsertScriptNote(false, -1);
    // The name serves to recognise the copy later, since a pasted note gets an ID of its own.
    notes.GetNote(id)->SetName("eggs");
    ASSERT_EQ(text.DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);

    // The paragraph at this offset consists of the embedded object, so the scrap carries the dual
    // dialogue together with its note.
    const std::unique_ptr<QSRozavScrapText> scrap =
        text.GetScrapper().MakeScrap(QSRangeSpec(text.GetParagraphRange(at)), false);
    // The start of the last paragraph, "Silence.", so the copy is placed after the original and
    // the original's offset does not move.
    const int pasteAt = text.GetParagraphRange(text.GetTextLength()).start;
    text.ScrapPaste(*scrap, QSRangeSpec(pasteAt), false, false);
    ASSERT_EQ(notes.GetNoteCount(), 2);
    // Stays at -1 if the visit finds no object, which the assertion below turns into a failure.
    int copyAt = -1;
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {pasteAt, text.GetTextLength()},
        [&](const QSRozavEmbeddedRef&, int offset) { copyAt = offset; });
    ASSERT_GE(copyAt, pasteAt);
    int copyId = -1;
    {
        const QSEmbeddedDualDialogue object(&text, text.Embedded().GetEmbedRecordAt(copyAt));
        ASSERT_EQ(object.GetColumn(1).GetNoteItems().size(), 1U);
        // The ID is taken from the object's own record, so the checks that follow test whether
        // manager and runs agree with it.
        copyId = object.GetColumn(1).GetNoteItems()[0].GetNote().GetId();
    }
    // The text's kept copy of the object, which the paste renumbered, reads as the record does.
    {
        const auto kept =
            text.DualDialogues().GetCache().Get(text, text.Embedded().GetEmbedRecordAt(copyAt));
        ASSERT_EQ(kept->GetColumn(1).GetNoteItems().size(), 1U);
        EXPECT_EQ(kept->GetColumn(1).GetNoteItems()[0].GetNote().GetId(), copyId);
    }
    // Sharing one ID would tie the two notes together: an edit or removal of one would reach the
    // other.
    EXPECT_NE(copyId, id);
    ASSERT_NE(notes.GetNote(copyId), nullptr);
    EXPECT_EQ(notes.GetNote(copyId)->GetName(), "eggs");
    const auto copyRun = text.ScriptNotes().GetScriptNoteRunsMgr()->GetRun(copyId);
    ASSERT_NE(copyRun, nullptr);
    EXPECT_TRUE(copyRun->IsInDualDialogue());
    EXPECT_EQ(copyRun->GetRange(), QSGenericRange<int>(copyAt, copyAt));

    // The copy first, then the original: neither takes the other's note.
    for (const int objectAt : {copyAt, at}) {
        QSEmbeddedDualDialogue object(&text, text.Embedded().GetEmbedRecordAt(objectAt));
        ASSERT_EQ(text.DualDialogues().ExpandDualDialogue(object, QSPositionSpec(objectAt), 0,
                                                          nullptr, false, false),
                  objectAt);
    }
    // Expanding moves notes from the columns back to the main text. Two notes and two runs mean
    // that none was lost and none was left behind as a duplicate.
    ASSERT_EQ(notes.GetNoteCount(), 2);
    ASSERT_EQ(text.ScriptNotes().GetScriptNoteRunsMgr()->GetAllRuns().size(), 2U);
    const std::string all = text.GetText(QSRangeSpec(0, text.GetTextLength()), 0);
    // The search starts one character past the first "Always" and so finds the one in the pasted
    // copy.
    const int second = all.find("Always", always + 1);
    // Out of the columns, a note covers its whole word again, not the empty range it had while
    // inside the object.
    EXPECT_EQ(Anchor(document, id), QSGenericRange<int>(always, always + 6));
    EXPECT_EQ(Anchor(document, copyId), QSGenericRange<int>(second, second + 6));

    Saved(document.Get(), "saved.qsx");
    QSScriptNoteMgr::ResetIdCounterForTesting();
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    QSScriptNoteMgr& reread = Notes(again);
    // The anchors are plain ranges by now, so the same offsets and IDs are expected after a round
    // trip through the file.
    ASSERT_EQ(reread.GetNoteCount(), 2);
    EXPECT_EQ(Anchor(again, id), QSGenericRange<int>(always, always + 6));
    EXPECT_EQ(Anchor(again, copyId), QSGenericRange<int>(second, second + 6));
    EXPECT_EQ(reread.GetNote(copyId)->GetName(), "eggs");
}

} // namespace

namespace {

TEST_F(QSXMLScriptNoteNodeTest, ANoteEditedInsideADualDialogueIsSavedWithItsEdit) {
    ScriptDocument document;
    Read(document,
         "<Paragraph Type=\"Character\"><Text>BOB</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"><Text>Eggs again.</Text></Paragraph>"
         "<Paragraph Type=\"Character\"><Text>MARY</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"><Text>Always eggs.</Text></Paragraph>",
         "");
    QSSPText& text = *document.Get().GetSPText();
    // "BOB" and its return take 4 characters, so 4 to 8 is the word "Eggs" in what becomes the
    // left column.
    text.Selection().SetSelection(QSRangeSpec(4, 8), false);
    const int id = Notes(document).InsertScriptNote(false, -1);
    Notes(document).GetNote(id)->SetName("first");
    ASSERT_EQ(text.DualDialogues().InsertDualDialogue(QSPositionSpec(0), false, 0, false), 0);
    // The name is changed through the manager after the object was made. The object's record may
    // still hold the state from before, so saving has to write the manager's current values.
    Notes(document).GetNote(id)->SetName("second");
    Saved(document.Get(), "saved.qsx");

    QSScriptNoteMgr::ResetIdCounterForTesting();
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    // One note also shows that the object's version and the manager's were not saved as two.
    ASSERT_EQ(Notes(again).GetNoteCount(), 1);
    EXPECT_EQ(Notes(again).GetFirstNote()->GetName(), "second");
}

} // namespace

namespace {

TEST_F(QSXMLScriptNoteNodeTest, OlderNotesInADualDialogueAndAnOmittedSceneAreKept) {
    // Opened as binary so that the bytes reach the work folder without any change of line ends.
    std::ifstream in(std::filesystem::path(QS_SOURCE_DIR) /
                         "tests/xml/data/older-notes-in-a-dual-dialogue-and-an-omitted-scene.qsx",
                     std::ios::binary);
    mFolder.WriteFile("read.qsx", std::string(std::istreambuf_iterator<char>(in), {}));
    ScriptDocument document;
    document.Get().ReadXMLFile(File("read.qsx"));
    QSSPText& text = *document.Get().GetSPText();
    // The search starts at this offset and leaves the position found in the same variable. The
    // assertions below require both objects to be past the start and the scene to follow the dual
    // dialogue.
    int dualAt = 0;
    text.Embedded().FindEmbeddedRef(QSDirection::kForward, dualAt, QSEmbeddedRef::kDualDialogue);
    int sceneAt = 0;
    text.Embedded().FindEmbeddedRef(QSDirection::kForward, sceneAt, QSEmbeddedRef::kOmittedScene);
    ASSERT_GT(dualAt, 0);
    ASSERT_GT(sceneAt, dualAt);

    // Used for the document read from the older file and again for the one read from its saved
    // form, so both must give the same notes. A failed assertion in here leaves the lambda, not
    // the whole test.
    const auto check = [&](ScriptDocument& read) {
        QSScriptNoteMgr& notes = Notes(read);
        ASSERT_EQ(notes.GetNoteCount(), 2);
        for (const auto& [id, note] : notes.GetNotes()) {
            SCOPED_TRACE(note->GetName());
            const auto run =
                read.Get().GetSPText()->ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id);
            ASSERT_NE(run, nullptr);
            EXPECT_EQ(note->GetType(), "Kind");
            // The two notes are told apart by name, so the check does not depend on which IDs they
            // were given.
            if (note->GetName() == "in the column") {
                EXPECT_EQ(Body(*note), "column body");
                EXPECT_TRUE(run->IsInDualDialogue());
                EXPECT_EQ(run->GetRange(), QSGenericRange<int>(dualAt, dualAt));
            } else {
                EXPECT_EQ(note->GetName(), "in the scene");
                EXPECT_EQ(Body(*note), "scene body");
                // A note from the omitted scene is anchored at the scene's object in the main text
                // and must not be flagged as standing in a dual dialogue.
                EXPECT_FALSE(run->IsInDualDialogue());
                EXPECT_EQ(run->GetRange(), QSGenericRange<int>(sceneAt, sceneAt));
            }
        }
    };
    check(document);
    {
        QSSPText& reread = *document.Get().GetSPText();
        const QSEmbeddedDualDialogue object(&reread, reread.Embedded().GetEmbedRecordAt(dualAt));
        ASSERT_EQ(object.GetColumn(1).GetNoteItems().size(), 1U);
        // The note stood in the right column's dialogue paragraph, after "BEN" and its return.
        EXPECT_EQ(object.GetColumn(1).GetNoteItems()[0].GetAnchorOffset(), 4);
    }

    // Saving writes the notes in the current form, so the second check covers the step from the
    // older form to the new one.
    Saved(document.Get(), "saved.qsx");
    QSScriptNoteMgr::ResetIdCounterForTesting();
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    check(again);
}

} // namespace
