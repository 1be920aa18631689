// The Highlight Characters window: check boxes, colours and display-all edit the dialog's copy;
// OK stores it only when something changed, Cancel never.
#include "characters/qt/QKHighlightCharactersDlg.h"

#include "characters/qt/QKCastHighlightingTableViewController.h"
#include "core/prefs/QSNamedColor.h"
#include "core/ui/QSColorMenuMgr.h"
#include "script/text/QSSPText.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QTableView>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// The colour panel answers the colour the test set; the invalid colour is Cancel.
class PanelColorMenus : public QSColorMenuMgrFactory {
public:
    std::unique_ptr<QSColorMenuMgr> Create() override { return std::make_unique<Menu>(*this); }
    QSColor mPicked = QSColor::kInvalid;

private:
    class Menu : public QSColorMenuMgr {
    public:
        explicit Menu(PanelColorMenus& owner) : mOwner(owner) {}
        bool PickCustomColor(const QSColor&, QSColor& result) override {
            if (!mOwner.mPicked.IsValid())
                return false;
            result = mOwner.mPicked;
            return true;
        }
        std::shared_ptr<QSContextMenuItem> CreateMenuItem(const std::string&, std::int32_t,
                                                          bool) override {
            return nullptr;
        }

    private:
        PanelColorMenus& mOwner;
    };
};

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

// The colour menu of a row's colour: the named colours with the row's checked, "Custom..." for
// the colour panel. A colour other than the row's is the row's and turns it on; the row's own
// colour, a dismissed menu or a cancelled panel change nothing; "None" turns the row off.
TEST_F(QKHighlightCharactersDlgTest, TheColourMenuOfARowSetsItsColour) {
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    ScopedFake<QSColorMenuMgrFactory, PanelColorMenus> panels;
    const QSColor offered = QSCharacterHighlightList::GetDefaultHighlightColor();
    const QSColor custom(1000, 2000, 3000);
    struct Case {
        const char* name;
        int32_t choice;
        QSColor panel;
        QSColor colour;
        bool on;
        bool dirty;
    };
    const Case cases[] = {
        {"a named colour", QSNamedColor::GetCommandIdForColor(QSColor::kRed), QSColor::kInvalid,
         QSColor::kRed, true, true},
        {"the row's own", QSNamedColor::kCustomColorCommandId, offered, offered, false, false},
        {"dismissed", 0, QSColor::kInvalid, offered, false, false},
        {"a custom colour", QSNamedColor::kCustomColorCommandId, custom, custom, true, true},
        {"a cancelled panel", QSNamedColor::kCustomColorCommandId, QSColor::kInvalid, offered,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QKHighlightCharactersDlg dialog(*mScript, nullptr);
        menus->mShown.clear();
        menus->mChoice = c.choice;
        panels->mPicked = c.panel;
        dialog.ClickColor(0, QPoint(40, 50));
        ASSERT_EQ(menus->mShown.size(), 1u);
        EXPECT_EQ(menus->mShown[0].point.x, 40);
        const QSContextMenuItems& items = menus->mShown[0].items;
        ASSERT_EQ(items.size(), 14u);
        // The row's colour is checked, or "Custom...", the last item, for one not named.
        const int named = QSNamedColor::GetColorIndex(offered);
        EXPECT_TRUE(items[named >= 0 ? static_cast<size_t>(named) : items.size() - 1]->mChecked);
        const CharacterHighlightInfo& row = dialog.GetDialog().GetCharacterHighlight().At(0);
        EXPECT_EQ(row.mHighlightColor, c.colour);
        EXPECT_EQ(row.mHighlighted, c.on);
        EXPECT_EQ(dialog.GetDialog().IsDocumentDirty(), c.dirty);
        EXPECT_EQ(dialog.GetModel()->data(Cell(dialog, 0, 0), Qt::CheckStateRole).toInt(),
                  c.on ? Qt::Checked : Qt::Unchecked);
    }

    // "None" would draw the speech white on the page: it is no highlight.
    QKHighlightCharactersDlg dialog(*mScript, nullptr);
    menus->mChoice = QSNamedColor::GetCommandIdForColor(QSColor::kRed);
    dialog.ClickColor(1, QPoint());
    menus->mChoice = QSNamedColor::GetCommandIdForColor(QSColor::kNone);
    dialog.ClickColor(1, QPoint());
    const CharacterHighlightInfo& row = dialog.GetDialog().GetCharacterHighlight().At(1);
    EXPECT_FALSE(row.mHighlighted);
    EXPECT_EQ(row.mHighlightColor, QSColor::kRed);
    // A row past the end shows no menu.
    menus->mShown.clear();
    dialog.ClickColor(7, QPoint());
    EXPECT_TRUE(menus->mShown.empty());
}

} // namespace
} // namespace qs::test
