/*
 * Tests the alternate texts of a script, which live in two places: the collection of texts by
 * identifier in QSAltManager, and the paragraph runs that refer to those identifiers. One test
 * takes a whole script file through reading, saving and reading again. The other runs the
 * collection's reader alone on small trees, over a manager that already holds a text.
 */
#include "xml/nodes/QSXMLAltCollection.h"

#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSAltManager.h"
#include "support/xml/documents/ScriptLines.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The identifiers come from the manager itself, so each lookup is expected to find a text and its
// result is used unchecked.
std::map<int, std::string> TextsOf(const QSAltManager& manager) {
    std::map<int, std::string> texts;
    for (int id : manager.GetAltIds())
        texts[id] = manager.FindAlt(id)->GetText(qs::textinterface::range::DOCUMENT, 0);
    return texts;
}

// The current alternate is a position in the list of identifiers, not an identifier: for 4 and 7
// with 7 current it is 1.
struct RunAlts {
    std::vector<int32_t> ids;
    int32_t current;
    bool operator==(const RunAlts&) const = default;
};

RunAlts AltsAt(QSSPText& text, int offset) {
    const QSSPParagraphRun* run =
        text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(offset));
    // The value -99 marks an offset with no run. A run that has no alternates gives an empty list
    // and 0, so the two cannot be confused.
    return run ? RunAlts{run->GetAlts(), run->GetCurrentAlt()} : RunAlts{{}, -99};
}

class QSXMLAltCollectionTest : public XMLDocumentTest {};

} // namespace

// The fixture's runs: 4 and 7 with current 7; 5 twice and 9 without current; only a current on
// an action. Its collection: a repeated id, an inner "Alt", and three without a usable id.
TEST_F(QSXMLAltCollectionTest, AlternatesAreReadWithTheBadIdsLeftOutAndSavedAsTheyCame) {
    ScriptDocument document;
    // Captured around the read alone, so the text compared is exactly what reading printed.
    testing::internal::CaptureStderr();
    document.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("script-with-alternates-and-a-bad-id.qsx"))));
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings, "Quillstone: 3 alternate texts without a usable \"Id\" were left out.\n");
    // Alternates left out for a bad identifier do not count as unread content.
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());

    QSSPText& text = *document.Get().GetSPText();
    // "ANN\rWell?\rBOB\rSoup.\rThey eat."
    EXPECT_EQ(AltsAt(text, 4), (RunAlts{{4, 7}, 1}));
    // The offsets are paragraph starts: the first name fills 0 to 3, Well? and its return 4 to 9,
    // BOB 10 to 13 and Soup. 14 to 19, so the action begins at 20. Here the repeated 5 is kept
    // once, and with no current given the position is 1, that of 9.
    EXPECT_EQ(AltsAt(text, 14), (RunAlts{{5, 9}, 1}));
    EXPECT_EQ(AltsAt(text, 20), (RunAlts{{}, 0}));
    // Refers into the first document's text and is used again at the end, where the highest
    // identifier is 9 and a new text must therefore get 10.
    QSAltManager& alts = text.GetTextData().GetAltManager();
    EXPECT_EQ(TextsOf(alts), (std::map<int, std::string>{
                                 {4, "Toast."}, {5, "Second bowl."}, {7, "Tea."}, {9, "Inner."}}));

    document.Get().SaveToFile(File("saved.qsx"));
    EXPECT_EQ(mFolder.ReadFile("saved.qsx"), Fixture("script-with-alternates-saved.qsx"));
    // A second document reads the saved file and saves it once more. Equal bytes show that nothing
    // is lost or added by a further round.
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    again.Get().SaveToFile(File("again.qsx"));
    EXPECT_EQ(mFolder.ReadFile("again.qsx"), mFolder.ReadFile("saved.qsx"));

    // New identifiers follow the highest one read.
    EXPECT_EQ(alts.AddAlt(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false)), 10);
}

TEST_F(QSXMLAltCollectionTest, ACollectionIsReadFromItsElementOnly) {
    const struct {
        const char* name;
        std::string children;
        std::map<int, std::string> texts;
    } cases[] = {
        {"no collection", "<Other/>", {{1, "kept"}}},
        {"an empty collection", "<AltCollection/>", {{1, "kept"}}},
        {"a replaced text",
         "<AltCollection><Alt Id=\"1\"><Paragraph><Text>new</Text></Paragraph></Alt>"
         "</AltCollection>",
         {{1, "new"}}},
        {"an id at each end of the range",
         "<AltCollection><Alt Id=\"0\"/><Alt Id=\"16380\"><Paragraph><Text>last</Text>"
         "</Paragraph></Alt></AltCollection>",
         {{0, ""}, {1, "kept"}, {16380, "last"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSAltManager manager;
        auto kept = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
        kept->InsertText("kept", qs::textinterface::range::DOCUMENT, false, false);
        // Reading merges into what the manager holds. This text under 1 must survive unless the
        // collection has an alternate with the same identifier, which then replaces it.
        manager.SetAlt(1, kept);
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + c.children + "</Quillstone>");
        // The collection is tested with no script behind it. An alternate without paragraphs still
        // counts, as an empty text, as the row with identifier 0 shows.
        QSXMLAltCollection(*xml, manager).Read(nullptr);
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_EQ(TextsOf(manager), c.texts);
    }
}
