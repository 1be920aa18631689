/*
 * Checks how a QSKey is built from a typed pair of character and platform key code, from a named
 * key code or from text, and how QSKeyMap answers look-ups between pairs, codes and names. The key
 * tests read results back through the getters, the questions about kind and the equality operator.
 * The map test asks the shared map from QSKeyMap::The() directly.
 */
#include "core/events/QSKey.h"

#include "core/events/QSKeyMap.h"

#include <gtest/gtest.h>

// Both halves of the pair decide: '5' with 0x57 is kNum0 + 5, but '5' with 0x17 is a plain
// character, and 'a' stays plain even on the up arrow's 0x7E.
TEST(QSKeyTest, TypedKeysAreClassifiedByTheirPair) {
    struct Case {
        const char* name;
        unsigned short character;
        int32_t platformKeyCode;
        int32_t keyCode;
    } cases[] = {
        {"function key F2", 0x10, 0x78, QSKeyMap::kF1 + 1},
        {"function character on an arrow's key code", 0x10, 0x7B, QSKeyMap::kPlainCharacter},
        {"keypad 5", '5', 0x57, QSKeyMap::kNum0 + 5},
        {"main-row 5", '5', 0x17, QSKeyMap::kPlainCharacter},
        {"Return", 0x0D, 0x24, QSKeyMap::kEnter},
        {"keypad Enter", 0x03, 0x4C, QSKeyMap::kEnter},
        {"Tab", '\t', 0x30, QSKeyMap::kTab},
        {"up arrow", 0x1E, 0x7E, QSKeyMap::kUpArrow},
        {"printable letter on a named key code", 'a', 0x7E, QSKeyMap::kPlainCharacter},
        {"letter", 'q', 0x0C, QSKeyMap::kPlainCharacter},
        {"forward delete", 0x7F, 0x75, QSKeyMap::kFwdDelete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSKey key(c.character, c.platformKeyCode);
        EXPECT_EQ(key.GetKeyCode(), c.keyCode);
        EXPECT_EQ(key.GetPlatformKeyCode(), c.platformKeyCode);
        EXPECT_EQ(key.GetCharacter(), c.character);
    }
}

// Enter has two pairs, 0x0D with 0x24 and 0x03 with 0x4C. A key built from the code alone takes
// the first, yet a key typed with the second equals it.
TEST(QSKeyTest, NamedCodesTakeTheirFirstKeyPair) {
    const QSKey enter(QSKeyMap::kEnter);
    EXPECT_EQ(enter.GetCharacters(), "\r");
    EXPECT_EQ(enter.GetPlatformKeyCode(), 0x24);
    EXPECT_EQ(enter.GetName(), "Enter");
    EXPECT_TRUE(QSKey(0x03, 0x4C) == enter);

    const QSKey f15(QSKeyMap::kF15);
    EXPECT_EQ(f15.GetName(), "F15");
    EXPECT_EQ(f15.GetPlatformKeyCode(), 0x71);
    EXPECT_TRUE(f15.IsFunctionKey());

    const QSKey plain(QSKeyMap::kPlainCharacter);
    // One zero character, not an empty string.
    EXPECT_EQ(plain.GetCharacters(), std::string(1, '\0'));
    EXPECT_EQ(plain.GetPlatformKeyCode(), 0);
}

TEST(QSKeyTest, TextNamesAKeyOnlyWhenItIsExactlyAName) {
    EXPECT_EQ(QSKey(std::string("Enter")).GetKeyCode(), QSKeyMap::kEnter);
    EXPECT_EQ(QSKey(std::string("Num7")).GetKeyCode(), QSKeyMap::kNum0 + 7);
    // Letter case counts, so this stays plain text and gets platform key code 0.
    const QSKey lower(std::string("enter"));
    EXPECT_TRUE(lower.IsPlainCharacter());
    EXPECT_EQ(lower.GetName(), "enter");
    EXPECT_EQ(lower.GetPlatformKeyCode(), 0);
}

TEST(QSKeyTest, FirstCharacterAsUTF16) {
    // The UTF-8 bytes C3 A9 decode to U+00E9; the characters after the first play no part.
    EXPECT_EQ(QSKey(std::string("\xC3\xA9t\xC3\xA9")).GetCharacter(), 0xE9);
    EXPECT_EQ(QSKey(std::string()).GetCharacter(), 0xFFFF);
}

TEST(QSKeyTest, KindsOfNamedKeys) {
    // The loop and its range checks depend on the order of the codes: arrows come first, up to
    // kRightArrow, and kNum9 is last.
    for (int32_t code = QSKeyMap::kUpArrow; code <= QSKeyMap::kNum9; ++code) {
        SCOPED_TRACE(code);
        const QSKey key(code);
        EXPECT_EQ(key.IsArrowKey(), code <= QSKeyMap::kRightArrow);
        EXPECT_EQ(key.IsPageKey(), code >= QSKeyMap::kHome && code <= QSKeyMap::kPageDown);
        EXPECT_EQ(key.IsFunctionKey(), code >= QSKeyMap::kF1 && code <= QSKeyMap::kF15);
        EXPECT_FALSE(key.IsPlainCharacter());
        EXPECT_EQ(QSKeyMap::The().GetCodeForName(key.GetName()), code);
    }
}

TEST(QSKeyTest, EqualityMatchesAPlainReturnToEnterOneWayOnly) {
    const QSKey enter(QSKeyMap::kEnter);
    const QSKey typedReturn(std::string("\r"));
    // The text key must be on the left; swapping the operands changes the answer.
    EXPECT_TRUE(typedReturn == enter);
    EXPECT_FALSE(enter == typedReturn);
    EXPECT_TRUE(QSKey(std::string("a")) == QSKey('a', 0x00));
    EXPECT_FALSE(QSKey(std::string("a")) == QSKey(std::string("A")));
    EXPECT_FALSE(QSKey(std::string("\r")) == QSKey(QSKeyMap::kTab));
}

TEST(QSKeyMapTest, LooksUpPairsCodesAndNames) {
    const QSKeyMap& map = QSKeyMap::The();
    EXPECT_EQ(map.GetKeyCode(0x10, 0x7A), QSKeyMap::kF1);
    EXPECT_EQ(map.GetKeyCode(0x10, 0x00), QSKeyMap::kPlainCharacter);
    // The character fills the low 16 bits and the platform key code sits above it, giving
    // 0x24000D.
    EXPECT_EQ(map.GetKeyPair(QSKeyMap::kEnter), 0x0D | 0x24 << 16);
    EXPECT_EQ(map.GetKeyPair(QSKeyMap::kPlainCharacter), 0);
    EXPECT_EQ(map.GetCodeForName("PageDown"), QSKeyMap::kPageDown);
    EXPECT_EQ(map.GetCodeForName(""), QSKeyMap::kPlainCharacter);
    EXPECT_EQ(map.GetName(0x20026), "");
}
