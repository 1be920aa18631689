/*
 * Checks context menus without a platform: a fake factory, installed for part of a test, supplies
 * menus that choose an item by command ID. The test steers the choice and sees which menu ID
 * arrived through two integers that the factory and its menus hold by reference. Items reach the
 * caller as copies, and an invalid item stands for no choice.
 */
#include "core/commands/QSContextMenu.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Picks the item whose command id it was told to pick, as the user would.
class FakeMenu : public QSContextMenuImp {
public:
    // Both integers stay with the test and must outlive the menu; changing the pick later affects
    // a menu that already exists.
    explicit FakeMenu(int32_t& pick, int32_t& lastMenuId) : mPick(pick), mLastMenuId(lastMenuId) {}
    int32_t PopupMenu(int32_t, const QSGenericPoint<int>&) override { return 0; }
    QSContextMenuItem PopupItems(int32_t menuId, const QSGenericPoint<int>& point,
                                 const QSContextMenuItems& items, bool flag) override {
        mLastMenuId = menuId;
        return Choose(items, point, flag);
    }
    QSContextMenuItem PopupItems(const QSGenericPoint<int>& point, const QSContextMenuItems& items,
                                 bool flag) override {
        // This overload has no menu ID, so it records 0 to overwrite whatever an earlier call
        // left.
        mLastMenuId = 0;
        return Choose(items, point, flag);
    }
    std::vector<QSContextMenuItem> GetMenuItems(int32_t, bool) override { return {}; }

private:
    // Looks at each item before its sub-items and goes one level deep; the first match wins, so
    // test items need distinct IDs.
    QSContextMenuItem Choose(const QSContextMenuItems& items, const QSGenericPoint<int>&, bool) {
        for (const auto& item : items) {
            if (item->mCommandId == mPick)
                return *item;
            for (const auto& sub : item->mSubItems)
                if (sub->mCommandId == mPick)
                    return *sub;
        }
        // A default item has neither title nor command ID and therefore counts as invalid.
        return QSContextMenuItem();
    }
    int32_t& mPick;
    int32_t& mLastMenuId;
};

class FakeMenuFactory : public QSContextMenuFactory {
public:
    FakeMenuFactory(int32_t& pick, int32_t& lastMenuId) : mPick(pick), mLastMenuId(lastMenuId) {}
    std::unique_ptr<QSContextMenuImp> CreateContextMenu() override {
        return std::make_unique<FakeMenu>(mPick, mLastMenuId);
    }

private:
    int32_t& mPick;
    int32_t& mLastMenuId;
};

} // namespace

TEST(QSContextMenu, BuildMenuItems) {
    const QSContextMenuItems checked = BuildMenuItems({"A", "B"}, {true, false});
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked[0]->mTitle, "A");
    // IDs count down from -2 by position: index 0 gets -2, index 1 gets -3.
    EXPECT_EQ(checked[0]->mCommandId, -2);
    EXPECT_TRUE(checked[0]->mChecked);
    EXPECT_EQ(checked[1]->mCommandId, -3);
    EXPECT_FALSE(checked[1]->mChecked);
    EXPECT_TRUE(checked[1]->mEnabled);
    EXPECT_TRUE(checked[1]->IsValid());

    // One check mark for two titles: the lengths differ, so the marks are ignored altogether, even
    // the true for "A".
    const QSContextMenuItems mismatched = BuildMenuItems({"A", "B"}, {true});
    EXPECT_FALSE(mismatched[0]->mChecked);
    EXPECT_FALSE(mismatched[1]->mChecked);
}

TEST(QSContextMenu, ValidItems) {
    QSContextMenuItem item;
    EXPECT_FALSE(item.IsValid());
    item.mTitle = "Cut";
    EXPECT_FALSE(item.IsValid());
    item.mCommandId = 12;
    EXPECT_TRUE(item.IsValid());
    EXPECT_STREQ(kQSContextMenuItemKinds[0], "seperator");
    EXPECT_STREQ(kQSContextMenuItemKinds[3], "");
}

TEST(QSContextMenu, PopupAnswersACopyOfTheChosenItemOrAnInvalidOne) {
    int32_t pick = -3;
    int32_t lastMenuId = -1;
    // Held in an optional so that the fake can be removed halfway through the test.
    std::optional<ScopedFake<QSContextMenuFactory, FakeMenuFactory>> factory(std::in_place, pick,
                                                                             lastMenuId);
    QSContextMenuItems items = BuildMenuItems({"Scene", "Beat"});
    items[0]->mSubItems = BuildMenuItems({"Sub"});
    // Built on its own, "Sub" also got -2, the ID of "Scene"; 77 makes it possible to pick it
    // alone.
    items[0]->mSubItems[0]->mCommandId = 77;

    QSContextMenu menu;
    QSContextMenuItem chosen = menu.PopupItems(items, {4, 5}, false);
    EXPECT_EQ(chosen.mTitle, "Beat");
    // Changing the answer must not reach the menu's own item.
    chosen.mTitle = "changed";
    EXPECT_EQ(items[1]->mTitle, "Beat");

    pick = 77;
    EXPECT_EQ(menu.PopupItems(9, {0, 0}, items, false).mTitle, "Sub");
    EXPECT_EQ(lastMenuId, 9);
    menu.PopupItems(0, {0, 0}, items, false);
    EXPECT_EQ(lastMenuId, 0);

    pick = 1234; // dismissed
    EXPECT_FALSE(menu.PopupItems(items, {0, 0}, false).IsValid());
    factory.reset();

    // Created after the fake is gone, so no implementation stands behind it: popups answer an
    // invalid item or 0.
    QSContextMenu withoutPlatform;
    EXPECT_FALSE(withoutPlatform.PopupItems(items, {0, 0}, false).IsValid());
    EXPECT_EQ(withoutPlatform.PopupMenu(1, {0, 0}), 0);
}
