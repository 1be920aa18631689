// Context-menu item lists: titles kept apart byte for byte, and separators added every time.
#include "spelling/QSContextMenuItemList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The default command is not 0, the number a separator carries, so ordinary items differ from
// separators in more than their title.
std::shared_ptr<QSContextMenuItem> Item(const std::string& title, int32_t command = 7) {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = command;
    return item;
}

// Lists the top level only; items inside a submenu do not appear.
std::vector<std::string> Titles(const QSContextMenuItems& items) {
    std::vector<std::string> titles;
    for (const auto& item : items)
        titles.push_back(item->mTitle);
    return titles;
}

TEST(QSContextMenuItemList, UniqueItemsAreKeptApartByTheirExactTitle) {
    QSContextMenuItems items;
    EXPECT_FALSE(HasContextMenuItemWithTitle(items, Item("Cut")));
    ASSERT_TRUE(AddUniqueContextMenuItem(items, Item("Cut")));
    auto submenu = Item("Spelling");
    // Placed inside the submenu so that the row "Ignore" below can show that titles are compared
    // at the top level alone.
    submenu->mSubItems.push_back(Item("Ignore"));
    ASSERT_TRUE(AddUniqueContextMenuItem(items, submenu));
    struct Case {
        const char* title;
        bool added;
    };
    const Case cases[] = {
        {"Cut", false}, {"cut", true}, {"Cut ", true}, {"Ignore", true}, {"", true}, {"", false},
    };
    // The list grows from row to row, so their order matters: the empty title is accepted once and
    // refused the second time.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.title + "'");
        // A different command and kind do not make an item unique: "Cut" is still refused, as only
        // the title counts.
        const auto item = Item(c.title, 99);
        item->mKind = "other";
        const size_t before = items.size();
        EXPECT_EQ(AddUniqueContextMenuItem(items, item), c.added);
        EXPECT_EQ(items.size(), before + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(items.back(), item);
        }
    }
    EXPECT_EQ(Titles(items),
              (std::vector<std::string>{"Cut", "Spelling", "cut", "Cut ", "Ignore", ""}));
    EXPECT_FALSE(AddUniqueContextMenuItem(items, nullptr));
}

TEST(QSContextMenuItemList, SeparatorsAreAddedEveryTime) {
    QSContextMenuItems items;
    AddContextMenuSeparator(items);
    AddContextMenuSeparator(items);
    ASSERT_EQ(items.size(), 2u);
    const QSContextMenuItem& separator = *items[0];
    EXPECT_EQ(separator.mTitle, "-");
    EXPECT_EQ(separator.mCommandId, 0);
    EXPECT_TRUE(separator.mEnabled);
    EXPECT_FALSE(separator.mChecked);
    // The kind is compared letter for letter, in exactly this spelling.
    EXPECT_EQ(separator.mKind, "seperator");
    EXPECT_TRUE(separator.mValue.empty());
    EXPECT_TRUE(separator.mSubItems.empty());
    // Each call makes its own item, so changing one separator leaves the other alone.
    EXPECT_NE(items[0], items[1]);
    // A separator through the unique add is refused once the list holds one.
    EXPECT_FALSE(AddUniqueContextMenuItem(items, Item("-", 0)));
}

} // namespace
