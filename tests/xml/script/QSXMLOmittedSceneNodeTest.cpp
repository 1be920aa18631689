// Omitted scenes in script documents: their hidden paragraphs read into the placeholder's
// object with the final return put back, and written without it.
#include "xml/script/QSXMLOmittedSceneNode.h"

#include "core/base/QSException.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTextShapes.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// Hidden texts are compared as plain strings, with their final return, so a return lost or doubled
// in reading or saving shows at once.
class QSXMLOmittedSceneNodeTest : public XMLDocumentTest {
protected:
    // The hidden text of every omitted scene of the script, in order.
    static std::vector<std::string> HiddenTexts(QSSPText& text) {
        // The visit covers the script's own text and does not go into the hidden ones: scenes
        // nested in a scene count as one entry.
        std::vector<std::string> hidden;
        text.Embedded().VisitEmbeddedRefs(
            QSDirection::kForward, text.ResolveRange(range::DOCUMENT),
            [&](const QSRozavEmbeddedRef& object, int) {
                // The record is taken as an omitted scene without a look at its kind, so the texts
                // passed in must hold no other embedded objects.
                const QSEmbeddedOmittedScene scene(object.GetEmbedRecord());
                hidden.push_back(scene.GetText().GetText(range::DOCUMENT, 0));
            });
        return hidden;
    }

    std::string Saved(QSSPDocument& document, const std::string& name) {
        document.SaveToFile(File(name));
        return mFolder.ReadFile(name);
    }

    // A script whose one paragraph holds omitted scenes nested to the depth.
    static std::string Nested(int depth) {
        // Depth is the number of "OmittedScene" elements: Nested(0) would be the bare action
        // paragraph, Nested(4) has four elements around it.
        std::string inner = "<Paragraph Type=\"Action\"><Text>Deepest.</Text></Paragraph>";
        for (int level = 0; level < depth; ++level)
            inner = "<Paragraph Type=\"Scene Heading\"><Text>OMITTED</Text><OmittedScene>" + inner +
                    "</OmittedScene></Paragraph>";
        return "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>" +
               inner + "</Content></Quillstone>";
    }
};

TEST_F(QSXMLOmittedSceneNodeTest, HiddenTextsGetTheirFinalReturnAndSaveWithoutIt) {
    ScriptDocument document;
    document.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("script-with-three-omitted-scenes.qsx"))));
    QSSPText& text = *document.Get().GetSPText();
    // Each placeholder is the word and its object, shown as "[]". The hidden paragraphs add
    // nothing to the script's text.
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0),
              "OMITTED[]\rOMITTED[]\rOMITTED[]\rINT. CELLAR - DAY\rDark.");
    // The second text ends in two returns because its last paragraph is empty: one return closes
    // "Wind." and the other is the final one put back. For the same reason a scene of one empty
    // paragraph reads as "\r" and not as nothing.
    EXPECT_EQ(HiddenTexts(text), (std::vector<std::string>{"INT. ATTIC - NIGHT\r",
                                                           "EXT. ROOF - DAY\rWind.\r\r", "\r"}));
    EXPECT_EQ(text.Elements().GetElementTypeInRange(QSRangeSpec(0, 0)), QSElement::kSceneHeading);
    EXPECT_TRUE(document.Get().GetScript().GetScene(0).IsOmitted());
    EXPECT_FALSE(document.Get().GetScript().GetScene(3).IsOmitted());

    const std::string saved = WithoutLayout(Saved(document.Get(), "saved.qsx"));
    // The last two pieces are the risky ones: an empty paragraph at the end of a hidden text must
    // be written as an empty paragraph, or the scene would come back one return shorter.
    for (const char* written :
         {"<OmittedScene><Paragraph Type=\"Scene Heading\"><SceneProperties Length=\"1/8\" "
          "Page=\"1\" Title=\"\"><SceneArcBeats/></SceneProperties><Text>INT. ATTIC - NIGHT</Text>"
          "</Paragraph></OmittedScene>",
          "<Paragraph Type=\"Action\"><Text>Wind.</Text></Paragraph><Paragraph Type=\"Action\">"
          "<Text></Text></Paragraph></OmittedScene>",
          "<OmittedScene><Paragraph Type=\"Scene Heading\"><SceneProperties Length=\"0\" "
          "Page=\"1\" Title=\"\"><SceneArcBeats/></SceneProperties><Text></Text></Paragraph>"
          "</OmittedScene>"}) {
        SCOPED_TRACE(written);
        EXPECT_NE(saved.find(written), std::string::npos) << saved;
    }
    // Saving left the document's hidden texts as they were, and the file reads back the same.
    EXPECT_EQ(HiddenTexts(text)[0], "INT. ATTIC - NIGHT\r");
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    EXPECT_EQ(HiddenTexts(*again.Get().GetSPText()), HiddenTexts(text));
    EXPECT_EQ(Saved(again.Get(), "again.qsx"), mFolder.ReadFile("saved.qsx"));
}

TEST_F(QSXMLOmittedSceneNodeTest, AnElementWithoutParagraphsLeavesThePlaceholderWithoutObject) {
    mFolder.WriteFile("empty.qsx",
                      "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
                      "<Paragraph Type=\"Scene Heading\"><Text>OMITTED</Text><OmittedScene/>"
                      "</Paragraph></Content></Quillstone>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("empty.qsx"));
    // There is no "[]" after the word, so no object was made, and the read goes through without an
    // exception.
    EXPECT_EQ(document.Get().GetSPText()->GetText(range::DOCUMENT, 0), "OMITTED");
}

TEST_F(QSXMLOmittedSceneNodeTest, ScenesNestFourDeepAndAFifthIsACorruptedFile) {
    mFolder.WriteFile("four.qsx", Nested(4));
    ScriptDocument four;
    four.Get().ReadXMLFile(File("four.qsx"));
    // One is found because the other three lie inside hidden texts; the search in the saved file
    // below shows that they were kept.
    EXPECT_EQ(HiddenTexts(*four.Get().GetSPText()).size(), 1u);
    // Each level's object carries the next one in its text, down to the deepest paragraph.
    const std::string saved = WithoutLayout(Saved(four.Get(), "four-saved.qsx"));
    EXPECT_NE(saved.find("<OmittedScene><Paragraph Type=\"Action\"><Text>Deepest.</Text>"),
              std::string::npos)
        << saved.substr(0, 1500);

    // Five elements are one past the limit.
    mFolder.WriteFile("five.qsx", Nested(5));
    ExpectCorruptedScript("five.qsx");
}

// Reading refuses such nesting, so the data is built in memory to reach the check made on saving.
TEST_F(QSXMLOmittedSceneNodeTest, DataNestedPastTheCapIsRefusedWhenSavedAndNothingIsWritten) {
    // Five omitted scenes, each in the text of the one around it.
    auto inner = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    inner->InsertText("Deepest.\r", range::DOCUMENT, false, false);
    // The nesting grows from the inside out: each turn hides the text so far in a new scene and
    // puts that scene into a new placeholder text, which becomes the inner text of the next turn.
    for (int level = 0; level < 5; ++level) {
        QSEmbeddedOmittedScene scene;
        scene.SetText(*inner);
        auto outer = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
        outer->InsertText("OMITTED\r", range::DOCUMENT, false, false);
        // Position 7 is the end of "OMITTED", before its return, where the files' placeholders
        // have their object too.
        outer->Embedded().InsertEmbeddedRef(scene, QSPositionSpec(7));
        inner = outer;
    }
    ScriptDocument document;
    document.Get().GetSPText()->PasteText(*inner, range::DOCUMENT, false, 0);
    try {
        document.Get().SaveToFile(File("deep.qsx"));
        // Reached when the save did not throw, which would otherwise pass unnoticed.
        ADD_FAILURE() << "saved";
    } catch (const QSException& refusal) {
        EXPECT_NE(refusal.GetMessage().find("Corrupted file"), std::string::npos)
            << refusal.GetMessage();
    }
    // The refusal must leave no file behind, not even a partly written one.
    EXPECT_FALSE(std::filesystem::exists(mFolder.Spec("deep.qsx").GetPath()));
}

} // namespace
