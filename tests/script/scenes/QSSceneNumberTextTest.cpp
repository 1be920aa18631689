/*
 * Checks how a scene number's text is split, counted on, and fitted between two neighbours by
 * letters after or before the number. The tests are tables of plain strings and need no script.
 */
#include "script/scenes/QSSceneNumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Between {
    const char* previous;
    const char* next;
    const char* inserted;
};

} // namespace

TEST(QSSceneNumberText, NumbersSplitIntoPrefixNumberAndSuffix) {
    struct Case {
        const char* text;
        QSSceneNumberParts parts;
        int value;
    };
    // The number runs from the first digit to the last, so "1B2" stays whole and its value comes
    // from the leading 1. With a full stop, only what follows the last one is the number.
    const Case cases[] = {
        {"12", {"", "12", ""}, 12},    {"A12B", {"A", "12", "B"}, 12},
        {"2aA", {"", "2", "aA"}, 2},   {"1B2", {"", "1B2", ""}, 1},
        {"AB", {"AB", "", ""}, 0},     {"12.3", {"12", "3", "12."}, 3},
        {"12.", {"12", "", "12."}, 0}, {"", {"", "", ""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QSSceneNumberParts parts = QSSceneNumberParts::Split(c.text);
        EXPECT_EQ(parts.prefix, c.parts.prefix);
        EXPECT_EQ(parts.number, c.parts.number);
        EXPECT_EQ(parts.suffix, c.parts.suffix);
        EXPECT_EQ(parts.GetValue(), c.value);
    }
}

TEST(QSSceneNumberText, TheNextNumberCountsOnInTheSameForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "13"},    {"A12", "A13"}, {"12A", "13A"}, {"12.3", "12.4"},
        {"12.", "12.1"}, {"9", "10"},    {"", "1"},
    };
    for (const auto& [previous, next] : cases)
        EXPECT_EQ(QSSceneNumberText::GetNextNumber(previous), next) << previous;
}

TEST(QSSceneNumberText, InsertedScenesTakeLettersAfterTheNumber) {
    // A taken letter forces a longer suffix: 2B exists, so 2A is followed by 2AA. Before 2A comes
    // a lower-case letter, 2aA. Z has no successor, so 2Z gives 2ZA.
    const Between cases[] = {
        {"2", "3", "2A"},      {"2A", "3", "2B"},   {"2B", "3", "2C"},    {"2", "2A", "2aA"},
        {"2", "2aA", "2aaA"},  {"2A", "2B", "2AA"}, {"2AA", "2B", "2AB"}, {"2A", "3B", "2AA"},
        {"2A", "3AB", "2BaA"}, {"A2", "3", "A2A"},  {"2Z", "3", "2ZA"},
    };
    for (const Between& c : cases)
        EXPECT_EQ(QSSceneNumberText::GetInsertNumberSuffixed(c.previous, c.next), c.inserted)
            << c.previous << " .. " << c.next;
}

TEST(QSSceneNumberText, InsertedScenesTakeLettersBeforeTheNumber) {
    // The letters go before the next scene's number, so 2 and 3 give A3. Without a next number the
    // previous one is counted on, from 2 to 3.
    const Between cases[] = {
        {"2", "3", "A3"},    {"A3", "3", "B3"}, {"2", "A3", "AA3"},
        {"A3", "B3", "AB3"}, {"B3", "3", "C3"}, {"2", "", "3"},
    };
    for (const Between& c : cases)
        EXPECT_EQ(QSSceneNumberText::GetInsertNumberPrefixed(c.previous, c.next), c.inserted)
            << c.previous << " .. " << c.next;
}
