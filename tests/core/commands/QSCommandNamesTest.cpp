/*
 * Pins the layout of the command name table and of the two lists drawn from it. The table starts
 * with 52 text commands, and the other tests lean on that boundary, so adding or moving a text
 * name means changing the indexes here too.
 */
#include "core/commands/QSCommandNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(QSCommandNamesTest, TableOrderAndTheBoardSet) {
    using namespace QSCommandNames;
    EXPECT_EQ(kAll.front(), "ChangePanelType");
    EXPECT_EQ(kAll[51], "ResizeImage") << "the text commands end here";
    EXPECT_EQ(kAll[52], "RavuzArazPreCharTyped");
    EXPECT_EQ(kAll.back(), "DisplayBoardAddImage");
    EXPECT_EQ(std::set(kAll.begin(), kAll.end()).size(), kAll.size()) << "no name twice";
    // Exactly one name contains spaces, the one checked just below; a second would break this
    // count.
    EXPECT_EQ(std::count_if(kAll.begin(), kAll.end(),
                            [](std::string_view name) { return name.find(' ') != name.npos; }),
              1);
    EXPECT_EQ(QSCommandNames::kHideOutlineInScript, "Hide Outline in Script");

    EXPECT_EQ(kBoardCommands.front(), "UpdateDisplayBoardSelections");
    EXPECT_EQ(kBoardCommands.back(), "DisplayBoardAddImage");
    for (std::string_view name : kBoardCommands) {
        SCOPED_TRACE(std::string(name));
        const auto at = std::find(kAll.begin(), kAll.end(), name);
        ASSERT_NE(at, kAll.end());
        // Index 52 is the first after the text commands, so a smaller offset would mean a text
        // command.
        EXPECT_GE(at - kAll.begin(), 52) << "no text command is a board command";
    }
    for (std::string_view outside : {kUpdateListItem, kSetZoomLevel, kRavuzArazPreCharTyped})
        EXPECT_EQ(std::count(kBoardCommands.begin(), kBoardCommands.end(), outside), 0);
}

TEST(QSCommandNamesTest, TheScriptTextCommandsAreTheTextNamesOfTheTable) {
    using namespace QSCommandNames;
    const std::set<std::string_view> text(kScriptTextCommands.begin(), kScriptTextCommands.end());
    EXPECT_EQ(text.size(), kScriptTextCommands.size()) << "no name twice";
    // Compared as sets because the orders differ: the table's text part ends with "ResizeImage",
    // this list with "Hide Outline in Script".
    EXPECT_EQ(text, std::set<std::string_view>(kAll.begin(), kAll.begin() + 52));
    EXPECT_EQ(kScriptTextCommands.front(), "ChangePanelType");
    EXPECT_EQ(kScriptTextCommands.back(), "Hide Outline in Script");
}
