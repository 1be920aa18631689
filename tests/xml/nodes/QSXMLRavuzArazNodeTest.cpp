// The completion lists as a script file keeps them: read into the script text, written back in
// the same form, and a damaged or oversized "RavuzAraz" element read without losing the rest.
#include "xml/nodes/QSXMLRavuzArazNode.h"

#include "script/elements/QSRavuzArazLists.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTextShapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Names = std::vector<std::string>;

// Takes the names in list order and keeps repeats, so comparisons with the result also check order
// and duplicates. An entry type needs nothing but GetName().
template <class Entry> Names NamesOf(const std::vector<Entry>& list) {
    Names names;
    for (const Entry& entry : list)
        names.push_back(entry.GetName());
    return names;
}

// Wraps the sections in a small but complete script file. Its one paragraph, "Ann waits.", has 10
// characters, the length ReadAndSave checks.
std::string Script(const std::string& children) {
    return "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
           "<Paragraph Type=\"Action\"><Text>Ann waits.</Text></Paragraph></Content>" +
           children + "</Quillstone>";
}

class QSXMLRavuzArazNodeTest : public XMLDocumentTest {
protected:
    // The lists of the file, which the document then saves as saved.qsx.
    QSRavuzArazLists ReadAndSave(const std::string& file) {
        // Both file names are fixed, so a second call overwrites the files of the first. Fetch
        // Saved() beforehand if the earlier bytes are still needed.
        mFolder.WriteFile("lists.qsx", file);
        ScriptDocument document;
        document.Get().ReadXMLFile(File("lists.qsx"));
        // Shows that the paragraph arrived whatever the lists held, so a damaged list cannot cost
        // the script its text.
        EXPECT_EQ(document.Get().GetSPText()->GetTextLength(), 10);
        document.Get().SaveToFile(File("saved.qsx"));
        // The lists are returned by value because the document that owns them ends with this
        // function.
        return document.Get().GetSPText()->GetTextData().GetRavuzArazLists();
    }

    std::string Saved() { return mFolder.ReadFile("saved.qsx"); }
};

TEST_F(QSXMLRavuzArazNodeTest, TheListsAndSeparatorsAreReadAndSavedInTheSameForm) {
    const QSRavuzArazLists lists = ReadAndSave(Script(
        "<RavuzAraz><Characters><Character>ANN</Character><Character></Character>"
        "<Character>BOB</Character><Character>ANN</Character></Characters>"
        "<Extensions><Extension>(V.O.)</Extension></Extensions>"
        "<SceneIntros Separator=\" - \"><SceneIntro>INT</SceneIntro><SceneIntro>   </SceneIntro>"
        "</SceneIntros><Locations><Location>KITCHEN</Location><Location>CAF\xC3\x89</Location>"
        "</Locations><TimesOfDay Separator=\"\"><TimeOfDay>DAY</TimeOfDay></TimesOfDay>"
        "<Transitions><Transition>CUT TO:</Transition></Transitions></RavuzAraz>"));
    // Empty items are passed over, duplicates and blanks kept as they stand.
    EXPECT_EQ(NamesOf(lists.mCharacters), (Names{"ANN", "BOB", "ANN"}));
    EXPECT_EQ(NamesOf(lists.mExtensions), (Names{"(V.O.)"}));
    EXPECT_EQ(NamesOf(lists.mSceneIntros), (Names{"INT", "   "}));
    // The bytes C3 89 are an accented capital E in UTF-8; they must come through reading
    // unchanged.
    EXPECT_EQ(NamesOf(lists.mLocations), (Names{"KITCHEN", "CAF\xC3\x89"}));
    EXPECT_EQ(NamesOf(lists.mTimesOfDay), (Names{"DAY"}));
    EXPECT_EQ(NamesOf(lists.mTransitions), (Names{"CUT TO:"}));
    EXPECT_EQ(lists.mSceneIntroSeparator, " - ");
    // This separator was given as an empty attribute. It has to be written out again as such,
    // which the search for Separator="" below checks.
    EXPECT_EQ(lists.mTimeOfDaySeparator, "");

    // A copy is taken now because the second ReadAndSave replaces saved.qsx. It serves both as the
    // next input and as the bytes to compare with.
    const std::string saved = Saved();
    const std::string flat = WithoutLayout(saved);
    EXPECT_NE(flat.find("<Characters><Character>ANN</Character><Character>BOB</Character>"
                         "<Character>ANN</Character></Characters>"),
              std::string::npos)
        << flat;
    EXPECT_NE(flat.find("<SceneIntros Separator=\" - \"><SceneIntro>INT</SceneIntro>"),
              std::string::npos);
    EXPECT_NE(flat.find("<TimesOfDay Separator=\"\">"), std::string::npos);
    // The position in the file matters too: the lists stand after the title page and before the
    // "mores and continueds" section.
    EXPECT_LT(saved.find("<TitlePage"), saved.find("<RavuzAraz>"));
    EXPECT_LT(saved.find("<RavuzAraz>"), saved.find("<MoresAndContinueds"));

    // Read again and saved, the file keeps its bytes.
    const QSRavuzArazLists again = ReadAndSave(saved);
    EXPECT_EQ(NamesOf(again.mCharacters), NamesOf(lists.mCharacters));
    EXPECT_EQ(again.mSceneIntroSeparator, " - ");
    EXPECT_EQ(Saved(), saved);
}

TEST_F(QSXMLRavuzArazNodeTest, MissingListsAndSeparatorsReadAsEmpty) {
    // A child with a name the list does not use is passed over, so "PARK" does not become a
    // location. The separator given on "Locations" must not leak into the two separators that
    // exist, for scene intros and times of day.
    const QSRavuzArazLists lists =
        ReadAndSave(Script("<RavuzAraz><Characters><Character>ANN</Character></Characters>"
                           "<Locations Separator=\"x\"><Bogus>PARK</Bogus></Locations>"
                           "</RavuzAraz>"));
    EXPECT_EQ(NamesOf(lists.mCharacters), (Names{"ANN"}));
    EXPECT_TRUE(lists.mExtensions.empty());
    EXPECT_TRUE(lists.mLocations.empty());
    EXPECT_TRUE(lists.mTransitions.empty());
    EXPECT_EQ(lists.mSceneIntroSeparator, "");
    EXPECT_EQ(lists.mTimeOfDaySeparator, "");
}

TEST_F(QSXMLRavuzArazNodeTest, AScriptWithoutListsSavesNone) {
    const QSRavuzArazLists lists = ReadAndSave(Script(""));
    EXPECT_TRUE(lists.mCharacters.empty());
    // With nothing to store, the element is left out altogether; even an empty tag would be found
    // by this search.
    EXPECT_EQ(Saved().find("RavuzAraz"), std::string::npos);
}

TEST_F(QSXMLRavuzArazNodeTest, AnOversizedListIsCutAndTheRestOfTheFileRead) {
    std::string items;
    // Three entries more than the limit, numbered from L0, so the last name kept tells where the
    // cut was made.
    for (size_t n = 0; n < QSXMLRavuzArazNode::kMaxEntries + 3; ++n)
        items += "<Location>L" + std::to_string(n) + "</Location>";
    const QSRavuzArazLists lists = ReadAndSave(Script(
        "<RavuzAraz><Locations>" + items +
        "</Locations><Transitions><Transition>CUT TO:</Transition></Transitions></RavuzAraz>"));
    // Asserted, because back() on an empty list is undefined. The first kMaxEntries items stay, so
    // the last one has the number kMaxEntries - 1.
    ASSERT_EQ(lists.mLocations.size(), QSXMLRavuzArazNode::kMaxEntries);
    EXPECT_EQ(lists.mLocations.back().GetName(),
              "L" + std::to_string(QSXMLRavuzArazNode::kMaxEntries - 1));
    // The transitions follow the oversized list, so finding them shows that the reader skipped the
    // surplus and went on.
    EXPECT_EQ(NamesOf(lists.mTransitions), (Names{"CUT TO:"}));
}

} // namespace
