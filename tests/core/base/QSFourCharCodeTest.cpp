/*
 * Checks codes that are made from a text or from a number and carry both a text to show and a
 * 32-bit value. Equality looks at text and number, ordering at the number alone, and GetCode pads
 * a short text with spaces although zeros are stored.
 */
#include "core/base/QSFourCharCode.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Puts the first byte highest. The shifts are done unsigned, and a first byte of 0x80 or more
// gives a negative result: FF 00 00 01 becomes -16777215.
int32_t Bytes(uint32_t b0, uint32_t b1, uint32_t b2, uint32_t b3) {
    return static_cast<int32_t>(b0 << 24 | b1 << 16 | b2 << 8 | b3);
}
} // namespace

TEST(QSFourCharCodeTest, CodesFromText) {
    // "ab" is stored as 0x61620000 but answered as 0x61622020. Of "AutOmatic" only the first four
    // letters make the number, while the whole text is still shown.
    struct Case {
        const char* name;
        std::string text;
        int32_t stored; // as the text's bytes, zero-padded
        int32_t padded; // as GetCode answers: space-padded
        std::string shown;
    } cases[] = {
        {"four letters", "AppP", Bytes(0x41, 0x70, 0x70, 0x50), Bytes(0x41, 0x70, 0x70, 0x50),
         "AppP"},
        {"short text", "ab", Bytes(0x61, 0x62, 0, 0), Bytes(0x61, 0x62, 0x20, 0x20), "ab"},
        {"long text", "AutOmatic", Bytes(0x41, 0x75, 0x74, 0x4F), Bytes(0x41, 0x75, 0x74, 0x4F),
         "AutOmatic"},
        {"high fourth byte", "abc\xE9", Bytes(0x61, 0x62, 0x63, 0xE9),
         Bytes(0x61, 0x62, 0x63, 0xE9), "abc\xE9"},
        {"embedded zero bytes", std::string("\xFF\0\0\x01", 4), Bytes(0xFF, 0, 0, 1),
         Bytes(0xFF, 0, 0, 1), std::string("\xFF\0\0\x01", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSFourCharCode code(c.text);
        EXPECT_EQ(code, QSFourCharCode(c.text));
        EXPECT_EQ(code.GetCode(), c.padded);
        EXPECT_EQ(code.ToString(), c.shown);
        // The stored number shows through ordering against a plain numeric code.
        EXPECT_FALSE(code < QSFourCharCode(c.stored));
        // Neither being less than the other means both hold the same number, so a map would treat
        // them as one key even where == tells them apart.
        EXPECT_FALSE(QSFourCharCode(c.stored) < code);
    }
}

TEST(QSFourCharCodeTest, CodesFromNumbers) {
    EXPECT_EQ(QSFourCharCode(7).ToString(), "7");
    EXPECT_EQ(QSFourCharCode(-2).ToString(), "-2");
    EXPECT_EQ(QSFourCharCode(7).GetCode(), 7);
    // An empty text stores 0 and so names the number 0.
    EXPECT_EQ(QSFourCharCode(std::string()), QSFourCharCode(0));
}

TEST(QSFourCharCodeTest, EqualityNeedsTheSameTextAndNumber) {
    const QSFourCharCode text("AppP");
    // The four letters need no padding, so the numbers are equal and only the missing text makes
    // the codes differ.
    EXPECT_NE(text, QSFourCharCode(text.GetCode()));
    // Both store 0x61620000, but one text has two characters and the other four.
    EXPECT_NE(QSFourCharCode("ab"), QSFourCharCode(std::string("ab\0\0", 4)));
    EXPECT_EQ(QSFourCharCode(12), QSFourCharCode(12));
}

TEST(QSFourCharCodeTest, OrdersBySignedNumberAsAMapKey) {
    std::map<QSFourCharCode, int> byCode;
    byCode.emplace(QSFourCharCode("AutO"), 1);
    byCode.emplace(QSFourCharCode(-5), 2);
    byCode.emplace(QSFourCharCode("FmaP"), 3);
    ASSERT_EQ(byCode.size(), 3u);
    // The signed order puts -5 first; compared as unsigned it would be the largest. The texts
    // follow by their first letters, 0x41 before 0x46.
    EXPECT_EQ(byCode.begin()->second, 2);
    EXPECT_EQ(byCode.rbegin()->second, 3);
    EXPECT_EQ(byCode.at(QSFourCharCode("AutO")), 1);
}
