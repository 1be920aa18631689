// The print cards sheet offscreen over the sample script: its opening state, the layouts'
// controls, the adjustment window answering its own sheet only, OK printing the chosen grid and
// a printer that refuses the job keeping the sheet.
#include "indexcards/qt/QKPrintCardsDialog.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/printing/FakePrintDialogs.h"
#include "support/printing/RecordingPaper.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test a fresh document read from the sample script, with fakes in place of the print,
// panel and dialog factories. Printing shows up as lines in mLog and alerts as lines in mAlerts,
// so the tests check both by looking at strings.
class QKPrintCardsDialogTest : public ::testing::Test {
protected:
    QKPrintCardsDialogTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        // The fake print factory shares this paper with the fixture, so a test can still change
        // how the paper behaves after construction.
        mFactory->mNewSpec = mPaper;
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSScript& Script() { return Document().GetScript(); }
    // The caller owns the returned sheet, which is already shown; two sheets can therefore be open
    // over the same script at once.
    std::unique_ptr<QKPrintCardsDialog> Open(std::vector<int32_t> selection = {}) {
        auto dialog = std::make_unique<QKPrintCardsDialog>(nullptr, Script(), selection, false);
        dialog->Show();
        return dialog;
    }
    // Compares whole lines, so a longer line that merely contains the word is not counted.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(mLog.begin(), mLog.end(), line));
    }
    // The adjustment window steps both fields to the values and answers as told.
    static QKPrintCardsDialog::AdjustmentRunner Stepping(double horizontal, double vertical,
                                                         bool ok) {
        // Captures by value, because the runner is called after Stepping has returned and its
        // parameters are gone.
        return [=](QKPrintCardsAdjustmentDialog& adjustment) {
            adjustment.GetHorizontal().setValue(horizontal);
            adjustment.GetVertical().setValue(vertical);
            return ok;
        };
    }

    QSFlagPlatformDocument mPlatform;
    // The two logs are declared before mDialogs and mPaper, which are built from them: members are
    // initialised in declaration order and destroyed in reverse.
    std::vector<std::string> mLog;
    std::vector<std::string> mAlerts;
    ScopedFake<QSPrintFactory, ContextPrintFactory> mFactory;
    ScopedFake<QSCommonDialogFactory, AnsweringCommonDialogFactory> mPanels;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
    std::shared_ptr<PaperSpec> mPaper = std::make_shared<PaperSpec>(mLog);
};

TEST_F(QKPrintCardsDialogTest, OpensOnOneCardASheetWithOnlyTheCardSizeToChoose) {
    auto dialog = Open();
    EXPECT_TRUE(dialog->GetDialog().isVisible());
    EXPECT_EQ(dialog->GetLayoutChoice().checkedId(), QSPrintCardsDialog::kSingleCardLayout);
    EXPECT_TRUE(dialog->GetCardSize().isEnabled());
    EXPECT_FALSE(dialog->GetCardsAcrossPopUp().isEnabled());
    EXPECT_FALSE(dialog->GetCardsDownPopUp().isEnabled());
    EXPECT_FALSE(dialog->GetFrameCardCheck().isEnabled());
    EXPECT_FALSE(dialog->GetGreyBackgroundCheck().isEnabled());
    // The disabled pop-ups already hold a choice, 3 across and 5 down, while the single card
    // layout is selected.
    EXPECT_EQ(dialog->GetCardsAcrossPopUp().currentText(), "3");
    EXPECT_EQ(dialog->GetCardsDownPopUp().currentText(), "5");
    EXPECT_EQ(dialog->GetHorizontalAdjustment(), 0.0);
    dialog->cancel();
    EXPECT_FALSE(dialog->GetDialog().isVisible());
    EXPECT_EQ(Count("page"), 0);
}

TEST_F(QKPrintCardsDialogTest, TheGridPrintsTheChosenCardsAcrossAndDown) {
    auto dialog = Open();
    dialog->selectLayoutChoice(QSPrintCardsDialog::kGridLayout);
    EXPECT_EQ(dialog->GetLayoutChoice().checkedId(), QSPrintCardsDialog::kGridLayout);
    EXPECT_FALSE(dialog->GetCardSize().isEnabled());
    EXPECT_TRUE(dialog->GetFrameCardCheck().isEnabled());
    // The pop-ups are set by index, not by number: indexes 1 and 3 count as 2 across and 4 down,
    // which makes the eight cards a page used below.
    dialog->GetCardsAcrossPopUp().setCurrentIndex(1);
    dialog->GetCardsDownPopUp().setCurrentIndex(3);
    dialog->ok();
    const int scenes = Script().GetSceneCount();
    ASSERT_GT(scenes, 0);
    // Integer division rounded up, one card for each scene: 8 scenes give 15 / 8 = 1 page, and 9
    // scenes give 16 / 8 = 2.
    EXPECT_EQ(Count("page"), (scenes + 7) / 8);
    EXPECT_FALSE(dialog->GetDialog().isVisible());
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // lines that begin with "alert" and ignores other recorded lines.
    EXPECT_EQ(std::count_if(mAlerts.begin(), mAlerts.end(),
                            [](const std::string& line) { return line.rfind("alert", 0) == 0; }),
              0);
}

TEST_F(QKPrintCardsDialogTest, AnAdjustmentReachesOnlyItsOwnSheetAndOnlyThroughOK) {
    auto first = Open();
    auto second = Open();
    // The runner must be set before loadPrintCardAdjustment, which passes the adjustment window to
    // it and takes over the values only if it answers true.
    first->SetAdjustmentRunner(Stepping(0.25, -0.1, true));
    first->loadPrintCardAdjustment();
    EXPECT_DOUBLE_EQ(first->GetHorizontalAdjustment(), 0.25);
    EXPECT_DOUBLE_EQ(first->GetVerticalAdjustment(), -0.1);
    EXPECT_EQ(second->GetHorizontalAdjustment(), 0.0);

    // Both fields are set to 0.5 but the answer is false, so the sheet keeps the 0.25 accepted
    // earlier.
    first->SetAdjustmentRunner(Stepping(0.5, 0.5, false));
    first->loadPrintCardAdjustment();
    EXPECT_DOUBLE_EQ(first->GetHorizontalAdjustment(), 0.25);

    // The window shows the offsets it starts from with two decimals.
    QKPrintCardsAdjustmentDialog shown(first->GetHorizontalAdjustment(), 0, nullptr);
    EXPECT_EQ(shown.GetHorizontal().text(), "0.25");
    first->cancel();
    second->cancel();
    // A sheet opened later starts from zero again, so an accepted offset lasts no longer than the
    // sheet it was given to.
    auto reopened = Open();
    EXPECT_EQ(reopened->GetHorizontalAdjustment(), 0.0);
    reopened->cancel();
}

TEST_F(QKPrintCardsDialogTest, APrinterThatRefusesTheJobIsAlertedAndTheSheetStays) {
    // Makes the shared paper refuse the job; it has to be set before ok() starts printing.
    mPaper->mOpens = false;
    auto dialog = Open();
    dialog->ok();
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mAlerts[0].rfind("alert '", 0), 0u);
    EXPECT_NE(mAlerts[0].find("could not be printed"), std::string::npos);
    EXPECT_TRUE(dialog->GetDialog().isVisible());
    dialog->cancel();
}

} // namespace
