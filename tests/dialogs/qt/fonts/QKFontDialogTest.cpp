#include "dialogs/qt/fonts/QKFontDialog.h"

#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "support/platform/dialogs/AnswerNextDialog.h"
#include "support/revisions/TrackedScriptFixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace qs::test;

namespace {

class FontWindowTest : public TrackedScriptTest {
protected:
    FontWindowTest() {
        Given("INT. HOUSE - DAY", {});
        Document().SetTrackingState(0);
        // "INT." bold, the rest not: the selection's bold is mixed.
        Text().SetFontSpec(QSFontDesc::MakeAddStyle(QSFontSpec::kBold), QSRangeSpec(0, 4), false);
        Text().SetSelection(QSRangeSpec(0, 8), false);
    }
    std::unique_ptr<QKFontDialog> Open() {
        mSource = std::make_shared<QSFontDialogDataSource>(
            Document().shared_from_this(), QSFontDialogDataSource::kSelectedText, nullptr,
            &mDisplay);
        return std::make_unique<QKFontDialog>(mSource);
    }
    static QCheckBox* Box(QKFontDialog& dialog, const char* title) {
        for (QCheckBox* box : dialog.GetWindow().findChildren<QCheckBox*>())
            if (box->text() == title)
                return box;
        return nullptr;
    }
    static QComboBox* Sizes(QKFontDialog& dialog) {
        for (QComboBox* box : dialog.GetWindow().findChildren<QComboBox*>())
            if (box->isEditable())
                return box;
        return nullptr;
    }
    std::shared_ptr<QSFontDialogDataSource> mSource;
};

} // namespace

TEST_F(FontWindowTest, AMixedBoldIsShownMixedAndAClickMakesTheWholeSelectionBold) {
    std::unique_ptr<QKFontDialog> dialog = Open();
    EXPECT_EQ(dialog->GetSelectedRow(), 1) << "the selected text";
    QCheckBox* bold = Box(*dialog, "Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->checkState(), Qt::PartiallyChecked);
    bold->click();
    EXPECT_EQ(bold->checkState(), Qt::Checked) << "a click never leaves it mixed";
    AnswerNextDialog<QDialog>([&dialog](QDialog&) { dialog->Ok(); });
    EXPECT_TRUE(dialog->DoFontDialog());
    EXPECT_NE(Text().GetFontSpec(QSRangeSpec(4, 8)).GetStyle() & QSFontSpec::kBold, 0u);
}

TEST_F(FontWindowTest, ASizeOutOfRangeIsPutBackAndNoSizeIsRefusedOnOk) {
    std::unique_ptr<QKFontDialog> dialog = Open();
    QComboBox* sizes = Sizes(*dialog);
    ASSERT_NE(sizes, nullptr);
    const QString current = sizes->currentText();
    sizes->setCurrentText("250");
    EXPECT_EQ(sizes->currentText(), current);
    sizes->setCurrentText("");
    mLog.clear();
    AnswerNextDialog<QDialog>([&dialog, this](QDialog& window) {
        dialog->Ok();
        EXPECT_TRUE(window.isVisible()) << "refused: still open";
        EXPECT_EQ(mLog, (std::vector<std::string>{
                            "alert Enter a font size between 1 and 200 [] 0 kind 1 [|]"}));
        window.reject();
    });
    const QSFontDesc before = Text().GetFontSpec(QSRangeSpec(0, 8));
    EXPECT_FALSE(dialog->DoFontDialog());
    EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 8)), before) << "Cancel changes nothing";
}

TEST_F(FontWindowTest, OnlyEditableRowsSelectAndEachRowDimsTheControlsItCannotUse) {
    std::unique_ptr<QKFontDialog> dialog = Open();
    auto* model = qobject_cast<QStandardItemModel*>(
        dialog->GetWindow().findChild<QTableView*>()->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(0)->flags() & Qt::ItemIsSelectable) << "Features";
    EXPECT_FALSE(model->item(4)->flags() & Qt::ItemIsSelectable) << "Index Card";
    EXPECT_TRUE(model->item(2)->flags() & Qt::ItemIsSelectable) << "Scene Numbers";
    dialog->SelectRow(2);
    EXPECT_FALSE(Box(*dialog, "Strike-out")->isEnabled());
    EXPECT_TRUE(Box(*dialog, "Bold")->isEnabled());
    dialog->SelectRow(1);
    EXPECT_TRUE(Box(*dialog, "Strike-out")->isEnabled());
}
