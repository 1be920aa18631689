// The Format Assistant's windows over the example script, offscreen: the rules all on at first,
// a new proofreader each time the window becomes active, the walk to its end, the texts cleared
// when the window is left, tag mode kept off while the window is open, and the question asked
// before printing.
#include "formatassistant/qt/QKFormatAsstController.h"
#include "formatassistant/qt/QKPreScanDialog.h"

#include "script/tags/QSTagManager.h"
#include "support/dialogs/SampleScriptDocument.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace qs::test;

namespace {

using Rule = QKFormatAsstController::Rule;

class QKFormatAsstControllerTest : public ::testing::Test {
protected:
    SampleScriptDocument mScript;
    FakeTextDisplay mDisplay{&mScript.Text()};
    QSDocument* mDocument = &mScript.Document();
    QKFormatAsstController mController{[this] { return mDocument; }, [this] { return &mDisplay; }};
};

// Walks on until the proofreader has gone round the script; false when it never does.
bool WalkToTheEnd(QKFormatAsstController& controller) {
    for (int step = 0; step < 500; ++step) {
        if (controller.selection().violation.toStdString() == QSProofreader::FinishedMessage())
            return true;
        controller.ignore();
        if (!controller.selection().hasError)
            controller.next();
    }
    return false;
}

// Puts a space at the start of the paragraphs a half and a quarter into the script: two
// problems, as the example script has none.
void StartTwoParagraphsWithASpace(QSSPText& text) {
    for (const int part : {2, 4}) {
        const int start = text.GetParagraphRange(text.GetTextLength() / part).start;
        text.InsertText(" ", QSRangeSpec(start, start), false, false);
    }
}

} // namespace

TEST_F(QKFormatAsstControllerTest, TheRulesStartOnAndTheWalkEndsWithFixAndNextDisabled) {
    mController.window();
    for (int rule = 0; rule < QKFormatAsstController::kRuleCount; ++rule)
        EXPECT_TRUE(mController.isRuleOn(static_cast<Rule>(rule))) << rule;
    mController.reload();
    ASSERT_TRUE(mController.hasProofreader());
    EXPECT_TRUE(mController.selection().canNext) << "a script can be checked";
    EXPECT_FALSE(mController.selection().hasError);

    mController.next();
    ASSERT_TRUE(WalkToTheEnd(mController));
    const QKFormatAsstController::Selection& end = mController.selection();
    EXPECT_FALSE(end.canFix);
    EXPECT_FALSE(end.canNext);
    EXPECT_FALSE(end.hasError);
    EXPECT_FALSE(mController.window()->findChild<QPushButton*>("nextButton")->isEnabled());

    // A rule turned on again may find more: Next comes back.
    mController.setRuleOn(QKFormatAsstController::kNoConsecDlg, false);
    EXPECT_FALSE(mController.selection().canNext);
    mController.setRuleOn(QKFormatAsstController::kNoConsecDlg, true);
    EXPECT_TRUE(mController.selection().canNext);
}

TEST_F(QKFormatAsstControllerTest, LeavingTheWindowClearsItAndComingBackStartsAfresh) {
    mController.reload();
    mController.next();
    mController.windowDidResignKey();
    EXPECT_TRUE(mController.selection().violation.isEmpty());
    EXPECT_TRUE(mController.selection().correction.isEmpty());
    EXPECT_FALSE(mController.selection().hasError);
    EXPECT_FALSE(mController.selection().canNext);

    mController.reload();
    EXPECT_TRUE(mController.selection().canNext);
    EXPECT_TRUE(mController.selection().violation.isEmpty());

    // Without an active document there is nothing to check, and Next does nothing.
    mController.windowDidResignKey();
    mDocument = nullptr;
    mController.reload();
    EXPECT_FALSE(mController.hasProofreader());
    mController.next();
    EXPECT_TRUE(mController.selection().violation.isEmpty());
    EXPECT_FALSE(mController.selection().canNext);
}

TEST_F(QKFormatAsstControllerTest, TheProblemFoundOnOpeningStaysWhenTheWindowTurnsActive) {
    StartTwoParagraphsWithASpace(mScript.Text());
    // Opening the window: show it, then look for the first problem.
    mController.showWindow();
    mController.next();
    const std::string first = mController.selection().violation.toStdString();
    ASSERT_TRUE(mController.selection().hasError) << first;
    const int atFirst = mDisplay.GetSelectionRange().start;
    ASSERT_TRUE(QTest::qWaitForWindowActive(mController.window()));
    EXPECT_EQ(mController.selection().violation.toStdString(), first);
    EXPECT_TRUE(mController.selection().canNext);

    // Opened again while active, it moves on from there.
    mController.showWindow();
    mController.next();
    EXPECT_NE(mDisplay.GetSelectionRange().start, atFirst);
    EXPECT_TRUE(mController.selection().hasError);

    // Left for another window and come back to, it starts afresh.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(mController.selection().violation.isEmpty());
    EXPECT_FALSE(mController.selection().canNext);
    mController.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mController.window()));
    EXPECT_TRUE(mController.selection().violation.isEmpty());
    EXPECT_TRUE(mController.selection().canNext);
    mController.window()->close();
}

TEST_F(QKFormatAsstControllerTest, TagModeStaysOffWhileTheWindowIsOpen) {
    QSTagManager::SetTagMode(true);
    mController.reload();
    EXPECT_FALSE(QSTagManager::IsTagModeOn());
    mController.reload();
    EXPECT_FALSE(QSTagManager::IsTagModeOn());
    mController.window()->show();
    mController.window()->close();
    EXPECT_TRUE(QSTagManager::IsTagModeOn());
    QSTagManager::SetTagMode(false);
}

TEST(QKPreScanDialogTest, PrintNowAndScanNowAnswerWithTheBoxes) {
    {
        QKPreScanDialog dialog;
        QDialog* window = dialog.GetController().window();
        EXPECT_FALSE(window->isVisible()) << "made ready, not shown";
        window->findChild<QCheckBox*>("dontAskAgain")->setChecked(true);
        QTimer::singleShot(0, window,
                           [window] { window->findChild<QPushButton*>("printButton")->click(); });
        EXPECT_EQ(dialog.RunModal(), QSPreScanDialogImp::kPrintNow);
        EXPECT_TRUE(dialog.IsDontAskAgain());
        EXPECT_FALSE(dialog.IsScanOff());
    }
    QKPreScanDialog dialog;
    QDialog* window = dialog.GetController().window();
    window->findChild<QCheckBox*>("formatAssitant")->setChecked(true);
    QTimer::singleShot(0, window,
                       [window] { window->findChild<QPushButton*>("scanButton")->click(); });
    EXPECT_EQ(dialog.RunModal(), QSPreScanDialogImp::kScanNow);
    EXPECT_FALSE(dialog.IsDontAskAgain());
    EXPECT_TRUE(dialog.IsScanOff());
}
