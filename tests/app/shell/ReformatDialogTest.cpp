// Format ▸ Reformat… over a script's window, used as the writer uses it: an element's key gives
// the shown paragraph that element and moves on, the arrows step, and the dialog's controls
// work only while it is the active window.
#include "app/shell/QKSPDocument.h"
#include "completion/qt/QKReformatDialog.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class ReformatDialogTest : public DocumentWindowFixture {
protected:
    ReformatDialogTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }
    ~ReformatDialogTest() override { QKReformatDialog::The().hide(); }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
};

} // namespace

TEST_F(ReformatDialogTest, KeysInTheDialogReformatTheScriptWhileItIsActive) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QSSPText& text = *document->GetSPDocument().GetSPText();
    text.Selection().SetSelection(QSRangeSpec(0), false);

    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "reformatDlg")));
    QKReformatDialog& dialog = QKReformatDialog::The();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.GetNextButton()->isEnabled());
    EXPECT_EQ(dialog.GetList()->model()->rowCount(),
              document->GetSPDocument().GetScript().GetElementList().GetCount());
    EXPECT_EQ(dialog.GetList()->model()->index(2, 0).data().toString().toStdString(),
              "Ctrl+2 Action");
    // The heading is shown selected.
    EXPECT_EQ(text.GetSelection(), QSGenericRange<int>(0, 31));
    EXPECT_EQ(dialog.GetElementLabel()->text().toStdString(), "Scene Heading");

    // An arrow steps without changing anything; Action's shortcut makes the heading an Action
    // and steps on. Shortcuts name the Meta key "Ctrl", as the element list matches them.
    QTest::keyClick(&dialog, Qt::Key_Down);
    EXPECT_EQ(text.GetSelection().start, 32);
    QTest::keyClick(&dialog, Qt::Key_Up);
    EXPECT_EQ(text.GetSelection().start, 0);
    QTest::keyClick(&dialog, Qt::Key_2, Qt::MetaModifier);
    EXPECT_EQ(text.Elements().GetElementTypeInRange(QSRangeSpec(0)), QSElement::kAction);
    EXPECT_EQ(text.GetSelection().start, 32);
    EXPECT_EQ(dialog.GetElementLabel()->text().toStdString(), "Action");

    // Back in the script window, the dialog's controls rest.
    WindowOf(*document).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WindowOf(*document)));
    EXPECT_FALSE(dialog.GetNextButton()->isEnabled());
    EXPECT_FALSE(dialog.GetList()->isEnabled());
    EXPECT_TRUE(dialog.GetElementLabel()->text().isEmpty());
    QTest::keyClick(&dialog, Qt::Key_1, Qt::MetaModifier);
    EXPECT_EQ(text.Elements().GetElementTypeInRange(QSRangeSpec(0)), QSElement::kAction);
}
