// Dual dialogues in script documents: the paragraphs of both columns read into one object and
// written back from it, the places of tracked deletions counted over both columns, and
// paragraphs that make no dual dialogue kept as they are.
#include "xml/script/QSXMLDualDialogueNode.h"

#include "core/notify/QSNotificationNames.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/ScriptLines.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "support/xmltree/XMLTextShapes.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "xml/script/QSSPXMLText.h"
#include "xmltree/QSXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

using Line = ScriptLine;

// What one column holds: its text and the offsets of its deletion places.
struct Column {
    // Paragraphs are parted by "\r", so "ANN\rLeft.\r" is two paragraphs with the closing return
    // counted as part of the column.
    std::string text;
    // Offsets count from the start of this column, not of the script: a place after "BEN" in the
    // right column is 3, whatever the left one holds.
    std::vector<int32_t> places;
    // The memberwise comparison lets EXPECT_EQ work on whole vectors of column pairs, so a wrong
    // text and a wrong place both fail the same expectation.
    bool operator==(const Column&) const = default;
};

// The helpers work at two levels. Saved and the file fixtures go through a whole document on disk,
// while ReadContent feeds bare paragraphs to the text reader in memory. DualDialogues then reduces
// the result to plain texts and offsets, which compare without regard to elements; the tests that
// care about elements expand the objects and look at the lines.
class QSXMLDualDialogueNodeTest : public XMLDocumentTest {
protected:
    // Both columns of every dual dialogue of the text, in order.
    static std::vector<std::pair<Column, Column>> DualDialogues(QSSPText& text) {
        std::vector<std::pair<Column, Column>> found;
        text.Embedded().VisitEmbeddedRefs(
            QSDirection::kForward, text.ResolveRange(range::DOCUMENT),
            [&](const QSRozavEmbeddedRef& object, int) {
                // The visitor is handed embedded objects of whatever kind lies in the range, and
                // the record may be taken as a dual dialogue only after this check.
                if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                    return;
                const QSEmbeddedDualDialogue dualDialogue(&text, object.GetEmbedRecord());
                // A column has a text and a deletion manager of its own, so its places are read
                // from there and not from the script's manager.
                const auto column = [&](int which) {
                    Column read{
                        dualDialogue.GetColumn(which).GetText()->GetText(range::DOCUMENT, 0), {}};
                    for (const QSDeletionRun& place :
                         dualDialogue.GetColumn(which).GetDeletionMgr().GetRuns())
                        read.places.push_back(place.GetLocation());
                    return read;
                };
                // The left column is the first of each pair; the expected values in the tests rely
                // on that order.
                found.emplace_back(column(QSEmbeddedDualDialogue::kLeft),
                                   column(QSEmbeddedDualDialogue::kRight));
            });
        return found;
    }

    static std::string ContentOf(const std::string& file) {
        const size_t start = file.find("<Content>");
        const size_t end = file.find("</Content>");
        // A missing tag gives an empty string, since substr would throw when started at npos. The
        // result begins with the opening tag itself and stops just before the closing one.
        return start == std::string::npos || end == std::string::npos
                   ? std::string()
                   : file.substr(start, end - start);
    }

    std::string Saved(QSSPDocument& document, const std::string& name) {
        document.SaveToFile(File(name));
        return mFolder.ReadFile(name);
    }

    // The document's text after the paragraphs are read into it through the paragraph list, as
    // the script document reads its "Content", but without its quiet scope.
    static void ReadContent(QSSPText& text, const std::string& paragraphs) {
        // The reader starts from a named element, so the paragraphs are wrapped in a root with a
        // "Content" child. The tree is held here because the reader works on a reference to it.
        const std::unique_ptr<QSXML> xml =
            ParsedTree("<Quillstone><Content>" + paragraphs + "</Content></Quillstone>");
        QSSPXMLText(*xml, text, nullptr).Read("Content");
    }

    static std::string Holding(const std::string& paragraphs) {
        return "<Paragraph Type=\"General\"><DualDialogue>" + paragraphs +
               "</DualDialogue></Paragraph>";
    }

    // A script whose one paragraph holds a dual dialogue inside the paragraphs of depth more
    // "DualDialogue" elements, each after an action of its own, so that none of them makes one.
    static std::string Nested(int depth) {
        // Depth 0 gives one "DualDialogue" element and each turn of the loop adds one around it,
        // so Nested(3) holds four elements inside one another and Nested(4) holds five.
        std::string inner = TwoSpeeches();
        for (int level = 0; level < depth; ++level)
            inner = "<Paragraph Type=\"Action\"><Text>Up.</Text></Paragraph>" + Holding(inner);
        // The last Holding is put around the text without an action before it, which leaves the
        // script's content with a single outermost paragraph.
        return "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>" +
               Holding(inner) + "</Content></Quillstone>";
    }

    // The shortest content that makes a dual dialogue here: two characters with one speech each.
    // It splits before "BEN" into "ANN\rLeft.\r" and "BEN\rRight.", ten units each.
    static const std::string& TwoSpeeches() {
        static const std::string paragraphs = "<Paragraph Type=\"Character\"><Text>ANN</Text>"
                                              "</Paragraph><Paragraph Type=\"Dialogue\"><Text>"
                                              "Left.</Text></Paragraph><Paragraph Type="
                                              "\"Character\"><Text>BEN</Text></Paragraph>"
                                              "<Paragraph Type=\"Dialogue\"><Text>Right.</Text>"
                                              "</Paragraph>";
        return paragraphs;
    }
};

// One document is taken through the whole cycle: read, compared, saved, read again, saved again,
// and at last expanded. The steps before the expansion need the object in place, so their order
// matters.
TEST_F(QSXMLDualDialogueNodeTest, TwoSpeechesReadAsOneObjectAndSaveToTheSameBytes) {
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath("two-speeches-side-by-side.qsx"))));
    QSSPText& text = *document.Get().GetSPText();
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    // The object shows as "[]" in a general paragraph of its own. The five nested paragraphs add
    // no lines to the script while they are in the columns.
    EXPECT_EQ(LinesOf(text), (std::vector<Line>{{QSElement::kAction, "They both speak."},
                                                {QSElement::kGeneral, "[]"},
                                                {QSElement::kAction, "They stop."}}));
    // The left column keeps its closing return; the right one's is the holder paragraph's.
    EXPECT_EQ(DualDialogues(text), (std::vector<std::pair<Column, Column>>{
                                       {{"ANN\r(softly)\rLeft.\r", {}}, {"BEN\rRight.", {}}}}));

    // The fixture holds only what the save writes of the content; a second save writes the same.
    const std::string saved = Saved(document.Get(), "saved.qsx");
    // The comparison is limited to the content, as the two files may differ outside of it. The
    // later comparison of the two saves covers the whole file.
    EXPECT_EQ(ContentOf(saved), ContentOf(Fixture("two-speeches-side-by-side.qsx")));
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    EXPECT_EQ(Saved(again.Get(), "again.qsx"), saved);

    // The columns come out as the paragraphs they were, each in its element.
    text.DualDialogues().ExpandAllDualDialogues();
    // Expanding replaces the object by its paragraphs, which makes their elements visible; the
    // column texts compared above could not show that "(softly)" is still a parenthetical. It
    // changes the text, so it comes after both saves.
    EXPECT_EQ(LinesOf(text), (std::vector<Line>{{QSElement::kAction, "They both speak."},
                                                {QSElement::kCharacter, "ANN"},
                                                {QSElement::kParenthetical, "(softly)"},
                                                {QSElement::kDialogue, "Left."},
                                                {QSElement::kCharacter, "BEN"},
                                                {QSElement::kDialogue, "Right."},
                                                {QSElement::kAction, "They stop."}}));
}

// A file has one list of places for both columns, so a place in the right column is written with
// the length of the left one added. The test follows one such place from the script into the
// column, out to the file and back.
TEST_F(QSXMLDualDialogueNodeTest, ARightColumnPlaceIsWrittenAfterTheWholeLeftColumn) {
    ScriptDocument document;
    QSSPText& text = *document.Get().GetSPText();
    // A left column of 40 units: "ANN\r", 35 characters of speech and its return.
    const std::string speech(35, 'x');
    // The third line starts at 40, after 4 units for "ANN\r" and 36 for the speech with its
    // return.
    AppendLines(document.Get(), {{QSElement::kCharacter, "ANN"},
                                 {QSElement::kDialogue, speech},
                                 {QSElement::kCharacter, "BEN"},
                                 {QSElement::kDialogue, "Right."}});
    // The place is set while the four lines are still ordinary paragraphs, so it counts from the
    // start of the script: 43 lies between "BEN" and its return. The 2 comes back as the
    // "RevisionID" in the file.
    document.Get().GetScript().GetDeletionMgr().AddDeletion(2, 40 + 3);
    // Making the object has to succeed before the next line, which takes the front of the list and
    // would be undefined on an empty one.
    ASSERT_EQ(text.DualDialogues().InsertDualDialogue(QSPositionSpec(0), false, 0, false), 0);
    // The place has moved with its paragraph: 43 in the script less the 40 units of the left
    // column is 3.
    ASSERT_EQ(DualDialogues(text).front().second.places, (std::vector<int32_t>{3}));

    // The offset is 43 again, 40 + 3. Written as a bare 3 it would fall within "ANN\r" when read
    // back. Taking the layout out lets the search text run over several elements, and it also
    // fixes that the places stand before the paragraphs.
    const std::string saved = WithoutLayout(Saved(document.Get(), "places.qsx"));
    EXPECT_NE(saved.find("<DualDialogue><DeletedText><DeletedTextLocation Offset=\"43\" "
                         "RevisionID=\"2\"/></DeletedText><Paragraph Type=\"Character\">"),
              std::string::npos)
        << saved.substr(0, 1200);

    // Read back, the place returns to the right column, and none is the script's own.
    ScriptDocument again;
    again.Get().ReadXMLFile(File("places.qsx"));
    EXPECT_EQ(DualDialogues(*again.Get().GetSPText()),
              (std::vector<std::pair<Column, Column>>{
                  {{"ANN\r" + speech + "\r", {}}, {"BEN\rRight.", {3}}}}));
    // An offset of 43 left with the script would mark a place in the wrong text, as the script
    // itself now holds little more than the object.
    EXPECT_TRUE(again.Get().GetScript().GetDeletionMgr().IsEmpty());
}

// The four offsets try the inside of each column, the very end of the right one, and a place
// beyond both.
TEST_F(QSXMLDualDialogueNodeTest, PlacesGoToTheirColumnsAndThosePastBothAreDropped) {
    ScriptDocument document;
    QSSPText& text = *document.Get().GetSPText();
    // Both columns hold ten units: "ANN\rLeft.\r" and "BEN\rRight.".
    ReadContent(text, Holding("<DeletedText>"
                              "<DeletedTextLocation Offset=\"3\" RevisionID=\"1\"/>"
                              "<DeletedTextLocation Offset=\"13\" RevisionID=\"1\"/>"
                              "<DeletedTextLocation Offset=\"20\" RevisionID=\"2\"/>"
                              "<DeletedTextLocation Offset=\"25\" RevisionID=\"2\"/>"
                              "</DeletedText>" +
                              TwoSpeeches()));
    // Offset 3 is below 10 and stays in the left column. 13 becomes 13 - 10 = 3 and 20 becomes 10
    // in the right one, where 10 is the end of its text and still a valid place. 25 would become
    // 15, past the end, and is dropped.
    EXPECT_EQ(DualDialogues(text), (std::vector<std::pair<Column, Column>>{
                                       {{"ANN\rLeft.\r", {3}}, {"BEN\rRight.", {3, 10}}}}));
    EXPECT_TRUE(document.Get().GetScript().GetDeletionMgr().IsEmpty());
}

TEST_F(QSXMLDualDialogueNodeTest, ANestedParagraphOfNoKnownElementIsDialogue) {
    const struct Case {
        const char* name;
        // The attribute goes into the tag as it stands, with its own leading space, so that the
        // empty string gives a plain "<Paragraph>".
        const char* type;
    } cases[] = {{"no Type", ""}, {"an unknown Type", " Type=\"Dialog\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDocument document;
        QSSPText& text = *document.Get().GetSPText();
        ReadContent(text, Holding(std::string("<Paragraph Type=\"Character\"><Text>ANN</Text>"
                                              "</Paragraph><Paragraph") +
                                  c.type +
                                  "><Text>Left.</Text></Paragraph><Paragraph Type=\"Character\">"
                                  "<Text>BEN</Text></Paragraph><Paragraph" +
                                  c.type + "><Text>Right.</Text></Paragraph>"));
        // The object is made at all because the untyped paragraphs count as speech. With any other
        // reading the two speeches would not be complete.
        ASSERT_EQ(DualDialogues(text).size(), 1u);
        // The columns' texts say nothing of elements, so the paragraphs are brought out into the
        // script to be looked at.
        text.DualDialogues().ExpandAllDualDialogues();
        EXPECT_EQ(LinesOf(text), (std::vector<Line>{{QSElement::kCharacter, "ANN"},
                                                    {QSElement::kDialogue, "Left."},
                                                    {QSElement::kCharacter, "BEN"},
                                                    {QSElement::kDialogue, "Right."}}));
    }
}

// The check counts change notifications relative to a document where the object is made, so it
// does not depend on how many an ordinary read posts. Standard error is captured because these
// reads print a warning.
TEST_F(QSXMLDualDialogueNodeTest, ParagraphsThatMakeNoDualDialogueStayPlainAndTheTextChanged) {
    ::testing::internal::CaptureStderr();
    // How often the text of a new document says it changed while it reads the element.
    const auto read = [this](ScriptDocument& document, const std::string& nested) {
        QSSPText& text = *document.Get().GetSPText();
        // The recorder exists before the read starts and ends with the lambda, so it sees that one
        // read and nothing of the expectations after it.
        NotificationRecorder recorder({QSNotificationNames::kTextChanged});
        ReadContent(text, Holding(nested));
        // Other texts may post the same notification, so the ones whose subject is this document's
        // text are counted.
        return std::count(recorder.mSubjects.begin(), recorder.mSubjects.end(), text.AsSubject());
    };
    ScriptDocument made;
    // This is the base count, taken from a read that succeeds in making the object.
    const long quiet = read(made, TwoSpeeches());
    EXPECT_EQ(DualDialogues(*made.Get().GetSPText()).size(), 1u);

    const struct Case {
        const char* name;
        std::string nested;
        std::vector<Line> lines;
    } cases[] = {
        {"one paragraph",
         "<Paragraph Type=\"Character\"><Text>CAL</Text></Paragraph>",
         {{QSElement::kCharacter, "CAL"}}},
        {"action between the speeches",
         "<Paragraph Type=\"Character\"><Text>DEE</Text></Paragraph>"
         "<Paragraph Type=\"Action\"><Text>Pause.</Text></Paragraph>"
         "<Paragraph Type=\"Character\"><Text>EVE</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"><Text>Go.</Text></Paragraph>",
         {{QSElement::kCharacter, "DEE"},
          {QSElement::kAction, "Pause."},
          {QSElement::kCharacter, "EVE"},
          {QSElement::kDialogue, "Go."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDocument document;
        // Paragraphs put into the text as ordinary ones are announced by exactly one notification
        // more than the base count, however many there are: one in the first case, four in the
        // second.
        EXPECT_EQ(read(document, c.nested), quiet + 1);
        EXPECT_TRUE(DualDialogues(*document.Get().GetSPText()).empty());
        EXPECT_EQ(LinesOf(*document.Get().GetSPText()), c.lines);
    }
    // An element without paragraphs adds nothing and changes nothing.
    ScriptDocument empty;
    // With nothing to keep as paragraphs there is no additional notification, so the count equals
    // the base.
    EXPECT_EQ(read(empty, ""), quiet);
    // The holding paragraph leaves neither an object nor a return behind.
    EXPECT_EQ(empty.Get().GetSPText()->GetTextLength(), 0);
    ::testing::internal::GetCapturedStderr();

    // The reading of one document warns once, however many it keeps as paragraphs.
    ::testing::internal::CaptureStderr();
    ScriptDocument twice;
    ReadContent(*twice.Get().GetSPText(),
                "<Paragraph Type=\"Action\"><Text>Before.</Text></Paragraph>" +
                    Holding("<Paragraph Type=\"Character\"><Text>CAL</Text></Paragraph>") +
                    Holding("<Paragraph Type=\"Dialogue\"><Text>Hm.</Text></Paragraph>"));
    // The whole output is compared, so a second warning for the second element would fail here.
    // Both elements are unfit, each holding a single paragraph.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Quillstone: a \"DualDialogue\" element does not hold two speeches; its paragraphs "
              "are read as ordinary paragraphs.\n");
    EXPECT_EQ(LinesOf(*twice.Get().GetSPText()),
              (std::vector<Line>{{QSElement::kAction, "Before."},
                                 {QSElement::kCharacter, "CAL"},
                                 {QSElement::kDialogue, "Hm."}}));
}

// The limit is tested from both sides, with the deepest nesting that reads and the first that does
// not.
TEST_F(QSXMLDualDialogueNodeTest, DualDialoguesNestFourDeepAndAFifthIsACorruptedFile) {
    ::testing::internal::CaptureStderr();
    // Nested(3) is four elements deep, the wrapped one and three around it.
    mFolder.WriteFile("four.qsx", Nested(3));
    ScriptDocument four;
    four.Get().ReadXMLFile(File("four.qsx"));
    // Only the innermost pair makes an object: a column never holds one.
    EXPECT_EQ(DualDialogues(*four.Get().GetSPText()).size(), 1u);
    // The outer elements each begin with an action, so they fall back to ordinary paragraphs and
    // the object ends up in the last line of the script.
    EXPECT_NE(LinesOf(*four.Get().GetSPText()).back().text.find("[]"), std::string::npos);

    // Nested(4) adds the fifth element, one past the limit.
    mFolder.WriteFile("five.qsx", Nested(4));
    ExpectCorruptedScript("five.qsx");
    ::testing::internal::GetCapturedStderr();
}

} // namespace
