/*
 * Checks how the header and footer of a header manager are saved as a "HeaderAndFooter" element
 * and read back. Texts are built through the manager or given as XML, passed through a tree, and
 * then looked at as attributes, as runs or as a second manager's contents. A dynamic label is one
 * embedded character in the text and an element of its own between the text runs in the file.
 * Reading replaces the texts, which lets several cases share one manager. The starting page counts
 * from one in the file and from zero in the manager.
 */
#include "xml/nodes/QSXMLHeaderFooterNode.h"

#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "xml/paragraphs/QSXMLText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The node type that ChildNames keeps; nodes of another type between the elements are passed over.
constexpr int kElementNode = 1;

class QSXMLHeaderFooterNodeTest : public EngineTextTest {
protected:
    // Reads a "Quillstone" root with the children into the manager, as a document reads its
    // sections: the cursor is back on the root afterwards.
    void Read(QSHeaderMgr& manager, const std::string& children) {
        // The Next element at the end is a child of the root, so it can be reached afterwards only
        // if the reader has come back up.
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLHeaderFooterNode(manager, *xml).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }

    // Writes into a new tree each time and leaves its cursor on the root, from where the tests
    // walk down.
    std::unique_ptr<QSXML> Written(QSHeaderMgr& manager) {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLHeaderFooterNode(manager, *xml).Write();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        return xml;
    }

    // "Page <label>." with a label of the kind.
    static void SetHeaderWithLabel(QSHeaderMgr& manager, int kind) {
        QSRozavText& header = manager.GetOrMakeHeaderText();
        header.InsertText("Page .", qs::textinterface::range::DOCUMENT, false, false);
        // "Page ." has six characters with the full stop at offset 5. The label goes in before it,
        // so the text is then seven characters long and the label is the one at offset 5.
        header.Embedded().InsertEmbeddedRef(QSEmbeddedHeaderObject(kind), QSPositionSpec(5));
    }

    // The kinds of the labels of the text, at their offsets; 0 where a character is no label.
    static std::vector<int> LabelKinds(QSRozavText* text) {
        std::vector<int> kinds;
        if (text == nullptr)
            return kinds;
        // One entry for each character: for the text above five zeros, the kind of the label, and
        // a zero for the full stop.
        for (int offset = 0; offset < text->GetTextLength(); ++offset)
            kinds.push_back(
                QSEmbeddedHeaderObject::ReadFieldType(text->Embedded().GetEmbedRecordAt(offset)));
        return kinds;
    }

    static std::string TextOf(QSRozavText* text) {
        // A text that was never made counts as empty. Leaving out the placeholders makes a text
        // with a label read like one without, so tests look at the labels separately.
        return text == nullptr ? std::string()
                               : text->GetText(qs::textinterface::range::DOCUMENT,
                                               QSTextInterface::kRemovePlaceholders);
    }

    // The names of the child elements of the cursor's element, in order.
    static std::vector<std::string> ChildNames(QSXML& xml) {
        std::vector<std::string> names;
        // Without children the cursor has not moved, so this way out must not go up to the parent.
        if (!xml.MoveToFirstChild())
            return names;
        // The cursor is on the first child already, so it is looked at before the first step to a
        // sibling.
        do {
            if (xml.GetNodeType() == kElementNode)
                names.push_back(xml.GetName());
        } while (xml.MoveToNextSibling());
        xml.MoveToParent();
        return names;
    }

    // Declared before the manager, so the layout is set up first and is destroyed after the
    // manager.
    ScopedFixedWidthLayout mLayout;
    QSHeaderMgr mManager;
};

// The %s is a plain marker that HeaderWithLabelType replaces; the string is never used as a
// format.
const std::string kPageHeader = "<HeaderAndFooter><Header><Paragraph><Text>Page </Text>"
                                "<DynamicLabel Type=\"%s\" Size=\"10\"/><Text>.</Text>"
                                "</Paragraph></Header></HeaderAndFooter>";

std::string HeaderWithLabelType(const std::string& type) {
    std::string header = kPageHeader;
    // Replaces the two characters of the marker in a copy. The type goes into the attribute
    // unescaped, so it must be free of quotes and markup.
    return header.replace(header.find("%s"), 2, type);
}

} // namespace

TEST_F(QSXMLHeaderFooterNodeTest, AHeaderWithALabelAndItsFlagsAreWrittenAndReadBack) {
    SetHeaderWithLabel(mManager, QSHeaderDisplayObject::kPageNumberLabel);
    mManager.GetOrMakeFooterText().InsertText("Draft", qs::textinterface::range::DOCUMENT, false,
                                              false);
    // The flags get different values, so that mixing up the header's and the footer's, or the
    // visible and the first page ones, can show.
    mManager.SetDrawHeader(false);
    mManager.SetHeaderOnFirstPage(true);
    mManager.SetDrawFooter(false);
    mManager.SetDrawFooterOnFirstPage(false);
    mManager.SetFirstPage(4);
    std::unique_ptr<QSXML> xml = Written(mManager);

    ASSERT_TRUE(xml->MoveToChild("HeaderAndFooter"));
    EXPECT_EQ(xml->GetAttribute("HeaderVisible"), "No");
    EXPECT_EQ(xml->GetAttribute("HeaderFirstPage"), "Yes");
    EXPECT_EQ(xml->GetAttribute("FooterVisible"), "No");
    EXPECT_EQ(xml->GetAttribute("FooterFirstPage"), "No");
    // The manager's page 4 is the fifth, counted from zero.
    EXPECT_EQ(xml->GetAttribute("StartingPage"), "5");
    EXPECT_EQ(ChildNames(*xml), (std::vector<std::string>{"Header", "Footer"}));
    ASSERT_TRUE(xml->MoveToChild("Header"));
    ASSERT_TRUE(xml->MoveToChild("Paragraph"));
    // The label stands between the runs it stood between; the paragraph's break is a run too.
    const std::vector<std::string> runs = ChildNames(*xml);
    // The comparison below takes the first three runs by iterator, so there must be that many.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(runs.begin(), runs.begin() + 3),
              (std::vector<std::string>{"Text", "DynamicLabel", "Text"}));
    ASSERT_TRUE(xml->MoveToChild("DynamicLabel"));
    EXPECT_EQ(xml->GetAttribute("Type"), "Page #");
    // The label was made without a size being given here, so the test asks just that one is
    // written.
    EXPECT_FALSE(xml->GetAttribute("Size").empty());
    // The checks have moved the cursor down to the label, and reading has to begin at the root.
    xml->SetCurrentNode(xml->GetRootElement());

    // A second manager, so nothing can be left over from the one that was written.
    QSHeaderMgr read;
    QSXMLHeaderFooterNode(read, *xml).Read();
    EXPECT_EQ(TextOf(read.GetHeaderText()), "Page .");
    // Reading has put the label back at the offset where it was inserted.
    EXPECT_EQ(LabelKinds(read.GetHeaderText())[5], QSHeaderDisplayObject::kPageNumberLabel);
    EXPECT_EQ(TextOf(read.GetFooterText()), "Draft");
    EXPECT_FALSE(read.GetDrawHeader());
    EXPECT_TRUE(read.GetHeaderOnFirstPage());
    EXPECT_FALSE(read.GetDrawFooter());
    EXPECT_FALSE(read.GetDrawFooterOnFirstPage());
    EXPECT_EQ(read.GetFirstPage(), 4);
}

TEST_F(QSXMLHeaderFooterNodeTest, ADocumentWithoutTheElementEmptiesTheTextsAndKeepsTheFlags) {
    SetHeaderWithLabel(mManager, QSHeaderDisplayObject::kDateLabel);
    mManager.GetOrMakeFooterText().InsertText("Draft", qs::textinterface::range::DOCUMENT, false,
                                              false);
    mManager.SetDrawHeader(false);
    mManager.SetFirstPage(7);
    Read(mManager, "");
    // The text object is still there after reading, with a length of zero.
    EXPECT_EQ(mManager.GetHeaderText()->GetTextLength(), 0);
    EXPECT_EQ(mManager.GetFooterText()->GetTextLength(), 0);
    EXPECT_FALSE(mManager.GetDrawHeader());
    EXPECT_TRUE(mManager.GetDrawFooter());
    // Kept because the element is missing altogether. An element without a StartingPage would set
    // the page to 0, as the test of the starting page shows.
    EXPECT_EQ(mManager.GetFirstPage(), 7);
}

TEST_F(QSXMLHeaderFooterNodeTest, FlagsChangeOnlyForExactlyYesOrNo) {
    struct Case {
        const char* value;
        bool before;
        bool after;
    };
    // The values before are chosen so that a looser reading would show: "yes" starts from false
    // and "NO" from true, and both have to stay as they were. An empty value changes nothing
    // either.
    const Case cases[] = {
        {"Yes", false, true}, {"No", true, false}, {"yes", false, false},
        {"NO", true, true},   {"1", false, false}, {"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Set anew in each pass, since the manager is shared and keeps the flag of the case
        // before.
        mManager.SetDrawHeader(c.before);
        Read(mManager, std::string("<HeaderAndFooter HeaderVisible=\"") + c.value + "\"/>");
        EXPECT_EQ(mManager.GetDrawHeader(), c.after);
    }
}

TEST_F(QSXMLHeaderFooterNodeTest, TheStartingPageCountsFromOne) {
    struct Case {
        const char* attribute;
        int firstPage;
        const char* written;
    };
    // The manager keeps no page before the first, so a starting page of 0 reads as 1.
    const Case cases[] = {
        {"StartingPage=\"5\"", 4, "5"},  {"StartingPage=\"1\"", 0, "1"},
        {"StartingPage=\"x\"", 0, "1"},  {"", 0, "1"},
        {"StartingPage=\"-9\"", 0, "1"}, {"StartingPage=\"0\"", 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        // A page that no case expects, so a value merely left standing would be noticed. An
        // unreadable or missing attribute goes back to the first page instead of keeping this one.
        mManager.SetFirstPage(11);
        Read(mManager, std::string("<HeaderAndFooter ") + c.attribute + "/>");
        EXPECT_EQ(mManager.GetFirstPage(), c.firstPage);
        std::unique_ptr<QSXML> xml = Written(mManager);
        ASSERT_TRUE(xml->MoveToChild("HeaderAndFooter"));
        // The way back adds the one again: page 4 is written as "5", and the first page as "1"
        // whatever the file had said.
        EXPECT_EQ(xml->GetAttribute("StartingPage"), c.written);
    }
}

TEST_F(QSXMLHeaderFooterNodeTest, LabelTypesReadByTheirExactName) {
    struct Case {
        const char* type;
        int kind;
        const char* written;
    };
    // The names for reading and writing are not the same in all cases: "Last Revised" is
    // understood, but the label it makes is written as "Collated Revisions".
    const Case cases[] = {
        {"Page #", QSHeaderDisplayObject::kPageNumberLabel, "Page #"},
        {"File Name", QSHeaderDisplayObject::kFileNameLabel, "File Name"},
        {"Last Revised", QSHeaderDisplayObject::kCollatedRevisionsLabel, "Collated Revisions"},
        {"Watermark Image", QSHeaderDisplayObject::kWatermarkImageLabel, "Watermark Image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Read(mManager, HeaderWithLabelType(c.type));
        // The same manager is read into again in each pass. If the old text were not emptied
        // first, it would be there twice from the second pass on.
        EXPECT_EQ(TextOf(mManager.GetHeaderText()), "Page .");
        EXPECT_EQ(LabelKinds(mManager.GetHeaderText())[5], c.kind);
        std::unique_ptr<QSXML> xml = Written(mManager);
        ASSERT_TRUE(xml->MoveToChild("HeaderAndFooter"));
        ASSERT_TRUE(xml->MoveToChild("Header"));
        ASSERT_TRUE(xml->MoveToChild("Paragraph"));
        ASSERT_TRUE(xml->MoveToChild("DynamicLabel"));
        EXPECT_EQ(xml->GetAttribute("Type"), c.written);
        // The size comes from the file this time, so it must be written back unchanged.
        EXPECT_EQ(xml->GetAttribute("Size"), "10");
    }
}

TEST_F(QSXMLHeaderFooterNodeTest, ALabelOfNoKnownTypeInsertsNothingAndTheRunsJoinUp) {
    // Three ways to have no known type: the wrong case, an empty value and no attribute at all.
    for (const std::string& label :
         {HeaderWithLabelType("page #"), HeaderWithLabelType(""),
          std::string("<HeaderAndFooter><Header><Paragraph><Text>Page </Text><DynamicLabel/>"
                      "<Text>.</Text></Paragraph></Header></HeaderAndFooter>")}) {
        SCOPED_TRACE(label);
        Read(mManager, label);
        EXPECT_EQ(TextOf(mManager.GetHeaderText()), "Page .");
        // Six zeros for the six characters of "Page .": no label and no placeholder left in its
        // place, which would have made the length seven.
        EXPECT_EQ(LabelKinds(mManager.GetHeaderText()), std::vector<int>(6, 0));
    }
}

TEST_F(QSXMLHeaderFooterNodeTest, ALabelOutsideAHeaderIsWrittenAsAnyOtherObject) {
    SetHeaderWithLabel(mManager, QSHeaderDisplayObject::kPageNumberLabel);
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    // Saves the same header text through the general text writer, without the header node around
    // it. Turning a label into a "DynamicLabel" element is therefore up to the header's own
    // writing.
    QSXMLText(*xml, *mManager.GetHeaderText(), nullptr).Save("Content", {});
    ASSERT_TRUE(xml->MoveToChild("Content"));
    ASSERT_TRUE(xml->MoveToChild("Paragraph"));
    for (const std::string& name : ChildNames(*xml))
        EXPECT_EQ(name, "Text");
}

// The page's copies lay the paragraphs out and the manager measures them between reading and
// writing; the file gets back what it said, crossed indents too.
TEST_F(QSXMLHeaderFooterNodeTest, AParagraphsFormatIsWrittenBackAsItWasRead) {
    // In the last case the left indent lies beyond the right one. The values are compared as text,
    // so the two decimals have to survive the conversion both ways.
    const struct Case {
        const char* alignment;
        const char* left;
        const char* right;
    } cases[] = {
        {"Right", "1.50", "7.50"},
        {"Center", "1.00", "7.50"},
        {"Left", "0.00", "1.39"},
        {"Left", "7.50", "1.50"},
    };
    for (const Case& c : cases) {
        const std::string format = std::string("Alignment=\"") + c.alignment + "\" LeftIndent=\"" +
                                   c.left + "\" RightIndent=\"" + c.right + "\"";
        SCOPED_TRACE(format);
        // The header begins with a label and the footer is plain text, so both kinds of paragraph
        // are checked with the same format.
        Read(mManager, "<HeaderAndFooter><Header><Paragraph " + format +
                           "><DynamicLabel Type=\"Page #\"/><Text>.</Text></Paragraph></Header>"
                           "<Footer><Paragraph " +
                           format + "><Text>Draft</Text></Paragraph></Footer></HeaderAndFooter>");
        // The heights do not matter here. The calls make the manager measure its texts, for pages
        // of two different sizes, which must not alter the indents that are written later.
        mManager.GetHeaderHeight({0, 0, 612, 792});
        mManager.GetFooterHeight({0, 0, 595, 842});
        // Makes a copy of the header for a page rectangle; laying that out must leave the
        // manager's own text as it was.
        EXPECT_NE(mManager.NewHeaderText({0, 36, 612, 12}), nullptr);
        std::unique_ptr<QSXML> xml = Written(mManager);
        ASSERT_TRUE(xml->MoveToChild("HeaderAndFooter"));
        for (const char* part : {"Header", "Footer"}) {
            SCOPED_TRACE(part);
            ASSERT_TRUE(xml->MoveToChild(part));
            ASSERT_TRUE(xml->MoveToChild("Paragraph"));
            EXPECT_EQ(xml->GetAttribute("Alignment"), c.alignment);
            EXPECT_EQ(xml->GetAttribute("LeftIndent"), c.left);
            EXPECT_EQ(xml->GetAttribute("RightIndent"), c.right);
            // Two steps up, from the paragraph to its part and from there to "HeaderAndFooter", so
            // that the footer can be found as a child in the next pass.
            xml->MoveToParent();
            xml->MoveToParent();
        }
    }
}
