/*
 * Drives the page list dialog first directly and then through the chooser that runs it modally.
 * The dialog fills its list from the labels, and its buttons fix both a response and an index,
 * which the chooser hands on as a status and an index of its own. An index of -1 stands for no
 * page, so a confirmed dialog can still carry no choice.
 */
#include "revisions/qt/QKAdjustPageDialogController.h"

#include "revisions/qt/QKRelockPageDialog.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

namespace {

TEST(QKAdjustPageDialogControllerTest, TheChoiceIsTheSelectedRowOrNone) {
    const std::vector<std::string> pages = {"12", "12A", "13"};
    {
        QKAdjustPageDialogController dialog(&pages);
        // Asserted, because the next line dereferences the second item.
        ASSERT_EQ(dialog.pageTableView().count(), 3);
        EXPECT_EQ(dialog.pageTableView().item(1)->text().toStdString(), "12A");
        dialog.pageTableView().setCurrentRow(1);
        dialog.okButton().click();
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_EQ(dialog.userChoice().mDialogResponse, QKAdjustPageDialogController::kChosen);
        EXPECT_EQ(dialog.userChoice().mIndex, 1);
    }
    {
        QKAdjustPageDialogController dialog(&pages);
        dialog.okButton().click();
        EXPECT_EQ(dialog.userChoice().mDialogResponse, QKAdjustPageDialogController::kChosen);
        EXPECT_EQ(dialog.userChoice().mIndex, -1) << "no row selected";
    }
    {
        // A row is selected before cancelling, to show that Cancel discards it and answers -1, not
        // 2.
        QKAdjustPageDialogController dialog(&pages);
        dialog.pageTableView().setCurrentRow(2);
        dialog.cancelButton().click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(dialog.userChoice().mDialogResponse, QKAdjustPageDialogController::kCancelled);
        EXPECT_EQ(dialog.userChoice().mIndex, -1);
    }
}

// The choice of a page runs the dialog modally and answers what the writer did in it.
TEST(QKAdjustPageDialogControllerTest, ChoosingAPageRunsTheDialogModally) {
    QKRelockPageDialog chooser;
    // Set up before ChoosePage, which returns only after the dialog has closed; the answer has to
    // be waiting by then.
    AnswerNextDialog<QKAdjustPageDialogController>([](QKAdjustPageDialogController& dialog) {
        EXPECT_EQ(dialog.pageTableView().count(), 2);
        dialog.pageTableView().setCurrentRow(1);
        dialog.okButton().click();
    });
    QSRelockPageDialog::Choice choice = chooser.ChoosePage({"4", "5"});
    EXPECT_EQ(choice.mStatus, QSRelockPageDialog::kConfirmed);
    EXPECT_EQ(choice.mIndex, 1);

    // Closing by reject(), without the button, also counts as cancelled.
    AnswerNextDialog<QKAdjustPageDialogController>(
        [](QKAdjustPageDialogController& dialog) { dialog.reject(); });
    choice = chooser.ChoosePage({"4", "5"});
    EXPECT_EQ(choice.mStatus, QSRelockPageDialog::kCancelled);
    EXPECT_EQ(choice.mIndex, -1);
}

} // namespace
