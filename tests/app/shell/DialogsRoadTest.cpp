// The settings dialogs from the windows' menus, end to end: an element added in the element
// settings window and a top margin set in the page layout sheet are saved with the script and
// there again when it is reopened; a template opens as a new untitled script.
#include "app/shell/QKSPDocument.h"
#include "continueds/qt/QKMoreContinuedOptions.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Runs the step on the modal dialog of that name once it is up.
void WhenModalIsUp(const char* name, std::function<void(QDialog&)> step) {
    // Has to be called before the command that opens the dialog: a modal dialog holds up the
    // caller, and the timer then fires inside the dialog's own event loop. The name is kept as a
    // bare pointer, so pass a string literal.
    QTimer::singleShot(10, [name, step] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // No dialog yet, or a different one on top: look again in another 10 ms.
        if (dialog == nullptr || dialog->objectName() != name) {
            WhenModalIsUp(name, step);
            return;
        }
        step(*dialog);
    });
}

class DialogsRoadTest : public DocumentWindowFixture {
protected:
    DialogsRoadTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }
    fs::path Sample() { return mFolder.Path() / "sample.qsx"; }
};

TEST_F(DialogsRoadTest, AnElementAndATopMarginSurviveSavingAndReopening) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    // Counted before the change, so the test does not depend on how many elements the sample has.
    const int elements = document->GetSPDocument().GetScript().GetElementList().GetCount();

    WhenModalIsUp("Elements", [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("newButton")->click();
        auto* name = dialog.findChild<QLineEdit*>("elementEditField");
        // The new element already has a name in the field; selecting it makes the typing replace
        // it instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, "Insert");
        dialog.findChild<QPushButton*>("okButton")->click();
    });
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "elementsDialogue")));
    ASSERT_EQ(document->GetSPDocument().GetScript().GetElementList().GetCount(), elements + 1);

    // This sheet does not hold up the caller, so the test works on it after Choose has returned
    // and needs no timer.
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "pageLayout")));
    QDialog* sheet = WindowOf(*document).findChild<QDialog*>("PageLayout");
    ASSERT_NE(sheet, nullptr);
    sheet->findChild<QDoubleSpinBox*>("topMarginsStepper")->setValue(1.5);
    sheet->findChild<QPushButton*>("okButton")->click();
    // The stepper takes inches and the text keeps points: 1.5 × 72 = 108.
    EXPECT_EQ(document->GetSPDocument().GetSPText()->GetTopMargin(), 108);
    EXPECT_TRUE(document->IsModified());

    // Saved, closed and opened again, so that the values checked below come from the file and not
    // from the document in memory. From here on only the reopened document is used.
    ASSERT_TRUE(mController->SaveDocument(*document));
    Close(*document);
    QKSPDocument* reopened = Open<QKSPDocument>(Sample());
    ASSERT_NE(reopened, nullptr);
    const QSElementList& list = reopened->GetSPDocument().GetScript().GetElementList();
    EXPECT_EQ(list.GetCount(), elements + 1);
    EXPECT_NE(list.FindElementByName("Insert"), nullptr);
    EXPECT_EQ(reopened->GetSPDocument().GetSPText()->GetTopMargin(), 108);
}

TEST_F(DialogsRoadTest, ATemplateOpensAsAnUntitledScript) {
    const fs::path file = fs::path(QS_SOURCE_DIR) / "resources/Templates/Script/Screenplay.qsxt";
    const size_t before = mController->GetDocuments().size();
    ASSERT_TRUE(QSApp::Instance()->OpenTemplate(QSFileSpec(file)));
    ASSERT_EQ(mController->GetDocuments().size(), before + 1);
    QKRozavDocument& opened = *mController->GetDocuments().back();
    // The new script has no path, so it is not tied to the template's file.
    EXPECT_TRUE(opened.GetFileSpec().GetPath().empty());
    EXPECT_TRUE(opened.GetDocument()->IsFromTemplate());
    EXPECT_FALSE(QSApp::Instance()->OpenTemplate(QSFileSpec(mFolder.Path() / "gone.qsxt")));
}

} // namespace

namespace {

TEST_F(DialogsRoadTest, ReplaceCharacterRenamesACharacterThroughoutTheScript) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    WhenModalIsUp("ReplaceCharacterDlg", [](QDialog& dialog) {
        // findText gives -1 for a missing entry, which would leave nothing selected; the test
        // relies on TOMAS being in the sample's cast.
        auto* cast = dialog.findChild<QComboBox*>("castListPopUpButton");
        cast->setCurrentIndex(cast->findText("TOMAS"));
        dialog.findChild<QLineEdit*>("newNameTextField")->setText(" THOMAS\t");
        dialog.findChild<QPushButton*>("okButton")->click();
    });
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "replaceCharacter")));
    const std::string text = TextOf(*document);
    EXPECT_NE(text.find("THOMAS"), std::string::npos);
    // This search cannot hit the new name by accident: "THOMAS" has an H after its T and so does
    // not contain "TOMAS".
    EXPECT_EQ(text.find("TOMAS"), std::string::npos);
}

TEST_F(DialogsRoadTest, TheMoreAndContinuedItemOpensTheSheetOnTheScriptsWindow) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    // Stands in for this test only and must be in place before the command is chosen. The function
    // it is given names the window the sheet belongs to.
    ScopedFake<QSMoreContinuedDialogFactory, QKMoreContinuedDialogFactory> sheets(
        [document](QSScript&) { return document->GetQtWindow(); });
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "showMoresAndContinueds")));
    // Searching from the script's window shows that the sheet hangs on that window and is not a
    // dialog of its own.
    auto* sheet = document->GetQtWindow()->findChild<QDialog*>("Mores and Continueds");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    // The sheet is closed before the test ends, leaving nothing open on the window.
    sheet->findChild<QPushButton*>("cancelButton")->click();
}

TEST_F(DialogsRoadTest, AssignVoicesOpensItsSheetOnTheScriptsWindow) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "editActors")));
    auto* sheet = document->GetQtWindow()->findChild<QDialog*>("AssignVoicesDialog");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    sheet->findChild<QPushButton*>("cancelButton")->click();
}

// A rich text has no elements, characters or voices, so the items that work on them are off. They
// are only validated here, never chosen.
TEST_F(DialogsRoadTest, TheScriptDialogsAreOffForARichText) {
    const fs::path text = mFolder.Path() / "text.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "tests/app/data/text-document.qsx", text);
    QKRozavDocument* document = Open<QKRozavDocument>(text);
    ASSERT_NE(document, nullptr);
    for (const char* action : {"elementsDialogue", "paragraphNumberDialogue", "replaceCharacter",
                               "showMoresAndContinueds", "editActors"}) {
        QAction* item = ItemWithAction(*document, action);
        ASSERT_NE(item, nullptr) << action;
        EXPECT_FALSE(QKMenuValidation::ValidateItem(*item, &WindowOf(*document))) << action;
    }
    // Page layout is the counterexample: it applies to a rich text as well, so it stays on.
    QAction* layout = ItemWithAction(*document, "pageLayout");
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*layout, &WindowOf(*document)));
}

} // namespace
