// The actors and the speech cast as a script file keeps them: read with and without a speech
// engine, written back, and odd elements read as their texts say.
#include "xml/nodes/QSXMLActorsNode.h"
#include "xml/nodes/QSXMLSpeechCastNode.h"

#include "script/speech/QSActor.h"
#include "script/text/QSSPText.h"
#include "support/text/FakeSpeechEngine.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTextShapes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

std::string Script(const std::string& children) {
    return "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
           "<Paragraph Type=\"Action\"><Text>Ann waits.</Text></Paragraph></Content>"
           "<RavuzAraz><Characters><Character>ANN</Character></Characters></RavuzAraz>" +
           children + "</Quillstone>";
}

struct Read {
    std::vector<QSActor> actors;
    QSVoicePrefs prefs;
    std::vector<QSCharacter> characters;
};

class QSXMLSpeechNodesTest : public XMLDocumentTest {
protected:
    // What the file gives the script text, which the document then saves as saved.qsx.
    Read ReadAndSave(const std::string& file) {
        mFolder.WriteFile("speech.qsx", file);
        ScriptDocument document;
        document.Get().ReadXMLFile(File("speech.qsx"));
        document.Get().SaveToFile(File("saved.qsx"));
        QSSPText& text = *document.Get().GetSPText();
        return {text.GetTextData().GetActors(), text.GetTextData().GetVoicePrefs(),
                text.GetTextData().GetRavuzArazLists().mCharacters};
    }

    std::string Saved() { return WithoutLayout(mFolder.ReadFile("saved.qsx")); }
    static std::string Fixture() {
        std::ifstream in(std::filesystem::path(QS_SOURCE_DIR) /
                             "tests/xml/data/script-with-actors-and-cast.qsx",
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(QSXMLSpeechNodesTest, WithAnEngineVoiceNamesBecomeIdentifiersAndBack) {
    ScopedFakeSpeechEngine speech;
    const Read read = ReadAndSave(Fixture());
    // A repeated name keeps the first; an actor without a name is passed over.
    ASSERT_EQ(read.actors.size(), 2u);
    EXPECT_EQ(read.actors[0].GetName(), "Man 1");
    EXPECT_EQ(read.actors[0].GetVoiceSpec(), QSVoiceSpec("en-sc", "MSMike", 3, 2, 0, 2));
    // A voice no installed voice has keeps its name.
    EXPECT_EQ(read.actors[1].GetVoiceSpec(), QSVoiceSpec("Voice From Elsewhere", "", 2, 4, 0, 2));

    // The narrator's actor differs in case from every actor's name.
    EXPECT_EQ(read.prefs.GetNarrator().GetName(), "Narrator");
    EXPECT_EQ(read.prefs.GetNarrator().mActor, "Man 1");
    EXPECT_EQ(read.prefs.GetSkippedElements(),
              (std::set<std::string>{"ACTION", "SCENE HEADING"}));
    // Members assign ignoring case, keep the file's spelling and add no character; the others
    // have the first actor.
    ASSERT_EQ(read.characters.size(), 3u);
    EXPECT_EQ(read.characters[0].mActor, "WOMAN 1");
    EXPECT_EQ(read.characters[1].mActor, "Man 1");
    EXPECT_EQ(read.characters[2].mActor, "Man 1");

    const std::string saved = Saved();
    EXPECT_NE(saved.find("<Actors><Actor MacVoice=\"English (Scotland)\" Name=\"Man 1\" "
                         "Pitch=\"Normal\" Speed=\"Fast\" WinVoice=\"MSMike\"/><Actor "
                         "MacVoice=\"Voice From Elsewhere\" Name=\"Woman 1\" Pitch=\"Very High\" "
                         "Speed=\"Medium\" WinVoice=\"\"/></Actors>"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<Cast><Narrator Actor=\"Man 1\"><Element Type=\"Scene Heading\"/>"
                         "<Element Type=\"Action\"/></Narrator><Member Actor=\"WOMAN 1\" "
                         "Character=\"JOHN\"/><Member Actor=\"Man 1\" Character=\"MARY\"/>"
                         "<Member Actor=\"Man 1\" Character=\"ANN\"/></Cast>"),
              std::string::npos)
        << saved;
    // Read again and saved, the file keeps its bytes.
    const std::string once = mFolder.ReadFile("saved.qsx");
    ReadAndSave(once);
    EXPECT_EQ(mFolder.ReadFile("saved.qsx"), once);
}

TEST_F(QSXMLSpeechNodesTest, WithoutAnEngineVoicesPassThroughBothWays) {
    ScopedService<QSSpeechAvailability> noSpeech;
    ScopedService<QSTextToSpeechEngine> noEngine;
    const Read read = ReadAndSave(Fixture());
    ASSERT_EQ(read.actors.size(), 2u);
    EXPECT_EQ(read.actors[0].GetVoiceSpec().GetMacVoice(), "English (Scotland)");
    EXPECT_NE(Saved().find("MacVoice=\"English (Scotland)\""), std::string::npos);
    const std::string once = mFolder.ReadFile("saved.qsx");
    ReadAndSave(once);
    EXPECT_EQ(mFolder.ReadFile("saved.qsx"), once);
}

TEST_F(QSXMLSpeechNodesTest, MissingAndOddElementsReadAsTheirTextsSay) {
    ScopedService<QSTextToSpeechEngine> noEngine;
    struct Case {
        const char* name;
        std::string children;
        size_t actors;
        std::set<std::string> skipped;
        std::string narratorActor;
        std::string annsActor;
    } cases[] = {
        // Without speech a new script has no actors, and its narrator is read by "Man 1".
        {"neither", "", 0, {}, "Man 1", ""},
        {"empty actors", "<Actors/>", 0, {}, "Man 1", ""},
        {"narrator without elements",
         "<Actors><Actor Name=\"Man 2\"/></Actors><Cast><Narrator Actor=\"Man 2\"/></Cast>", 1,
         {""}, "Man 2", "Man 2"},
        {"narrator without actor",
         "<Actors><Actor Name=\"Man 2\"/></Actors><Cast><Narrator><Element Type=\"\"/>"
         "</Narrator><Bogus/></Cast>",
         1, {}, "Man 1", "Man 2"},
        {"no narrator", "<Actors><Actor Name=\"A\"/><Actor Name=\"B\"/></Actors><Cast/>", 2, {},
         "Man 1", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = ReadAndSave(Script(c.children));
        EXPECT_EQ(read.actors.size(), c.actors);
        EXPECT_EQ(read.prefs.GetSkippedElements(), c.skipped);
        EXPECT_EQ(read.prefs.GetNarrator().mActor, c.narratorActor);
        ASSERT_EQ(read.characters.size(), 1u);
        EXPECT_EQ(read.characters[0].mActor, c.annsActor);
        EXPECT_NE(Saved().find("<Cast><Narrator Actor="), std::string::npos);
    }
}

} // namespace
