/*
 * Checks how colour names, command ids and menu templates lead to the named colours, and how the
 * system-wide colour panel receives them. Two pieces of state reach beyond a single call: the
 * highlighter colour, which answers for an unknown name, and the custom colour slots of
 * QColorDialog, which are static.
 */
#include "dialogs/qt/colors/QKColorMenus.h"

#include "core/prefs/QSNamedColor.h"
#include "support/core/ScopedFake.h"
#include "text/qt/QKStyleBridge.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QMenu>

TEST(QKColorMenus, ANameGivesItsColourExactlyElseTheHighlighterColour) {
    // The test changes the highlighter colour further down; a service of its own gives it the pink
    // start the table expects.
    const ScopedService<QSHighlighterColor> fresh;
    const struct {
        const char* name;
        QSColor color;
    } cases[] = {
        {"Brown", QSColor::kBrown}, {"None", QSColor::kNone}, {"pink", QSColor::kPink},
        {"", QSColor::kPink},       {"Custom...", QSColor::kPink},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QKColorFromName(c.name), c.color) << c.name;
    QSColorMenuMgr::SetHighlighterColor(QSColor::kMint);
    // "Brown" gave brown above, yet "brown" gives the highlighter colour: names match by exact
    // case. Mint makes this visible, since a fallback to pink looks the same as a match for pink.
    EXPECT_EQ(QKColorFromName("brown"), QSColor::kMint);

    EXPECT_EQ(QKColorNameForCommandId(1432), "Brown");
    EXPECT_EQ(QKColorNameForCommandId(1442), "");
    const auto item = QKColorMenuMgr().CreateMenuItem("Blue", 1433, true);
    EXPECT_TRUE(item->mEnabled);
    EXPECT_TRUE(item->mChecked);
    EXPECT_EQ(item->mValue, "Blue");
    EXPECT_EQ(item->mKind, "");
}

TEST(QKColorMenus, AFilledMenuGivesTheColoursTheFirstTemplatesTagAndCustomTheLasts) {
    QMenu menu;
    // These two actions are templates. Filling replaces them with 13 colours that carry the first
    // one's 5 and a last item that carries the second one's 9, 14 in all.
    menu.addAction("Color")->setData(5);
    menu.addAction("Other...")->setData(9);
    QKFillColorMenu(menu);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 14);
    for (int index = 0; index < 13; ++index) {
        EXPECT_EQ(items[index]->data().toInt(), 5) << index;
        EXPECT_FALSE(items[index]->icon().isNull());
    }
    EXPECT_EQ(items[0]->text(), "None");
    EXPECT_EQ(items[12]->text(), "Gray");
    EXPECT_EQ(items.back()->text(), "Custom...");
    EXPECT_EQ(items.back()->data().toInt(), 9);
}

TEST(QKColorMenus, TheNamedColoursAreThePanelsCustomColoursAttachedOnce) {
    QKAttachColorList();
    EXPECT_EQ(QColorDialog::customColor(1), QKToQColor(QSColor::kPink));
    // Slot 12 holds gray, the same place it has in the filled menu.
    EXPECT_EQ(QColorDialog::customColor(12), QKToQColor(QSColor::kGray));
    const QColor attached = QColorDialog::customColor(1);
    // Cyan marks the slot: a second attach that wrote the colours again would bring pink back.
    QColorDialog::setCustomColor(1, Qt::cyan);
    QKAttachColorList();
    EXPECT_EQ(QColorDialog::customColor(1), QColor(Qt::cyan)) << "attached only once";
    // The panel's custom colours live as long as the process, and so does the attach: the
    // panel is left as the attach made it, for the tests after this one and this one run again.
    QColorDialog::setCustomColor(1, attached);
}
