/*
 * Tests the header and footer dialog's model without a window, through a subclass that picks the
 * active tab and owns the header manager. The dialog edits its own pair of texts: Init fills them
 * from the manager, and ApplyChanges stores copies of them back and asks for a document update.
 * Labels go into the text of the active tab and are read back by LabelsOf as field types. The
 * tests that call Init install a fake print factory first. Edits are reported to the dialog
 * through the observers of its texts, which are cleared when the dialog is destroyed.
 */
#include "printing/QSHeaderDialog.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/headers/QSEmbeddedHeaderMsgHandler.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "support/core/FakePrintFactory.h"
#include "support/core/ScopedFake.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// A dialog model whose tabs are chosen by the test: the header's, the footer's or neither.
class FakeHeaderDialog : public QSHeaderDialog {
public:
    enum class Tab { kHeader, kFooter, kOptions };

    // Fills the editing texts directly, so that tests which never call Init still have known
    // content: six characters in the header and five in the footer.
    FakeHeaderDialog() {
        auto header = std::make_shared<QSMultiPageText>(this, nullptr);
        auto footer = std::make_shared<QSMultiPageText>(this, nullptr);
        header->InsertText("Draft ", range::DOCUMENT, false, false);
        footer->InsertText("Page ", range::DOCUMENT, false, false);
        SetEditingTexts(header, footer);
    }

    // Returns null on the options tab, which is how the dialog learns that there is no text to
    // insert into.
    std::shared_ptr<QSRozavText> GetActiveText() override {
        switch (mTab) {
        case Tab::kHeader:
            return GetHeaderText();
        case Tab::kFooter:
            return GetFooterText();
        default:
            return nullptr;
        }
    }

    QSHeaderMgr* GetHeaderMgr() override { return &mHeaders; }
    void UpdateDocument() override { ++mUpdates; }
    // Keeps addresses only, for comparison with the dialog's own texts. One edit may add several
    // entries.
    void OnTextChanged(QSRozavText& text) override { mChanged.push_back(&text); }

    Tab mTab = Tab::kHeader;
    QSHeaderMgr mHeaders;
    int mUpdates = 0;
    std::vector<const QSRozavText*> mChanged;
};

// The field types of the labels in the text, in order.
std::vector<int32_t> LabelsOf(QSRozavText& text) {
    std::vector<int32_t> kinds;
    // Walks the whole text forwards, so the types come out in text order and not in the order of
    // insertion.
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {0, text.GetTextLength()},
        [&](const QSRozavEmbeddedRef& object, int) {
            kinds.push_back(QSEmbeddedHeaderObject::ReadFieldType(object.GetEmbedRecord()));
        });
    return kinds;
}

class QSHeaderDialogTest : public EngineTextTest {
protected:
    FakeHeaderDialog mDialog;
};

TEST_F(QSHeaderDialogTest, ALabelGoesIntoTheTextOfTheTabShownAsOneUndoStep) {
    mDialog.mTab = FakeHeaderDialog::Tab::kFooter;
    QSRozavText& footer = *mDialog.GetFooterText();
    // Position 5 is the end of "Page ".
    footer.Selection().SetSelection(QSRangeSpec(5), false);

    mDialog.InsertLabel(1);
    EXPECT_EQ(LabelsOf(footer), std::vector<int32_t>{1});
    EXPECT_TRUE(LabelsOf(*mDialog.GetHeaderText()).empty());

    // A single undo has to remove the label completely and leave the original text as it was.
    mDialog.DoUndo();
    EXPECT_TRUE(LabelsOf(footer).empty());
    EXPECT_EQ(footer.GetText(range::DOCUMENT, 0), "Page ");
}

TEST_F(QSHeaderDialogTest, UnknownKindsAndTheOptionsTabInsertNothing) {
    // 0 and 8 lie just outside the valid kinds 1 to 7.
    for (int32_t kind : {0, 8, -1, 99}) {
        SCOPED_TRACE(kind);
        mDialog.InsertLabel(kind);
    }
    EXPECT_TRUE(LabelsOf(*mDialog.GetHeaderText()).empty());
    // A refused label must not leave an empty undo step. This also relies on the constructor's own
    // inserts not being undoable.
    EXPECT_FALSE(mDialog.CanUndo());

    mDialog.mTab = FakeHeaderDialog::Tab::kOptions;
    // Kind 7 is valid, so only the missing active text can be what stops it.
    mDialog.InsertLabel(7);
    EXPECT_TRUE(LabelsOf(*mDialog.GetHeaderText()).empty());
    EXPECT_TRUE(LabelsOf(*mDialog.GetFooterText()).empty());
    EXPECT_EQ(mDialog.GetTextInterface(), nullptr);
}

TEST_F(QSHeaderDialogTest, EveryKindFromPageToFileNameIsALabel) {
    QSRozavText& header = *mDialog.GetHeaderText();
    for (int32_t kind = 1; kind <= 7; ++kind) {
        // Moves the caret to the end each time, so that the order of insertion is also the order
        // in the text.
        header.Selection().SetSelection(QSRangeSpec(header.GetTextLength()), false);
        mDialog.InsertLabel(kind);
    }
    EXPECT_EQ(LabelsOf(header), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(QSHeaderDialogTest, OKStoresTheTextsAndAnEmptiedOneAsASpace) {
    QSRozavText& footer = *mDialog.GetFooterText();
    // Replacing the full selection with an empty string is how the footer is emptied here.
    footer.Selection().SetSelection(QSRangeSpec(0, footer.GetTextLength()), false);
    footer.InsertText("", range::SELECTION, false, false);
    mDialog.ApplyChanges();
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(mDialog.mHeaders.GetHeaderText(), nullptr);
    EXPECT_EQ(mDialog.mHeaders.GetHeaderText()->GetText(range::DOCUMENT, 0), "Draft ");
    EXPECT_EQ(mDialog.mHeaders.GetFooterText()->GetText(range::DOCUMENT, 0), " ");
    // Both texts are stored with one document update between them.
    EXPECT_EQ(mDialog.mUpdates, 1);
    // The stored texts are copies: later edits in the dialog do not reach them.
    mDialog.GetHeaderText()->InsertText("x", QSRangeSpec(0), false, false);
    EXPECT_EQ(mDialog.mHeaders.GetHeaderText()->GetText(range::DOCUMENT, 0), "Draft ");
}

TEST_F(QSHeaderDialogTest, TheOptionsGoBackWithTheFirstPageOneLower) {
    QSHeaderDialog::Options options = mDialog.ReadOptions();
    EXPECT_EQ(options.mFirstPage, 1);
    // Drawing the header is switched off while showing it on the first page is switched on, which
    // proves that the two settings are stored independently.
    options = {false, true, 3, false, false};
    mDialog.ApplyOptions(options);
    EXPECT_FALSE(mDialog.mHeaders.GetDrawHeader());
    EXPECT_TRUE(mDialog.mHeaders.GetHeaderOnFirstPage());
    // The dialog shows the first page one higher than it is stored: 3 is kept as 2, and
    // ReadOptions turns it back into 3.
    EXPECT_EQ(mDialog.mHeaders.GetFirstPage(), 2);
    EXPECT_FALSE(mDialog.mHeaders.GetDrawFooter());
    EXPECT_FALSE(mDialog.mHeaders.GetDrawFooterOnFirstPage());
    EXPECT_EQ(mDialog.ReadOptions().mFirstPage, 3);
}

TEST_F(QSHeaderDialogTest, TheEditingCopiesTakeEveryDroppedKindButRTF) {
    FakePrintSettings settings{{0, 0, 612, 792}, {0, 0, 612, 792}};
    ScopedFake<QSPrintFactory, FakePrintFactory> printing(settings);
    // Goes into the manager's stored header, not into the editing text. Init then has to replace
    // "Draft " with it.
    mDialog.mHeaders.GetOrMakeHeaderText().InsertText("Pilot", QSRangeSpec(0), false, false);
    mDialog.Init();
    EXPECT_EQ(mDialog.GetHeaderText()->GetText(range::DOCUMENT, 0), "Pilot");
    for (const auto* text : {mDialog.GetHeaderText().get(), mDialog.GetFooterText().get()}) {
        const std::vector<std::string>& types = text->GetScrapper().GetAcceptedDropTypes();
        EXPECT_EQ(std::count(types.begin(), types.end(), "public.rtf"), 0);
        EXPECT_EQ(std::count(types.begin(), types.end(), "public.utf8-plain-text") +
                      std::count(types.begin(), types.end(), "com.quillstone.scrap.rozav"),
                  2);
    }
}

// A header or footer never written opens at the page's text margins, so that what the writer
// types there is not drawn at the paper's edge; one that holds text keeps its own indents.
TEST_F(QSHeaderDialogTest, ABlankTextOpensAtThePageMarginsAndAWrittenOneAsItWasWritten) {
    FakePrintSettings settings{{0, 0, 612, 792}, {0, 0, 612, 792}};
    ScopedFake<QSPrintFactory, FakePrintFactory> printing(settings);
    QSRozavText& stored = mDialog.mHeaders.GetOrMakeFooterText();
    stored.InsertText("Page", QSRangeSpec(0), false, false);
    // Gives the stored footer an indent that differs from the page margin, so the test can tell
    // which of the two was used.
    QSParagraphDesc own = stored.GetParagraphSpec(QSRangeSpec(0));
    own.SetLeftIndent(36);
    stored.SetParagraphSpec(own, range::DOCUMENT);
    // A lone space is what ApplyChanges stores for an emptied text, so it has to count as blank
    // when the dialog opens.
    mDialog.mHeaders.GetOrMakeHeaderText().InsertText(" ", QSRangeSpec(0), false, false);
    mDialog.Init();

    struct Case {
        const char* name;
        QSRozavText& text;
        int left;
    };
    // Built after Init, so the references name the texts that Init left in the dialog.
    const Case cases[] = {{"blank header", *mDialog.GetHeaderText(), 108},
                          {"written footer", *mDialog.GetFooterText(), 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text.GetParagraphSpec(QSRangeSpec(0)).GetLeftIndent(), c.left);
    }
    // The right indent is a position measured from the left edge: from 108 to 540 leaves 432
    // points for text on a page 612 wide.
    EXPECT_EQ(mDialog.GetHeaderText()->GetParagraphSpec(QSRangeSpec(0)).GetRightIndent(), 540);
}

TEST_F(QSHeaderDialogTest, LabelsAreStoredAsLabelsAndOpenAgainAsLabels) {
    FakePrintSettings settings{{0, 0, 612, 792}, {0, 0, 612, 792}};
    ScopedFake<QSPrintFactory, FakePrintFactory> printing(settings);
    QSRozavText& header = *mDialog.GetHeaderText();
    header.Selection().SetSelection(QSRangeSpec(header.GetTextLength()), false);
    mDialog.InsertLabel(1);
    // The caret is not moved between the two inserts, so the result 1, 7 also shows that it ends
    // up after the label just inserted.
    mDialog.InsertLabel(7);
    mDialog.ApplyChanges();
    ASSERT_NE(mDialog.mHeaders.GetHeaderText(), nullptr);
    EXPECT_EQ(LabelsOf(*mDialog.mHeaders.GetHeaderText()), (std::vector<int32_t>{1, 7}));

    // Opened again, measured as names, and stored again unchanged.
    mDialog.Init();
    EXPECT_EQ(LabelsOf(*mDialog.GetHeaderText()), (std::vector<int32_t>{1, 7}));
    // The cast gives null for any other handler type, so this checks that the reopened text has
    // the handler for header labels.
    EXPECT_NE(dynamic_cast<QSEmbeddedHeaderMsgHandler*>(
                  mDialog.GetHeaderText()->Embedded().GetEmbeddedMsgHandler()),
              nullptr);
    // Only the six characters of "Draft " are compared, because the labels add characters of their
    // own to the text.
    EXPECT_EQ(mDialog.GetHeaderText()->GetText(range::DOCUMENT, 0).substr(0, 6), "Draft ");
    mDialog.ApplyChanges();
    EXPECT_EQ(LabelsOf(*mDialog.mHeaders.GetHeaderText()), (std::vector<int32_t>{1, 7}));
}

TEST_F(QSHeaderDialogTest, TheDialogHearsOfEveryEditOfItsTextsUntilItGoes) {
    for (const auto& text : {mDialog.GetHeaderText(), mDialog.GetFooterText()}) {
        EXPECT_EQ(text->Observers().GetHeaderDialog(), &mDialog);
        EXPECT_EQ(text->Observers().GetTextListener(), &mDialog);
    }
    // Edits the footer directly while the header tab is active, so the report has to name the
    // edited text and not the active one.
    mDialog.GetFooterText()->InsertText("x", QSRangeSpec(0), false, false);
    mDialog.mTab = FakeHeaderDialog::Tab::kHeader;
    mDialog.InsertLabel(1);
    // Asks for at least two because an edit may be reported more than once. The first and last
    // entries are enough to identify both texts.
    ASSERT_GE(mDialog.mChanged.size(), 2U);
    EXPECT_EQ(mDialog.mChanged.front(), mDialog.GetFooterText().get());
    EXPECT_EQ(mDialog.mChanged.back(), mDialog.GetHeaderText().get());

    // A text kept past the dialog tells nobody.
    std::shared_ptr<QSRozavText> kept;
    {
        // Lives only inside this block, while the shared pointer keeps its header text alive
        // beyond it.
        FakeHeaderDialog other;
        kept = other.GetHeaderText();
    }
    EXPECT_EQ(kept->Observers().GetTextListener(), nullptr);
    EXPECT_EQ(kept->Observers().GetHeaderDialog(), nullptr);
    EXPECT_EQ(kept->GetUndoMgr(), nullptr);
    // Nothing is checked afterwards: the edit only has to complete without reaching the destroyed
    // dialog.
    kept->InsertText("y", QSRangeSpec(0), false, false);
}

} // namespace
