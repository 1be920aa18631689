// The header and footer sheet offscreen over the sample script: the title page's buttons and
// field, OK writing texts and switches, the start field's empty and typed values, Cancel leaving
// everything, and the undo history of a text tab.
#include "windows/qt/headers/QKHeaderSheet.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/headers/QSEmbeddedHeaderMsgHandler.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/headers/QKHeaderFooterViewController.h"
#include "views/qt/headers/QKHeaderSheetDialogController.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace range = qs::textinterface::range;

namespace {

// Walks the embedded references from offset 0 to the end of the text and counts them. A label put
// in by a button is held as such a reference, so this is how the tests see that one arrived or was
// undone.
int LabelCount(QSRozavText& text) {
    int count = 0;
    text.Embedded().VisitEmbeddedRefs(QSDirection::kForward, {0, text.GetTextLength()},
                                      [&](const QSRozavEmbeddedRef&, int) { ++count; });
    return count;
}

class QKHeaderSheetTest : public ::testing::Test {
protected:
    // The document takes the platform's address while the platform is still being built, and each
    // then knows the other.
    QKHeaderSheetTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        // Clears the flag after loading, so that a later IsModified() tells what the sheet did.
        // The footer text and first page below are set after the reset, and the Cancel test relies
        // on their leaving the flag clear.
        Document().SetModified(false);
        Headers().GetOrMakeFooterText().InsertText("Footer", QSRangeSpec(0), false, false);
        Headers().SetFirstPage(4);
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSMultiPageText& Text() { return *Document().GetSPText(); }
    QSHeaderMgr& Headers() { return Text().GetHeaderMgr(); }
    // Builds a new sheet over the same document on each call, without a parent window.
    std::unique_ptr<QKHeaderSheet> Sheet(bool titlePage = false) {
        return std::make_unique<QKHeaderSheet>(nullptr, &Document(), Text(), titlePage);
    }
    // Reads the footer from the document's header manager, not the sheet's working text, so it
    // shows what was really stored.
    std::string StoredFooter() {
        return Headers().GetFooterText()->GetText(range::DOCUMENT, 0);
    }

    QSFlagPlatformDocument mPlatform;
};

TEST_F(QKHeaderSheetTest, ATitlePageHidesTheSceneLabelAndRevisionButtonsAndTheStartField) {
    auto sheet = Sheet(true);
    sheet->GetDialog()->show();
    for (QKHeaderFooterViewController* editor :
         {sheet->GetHeaderEditor(), sheet->GetFooterEditor()}) {
        EXPECT_TRUE(editor->sceneBtn()->isHidden());
        EXPECT_TRUE(editor->labelBtn()->isHidden());
        EXPECT_TRUE(editor->activeRevisionBtn()->isHidden());
        EXPECT_TRUE(editor->collatedRevisionBtn()->isHidden());
        // The three remaining buttons close up into one row. Each is 66 wide but starts 65 after
        // the one before (217, 282, 347), so neighbours share a one-pixel border.
        EXPECT_EQ(editor->pageBtn()->geometry(), QRect(217, 174, 66, 21));
        EXPECT_EQ(editor->dateBtn()->geometry(), QRect(282, 174, 66, 21));
        EXPECT_EQ(editor->fileNameButton()->geometry(), QRect(347, 174, 66, 21));
        for (QPushButton* shown : {editor->pageBtn(), editor->dateBtn(), editor->fileNameButton()})
            EXPECT_FALSE(shown->isHidden());
    }
    // "File Name" still goes in.
    sheet->GetTabs()->setCurrentIndex(1);
    // Tab 1 is the footer's, so the label has to land in the footer text.
    sheet->GetFooterEditor()->fileNameButton()->click();
    EXPECT_EQ(LabelCount(*sheet->GetFooterText()), 1);
    EXPECT_TRUE(sheet->GetStartPage()->isHidden());
    EXPECT_TRUE(sheet->GetStartPageLabel()->isHidden());
    // The counter-check: an ordinary sheet keeps the start field, so the hiding above comes from
    // the title page flag.
    EXPECT_FALSE(Sheet(false)->GetStartPage()->isHidden());
}

TEST_F(QKHeaderSheetTest, OKStoresAClearedFooterAsASpaceAndTheSwitches) {
    auto sheet = Sheet();
    // The stored first page counts from zero and the field from one: the fixture's 4 is shown as
    // 5.
    EXPECT_EQ(sheet->GetStartPage()->text(), "5");
    // Offsets 0 to 6 cover the whole word "Footer", so inserting an empty string over the
    // selection leaves the text empty.
    sheet->GetFooterText()->Selection().SetSelection(QSRangeSpec(0, 6), false);
    sheet->GetFooterText()->InsertText("", range::SELECTION, false, false);
    sheet->GetShowHeader()->setChecked(false);
    EXPECT_FALSE(sheet->GetShowHeaderFirstPage()->isEnabled());
    // The blanks around the number are ignored and one is taken off, so " 3 " is stored as 2.
    sheet->GetStartPage()->setText(" 3 ");
    sheet->doOk();
    // An emptied footer is stored as a single space, not as an empty string.
    EXPECT_EQ(StoredFooter(), " ");
    EXPECT_FALSE(Headers().GetDrawHeader());
    EXPECT_EQ(Headers().GetFirstPage(), 2);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(QKHeaderSheetTest, AnEmptyStartFieldKeepsTheFirstPageItOpenedWith) {
    // None of these inputs holds a digit. Each must keep the stored 4, which also leaves the next
    // round the same starting value.
    for (const char* typed : {"", "  ", "-"}) {
        SCOPED_TRACE(typed);
        auto sheet = Sheet();
        sheet->GetStartPage()->setText(typed);
        sheet->doOk();
        EXPECT_EQ(Headers().GetFirstPage(), 4);
    }
}

TEST_F(QKHeaderSheetTest, CancelLeavesEverythingEvenAfterInsertedLabels) {
    auto sheet = Sheet();
    sheet->GetTabs()->setCurrentIndex(1);
    sheet->InsertLabel(1);
    sheet->InsertLabel(7);
    EXPECT_EQ(LabelCount(*sheet->GetFooterText()), 2);
    sheet->GetShowFooter()->setChecked(false);
    sheet->cancel();
    EXPECT_EQ(StoredFooter(), "Footer");
    // Both labels went into the sheet's own footer text. The document's text is a separate one,
    // and it is written on OK, not while editing.
    EXPECT_EQ(LabelCount(*Headers().GetFooterText()), 0);
    EXPECT_TRUE(Headers().GetDrawFooter());
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(QKHeaderSheetTest, ALabelIsOneUndoStepAndSwitchingTabsClearsTheHistory) {
    auto sheet = Sheet();
    ASSERT_EQ(sheet->GetActiveText(), sheet->GetHeaderText());
    // One DoUndo() must take the whole label away again, however many edits the insertion needs
    // inside.
    sheet->InsertLabel(2);
    EXPECT_EQ(LabelCount(*sheet->GetHeaderText()), 1);
    sheet->DoUndo();
    EXPECT_EQ(LabelCount(*sheet->GetHeaderText()), 0);
    sheet->InsertLabel(2);
    EXPECT_TRUE(sheet->CanUndo());
    sheet->GetTabs()->setCurrentIndex(1);
    EXPECT_EQ(sheet->GetActiveText(), sheet->GetFooterText());
    // Back on the header tab its label is still in the text, but the step that put it there can no
    // longer be undone.
    sheet->GetTabs()->setCurrentIndex(0);
    EXPECT_FALSE(sheet->CanUndo());
    // The third tab edits no text, so callers of GetActiveText() must expect null.
    sheet->GetTabs()->setCurrentIndex(2);
    EXPECT_EQ(sheet->GetActiveText(), nullptr);
}

TEST_F(QKHeaderSheetTest, TheEditorsDrawTheirLabelsAndTheDialogListensToTheirTexts) {
    auto sheet = Sheet();
    for (const auto& text : {sheet->GetHeaderText(), sheet->GetFooterText()}) {
        EXPECT_NE(
            dynamic_cast<QSEmbeddedHeaderMsgHandler*>(text->Embedded().GetEmbeddedMsgHandler()),
            nullptr);
        EXPECT_EQ(text->Observers().GetTextListener(), sheet.get());
        EXPECT_EQ(text->Observers().GetHeaderDialog(), sheet.get());
    }
    // The document's own header keeps its handler.
    EXPECT_EQ(dynamic_cast<QSEmbeddedHeaderMsgHandler*>(
                  Headers().GetFooterText()->Embedded().GetEmbeddedMsgHandler()),
              nullptr);
}

TEST_F(QKHeaderSheetTest, WithoutADocumentNothingIsShown) {
    // With a null document no dialog is created, though the text passed in is a real one. Code
    // using such a sheet has to check GetDialog() first.
    QKHeaderSheet sheet(nullptr, nullptr, Text(), false);
    EXPECT_EQ(sheet.GetDialog(), nullptr);
    EXPECT_EQ(sheet.GetActiveText(), nullptr);
}

} // namespace
