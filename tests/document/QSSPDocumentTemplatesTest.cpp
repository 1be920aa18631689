// What a script document takes from templates: the multi-camera elements and the default title
// page, filled with the texts given.
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QSSPDocumentTemplatesTest : public qs::test::EngineTextTest {};

TEST_F(QSSPDocumentTemplatesTest, MultiCameraElementsDoubleSpaceTheDialogueOnly) {
    QSSPDocument document(nullptr);
    const int single =
        document.GetSPText()->GetElementList()->GetElementOfType(QSElement::kAction)
            ->GetParagraphSpec().GetSpacing();
    document.ApplyMultiCameraElements();
    const QSElementList& elements = *document.GetSPText()->GetElementList();
    EXPECT_EQ(elements.GetElementOfType(QSElement::kAction)->GetParagraphSpec().GetSpacing(),
              single);
    EXPECT_NE(elements.GetElementOfType(QSElement::kDialogue)->GetParagraphSpec().GetSpacing(),
              single);
}

TEST_F(QSSPDocumentTemplatesTest, TitlePageItemsStandOnTheirLinesWithTheirAlignment) {
    QSSPDocument document(nullptr);
    document.SetTitlePageFromItems({{3, 24, 1, "TITLE"}, {3, 12, 1, "by\rAnn"}, {-2, 12, 0, "x"}});
    QSMultiPageText& page = document.GetTitlePageText();
    // An item on a line already taken, or before it, takes the next free line.
    EXPECT_EQ(page.GetText(qs::textinterface::range::DOCUMENT, 0), "\r\rTITLE\rby\rAnn\rx");
    EXPECT_EQ(page.GetParagraphSpec(QSRangeSpec(2, 2)).GetAlignment(), 1);
    EXPECT_EQ(page.GetParagraphSpec(QSRangeSpec(15, 15)).GetAlignment(), 0);
    // Each line, the empty ones as well, sits within the page's margins, not across the paper.
    for (const int at : {0, 2, 15}) {
        SCOPED_TRACE(at);
        const QSParagraphDesc line = page.GetParagraphSpec(QSRangeSpec(at, at));
        EXPECT_EQ(line.GetLeftIndent(), 108);
        EXPECT_EQ(line.GetRightIndent(), 540);
    }

    document.ApplyTitlePageTemplate("My Film", "", "Ann\rStreet");
    const std::string text = page.GetText(qs::textinterface::range::DOCUMENT, 0);
    EXPECT_EQ(text.rfind("\r\r\rMy Film\rby\r(Name of First Writer)\r", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 10), "Ann\rStreet");
}

} // namespace
