// The MORE and CONT'D sheet over the sample script, offscreen: it opens on the window that shows
// the script, shows the top-of-page mark in the script's quotes, and only OK changes the script.
#include "continueds/qt/QKMoreContinuedOptions.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/core/ScopedFake.h"
#include "support/dialogs/qt/AnswerFontWindow.h"
#include "support/windows/display/FixedDisplays.h"
#include "support/views/qt/ViewsTestEnvironment.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>

#include <filesystem>

namespace {

// Loads the sample script into a document and stands in for the dialog factory, so that sheets
// open as children of mWindow. Tests reach the factory through its singleton and then drive the
// sheet's widgets by object name.
class QKMoreContinuedOptionsTest : public ::testing::Test {
protected:
    QKMoreContinuedOptionsTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        // Gives the mark a straight apostrophe whatever the sample holds, so a curly one seen
        // later must come from the sheet.
        QSMoreContinued settings = Script().GetMoreContinued();
        settings.SetBreakText(1, "(CONT'D)");
        Script().SetMoreContinued(settings);
    }
    // The unchecked cast holds because the constructor gave mPlatform a QSSPDocument.
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSScript& Script() { return Document().GetScript(); }
    // Null when no sheet is open. A closed sheet may still be found until its deferred deletion
    // has been delivered.
    QDialog* Sheet() { return mWindow.findChild<QDialog*>("Mores and Continueds"); }

    QSFlagPlatformDocument mPlatform;
    QWidget mWindow;
    // Only the fixture's own script is matched to a window; any other gets null. Declared last,
    // the fake is destroyed first, while the window and document its lambda uses still exist.
    ScopedFake<QSMoreContinuedDialogFactory, QKMoreContinuedDialogFactory> mFactory{
        [this](QSScript& script) { return &script == &Script() ? &mWindow : nullptr; }};
};

TEST_F(QKMoreContinuedOptionsTest, TheTopMarkFollowsTheSmartQuotesAndOkStoresIt) {
    Document().GetSPText()->SetSmartQuotes(true);
    QSAbstractSingleton<QSMoreContinuedDialogFactory>::The().CreateDialog(Script())->Show();
    QDialog* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    auto* top = sheet->findChild<QLineEdit*>("dialogueBreakTopOfNextPageText");
    EXPECT_EQ(top->text(), QString::fromUtf8("(CONT\u2019D)"));
    // Unticking a mark turns it off but leaves its text editable.
    sheet->findChild<QCheckBox*>("sceneBreakBottomOfPageCheck")->setChecked(false);
    EXPECT_TRUE(sheet->findChild<QLineEdit*>("sceneBreakBottomOfPageText")->isEnabled());
    // A QPointer turns null when the dialog is deleted, where the raw pointer would dangle.
    QPointer<QDialog> alive = sheet;
    sheet->findChild<QPushButton*>("okButton")->click();
    // No event loop runs here, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // Nobody typed into this field: OK stores the text as shown, so the script's straight
    // apostrophe has become a curly one.
    EXPECT_EQ(Script().GetMoreContinued().GetBreakText(1), "(CONT\u2019D)");
    EXPECT_FALSE(Script().GetMoreContinued().GetBreakEnabled(2));
}

TEST_F(QKMoreContinuedOptionsTest, CancelLeavesTheScriptsSettings) {
    // A copy, not a reference, which would only compare the settings with themselves at the end.
    const QSMoreContinued before = Script().GetMoreContinued();
    QSAbstractSingleton<QSMoreContinuedDialogFactory>::The().CreateDialog(Script())->Show();
    ASSERT_NE(Sheet(), nullptr);
    Sheet()->findChild<QLineEdit*>("dialogueBreakBottomOfPageText")->setText("(NEXT)");
    Sheet()->findChild<QPushButton*>("cancelButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_TRUE(Script().GetMoreContinued() == before);
}

// The second document's script is not the fixture's, so the lambda answers null. CreateDialog must
// still return something that Show() can be called on, and no sheet appears.
TEST_F(QKMoreContinuedOptionsTest, AScriptNoWindowShowsGetsNoSheet) {
    QSSPDocument alone(nullptr);
    QSAbstractSingleton<QSMoreContinuedDialogFactory>::The()
        .CreateDialog(alone.GetScript())
        ->Show();
    EXPECT_EQ(Sheet(), nullptr);
}

TEST_F(QKMoreContinuedOptionsTest, AChosenFontStaysInTheWorkingCopyUntilOk) {
    // Makes the script's document the active one, which the font button needs in order to be
    // enabled.
    ScopedFake<QSDisplayMgr, qs::test::FixedDisplays> active(&Document());
    const int32_t before = Script().GetMoreContinued().GetFontSpec().GetSize();
    // Always differs from the current size: 12 gives 18, and 18 gives 24.
    const int32_t other = before == 18 ? 24 : 18;
    // Cancel has to go first. After OK the script holds the new size, and the check against the
    // old one while the sheet is open would fail in a second pass.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QSAbstractSingleton<QSMoreContinuedDialogFactory>::The().CreateDialog(Script())->Show();
        QDialog* sheet = Sheet();
        ASSERT_NE(sheet, nullptr);
        auto* fontButton = sheet->findChild<QPushButton*>("fontButton");
        ASSERT_TRUE(fontButton->isEnabled());
        // Arranged before the click, so that the answer is ready when the font window opens.
        AnswerFontWindow(QString::number(other), true);
        fontButton->click();
        EXPECT_TRUE(
            sheet->findChild<QLabel*>("fontLabel")->text().contains(QString::number(other)));
        // The label already shows the new size while the script keeps the old one, so the choice
        // lives in the sheet's copy.
        EXPECT_EQ(Script().GetMoreContinued().GetFontSpec().GetSize(), before);
        sheet->findChild<QPushButton*>(ok ? "okButton" : "cancelButton")->click();
        // Also removes this pass's sheet, so that Sheet() finds the new one in the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Script().GetMoreContinued().GetFontSpec().GetSize(), ok ? other : before);
    }
}

// With no active document the sheet still opens and can be cancelled; only choosing a font is
// unavailable.
TEST_F(QKMoreContinuedOptionsTest, WithoutTheScriptsDocumentActiveTheFontButtonIsOff) {
    ScopedFake<QSDisplayMgr, qs::test::FixedDisplays> none(nullptr);
    QSAbstractSingleton<QSMoreContinuedDialogFactory>::The().CreateDialog(Script())->Show();
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_FALSE(Sheet()->findChild<QPushButton*>("fontButton")->isEnabled());
    Sheet()->findChild<QPushButton*>("cancelButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
