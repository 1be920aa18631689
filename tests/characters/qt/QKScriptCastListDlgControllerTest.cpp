// The script cast-list window: its choice and table follow the script, drags reorder the
// characters and OK stores them, Cancel nothing.
#include "characters/qt/QKScriptCastListDlgController.h"

#include "characters/qt/QKCastListTableViewController.h"
#include "script/document/QSScript.h"
#include "support/script/ScriptTextFixture.h"

#include <QMimeData>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace qs::test {
namespace {

using Names = std::vector<std::string>;

class QKScriptCastListDlgControllerTest : public ScriptTextTest {
protected:
    // DAN speaks before BOB in the first scene and ANN only in the second, so order of appearance
    // (DAN, BOB, ANN) differs from order by name (ANN, BOB, DAN) and a check can't pass on the
    // wrong one.
    void SetUp() override {
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kCharacter, "DAN"},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kCharacter, "ANN"}});
    }
    // Drags the row above the other, as the table does.
    static void Drag(QKScriptCastListDlgController& dialog, int from, int to) {
        QKCastListTableViewController* model = dialog.GetModel();
        // The caller owns what mimeData returns, so the unique_ptr frees it after the drop.
        const std::unique_ptr<QMimeData> data(model->mimeData({model->index(from, 0)}));
        // With an invalid parent, the row names the gap to drop into: 0 is above the first row and
        // 3, with three rows, is past the last. A failed ASSERT leaves only this helper; the
        // calling test runs on.
        ASSERT_TRUE(model->dropMimeData(data.get(), Qt::MoveAction, to, 0, QModelIndex()));
    }
    static Names TableNames(const QKScriptCastListDlgController& dialog) {
        Names names;
        for (int row = 0; row < dialog.GetModel()->rowCount(); ++row)
            names.push_back(dialog.GetModel()->NameAtRow(row));
        return names;
    }
};

TEST_F(QKScriptCastListDlgControllerTest, TheWindowShowsTheScriptsChoice) {
    mScript->SetCastListSortType(1);
    QKScriptCastListDlgController dialog(*mScript, nullptr);
    EXPECT_TRUE(dialog.GetSortButton(1)->isChecked());
    EXPECT_FALSE(dialog.GetTable()->isEnabled());
    // Speakers first keeps each scene's order of appearance.
    EXPECT_EQ(TableNames(dialog), (Names{"DAN", "BOB", "ANN"}));
    dialog.GetSortButton(2)->click();
    EXPECT_TRUE(dialog.GetTable()->isEnabled());
    EXPECT_EQ(dialog.GetDialog().GetSortOrder(), 2);
    EXPECT_TRUE(dialog.GetTable()->dragEnabled());
}

TEST_F(QKScriptCastListDlgControllerTest, OKStoresTheDraggedOrderAndCancelKeepsTheOld) {
    {
        QKScriptCastListDlgController dialog(*mScript, nullptr);
        dialog.GetSortButton(2)->click();
        // Only ANN moves, from the last row to the top. The other two keep their order, so the
        // table read BOB, DAN, ANN before the drag.
        Drag(dialog, 2, 0);
        EXPECT_EQ(TableNames(dialog), (Names{"ANN", "BOB", "DAN"}));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(mScript->GetCastListSortType(), 2);
    EXPECT_EQ(mScript->GetCastListOrder(), (Names{"ANN", "BOB", "DAN"}));

    {
        QKScriptCastListDlgController dialog(*mScript, nullptr);
        // No button is clicked first: the new window shows the dragged order because the block
        // above stored type 2 along with it.
        EXPECT_EQ(TableNames(dialog), (Names{"ANN", "BOB", "DAN"}));
        Drag(dialog, 0, 3);
        dialog.GetSortButton(0)->click();
        dialog.reject();
    }
    EXPECT_EQ(mScript->GetCastListSortType(), 2);
    EXPECT_EQ(mScript->GetCastListOrder(), (Names{"ANN", "BOB", "DAN"}));

    // The type alone: the stored order stays for the next time it is chosen.
    {
        QKScriptCastListDlgController dialog(*mScript, nullptr);
        // The window's table becomes BOB, DAN, ANN, but type 1 is chosen when OK comes, so the
        // script takes the type and keeps its old order.
        Drag(dialog, 0, 3);
        dialog.GetSortButton(1)->click();
        dialog.accept();
    }
    EXPECT_EQ(mScript->GetCastListSortType(), 1);
    EXPECT_EQ(mScript->GetCastListOrder(), (Names{"ANN", "BOB", "DAN"}));
}

} // namespace
} // namespace qs::test
