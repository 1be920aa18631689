/*
 * Checks the settings for MORE and CONTINUED marks as they are read from and written to XML. Read
 * and Written wrap the node in a small document and also assert that the cursor ends on the root.
 * The tests start from the defaults, change one attribute at a time through a table of cases, and
 * then send a fully altered set of settings through a write and a read. Values that cannot be used
 * must leave the default in place.
 */
#include "xml/nodes/QSXMLMoresAndContinuedsNode.h"

#include "script/continueds/QSMoreContinued.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// The settings of a "Quillstone" root with the given children, read as a document is read:
// the cursor is back on the root afterwards, so that the next section is found.
QSMoreContinued Read(const std::string& children) {
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
    QSMoreContinued settings = QSXMLMoresAndContinuedsNode(*xml).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    EXPECT_TRUE(xml->MoveToChild("Next"));
    return settings;
}

std::string Written(const QSMoreContinued& settings) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLMoresAndContinuedsNode(*xml).Write(settings);
    // A writer that stayed inside its own element would put the next section of a document there,
    // so the position is checked on every write.
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

TEST(QSXMLMoresAndContinuedsNodeTest, ADocumentWithoutTheElementGetsTheDefaults) {
    const QSMoreContinued settings = Read("");
    // Compares with MakeDefaults first and with literal values after it; the literals catch a
    // change to the defaults themselves, which the first check would follow unnoticed.
    EXPECT_EQ(settings, QSXMLMoresAndContinuedsNode::MakeDefaults());
    EXPECT_EQ(settings.GetDialogueMoreText(), "(MORE)");
    EXPECT_EQ(settings.GetDialogueContinuedText(), "(CONT'D)");
    EXPECT_EQ(settings.GetSceneBottomText(), "(CONTINUED)");
    EXPECT_EQ(settings.GetSceneTopText(), "CONTINUED:");
    EXPECT_TRUE(settings.GetDialogueMoreEnabled());
    EXPECT_TRUE(settings.GetDialogueContinuedEnabled());
    EXPECT_FALSE(settings.GetSceneBottomEnabled());
    EXPECT_FALSE(settings.GetSceneTopEnabled());
    EXPECT_TRUE(settings.mAutomaticCharacterContinueds);
    EXPECT_FALSE(settings.GetContinuedNumber());
    EXPECT_EQ(settings.GetFontSpec().GetName(), "Courier Quillstone");
    EXPECT_EQ(settings.GetFontSpec().GetSize(), 12);
}

TEST(QSXMLMoresAndContinuedsNodeTest, EachAttributeReplacesItsDefaultOnlyWithAUsableValue) {
    // One document fragment with a predicate on the settings read from it; the name appears in the
    // trace when the predicate fails.
    struct Case {
        const char* name;
        const char* children;
        std::function<bool(const QSMoreContinued&)> holds;
    };
    // The cases lean on the defaults. TopOfNext starts on, so "False" leaving it on shows that
    // only a real No turns it off, while SceneBottomOfPage starts off, so "yES" has to turn it on.
    const Case cases[] = {
        {"No turns MORE off", "<DialogueBreaks BottomOfPage=\"No\"/>",
         [](const QSMoreContinued& s) { return !s.GetDialogueMoreEnabled(); }},
        {"NO does the same", "<DialogueBreaks BottomOfPage=\"NO\"/>",
         [](const QSMoreContinued& s) { return !s.GetDialogueMoreEnabled(); }},
        {"another word keeps the default", "<DialogueBreaks TopOfNext=\"False\"/>",
         [](const QSMoreContinued& s) { return s.GetDialogueContinuedEnabled(); }},
        {"a number keeps the default", "<DialogueBreaks AutomaticCharacterContinueds=\"0\"/>",
         [](const QSMoreContinued& s) { return s.mAutomaticCharacterContinueds; }},
        {"yes in any case", "<SceneBreaks SceneBottomOfPage=\"yES\" ContinuedNumber=\"Yes\"/>",
         [](const QSMoreContinued& s) {
             return s.GetSceneBottomEnabled() && s.GetContinuedNumber();
         }},
        {"a mark text replaces its default", "<DialogueBreaks DialogueTop=\"(CONT)\"/>",
         [](const QSMoreContinued& s) { return s.GetDialogueContinuedText() == "(CONT)"; }},
        {"an empty mark keeps its default", "<SceneBreaks SceneTop=\"\" SceneBottom=\"\"/>",
         [](const QSMoreContinued& s) {
             return s.GetSceneTopText() == "CONTINUED:" && s.GetSceneBottomText() == "(CONTINUED)";
         }},
        {"scene breaks without dialogue breaks",
         "<MoresAndContinueds><SceneBreaks SceneTopOfNext=\"Yes\"/></MoresAndContinueds>",
         [](const QSMoreContinued& s) {
             return s.GetSceneTopEnabled() && s.GetDialogueMoreEnabled() &&
                    s.GetDialogueMoreText() == "(MORE)";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases give just the inner element and are wrapped here. A case that already starts
        // with the outer element is passed on as it is, since wrapping it again would nest the
        // element in itself.
        const std::string children =
            std::string(c.children).starts_with("<MoresAndContinueds")
                ? c.children
                : "<MoresAndContinueds>" + std::string(c.children) + "</MoresAndContinueds>";
        EXPECT_TRUE(c.holds(Read(children)));
    }
}

TEST(QSXMLMoresAndContinuedsNodeTest, WithoutFontSpecTheMarksTakeTheDefaultFontAtTwelvePoints) {
    // The element is present but has no FontSpec, which is a different path from a document
    // without the element. The font is compared with the default font's name as the program
    // reports it, not with a literal.
    const QSMoreContinued settings = Read("<MoresAndContinueds/>");
    EXPECT_EQ(settings.GetFontSpec().GetName(), QSFontSpec::GetDefaultFontName());
    EXPECT_EQ(settings.GetFontSpec().GetSize(), 12);
    EXPECT_EQ(settings.GetFontSpec().GetTextColor(), QSColor::Black());
    EXPECT_EQ(settings.GetDialogueMoreText(), "(MORE)");
}

TEST(QSXMLMoresAndContinuedsNodeTest, WritingGivesAllTenAttributesAndReadsBackUnchanged) {
    QSMoreContinued settings = QSXMLMoresAndContinuedsNode::MakeDefaults();
    // Five attributes for dialogue and five for scenes, in the order of their names. Switches that
    // are off are written as "No" and not left out.
    EXPECT_EQ(Written(settings),
              "<Quillstone><MoresAndContinueds>"
              "<FontSpec AdornmentStyle=\"0\" Background=\"#FFFFFFFFFFFF\" Color=\"#000000000000\" "
              "Font=\"Courier Quillstone\" RevisionID=\"0\" Size=\"12\" Style=\"\"/>"
              "<DialogueBreaks AutomaticCharacterContinueds=\"Yes\" BottomOfPage=\"Yes\" "
              "DialogueBottom=\"(MORE)\" DialogueTop=\"(CONT'D)\" TopOfNext=\"Yes\"/>"
              "<SceneBreaks ContinuedNumber=\"No\" SceneBottom=\"(CONTINUED)\" "
              "SceneBottomOfPage=\"No\" SceneTop=\"CONTINUED:\" SceneTopOfNext=\"No\"/>"
              "</MoresAndContinueds></Quillstone>");

    // Every value set from here on differs from its default, for example size 10 against 12, so an
    // attribute that was not written or not read would fall back and fail the comparison.
    settings.SetDialogueMoreEnabled(false);
    settings.SetSceneTopEnabled(true);
    settings.SetContinuedNumber(true);
    settings.mAutomaticCharacterContinueds = false;
    settings.SetDialogueContinuedText("(CONT.)");
    // This is a copy, so the changes reach the settings only through SetFontSpec.
    QSFontSpec font = settings.GetFontSpec();
    font.SetSize(10);
    font.SetStyle(QSFontSpec::kBold);
    settings.SetFontSpec(font);

    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLMoresAndContinuedsNode(*xml).Write(settings);
    // Reads from the same tree with a new node, which works only because Write has returned the
    // cursor to the root.
    EXPECT_EQ(QSXMLMoresAndContinuedsNode(*xml).Read(), settings);
}

TEST(QSXMLMoresAndContinuedsNodeTest, YesAndNoAreKnownInAnyCase) {
    for (const char* text : {"Yes", "YES", "no", "nO"})
        EXPECT_TRUE(QSXMLMoresAndContinuedsNode::IsYesNoText(text)) << text;
    // The whole text must match: no trailing space, no abbreviation, no longer word, and an empty
    // text is neither answer.
    for (const char* text : {"", "Y", "True", "Yes ", "Noo"})
        EXPECT_FALSE(QSXMLMoresAndContinuedsNode::IsYesNoText(text)) << text;
}
} // namespace
