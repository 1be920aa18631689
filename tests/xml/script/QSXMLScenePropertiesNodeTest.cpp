// A scene's properties in the "SceneProperties" child of its heading paragraph: written for every
// scene heading, read back into the heading's run, and the odd values a file may hold.
#include "xml/script/QSXMLScenePropertiesNode.h"

#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

using namespace qs::test;

namespace {

// "NAME:arc beat" for each member.
std::string Members(const QSCastList& cast) {
    // Members come in the order of the list, so the string also shows the sorting. A member
    // without an arc beat ends in its colon, as "BEN:" does.
    std::string text;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        text +=
            (text.empty() ? "" : " ") + member->GetName() + ":" + member->GetArcBeat().GetText();
    return text;
}

// The tests read properties back through the scenes of the script. Equality of whole texts is used
// where the runs matter, plain strings where the words are enough.
class QSXMLScenePropertiesNodeTest : public XMLDocumentTest {
protected:
    std::string Saved(QSSPDocument& document, const std::string& name) {
        document.SaveToFile(File(name));
        return mFolder.ReadFile(name);
    }

    // The scenes of a script file of the work folder, whose content is given.
    void ReadContent(ScriptDocument& document, const std::string& content) {
        // Each call writes over the same file and reads it at once, so one test may read several
        // contents one after another.
        mFolder.WriteFile("read.qsx", "<Quillstone DocumentType=\"Script\" Template=\"No\" "
                                      "Version=\"5\"><Content>" +
                                          content + "</Content></Quillstone>");
        document.Get().ReadXMLFile(File("read.qsx"));
    }
};

// The three scenes differ in what they hold: the first has every property the test asks for, the
// second has none of them, and the third has a colour and another kind of relation.
TEST_F(QSXMLScenePropertiesNodeTest, EveryPropertyReadsBackAndSavesTheSameBytes) {
    ScriptDocument document;
    const QSFile source(QSFileSpec(FixturePath("script-with-scene-properties.qsx")));
    document.Get().ReadXMLFile(source);
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    QSScript& script = document.Get().GetScript();
    // The scenes are fetched by index below, so a wrong count has to end the test here.
    ASSERT_EQ(script.GetSceneCount(), 3);

    const QSScene diner = script.GetScene(0);
    EXPECT_EQ(diner.GetTitle(), "The Diner");
    EXPECT_EQ(diner.GetColor().GetName(), "Mint");
    // The two paragraphs of the summary are joined by a return, with none after the last.
    EXPECT_EQ(diner.GetSummaryText(), "They meet.\rThey part.");
    // The members are sorted by name as they are read.
    EXPECT_EQ(Members(diner.GetCastList()), "ANNA:arrives late BEN:");
    EXPECT_EQ(diner.GetSubordinateTo().GetKind(), QSSubordinateTo::kPageGoal);
    EXPECT_EQ(diner.GetSubordinateTo().GetNumber(), 2.5);
    EXPECT_EQ(diner.GetSubordinateTo().GetOrder(), 3);
    EXPECT_EQ(diner.GetSubordinateText(), "[g.3 4/8]");

    const QSScene street = script.GetScene(1);
    // The run made while the heading was begun covers the heading once it is read.
    ASSERT_NE(street.FindParagraphRun(), nullptr);
    const QSGenericRange<int> heading = street.GetHeadingRange();
    // The run reaches one unit further than the heading's own range. A run that kept the extent it
    // had when the heading was begun, before its text was read, would fail here.
    EXPECT_EQ(street.FindParagraphRun()->GetRange(),
              QSGenericRange<int>(heading.start, heading.end + 1));
    EXPECT_EQ(street.FindParagraphRun()->GetNumber(), "2");
    EXPECT_EQ(street.GetTitle(), "");
    EXPECT_EQ(street.GetColor().GetColor(), QSColor::kNone);
    EXPECT_TRUE(street.GetSummary().IsEmpty());
    EXPECT_EQ(street.GetCastList().GetCount(), 0);
    // A scene without properties has plain defaults instead of missing objects: an empty title, no
    // colour, an empty summary, no members and no relation.
    EXPECT_EQ(street.GetSubordinateTo().GetKind(), QSSubordinateTo::kNone);

    const QSScene flat = script.GetScene(2);
    EXPECT_EQ(flat.GetColor().GetName(), "Red");
    EXPECT_EQ(flat.GetSubordinateTo().GetKind(), 2);
    EXPECT_EQ(flat.GetSubordinateTo().GetNumber(), 1.25);

    // The file is opened as binary so that no line ends are translated, and the save is held
    // against the exact bytes of the fixture.
    std::ifstream in(FixturePath("script-with-scene-properties.qsx"), std::ios::binary);
    EXPECT_EQ(Saved(document.Get(), "saved.qsx"),
              std::string(std::istreambuf_iterator<char>(in), {}));
}

// None of these values makes the file unreadable. Each is replaced or dropped by itself, and the
// good values beside it are kept, as the title "T" shows.
TEST_F(QSXMLScenePropertiesNodeTest, OddValuesReadAsTheirDefaults) {
    ScriptDocument document;
    ReadContent(document,
                "<Paragraph Type=\"Scene Heading\">"
                "<SceneProperties Color=\"#12\" Length=\"x\" Page=\"y\" Title=\"T\"><SceneArcBeats>"
                // Names that differ in case only give one member, with the first arc beat.
                "<CharacterArcBeat Name=\"john\"><Paragraph><Text>first</Text></Paragraph>"
                "</CharacterArcBeat>"
                "<CharacterArcBeat Name=\"JOHN\"><Paragraph><Text>second</Text></Paragraph>"
                "</CharacterArcBeat>"
                // An arc beat without paragraphs is its own text.
                "<CharacterArcBeat Name=\"mary\">plain words</CharacterArcBeat>"
                // Members without a name are dropped.
                "<CharacterArcBeat><Paragraph><Text>nameless</Text></Paragraph></CharacterArcBeat>"
                "<CharacterArcBeat Name=\"\"/>"
                "</SceneArcBeats>"
                "<SubordinateTo Number=\"2.0004\" Order=\"x\" Type=\"PageGoal\"/>"
                "</SceneProperties><Text>INT. A - DAY</Text></Paragraph>"
                "<Paragraph Type=\"Scene Heading\"><SceneProperties>"
                "<SubordinateTo Number=\"1\" Order=\"2\" Type=\"Beat\"/>"
                "</SceneProperties><Text>INT. B - DAY</Text></Paragraph>");
    QSScript& script = document.Get().GetScript();
    ASSERT_EQ(script.GetSceneCount(), 2);
    const QSScene first = script.GetScene(0);
    EXPECT_EQ(first.GetTitle(), "T");
    // "#12" is too short to be a colour, so the scene has none.
    EXPECT_EQ(first.GetColor().GetColor(), QSColor::kNone);
    // Of five elements two members remain. "john" and "JOHN" fall together under the upper-case
    // name, with "first" from the one that comes earlier, and the two without a usable name are
    // gone.
    EXPECT_EQ(Members(first.GetCastList()), "JOHN:first MARY:plain words");
    EXPECT_EQ(first.GetSubordinateTo().GetKind(), QSSubordinateTo::kPageGoal);
    // 2.0004 comes back as exactly 2.0, so the small remainder does not survive reading.
    EXPECT_EQ(first.GetSubordinateTo().GetNumber(), 2.0);
    // The order is no number and becomes -1, while the kind and number of the same element stay
    // valid.
    EXPECT_EQ(first.GetSubordinateTo().GetOrder(), -1);
    // A kind the files do not name is no relation, and is not stored.
    EXPECT_EQ(script.GetScene(1).GetSubordinateTo().GetKind(), QSSubordinateTo::kNone);
    // Dropping the relation leaves the scene itself in place, with an empty title as no "Title"
    // was given.
    EXPECT_EQ(script.GetScene(1).GetTitle(), "");
}

// A scene without a summary has the one an empty "Summary" reads as, runs and all.
TEST_F(QSXMLScenePropertiesNodeTest, NoSummaryReadsAsAnEmptyOne) {
    ScriptDocument document;
    ReadContent(document, "<Paragraph Type=\"Scene Heading\"><SceneProperties Title=\"A\"/>"
                          "<Text>INT. A - DAY</Text></Paragraph>"
                          "<Paragraph Type=\"Scene Heading\"><SceneProperties Title=\"B\">"
                          "<Summary></Summary></SceneProperties>"
                          "<Text>INT. B - DAY</Text></Paragraph>");
    QSScript& script = document.Get().GetScript();
    ASSERT_EQ(script.GetSceneCount(), 2);
    EXPECT_EQ(script.GetScene(0).GetTitle(), "A");
    EXPECT_TRUE(script.GetScene(0).GetSummary().IsEmpty());
    // That both are empty would not be enough, since empty texts can still differ in their runs;
    // the comparison of the whole objects covers those.
    EXPECT_EQ(script.GetScene(0).GetSummary(), script.GetScene(1).GetSummary());
}

// A summary or an arc beat of one plain run reads alike whether it is the first of its file or
// comes after another one, whose format the later plain runs take; runs with formats, several
// runs or paragraphs, and characters a text may treat apart read as their own.
TEST_F(QSXMLScenePropertiesNodeTest, ASummaryReadsTheSameAfterAnotherOne) {
    struct Case {
        const char* label;
        const char* paragraphs;
        // The expected words, with paragraphs joined by a return: two paragraphs "a" and "b" give
        // "a\rb".
        const char* text;
    };
    const Case cases[] = {
        {"plain words", "<Paragraph><Text>He waits by the door.</Text></Paragraph>",
         "He waits by the door."},
        {"quotes, dashes and marks",
         "<Paragraph><Text>\u201CNot tonight\u201D \u2014 she says\u2026</Text></Paragraph>",
         "\u201CNot tonight\u201D \u2014 she says\u2026"},
        {"letters beyond Latin",
         "<Paragraph><Text>Caf\u00E9 \u6771\u4EAC \U0001F3AC</Text></Paragraph>",
         "Caf\u00E9 \u6771\u4EAC \U0001F3AC"},
        {"escaped characters", "<Paragraph><Text>A &amp; B &lt;C&gt;</Text></Paragraph>",
         "A & B <C>"},
        {"a tab", "<Paragraph><Text>one&#9;two</Text></Paragraph>", "one\ttwo"},
        {"a no-break space", "<Paragraph><Text>one\u00A0two</Text></Paragraph>", "one\u00A0two"},
        {"a joiner", "<Paragraph><Text>one\u200Dtwo</Text></Paragraph>", "one\u200Dtwo"},
        {"a run with a font",
         "<Paragraph><Text Font=\"Courier New\" Size=\"14\">x</Text></Paragraph>", "x"},
        {"a bold run", "<Paragraph><Text Style=\"Bold\">x</Text></Paragraph>", "x"},
        {"two runs", "<Paragraph><Text>a</Text><Text Style=\"Italic\">b</Text></Paragraph>", "ab"},
        {"a centred paragraph", "<Paragraph Alignment=\"Center\"><Text>x</Text></Paragraph>", "x"},
        {"two paragraphs",
         "<Paragraph><Text>a</Text></Paragraph><Paragraph><Text>b</Text></Paragraph>", "a\rb"},
        {"white space between", "<Paragraph> <Text>x</Text></Paragraph>", "x"},
        {"a section of character data", "<Paragraph><Text><![CDATA[x & y]]></Text></Paragraph>",
         "x & y"},
    };
    // The same paragraphs go into the summary and into ANNA's arc beat, so each case tries both
    // places where such a text may stand.
    const auto scene = [](const std::string& paragraphs) {
        return "<Paragraph Type=\"Scene Heading\"><SceneProperties><Summary>" + paragraphs +
               "</Summary><SceneArcBeats><CharacterArcBeat Name=\"ANNA\">" + paragraphs +
               "</CharacterArcBeat></SceneArcBeats></SceneProperties><Text>INT. A - DAY</Text>"
               "</Paragraph>";
    };
    // This scene comes first in the second file. It has one plain run, the form whose format later
    // plain runs can take.
    const std::string learnt = scene("<Paragraph><Text>They meet.</Text></Paragraph>");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        ScriptDocument alone;
        ReadContent(alone, scene(each.paragraphs));
        // A new document is used for each read, so the two results share nothing but what the
        // reader itself might carry over.
        ScriptDocument after;
        ReadContent(after, learnt + scene(each.paragraphs));
        ASSERT_EQ(alone.Get().GetScript().GetSceneCount(), 1);
        ASSERT_EQ(after.Get().GetScript().GetSceneCount(), 2);
        const QSScene first = alone.Get().GetScript().GetScene(0);
        // Index 1 is the case's scene in the longer file, as index 0 is the scene put before it.
        const QSScene second = after.Get().GetScript().GetScene(1);
        // The words are checked against the table once. The equality below then carries that over
        // to the second read and adds the formats and runs, so both reads being wrong in the same
        // words would still be noticed.
        EXPECT_EQ(first.GetSummary().GetText(), each.text);
        EXPECT_EQ(second.GetSummary(), first.GetSummary());
        EXPECT_EQ(second.GetArcBeat("ANNA"), first.GetArcBeat("ANNA"));
    }
}

// Standard error is watched over the whole cycle of two reads and two saves, since a warning could
// come from any of them.
TEST_F(QSXMLScenePropertiesNodeTest,
       AScriptWithScenePropertiesSavesWithoutAWarningAndReopensEqual) {
    std::ostringstream warnings;
    // The stream's former buffer is kept because std::cerr outlives this test.
    std::streambuf* const previous = std::cerr.rdbuf(warnings.rdbuf());
    ScriptDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath("script-with-scene-properties.qsx"))));
    const std::string saved = Saved(document.Get(), "saved.qsx");
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    const std::string savedAgain = Saved(again.Get(), "again.qsx");
    // The buffer goes back before the expectations, so their own output is not caught, and before
    // the string stream ends, which would leave std::cerr with a buffer that no longer exists.
    std::cerr.rdbuf(previous);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    // The bytes being equal shows that the second document lost nothing the first one wrote; the
    // title is then checked on the reopened scene itself.
    EXPECT_EQ(savedAgain, saved);
    EXPECT_EQ(again.Get().GetScript().GetScene(0).GetTitle(), "The Diner");
}

} // namespace
