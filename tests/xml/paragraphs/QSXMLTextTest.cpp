/*
 * Whole texts of the engine are saved into an XML tree and read back, to pin down where paragraph
 * breaks, formats and attributes end up. Saved writes a text under a fresh root, and Read fills a
 * new text from such a tree, so the two chained make a round trip. Tests that need a particular
 * input parse a literal document instead and read it into a text that may already hold characters.
 * Several compare serialized output, which also shows differences that the individual getters
 * would miss.
 */
#include "xml/paragraphs/QSXMLText.h"

#include "support/enginetext/EngineTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSRangeConstants.h"
#include "xmltree/QSXML.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

class QSXMLTextTest : public EngineTextTest {
protected:
    std::shared_ptr<QSRozavText> NewPagedText() {
        std::shared_ptr<QSRozavText> text = NewText();
        text->Drawing().SetPageAreaBounds({0, 0, 612, 792});
        return text;
    }

    // The text's paragraphs written into a "Content" element of a fresh tree.
    std::unique_ptr<QSXML> Saved(QSRozavText& text) {
        // The root has to exist before the save, which adds its element beneath it.
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLText(*xml, text, nullptr).Save("Content", {});
        return xml;
    }

    // A fresh text holding the "Content" of the root of the tree.
    std::shared_ptr<QSRozavText> Read(QSXML& xml) {
        std::shared_ptr<QSRozavText> text = NewPagedText();
        // The tree must stand at its root, whose child of this name is read.
        QSXMLText(xml, *text, nullptr).Read("Content");
        return text;
    }

    std::string Characters(QSRozavText& text) { return text.GetText(range::DOCUMENT, 0); }
};

} // namespace

TEST_F(QSXMLTextTest, ARoundTripKeepsCharactersFontsAndParagraphFormats) {
    std::shared_ptr<QSRozavText> text = NewPagedText();
    text->InsertText("INT. HOUSE \xF0\x9F\x8F\xA0\r\rBob enters.", range::DOCUMENT, false, false);
    QSFontDesc bold = QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold));
    bold.SetSize(14);
    bold.SetTextColor(QSColor(65535, 0, 0));
    // Positions count the emoji as two, though it takes four bytes in the literal: 11 characters
    // before it, 2 for it and 2 breaks make 15.
    const int bob = 15;
    text->ApplyFontSpec(bold, QSRangeSpec(bob, bob + 3), false);
    QSParagraphDesc centred;
    centred.SetAlignment(1);
    centred.SetLeftIndent(108);
    centred.SetSpaceBefore(24);
    centred.SetNewPage(true);
    // An empty range is enough to format the whole paragraph it stands in; the first paragraph
    // must stay at alignment 0, as checked below.
    text->SetParagraphSpec(centred, QSRangeSpec(bob));

    std::unique_ptr<QSXML> xml = Saved(*text);
    std::shared_ptr<QSRozavText> read = Read(*xml);

    EXPECT_EQ(Characters(*read), Characters(*text));
    // The ranges leave out the two breaks at 13 and 14 and compare only the characters of the
    // first and last paragraphs.
    for (const QSGenericRange<int> run :
         {QSGenericRange<int>(0, 13), QSGenericRange<int>(bob, bob + 3),
          QSGenericRange<int>(bob + 3, bob + 11)}) {
        SCOPED_TRACE(run.start);
        EXPECT_EQ(read->GetFontSpec(QSRangeSpec(run)), text->GetFontSpec(QSRangeSpec(run)));
    }
    const QSParagraphDesc format = read->GetParagraphSpec(QSRangeSpec(bob));
    EXPECT_EQ(format.GetAlignment(), 1);
    EXPECT_EQ(format.GetLeftIndent(), 108);
    EXPECT_EQ(format.GetSpaceBefore(), 24);
    EXPECT_TRUE(format.GetNewPage());
    EXPECT_EQ(read->GetParagraphSpec(QSRangeSpec(0)).GetAlignment(), 0);

    // What was read writes the same bytes again, and they parse.
    const std::string first = WrittenText(*xml);
    // Saving the text that was read covers whatever the checks above do not ask for, since any
    // format lost or added on the way would change the output.
    EXPECT_EQ(WrittenText(*Saved(*read)), first);
    EXPECT_NE(ParsedTree(first), nullptr);
}

TEST_F(QSXMLTextTest, EveryParagraphIsOneElementAndAnEmptyOneStillHasARun) {
    std::shared_ptr<QSRozavText> text = NewPagedText();
    text->InsertText("A\r\rB", range::DOCUMENT, false, false);
    // Layout between the elements is removed first, because the patterns below run across the end
    // of one tag and the start of the next.
    const std::string written = WithoutLayout(WrittenText(*Saved(*text)));
    EXPECT_NE(written.find("<Content><Paragraph"), std::string::npos) << written;
    EXPECT_NE(written.find(">A</Text></Paragraph><Paragraph"), std::string::npos) << written;
    // The opening tag's end is followed directly by the closing tag, which only the empty middle
    // paragraph can match. The patterns stop at "<Paragraph" because attributes may follow the
    // name.
    EXPECT_NE(written.find("></Text></Paragraph><Paragraph"), std::string::npos) << written;
    EXPECT_NE(written.find(">B</Text></Paragraph></Content>"), std::string::npos) << written;
}

TEST_F(QSXMLTextTest, ParagraphBreaksComeFromTheParagraphsAndWhatTheTextHeld) {
    // A break goes in before each paragraph except the first one read into an empty text. The
    // length of the text alone cannot decide it: after an empty first paragraph the text is still
    // empty, yet "B" needs its break, while with "X" already there even the first paragraph gets
    // one. Paragraphs inside an unlisted element and notes follow the same rule.
    struct Case {
        const char* name;
        const char* before;
        const char* content;
        const char* expected;
    } cases[] = {
        {"first paragraph of an empty text", "",
         "<Paragraph><Text>A</Text></Paragraph><Paragraph><Text>B</Text></Paragraph>", "A\rB"},
        {"an empty first paragraph", "", "<Paragraph/><Paragraph><Text>B</Text></Paragraph>",
         "\rB"},
        {"a text that held characters", "X", "<Paragraph><Text>A</Text></Paragraph>", "X\rA"},
        {"a paragraph inside an unlisted element", "",
         "<Paragraph><Text>A</Text></Paragraph><Group><Paragraph><Text>B</Text></Paragraph>"
         "</Group>",
         "A\rB"},
        {"a note among the paragraphs", "",
         "<Paragraph><Text>A</Text></Paragraph><ScriptNote><Text>N</Text></ScriptNote>", "A\rN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<QSRozavText> text = NewPagedText();
        text->InsertText(c.before, range::DOCUMENT, false, false);
        std::unique_ptr<QSXML> xml = ParsedTree(std::string("<Quillstone><Content>") + c.content +
                                                "</Content></Quillstone>");
        QSXMLText(*xml, *text, nullptr).Read("Content");
        EXPECT_EQ(Characters(*text), c.expected);
        // The read has to leave the tree at the element it started from, so that a caller can go
        // on to that element's other children.
        EXPECT_EQ(xml->GetName(), "Quillstone");
    }
}

TEST_F(QSXMLTextTest, AMissingElementLeavesTheTextAsItWas) {
    std::shared_ptr<QSRozavText> text = NewPagedText();
    text->InsertText("Kept", range::DOCUMENT, false, false);
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone><Other/></Quillstone>");
    QSXMLText(*xml, *text, nullptr).Read("Content");
    EXPECT_EQ(Characters(*text), "Kept");
    // Drawing has to be running after a read that finds no element too, or the text would stay
    // suspended with nobody left to resume it.
    EXPECT_FALSE(text->IsDrawingSuspended());
}

TEST_F(QSXMLTextTest, IntAttributesAreReadBeforeTheParagraphs) {
    std::unique_ptr<QSXML> xml = ParsedTree(
        "<Quillstone><Note Id=\"7\" Page=\"x\"><Paragraph><Text>Hi</Text></Paragraph></Note>"
        "</Quillstone>");
    std::shared_ptr<QSRozavText> text = NewPagedText();
    // The values start at 0 so that a -1 afterwards is known to come from the read. It stands both
    // for "x", which is no number, and for an attribute that is absent; only "Id" yields its
    // value, 7.
    QSXMLAttributeValues values = {{"Id", 0}, {"Page", 0}, {"Missing", 0}};
    QSXMLText(*xml, *text, nullptr).Read("Note", values);
    EXPECT_EQ(values, (QSXMLAttributeValues{{"Id", 7}, {"Page", -1}, {"Missing", -1}}));
    EXPECT_EQ(Characters(*text), "Hi");

    std::unique_ptr<QSXML> written = NewTree();
    written->CreateDocument("Quillstone");
    QSXMLText(*written, *text, nullptr).Save("Note", {{"Id", 7}});
    // The closing bracket in the pattern makes sure that "Id" is the only attribute written.
    EXPECT_NE(WrittenText(*written).find("<Note Id=\"7\">"), std::string::npos);
}

TEST_F(QSXMLTextTest, WhatWasReadSavesTheSameAgainWhateverItsEmptyRuns) {
    // A break is saved only where its format differs from its paragraph's last character's, and
    // an empty run sets only the format that typing takes.
    struct Case {
        const char* name;
        // In the first two cases "A" names no revision and is saved with the 3 of the empty run
        // before it; in the second its own size 9 joins that 3. In the others the paragraph ends
        // in size 9, with or without an empty run after the character.
        const char* firstParagraph;
        const char* savedAs; // the first paragraph's characters as the first save writes them
    } cases[] = {
        {"an empty run before the characters", "<Text RevisionID=\"3\"></Text><Text>A</Text>",
         "RevisionID=\"3\" Size=\"12\" Style=\"\">A<"},
        {"an empty run before characters of another size",
         "<Text RevisionID=\"3\"></Text><Text Size=\"9\">A</Text>",
         "RevisionID=\"3\" Size=\"9\" Style=\"\">A<"},
        {"an empty run at the end in the last character's format",
         "<Text Size=\"9\">A</Text><Text Size=\"9\"></Text>", "Size=\"9\" Style=\"\">A<"},
        {"characters of another size at the end", "<Text Size=\"9\">A</Text>",
         "Size=\"9\" Style=\"\">A<"},
        {"an empty run after a paragraph inside the paragraph",
         "<Paragraph><Text Size=\"9\">A</Text></Paragraph><Text Size=\"9\"></Text>",
         "Size=\"9\" Style=\"\">A<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "B" names a revision of its own, so its format does not depend on the 3 that some of the
        // first paragraphs leave behind.
        std::unique_ptr<QSXML> xml =
            ParsedTree(std::string("<Quillstone><Content><Paragraph>") + c.firstParagraph +
                       "</Paragraph><Paragraph><Text RevisionID=\"0\">B</Text></Paragraph>"
                       "</Content></Quillstone>");
        // The texts and trees made in between are temporaries that live to the end of the full
        // expression, so the references passed along stay valid.
        const std::string first = WrittenText(*Saved(*Read(*xml)));
        EXPECT_NE(first.find(c.savedAs), std::string::npos) << first;
        // The first save may write the runs differently from the literal document, so it is the
        // first save, not the literal, that a second trip must reproduce byte for byte.
        EXPECT_EQ(WrittenText(*Saved(*Read(*ParsedTree(first)))), first);
    }
}
