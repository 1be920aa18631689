/*
 * Checks the colour menu from its entries to the colour that a popup answers. Two builders make
 * the entries: BuildColorMenuItems and GetColorMenuItems, which differ in how they treat
 * "Custom...". PopupColorMenu shows a menu through the context menu factory and turns the chosen
 * command number into a colour, asking PickCustomColor when the custom entry was chosen.
 * PanelAnswers stands in for that panel, and RecordingContextMenus for the user's choice.
 */
#include "core/ui/QSColorMenuMgr.h"

#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <optional>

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
    // Each number is the base plus a fixed command number: 100000 + 1424 gives "None". The numbers
    // do not follow the order of the menu: Brown comes after Purple but has 1432, between Mint and
    // Blue, so a number cannot be worked out from a position.
    EXPECT_EQ(numbers, (std::vector<int32_t>{101424, 101425, 101426, 101427, 101428, 101429,
                                             101430, 101431, 101433, 101434, 101435, 101432,
                                             101436, 101442}));
    EXPECT_EQ(checked, (std::vector<std::string>{"Brown"}));
    EXPECT_EQ(items[11]->mKind, "color");
    // The value is parsed before it is compared, so the check does not depend on how the hex text
    // is spelled.
    EXPECT_EQ(QSColor::FromHexString(items[11]->mValue), QSColor::kBrown);
    EXPECT_EQ(items.back()->mKind, "command");

    // No current colour, or one the menu lacks, checks nothing.
    const QSColor custom(1, 2, 3);
    // The cast gives both list entries the same type, which the loop over a braced list needs.
    for (const QSColor* none : {static_cast<const QSColor*>(nullptr), &custom})
        for (const auto& item : QSColorMenuMgr::BuildColorMenuItems(0, none))
            EXPECT_FALSE(item->mChecked) << item->mTitle;
}

namespace {

// The manager of a colour menu whose custom colour panel answers what the test says.
class PanelAnswers : public QSColorMenuMgr {
public:
    bool PickCustomColor(const QSColor& current, QSColor& result) override {
        // The preset is noted before the answer is looked at, so a cancelled panel counts as well.
        presets.push_back(current);
        // On a cancel, result is left untouched and false tells the caller to ignore it.
        if (!answer)
            return false;
        result = *answer;
        return true;
    }
    std::shared_ptr<QSContextMenuItem> CreateMenuItem(const std::string&, int32_t, bool) override {
        return nullptr;
    }
    std::optional<QSColor> answer;
    std::vector<QSColor> presets;
};

std::vector<std::string> CheckedTitles(const QSContextMenuItems& items) {
    std::vector<std::string> checked;
    for (const auto& item : items)
        if (item->mChecked)
            checked.push_back(item->mTitle);
    return checked;
}

} // namespace

TEST(QSColorMenuMgr, TheMenuItemsTakeTheOffsetAndCheckTheCurrentColourOrCustom) {
    const QSContextMenuItems offset = QSColorMenuMgr::GetColorMenuItems(nullptr, 100);
    ASSERT_EQ(offset.size(), 14u);
    // The offset is added to the command number: 1432 + 100 = 1532 for Brown and 1442 + 100 = 1542
    // for the custom entry.
    EXPECT_EQ(offset[11]->mCommandId, 1532) << "Brown";
    EXPECT_EQ(offset.back()->mCommandId, 1542);
    // Here "Custom..." is a colour entry holding kNone, while BuildColorMenuItems makes it a plain
    // command.
    EXPECT_EQ(offset.back()->mKind, "color");
    EXPECT_EQ(offset.back()->mValue, QSColor::kNone.ToHexString());
    EXPECT_TRUE(CheckedTitles(offset).empty());

    const QSColor red = QSColor::kRed;
    const QSColor unnamed(1, 2, 3);
    EXPECT_EQ(CheckedTitles(QSColorMenuMgr::GetColorMenuItems(&red, 0)),
              std::vector<std::string>{"Red"});
    // A colour without an entry of its own checks "Custom..." here, whereas BuildColorMenuItems
    // checks nothing for it.
    EXPECT_EQ(CheckedTitles(QSColorMenuMgr::GetColorMenuItems(&unnamed, 0)),
              std::vector<std::string>{"Custom..."});
}

TEST(QSColorMenuMgr, ThePopupAnswersTheColourChosenOrKeepsTheCurrentOne) {
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    auto& recorded =
        static_cast<RecordingContextMenus&>(QSAbstractSingleton<QSContextMenuFactory>::The());
    PanelAnswers manager;
    const QSColor current = QSColor::kGreen;
    // A choice of 0 means that the menu was dismissed and keeps green. Choosing "None" is
    // different: it answers kNone. The custom entry, 1442, answers the panel's colour, or green if
    // the panel is cancelled.
    const struct {
        const char* name;
        int32_t choice;
        std::optional<QSColor> panel;
        QSColor expected;
    } cases[] = {
        {"dismissed", 0, std::nullopt, QSColor::kGreen},
        {"None chosen", 1424, std::nullopt, QSColor::kNone},
        {"Brown chosen", 1432, std::nullopt, QSColor::kBrown},
        {"the panel cancelled", 1442, std::nullopt, QSColor::kGreen},
        {"a custom colour", 1442, QSColor(1, 2, 3), QSColor(1, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorded.mChoice = c.choice;
        manager.answer = c.panel;
        EXPECT_EQ(manager.PopupColorMenu({5, 6}, current), c.expected);
    }
    // The manager is shared by all the cases, so its presets add up. Two entries mean that only
    // the two 1442 cases opened the panel, each time with the current colour.
    EXPECT_EQ(manager.presets, (std::vector<QSColor>{current, current}));
    EXPECT_EQ(recorded.mShown.back().point, (QSGenericPoint<int>{5, 6}));
}

TEST(QSColorMenuMgr, TheHighlighterColourIsPinkUntilOneIsChosen) {
    // Set up before the first read, since the pink default shows only while no colour has been
    // chosen.
    const ScopedService<QSHighlighterColor> fresh;
    EXPECT_EQ(QSColorMenuMgr::GetHighlighterColor(), QSColor::kPink);
    QSColorMenuMgr::SetHighlighterColor(QSColor::kMint);
    EXPECT_EQ(QSColorMenuMgr::GetHighlighterColor(), QSColor::kMint);
}
