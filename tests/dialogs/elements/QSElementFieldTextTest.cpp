/*
 * Checks the text rules of the element fields: cutting a shortcut to one character, showing a
 * modified shortcut, and reading a bounded number.
 */
#include "dialogs/elements/QSElementFieldText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ElementFieldText, TheShortcutFieldKeepsTheNewlyTypedCharacter) {
    struct Case {
        std::string typed, last, kept;
    };
    // With "a" in the field, both "ab" and "ba" keep "b", so the old character is dropped wherever
    // the new one was typed. The "é" case shows that whole characters are kept, not bytes.
    const std::vector<Case> cases = {
        {"", "a", ""},       {"b", "a", "b"},   {"ab", "a", "b"}, {"ba", "a", "b"},
        {"aa", "a", "a"},    {"xy", "", "x"},   {"é1", "1", "é"}, {"Ctrl+4", "Ctrl+4", "C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSElementFieldText::LimitToOneCharacter(c.typed, c.last), c.kept) << c.typed;
}

TEST(ElementFieldText, TheSecondModifierIsShownAsItsCharacterAlone) {
    EXPECT_EQ(QSElementFieldText::RemoveSecondModifier("Ctrl+4"), "4");
    EXPECT_EQ(QSElementFieldText::RemoveSecondModifier("4"), "4");
    // Nothing follows the prefix here, and its own last character is what remains.
    EXPECT_EQ(QSElementFieldText::RemoveSecondModifier("Ctrl+"), "+");
    EXPECT_TRUE(QSElementFieldText::UsesSecondModifier("Ctrl+4"));
    EXPECT_FALSE(QSElementFieldText::UsesSecondModifier("C"));
}

TEST(ElementFieldText, SpaceBeforeIsAWholeNumberUpToTheMost) {
    // Empty text counts as 0 and the limit of 30 is itself allowed. A sign, a blank or a trailing
    // letter refuses the whole text, and a number too long for an int is refused, not cut to the
    // limit.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"", 0},           {"0", 0},
        {"30", 30},        {"030", 30},
        {"31", std::nullopt}, {"3a", std::nullopt},
        {"-1", std::nullopt}, {" 3", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(QSElementFieldText::ReadSpaceBefore(text, 30), value) << text;
}

} // namespace
