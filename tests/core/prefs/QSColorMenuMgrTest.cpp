/*
 * Checks the colour menu built for a given command base and current colour: titles, command
 * numbers, kinds, the check mark and the colour text each entry carries. The order of the entries
 * is part of what is checked.
 */
#include "core/prefs/QSColorMenuMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QSColorMenuMgr, ColourEntriesCarryTheBaseAndCheckTheCurrentColour) {
    const QSColor current = QSColor::kBrown;
    const QSContextMenuItems items = QSColorMenuMgr::BuildColorMenuItems(100000, &current);
    std::vector<std::string> titles;
    std::vector<int32_t> numbers;
    std::vector<std::string> checked;
    for (const auto& item : items) {
        titles.push_back(item->mTitle);
        numbers.push_back(item->mCommandId);
        EXPECT_TRUE(item->mEnabled) << item->mTitle;
        if (item->mChecked)
            checked.push_back(item->mTitle);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"None", "Pink", "Red", "Orange", "Yellow", "Olive",
                                                "Green", "Mint", "Blue", "Violet", "Purple",
                                                "Brown", "Gray", "Custom..."}));
    // Each number is the base plus a fixed offset, so "None" is 100000 + 1424. Offsets do not
    // follow the menu order: "Brown" comes after "Purple" (1435) but has 1432.
    EXPECT_EQ(numbers, (std::vector<int32_t>{101424, 101425, 101426, 101427, 101428, 101429,
                                             101430, 101431, 101433, 101434, 101435, 101432,
                                             101436, 101442}));
    EXPECT_EQ(checked, (std::vector<std::string>{"Brown"}));
    // Index 11 is "Brown", counting "None" as 0. Its value is hex text that reads back to the same
    // colour.
    EXPECT_EQ(items[11]->mKind, "color");
    EXPECT_EQ(QSColor::FromHexString(items[11]->mValue), QSColor::kBrown);
    EXPECT_EQ(items.back()->mKind, "command");

    // No current colour, or one the menu lacks, checks nothing.
    const QSColor custom(1, 2, 3);
    // The cast gives both list elements the type const QSColor*; with a bare nullptr the list's
    // type could not be deduced.
    for (const QSColor* none : {static_cast<const QSColor*>(nullptr), &custom})
        for (const auto& item : QSColorMenuMgr::BuildColorMenuItems(0, none))
            EXPECT_FALSE(item->mChecked) << item->mTitle;
}
