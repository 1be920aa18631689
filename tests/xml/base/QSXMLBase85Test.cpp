#include "xml/base/QSXMLBase85.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(QSXMLBase85Test, GroupsAreWrittenAsTheDocumentStoresThem) {
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a zero group", "\0\0\0\0"s, "~"},
        {"all bits set", "\xFF\xFF\xFF\xFF"s, "s8W-!"},
        // Digit 5 would be "&", which XML escapes.
        {"the value 5", "\x05\0\0\0"s, "!!!!v"},
        {"digit 27 instead of <", "\x1B\0\0\0"s, "!!!!w"},
        {"digit 29 instead of >", "\x1D\0\0\0"s, "!!!!x"},
        {"the first byte the least significant", "\0\0\0\x01"s, "!ww*\""},
        {"a short last group padded with zeros", "\x05"s, "!!!!v"},
        {"nothing", ""s, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSXMLBase85::Encode(c.bytes), c.text);
        std::string padded = c.bytes;
        padded.resize((padded.size() + 3) / 4 * 4, '\0');
        EXPECT_EQ(QSXMLBase85::Decode(c.text), padded);
    }
}

TEST(QSXMLBase85Test, TenBytesComeBackAsTwelve) {
    const std::string ten = "0123456789";
    const std::string text = QSXMLBase85::Encode(ten);
    EXPECT_EQ(text.size(), 15u);
    EXPECT_EQ(QSXMLBase85::Decode(text), ten + "\0\0"s);
}

TEST(QSXMLBase85Test, DecodingSkipsLineBreaksAndIndentation) {
    const std::string bytes = "\xFF\xFF\xFF\xFF\0\0\0\0\x05\0\0\0"s;
    EXPECT_EQ(QSXMLBase85::Decode("s8W\n    -!~\r\n\t!!!!v  "), bytes);
}

TEST(QSXMLBase85Test, AZeroMarkEndsAGroupWithWhatItGathered) {
    // "!!!" gathers 0; "#" in the first place gathers 2 * 85^4.
    EXPECT_EQ(QSXMLBase85::Decode("!!!~"), "\0\0\0\0"s);
    EXPECT_EQ(QSXMLBase85::Decode("#~"), QSXMLBase85::Decode("#!!!!"));
}

TEST(QSXMLBase85Test, TextThatIsNoBase85IsRefused) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a group above 2^32 - 1", "s8W-\""},
        {"the largest first digit", "u!!!!"},
        {"a control character", "!!\x01!!"},
        {"a byte of a multi-byte character", "!!\xC3\xA9!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSXMLBase85::Decode(c.text), std::nullopt);
    }
}

// The tree hands its texts over in UTF-16; each unit past ASCII is refused, whatever its low
// byte would read as.
TEST(QSXMLBase85Test, TextInUTF16DecodesAsTheSameTextInUTF8) {
    const struct {
        const char* name;
        std::u16string text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"groups, a zero mark and white space", u"s8W\n -!~\r\n\t!!!!v  ",
         "\xFF\xFF\xFF\xFF\0\0\0\0\x05\0\0\0"s},
        {"a short last group", u"#~", QSXMLBase85::Decode("#!!!!")},
        {"a group above 2^32 - 1", u"s8W-\"", std::nullopt},
        {"a control character", u"!!\x01!!", std::nullopt},
        {"a letter past ASCII", u"!!\u00E9!!", std::nullopt},
        {"a unit whose low byte is a digit", u"!!\u0121!!", std::nullopt},
        {"a surrogate pair", u"!!\U0001F600!", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSXMLBase85::Decode(c.text), c.bytes);
    }
}

// Groups as the encoder writes them are read five characters at once, the others character by
// character; a text that mixes both comes back whole.
TEST(QSXMLBase85Test, EveryByteValueComesBackThroughALongText) {
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int value = 0; value < 256; ++value)
            bytes.push_back(static_cast<char>(value * (round + 1) + round));
    bytes += "\0\0\0\0\x05\0\0\0\x1B\0\0\0\x1D\0\0\0"s;
    const std::string text = QSXMLBase85::Encode(bytes);
    EXPECT_EQ(QSXMLBase85::Decode(text), bytes);

    // Line breaks inside groups, and a group cut short at the end.
    std::string broken;
    for (size_t at = 0; at < text.size(); ++at)
        broken += (at % 7 == 3 ? "\n  "s : ""s) + text[at];
    EXPECT_EQ(QSXMLBase85::Decode(broken), bytes);
    EXPECT_EQ(QSXMLBase85::Decode(text + "s8W"), QSXMLBase85::Decode(text + "s8W!!"));
}
