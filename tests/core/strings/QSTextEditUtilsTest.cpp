/*
 * Checks the editing helpers that trim, split, shorten, search and replace text, along with those
 * for names, parentheticals and versions. Most tests run a table of named rows, and each row gives
 * the input and the exact result. Random texts back up the case-insensitive replacement, compared
 * with a simple algorithm where that is valid and merely run where it is not. Helpers that look
 * alike are tested on the same rows, so their differences show side by side.
 */
#include "core/strings/QSTextEditUtils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace QSU = QSStringUtils;
using Strings = std::vector<std::string>;

TEST(QSTextEditUtils, Trimming) {
    struct Case {
        const char* name;
        std::string text;
        std::string left;
        std::string right;
        std::string both;
    };
    // The default set holds space, tab and carriage return but no line feed, so "\nx \n" keeps
    // even the space that stands before its last line feed.
    const Case cases[] = {
        {"mixed", "\t x\r", "x\r", "\t x", "x"},
        {"only set bytes", "   ", "", "", ""},
        {"empty", "", "", "", ""},
        {"line feeds are not in the set", "\nx \n", "\nx \n", "\nx \n", "\nx \n"},
        {"inner spaces stay", " a b ", "a b ", " a b", "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSU::TrimLeft(c.text), c.left);
        EXPECT_EQ(QSU::TrimRight(c.text), c.right);
        EXPECT_EQ(QSU::Trim(c.text), c.both);
    }
    EXPECT_EQ(QSU::Trim("--x-y--", "-"), "x-y");
    // An empty set trims nothing; it does not fall back to the default one.
    EXPECT_EQ(QSU::Trim("abc", ""), "abc");

    // In UTF-8 the no-break space is C2 A0, and "à" ends in A0 too, so trimming by single bytes
    // could cut a letter in half. The UTF-16 overload compares whole units.
    const QSU::UTF16String set = QSU::ToUTF16(" \u00A0");
    EXPECT_EQ(QSU::Trim(QSU::ToUTF16("\u00A0 é \u00A0"), set), QSU::ToUTF16("é"));
    EXPECT_EQ(QSU::TrimLeft(QSU::ToUTF16("  x "), set), QSU::ToUTF16("x "));
    EXPECT_EQ(QSU::TrimRight(QSU::ToUTF16("  x "), set), QSU::ToUTF16("  x"));
    EXPECT_EQ(QSU::Trim(QSU::ToUTF16("   "), set), QSU::UTF16String());
}

TEST(QSTextEditUtils, Right) {
    EXPECT_EQ(QSU::Right("abcdef", 2), "ef");
    EXPECT_EQ(QSU::Right("abc", 3), "abc");
    // Asking for more than there is gives the whole text, and a count of zero or less gives none
    // of it.
    EXPECT_EQ(QSU::Right("abc", 10), "abc");
    EXPECT_EQ(QSU::Right("abc", 0), "");
    EXPECT_EQ(QSU::Right("abc", -2), "");
}

TEST(QSTextEditUtils, AbbreviateCountsUTF16Units) {
    const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    // The 30 units are 13 from the head, three dots and 14 from the tail. A maximum of 31 gives
    // the same text, one unit short of its limit, which fits halving the maximum first: 31 / 2 is
    // 15, as is 30 / 2.
    EXPECT_EQ(QSU::Abbreviate(forty, 30, true), "abcdefghijklm...0123456789ABCD");
    EXPECT_EQ(QSU::Abbreviate(forty, 31, true), "abcdefghijklm...0123456789ABCD");
    EXPECT_EQ(QSU::Abbreviate(forty, 10, false), "abcdefg...");
    EXPECT_EQ(QSU::Abbreviate(forty, 40, true), forty);
    EXPECT_EQ(QSU::Abbreviate("ééééééé", 6, false), "ééé...");
    // Below three units the dots alone come back, so the result can be longer than the maximum
    // that was asked for.
    EXPECT_EQ(QSU::Abbreviate("abc", 2, false), "...");
    EXPECT_EQ(QSU::Abbreviate("abc", -1, true), "...");

    // The cut falls inside a surrogate pair: the whole pair goes.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // Three units remain beside the dots, and the third would be the first half of the emoji, so
    // just "ab" is kept.
    EXPECT_EQ(QSU::Abbreviate("ab" + emoji + "cdefgh", 6, false), "ab...");
    // Here the tail of two units would start with the second half of the pair, and only the x
    // survives.
    EXPECT_EQ(QSU::Abbreviate("abcdefg" + emoji + "x", 6, true), "a...x");
}

TEST(QSTextEditUtils, Split) {
    struct Case {
        const char* name;
        std::string text;
        Strings delimiters;
        Strings expected;
    };
    // Only delimiters of one byte count; ";;" is ignored and the text stays in one piece.
    // Delimiters at the ends or next to each other yield no empty pieces, so a text made of
    // delimiters gives an empty list.
    const Case cases[] = {
        {"empty pieces left out", ",a,,b,", {",", ";"}, {"a", "b"}},
        {"two-byte delimiter ignored", ",a,,b,", {";;"}, {",a,,b,"}},
        {"no delimiters", "a b", {}, {"a b"}},
        {"empty text", "", {","}, {}},
        {"only delimiters", ";;,", {",", ";"}, {}},
        {"word separators",
         "JEAN-LUC\\O'BRIEN SMITH",
         {" ", "\\", "-"},
         {"JEAN", "LUC", "O'BRIEN", "SMITH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSU::Split(c.text, c.delimiters), c.expected);
    }
}

TEST(QSTextEditUtils, LineEndsAndCharacterRemoval) {
    EXPECT_EQ(QSU::ToCRLF("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    // A lone CR, a CRLF pair and a lone LF make three line ends. Treating the two bytes of the
    // pair separately would give four.
    EXPECT_EQ(QSU::ToCRLF("\r\r\n\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(QSU::RemoveLineFeeds("a\nb\r\n"), "ab\r");
    // Both ampersands of "&&" go, so a doubled one is not kept as a literal "&", and the two
    // spaces around it remain.
    EXPECT_EQ(QSU::RemoveAmpersands("&Save && Close"), "Save  Close");
    EXPECT_EQ(QSU::RemoveChar("a  b", ' '), "ab");
    EXPECT_EQ(QSU::RemoveChars("a-b c_d", "-_ "), "abcd");
    EXPECT_EQ(QSU::ReplaceChars("a-b c", "- ", '+'), "a+b+c");
    // Bell, tab, line feed, carriage return and DEL are kept, while 01 and 1F become spaces.
    EXPECT_EQ(QSU::ControlCharsToSpaces(std::string("\x01\x07\t\n\r\x1F\x7Fx", 8)),
              std::string(" \x07\t\n\r \x7Fx", 8));
    // The length has to be given, as the string would otherwise end at the zero byte that is being
    // tested.
    EXPECT_EQ(QSU::ControlCharsToSpaces(std::string("a\0b", 3)), "a b");
}

TEST(QSTextEditUtils, ReplaceAll) {
    struct Case {
        const char* name;
        std::string text;
        std::string search;
        std::string replacement;
        std::string once;
        std::string repeated;
    };
    // One pass over "a  b   c" turns the three spaces into two, and the repeated form goes on
    // until one is left. Likewise "aabb" without "ab" is "ab" after one pass and empty after the
    // next. When the replacement contains the search text, as in "a" to "aa", repeating would
    // never end, so both columns hold the result of a single pass.
    const Case cases[] = {
        {"simple", "a-b-c", "-", "+", "a+b+c", "a+b+c"},
        {"empty search", "abc", "", "x", "abc", "abc"},
        {"replacement not searched again", "aa", "a", "aa", "aaaa", "aaaa"},
        {"removal forms new occurrences", "a  b   c", "  ", " ", "a b  c", "a b c"},
        {"occurrence across the join", "aabb", "ab", "", "ab", ""},
        {"search equals replacement", "xx", "x", "x", "xx", "xx"},
        {"time placeholder", "at #TIME# and #TIME#", "#TIME#", "12", "at 12 and 12",
         "at 12 and 12"},
        {"log file name", "Sat Dec 26 00:31:10", ":", "-", "Sat Dec 26 00-31-10",
         "Sat Dec 26 00-31-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSU::ReplaceAll(c.text, c.search, c.replacement), c.once);
        EXPECT_EQ(QSU::ReplaceAllRepeated(c.text, c.search, c.replacement), c.repeated);
    }
}

TEST(QSTextEditUtils, ReplaceAllNoCase) {
    struct Case {
        const char* name;
        std::string text;
        std::string search;
        std::string replacement;
        bool capitals;
        bool wholeWords;
        std::string expected;
    };
    // With capitals on, an occurrence in upper case gets an upper-case replacement, but it needs
    // at least two letters: JOHN gives PAUL, while the J in "J." gives a small x. A word goes on
    // through apostrophes, underscores and non-ASCII bytes, which is why "bob's", "bob_x" and
    // "bobé" are not whole-word matches for "bob".
    const Case cases[] = {
        {"whole words with capitals", "John met Johnny; JOHN left.", "john", "Paul", true, true,
         "Paul met Johnny; PAUL left."},
        {"empty replacement", "John met Johnny; JOHN left.", "john", "", true, true,
         " met Johnny;  left."},
        {"not whole words", "John met Johnny; JOHN left.", "john", "Paul", false, false,
         "Paul met Paulny; Paul left."},
        {"three-word name", "Hi, mary jane watson! MARY JANE WATSONS", "MARY JANE WATSON", "MJ",
         false, true, "Hi, MJ! MARY JANE WATSONS"},
        {"apostrophe and underscore belong to words", "bob's bob_x bob.", "bob", "al", false, true,
         "bob's bob_x al."},
        {"non-ASCII bytes belong to words", "bobé bob", "bob", "al", false, true, "bobé al"},
        {"capitals need two", "J. Jo", "j", "x", true, false, "x. xo"},
        {"empty search", "abc", "", "x", false, false, "abc"},
        {"accented letters", "Café CAFÉ café", "café", "bar", true, true, "bar BAR bar"},
        {"growing upper case before the occurrence", "straße bob", "bob", "al", false, true,
         "straße al"},
        {"upper-case expansion matches the folded form", "die Straße", "STRASSE", "Allee", false,
         true, "die Allee"},
        {"no match inside one character's expansion", "ß", "s", "x", false, false, "ß"},
        {"malformed bytes are kept", "\xC3 bob \xFF", "BOB", "al", false, true, "\xC3 al \xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The replacement works in place, so each row is copied first. Matching is done on a
        // folded form whose length can differ: "straße" has six UTF-16 units and its folded form
        // seven, and a position found there has to be led back to the original text. A match that
        // covers only half of what ß folds to is refused.
        std::string text = c.text;
        QSU::ReplaceAllNoCase(text, c.search, c.replacement, c.capitals, c.wholeWords);
        EXPECT_EQ(text, c.expected);
    }
}

// Over ASCII the replacement must agree with the plain algorithm on upper-cased copies; over
// arbitrary bytes it must simply stay within the text (the sanitizer build checks that).
TEST(QSTextEditUtils, ReplaceAllNoCaseOnRandomTexts) {
    // The reference upper-cases text and search, finds by position and continues after the
    // inserted text, so a replacement is never searched again. It holds for ASCII only, where
    // upper-casing keeps every position.
    const auto plain = [](const std::string& text, const std::string& search,
                          const std::string& replacement) {
        const auto upper = [](std::string s) {
            for (char& c : s)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        std::string result = text;
        for (size_t at = upper(result).find(upper(search)); at != std::string::npos;
             at = upper(result).find(upper(search), at + replacement.size()))
            result.replace(at, search.size(), replacement);
        return result;
    };
    std::mt19937 random(1226);
    // With just eight characters, short searches are found often. The apostrophe, underscore, dot
    // and space are there to exercise the edges of words.
    const std::string ascii = "abAB .'_";
    std::uniform_int_distribution<size_t> pickAscii(0, ascii.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> length(0, 10);
    for (int round = 0; round < 2000; ++round) {
        const bool asciiOnly = round % 2 == 0;
        const auto make = [&](int n) {
            std::string s;
            for (; n > 0; --n)
                s += asciiOnly ? ascii[pickAscii(random)] : static_cast<char>(anyByte(random));
            return s;
        };
        const std::string text = make(length(random));
        // The search has one to three bytes and is never empty, since the reference loop would
        // find an empty search at every position. The replacement has zero to three.
        const std::string search = make(1 + length(random) % 3);
        const std::string replacement = make(length(random) % 4);
        SCOPED_TRACE(testing::PrintToString(text) + " " + testing::PrintToString(search) + " " +
                     testing::PrintToString(replacement));
        std::string replaced = text;
        QSU::ReplaceAllNoCase(replaced, search, replacement, false, false);
        if (asciiOnly) {
            ASSERT_EQ(replaced, plain(text, search, replacement));
        }
        // The reference knows nothing of whole words, so these results are not compared; the calls
        // only have to stay within the text.
        for (bool capitals : {false, true}) {
            std::string whole = text;
            QSU::ReplaceAllNoCase(whole, search, replacement, capitals, true);
        }
        QSU::Abbreviate(text, length(random), round % 3 == 0);
        // The index runs from -2 to 8, so it can lie before the text or past its end.
        QSString(text).GetWordRange(length(random) - 2, round % 4 == 0);
    }
}

TEST(QSTextEditUtils, ReplaceAccentedLetterNames) {
    EXPECT_EQ(QSU::ReplaceAccentedLetterNames("\xE8x\xEC\xE7"), "E-UMLAUTxI-UMLAUTA-ACCENT");
}

TEST(QSTextEditUtils, Find) {
    EXPECT_EQ(QSU::Find("INT. House", "house", true), 5);
    EXPECT_EQ(QSU::Find("INT. House", "house", false), -1);
    EXPECT_EQ(QSU::Find("INT. House", "House", false), 5);
    // An empty search is found at 0 in a text that has characters, yet gives -1 in an empty text.
    EXPECT_EQ(QSU::Find("abc", "", false), 0);
    EXPECT_EQ(QSU::Find("", "", true), -1);
    EXPECT_EQ(QSU::Find("ab", "abc", true), -1);
    EXPECT_EQ(QSU::Find("xxAB", "ab", true), 2);
    EXPECT_EQ(QSU::Find("É", "é", true), -1); // ASCII folding only
}

TEST(QSTextEditUtils, PascalStringsAndExtensions) {
    unsigned char buffer[256];
    // The first byte holds the length, so 255 characters are the most that fit, and the buffer
    // needs 256 bytes. Longer text is cut.
    QSU::ToPascalString(std::string(300, 'z'), buffer);
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(QSU::FromPascalString(buffer), std::string(255, 'z'));
    QSU::ToPascalString("", buffer);
    EXPECT_EQ(QSU::FromPascalString(buffer), "");
    EXPECT_EQ(QSU::FromPascalString(nullptr), "");

    EXPECT_EQ(QSU::GetExtension("notes.old.txt"), "txt");
    EXPECT_EQ(QSU::GetExtension("README"), "");
    // The extension is what follows the last dot; nothing after the dot and no dot at all look the
    // same to the caller.
    EXPECT_EQ(QSU::GetExtension("trailing."), "");
    EXPECT_TRUE(QSU::GetEmptyString().IsEmpty());
}

TEST(QSTextEditUtils, Parentheticals) {
    struct Case {
        const char* name;
        std::string text;
        std::string removed;
        std::string parenthetical;
    };
    // With two parentheticals, removal takes away both, but only the last one is returned. The
    // remaining name is trimmed even when there was nothing to remove.
    const Case cases[] = {
        {"one", "MARY (V.O.)", "MARY", "(V.O.)"},
        {"two", "BOB (O.S.) (V.O.)", "BOB", "(V.O.)"},
        {"none", " \tANN ", "ANN", ""},
        {"only a parenthetical", "(CONT'D) ", "", "(CONT'D)"},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSU::RemoveParenthetical(c.text), c.removed);
        EXPECT_EQ(QSU::GetParenthetical(c.text), c.parenthetical);
    }
}

TEST(QSTextEditUtils, MakeUniqueName) {
    // The numbers start at 2, and the first free one is taken. A name that is itself free comes
    // back unchanged, even if "Script 2" exists, and names that differ only in case do not clash.
    EXPECT_EQ(QSU::MakeUniqueName({"Script", "Script 2"}, "Script"), "Script 3");
    EXPECT_EQ(QSU::MakeUniqueName({"Script 2"}, "Script"), "Script");
    EXPECT_EQ(QSU::MakeUniqueName({"script"}, "Script"), "Script");
    EXPECT_EQ(QSU::MakeUniqueName({}, ""), "");
}

TEST(QSTextEditUtils, Versions) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Parts are compared as numbers, so 1.9 is below 1.10. Only the parts that both versions have
    // are compared: 1.2 and 1.2.0 are equivalent, and an empty version is not below 1. A part that
    // is no number ranks below 0, which puts x.1 before 0.2.
    const Case cases[] = {
        {"1.9", "1.10", true},    {"1.10", "1.9", false},   {"1.2", "1.2.0", false},
        {"1.2.0", "1.2", false},  {"12.1.3", "12.2", true}, {"2", "10", true},
        {"x.1", "0.2", true},     {"", "1", false},         {"99999999999", "1", false},
        {"1.2.0", "1.2.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_EQ(QSU::VersionLess(c.a, c.b), c.less);
    }

    // The list is unsorted on purpose. For 12.2 both 12.1 and 12.1.0 qualify as the latest, and
    // the second is returned.
    const Strings versions = {"12.1", "11.4.2", "12.0.5", "9.9", "12.2", "12.1.0"};
    EXPECT_EQ(QSU::GetLatestVersionBelow(versions, "12.2"), "12.1.0");
    // The limit itself is excluded, so 12.0.5 is passed over for 11.4.2. If nothing lies below the
    // limit, the result is empty.
    EXPECT_EQ(QSU::GetLatestVersionBelow(versions, "12.0.5"), "11.4.2");
    EXPECT_EQ(QSU::GetLatestVersionBelow(versions, "1"), "");
    EXPECT_EQ(QSU::GetLatestVersionBelow({}, "12"), "");
    // '1.2' is equivalent both to '1.2.0' and to '1.2.1'; choosing among them stays defined.
    EXPECT_EQ(QSU::GetLatestVersionBelow({"1.2.1", "1.2", "1.2.0", "1.1"}, "1.3"), "1.2.1");
}
