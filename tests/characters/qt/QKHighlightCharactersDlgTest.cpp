// The Highlight Characters window: check boxes, colours and display-all edit the dialog's copy;
// OK stores it only when something changed, Cancel never.
#include "characters/qt/QKHighlightCharactersDlg.h"

#include "characters/qt/QKCastHighlightingTableViewController.h"
#include "script/text/QSSPText.h"
#include "support/script/ScriptTextFixture.h"

#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QTableView>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

const QSColor kRed(65535, 0, 0);

class QKHighlightCharactersDlgTest : public ScriptTextTest {
protected:
    // The rows of the script's speakers BOB and MARY.
    static QModelIndex Cell(const QKHighlightCharactersDlg& dialog, int row, int column) {
        return dialog.GetModel()->index(row, column);
    }
    static void Check(QKHighlightCharactersDlg& dialog, int row, bool on) {
        dialog.GetModel()->setData(Cell(dialog, row, 0), on ? Qt::Checked : Qt::Unchecked,
                                   Qt::CheckStateRole);
    }
    bool IsStored(const std::string& name) {
        for (const CharacterHighlightInfo& entry : mText->GetCharacterHighlightList())
            if (entry.mCharacterName == name)
                return entry.mHighlighted;
        return false;
    }
};

TEST_F(QKHighlightCharactersDlgTest, CheckBoxesAndDisplayAllFollowEachOther) {
    QKHighlightCharactersDlg dialog(*mScript, nullptr);
    ASSERT_EQ(dialog.GetModel()->rowCount(), 2);
    EXPECT_EQ(dialog.GetModel()->data(Cell(dialog, 0, 2), Qt::DisplayRole).toString(), "BOB");
    EXPECT_EQ(dialog.GetModel()->FindRowWithName("MARY"), 1);
    EXPECT_EQ(dialog.GetModel()->FindRowWithName("Mary"), -1);
    EXPECT_FALSE(dialog.GetDisplayAllBox()->isChecked());
    Check(dialog, 0, true);
    EXPECT_FALSE(dialog.GetDisplayAllBox()->isChecked());
    Check(dialog, 1, true);
    EXPECT_TRUE(dialog.GetDisplayAllBox()->isChecked());
    Check(dialog, 0, false);
    EXPECT_FALSE(dialog.GetDisplayAllBox()->isChecked());

    dialog.GetDisplayAllBox()->click();
    EXPECT_EQ(dialog.GetModel()->data(Cell(dialog, 0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    dialog.GetDisplayAllBox()->click();
    EXPECT_EQ(dialog.GetModel()->data(Cell(dialog, 1, 0), Qt::CheckStateRole).toInt(),
              Qt::Unchecked);
    // Nothing reaches the script before OK.
    EXPECT_FALSE(IsStored("BOB"));
}

TEST_F(QKHighlightCharactersDlgTest, OKStoresTheChangeAndCancelNothing) {
    {
        QKHighlightCharactersDlg dialog(*mScript, nullptr);
        Check(dialog, 1, true);
        dialog.reject();
    }
    EXPECT_FALSE(IsStored("MARY"));
    {
        QKHighlightCharactersDlg dialog(*mScript, nullptr);
        Check(dialog, 1, true);
        dialog.accept();
    }
    EXPECT_TRUE(IsStored("MARY"));
}

TEST_F(QKHighlightCharactersDlgTest, AColourChosenForARowTurnsItOn) {
    QKHighlightCharactersDlg dialog(*mScript, nullptr);
    const QImage before =
        dialog.GetModel()->data(Cell(dialog, 0, 1), Qt::DecorationRole).value<QIcon>().pixmap(28, 14).toImage();
    QSColor offered;
    dialog.SetColorChooser([&](QWidget*, const QPoint&, const QSColor& current, QSColor& chosen) {
        offered = current;
        chosen = kRed;
        return true;
    });
    dialog.ClickColor(0, QPoint());
    EXPECT_EQ(offered, QSCharacterHighlightList::GetDefaultHighlightColor());
    EXPECT_EQ(dialog.GetDialog().GetCharacterHighlight().At(0).mHighlightColor, kRed);
    EXPECT_EQ(dialog.GetModel()->data(Cell(dialog, 0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_NE(dialog.GetModel()
                  ->data(Cell(dialog, 0, 1), Qt::DecorationRole)
                  .value<QIcon>()
                  .pixmap(28, 14)
                  .toImage(),
              before);
    dialog.ClickColor(7, QPoint());

    // The colour a row has already is no change.
    QKHighlightCharactersDlg same(*mScript, nullptr);
    same.SetColorChooser([](QWidget*, const QPoint&, const QSColor& current, QSColor& chosen) {
        chosen = current;
        return true;
    });
    same.ClickColor(1, QPoint());
    EXPECT_FALSE(same.GetDialog().IsDocumentDirty());
}

} // namespace
} // namespace qs::test
