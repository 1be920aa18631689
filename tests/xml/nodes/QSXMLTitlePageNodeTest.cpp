/*
 * Writes a title page into a TitlePage element and reads it back through three parts:
 * HeaderAndFooter, Content and TextState. FillTitlePage gives a page a state that differs from a
 * fresh one, so that both a round trip and an unread page can be told from defaults. A root
 * without TitlePage leaves the page as it was, down to its zoom. Once the element is there, a
 * missing TextState resets the view and a missing header part empties the header text, while the
 * first-page settings stay.
 */
#include "xml/nodes/QSXMLTitlePageNode.h"

#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;

namespace {

class QSXMLTitlePageNodeTest : public EngineTextTest {
protected:
    // A missing text compares as an empty one. The placeholder characters of embedded fields are
    // removed, so a header with a page number gives just its typed words.
    static std::string TextOf(QSRozavText* text) {
        return text == nullptr ? std::string()
                               : text->GetText(qs::textinterface::range::DOCUMENT,
                                               QSTextInterface::kRemovePlaceholders);
    }

    // A title page with text, a header "Page <page number>", first-page flags no default has,
    // a zoom and a selection.
    static void FillTitlePage(QSMultiPageText& titlePage) {
        titlePage.InsertText("THE LONG NIGHT\rby A. Writer", qs::textinterface::range::DOCUMENT,
                             false, false);
        QSHeaderMgr& headers = titlePage.GetHeaderMgr();
        QSRozavText& header = headers.GetOrMakeHeaderText();
        header.InsertText("Page ", qs::textinterface::range::DOCUMENT, false, false);
        // Position 5 is right behind the five characters of "Page ", and the round trip looks for
        // the field's record at the same place.
        header.Embedded().InsertEmbeddedRef(
            QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel), QSPositionSpec(5));
        headers.SetHeaderOnFirstPage(true);
        headers.SetDrawFooterOnFirstPage(false);
        // Not a preset zoom: read back from XML it becomes 1571, whereas a page that is not read
        // keeps 1500.
        titlePage.SetScaling(1500);
        titlePage.SetSelectionRange(QSRangeSpec(4, 8), false);
    }

    void Read(const std::string& children) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLTitlePageNode(*xml, mTitlePage).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }

    // Declared before the title page, so that it is made first and destroyed last.
    ScopedFixedWidthLayout mLayout;
    QSMultiPageText mTitlePage{nullptr, nullptr};
};

} // namespace

TEST_F(QSXMLTitlePageNodeTest, ATitlePageIsWrittenWithItsHeaderTextAndStateAndReadBack) {
    FillTitlePage(mTitlePage);
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLTitlePageNode(*xml, mTitlePage).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    ASSERT_TRUE(xml->MoveToChild("TitlePage"));
    for (const char* part : {"HeaderAndFooter", "Content", "TextState"}) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(xml->MoveToChild(part));
        // Back to TitlePage, as the next part is looked up among the children of the current
        // element.
        xml->MoveToParent();
    }
    // Read starts on the root, where it looks for the TitlePage child.
    xml->MoveToParent();

    QSMultiPageText read(nullptr, nullptr);
    QSXMLTitlePageNode(*xml, read).Read();
    EXPECT_EQ(TextOf(&read), "THE LONG NIGHT\rby A. Writer");
    QSHeaderMgr& headers = read.GetHeaderMgr();
    EXPECT_EQ(TextOf(headers.GetHeaderText()), "Page ");
    EXPECT_EQ(QSEmbeddedHeaderObject::ReadFieldType(
                  headers.GetHeaderText()->Embedded().GetEmbedRecordAt(5)),
              QSHeaderDisplayObject::kPageNumberLabel);
    EXPECT_TRUE(headers.GetHeaderOnFirstPage());
    EXPECT_FALSE(headers.GetDrawFooterOnFirstPage());
    EXPECT_EQ(read.GetScaling(), 1571);
    const QSGenericRange<int> selection = read.ResolveRange(qs::textinterface::range::SELECTION);
    EXPECT_EQ(selection.start, 4);
    EXPECT_EQ(selection.end, 8);
}

TEST_F(QSXMLTitlePageNodeTest, AnEmptyTitlePageStillWritesAllThreeParts) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLTitlePageNode(*xml, mTitlePage).Write();
    ASSERT_TRUE(xml->MoveToChild("TitlePage"));
    EXPECT_TRUE(xml->MoveToChild("HeaderAndFooter"));
    xml->MoveToParent();
    EXPECT_TRUE(xml->MoveToChild("Content"));
    xml->MoveToParent();
    EXPECT_TRUE(xml->MoveToChild("TextState"));
}

TEST_F(QSXMLTitlePageNodeTest, AScriptWithoutATitlePageLeavesItAsItIs) {
    FillTitlePage(mTitlePage);
    Read("");
    EXPECT_EQ(TextOf(&mTitlePage), "THE LONG NIGHT\rby A. Writer");
    EXPECT_EQ(TextOf(mTitlePage.GetHeaderMgr().GetHeaderText()), "Page ");
    EXPECT_TRUE(mTitlePage.GetHeaderMgr().GetHeaderOnFirstPage());
    EXPECT_EQ(mTitlePage.GetScaling(), 1500);
}

TEST_F(QSXMLTitlePageNodeTest, ATitlePageWithoutAHeaderGetsAnEmptyOneAndKeepsItsFlags) {
    FillTitlePage(mTitlePage);
    mTitlePage.GetHeaderMgr().SetFirstPage(3);
    // The old text goes first, so the content check sees only what Read brings in. The header
    // stays filled, which lets the test show that reading empties it.
    mTitlePage.Editing().RemoveText(qs::textinterface::range::DOCUMENT);
    Read("<TitlePage><Content><Paragraph><Text>FADE IN</Text></Paragraph></Content></TitlePage>");
    EXPECT_EQ(TextOf(&mTitlePage), "FADE IN");
    EXPECT_EQ(TextOf(mTitlePage.GetHeaderMgr().GetHeaderText()), "");
    EXPECT_TRUE(mTitlePage.GetHeaderMgr().GetHeaderOnFirstPage());
    EXPECT_EQ(mTitlePage.GetHeaderMgr().GetFirstPage(), 3);
    // Without its view state the title page shows at full size with the caret at its start.
    EXPECT_EQ(mTitlePage.GetScaling(), 1000);
}

TEST_F(QSXMLTitlePageNodeTest, EmptyOrTruncatedPartsReadAsMissingOnes) {
    // The parts are absent, empty, or hold a paragraph without text and an empty zoom. All three
    // shapes must give no text and full size.
    for (const char* titlePage :
         {"<TitlePage/>", "<TitlePage><HeaderAndFooter/><Content/><TextState/></TitlePage>",
          "<TitlePage><Content><Paragraph/></Content><TextState Scaling=\"\"/></TitlePage>"}) {
        SCOPED_TRACE(titlePage);
        mTitlePage.Editing().RemoveText(qs::textinterface::range::DOCUMENT);
        Read(titlePage);
        EXPECT_EQ(TextOf(&mTitlePage), "");
        EXPECT_EQ(mTitlePage.GetScaling(), 1000);
    }
}
