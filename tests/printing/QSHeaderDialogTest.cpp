#include "printing/QSHeaderDialog.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// A dialog model whose tabs are chosen by the test: the header's, the footer's or neither.
class FakeHeaderDialog : public QSHeaderDialog {
public:
    enum class Tab { kHeader, kFooter, kOptions };

    FakeHeaderDialog() {
        auto header = std::make_shared<QSMultiPageText>(this, nullptr);
        auto footer = std::make_shared<QSMultiPageText>(this, nullptr);
        header->InsertText("Draft ", range::DOCUMENT, false, false);
        footer->InsertText("Page ", range::DOCUMENT, false, false);
        SetEditingTexts(header, footer);
    }

    std::shared_ptr<QSMultiPageText> GetActiveText() override {
        switch (mTab) {
        case Tab::kHeader:
            return GetHeaderText();
        case Tab::kFooter:
            return GetFooterText();
        default:
            return nullptr;
        }
    }

    Tab mTab = Tab::kHeader;
};

// The field types of the labels in the text, in order.
std::vector<int32_t> LabelsOf(QSMultiPageText& text) {
    std::vector<int32_t> kinds;
    text.VisitEmbeddedRefs(QSDirection::kForward, {0, text.GetTextLength()},
                           [&](const QSRozavEmbeddedRef& object, int) {
                               kinds.push_back(
                                   QSEmbeddedHeaderObject::ReadFieldType(object.GetEmbedRecord()));
                           });
    return kinds;
}

class QSHeaderDialogTest : public EngineTextTest {
protected:
    FakeHeaderDialog mDialog;
};

TEST_F(QSHeaderDialogTest, ALabelGoesIntoTheTextOfTheTabShownAsOneUndoStep) {
    mDialog.mTab = FakeHeaderDialog::Tab::kFooter;
    QSMultiPageText& footer = *mDialog.GetFooterText();
    footer.SetSelection(QSRangeSpec(5), false);

    mDialog.InsertLabel(1);
    EXPECT_EQ(LabelsOf(footer), std::vector<int32_t>{1});
    EXPECT_TRUE(LabelsOf(*mDialog.GetHeaderText()).empty());

    mDialog.DoUndo();
    EXPECT_TRUE(LabelsOf(footer).empty());
    EXPECT_EQ(footer.GetText(range::DOCUMENT, 0), "Page ");
}

TEST_F(QSHeaderDialogTest, UnknownKindsAndTheOptionsTabInsertNothing) {
    for (int32_t kind : {0, 8, -1, 99}) {
        SCOPED_TRACE(kind);
        mDialog.InsertLabel(kind);
    }
    EXPECT_TRUE(LabelsOf(*mDialog.GetHeaderText()).empty());
    EXPECT_FALSE(mDialog.CanUndo());

    mDialog.mTab = FakeHeaderDialog::Tab::kOptions;
    mDialog.InsertLabel(7);
    EXPECT_TRUE(LabelsOf(*mDialog.GetHeaderText()).empty());
    EXPECT_TRUE(LabelsOf(*mDialog.GetFooterText()).empty());
    EXPECT_EQ(mDialog.GetTextInterface(), nullptr);
}

TEST_F(QSHeaderDialogTest, EveryKindFromPageToFileNameIsALabel) {
    QSMultiPageText& header = *mDialog.GetHeaderText();
    for (int32_t kind = 1; kind <= 7; ++kind) {
        header.SetSelection(QSRangeSpec(header.GetTextLength()), false);
        mDialog.InsertLabel(kind);
    }
    EXPECT_EQ(LabelsOf(header), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
