/*
 * Checks the Unicode side of QSStringUtils: conversion between UTF-8 and UTF-16, case mapping,
 * comparison, collated search, quotes, shortening and character sets. Texts are held as UTF-8, but
 * lengths, indices and cuts count UTF-16 units, so many rows use a letter of two bytes or an emoji
 * of two units to tell the two apart. Where ICU can do the same job it serves as the reference, on
 * fixed texts and on random bytes. Malformed input is expected to turn into replacement characters
 * in conversions, while straightening quotes leaves such bytes alone.
 */
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSNoCaseKey.h"

#include "core/base/QSException.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/unistr.h>

#include <random>
#include <string>
#include <vector>

namespace QSU = QSStringUtils;

namespace {
const std::string kEmoji = "\xF0\x9F\x98\x80";   // U+1F600, a surrogate pair in UTF-16
const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD
} // namespace

TEST(QSStringUtils, LengthsAndCodeUnitsAreUTF16) {
    struct Case {
        const char* name;
        std::string text;
        int length;
        bool single;
    };
    // A single character means one code point, not one unit: the emoji has length 2 and is single,
    // while a letter with a combining mark also has length 2 but is not. A lone continuation byte
    // counts as the one replacement character it turns into.
    const Case cases[] = {
        {"empty", "", 0, false},
        {"accented letter", "é", 1, true},
        {"emoji", kEmoji, 2, true},
        {"two letters", "ab", 2, false},
        {"letter and combining mark", "e\xCC\x81", 2, false},
        {"lone continuation byte", "\x80", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSU::GetLength(c.text), c.length);
        EXPECT_EQ(QSU::IsSingleCharacter(c.text), c.single);
    }
    // 0xFFFF marks an index outside the text. Index 3 of "abc", just past the last unit, is
    // already outside.
    EXPECT_EQ(QSU::GetCharAt("abc", 5), 0xFFFF);
    EXPECT_EQ(QSU::GetCharAt("abc", -1), 0xFFFF);
    EXPECT_EQ(QSU::GetCharAt("abc", 3), 0xFFFF);
    EXPECT_EQ(QSU::GetCharAt("aé", 1), 0xE9);
    // U+1F600 splits into the units 0xD83D and 0xDE00, so index 1 gives the second half of the
    // pair.
    EXPECT_EQ(QSU::GetCharAt(kEmoji, 1), 0xDE00);
}

TEST(QSStringUtils, UTF16RoundTrip) {
    const std::string text = "INT. CAFÉ – " + kEmoji;
    const QSU::UTF16String units = QSU::ToUTF16(text);
    // Twelve units come before the emoji and its pair adds two. É is unit 8, though it takes up
    // two bytes in the UTF-8 text.
    ASSERT_EQ(units.size(), 14u);
    EXPECT_EQ(units[8], 0xC9);
    EXPECT_EQ(units[12], 0xD83D);
    EXPECT_EQ(QSU::FromUTF16(units.data(), static_cast<int>(units.size())), text);
    // Without a length the text is read up to its terminating zero, which c_str() provides.
    EXPECT_EQ(QSU::FromUTF16(units.c_str()), text);
    EXPECT_EQ(QSU::FromUTF16(units.data(), 2), "IN");
    // A null pointer gives an empty text even with a positive length, and so does a negative
    // length with a valid pointer.
    EXPECT_EQ(QSU::FromUTF16(nullptr), "");
    EXPECT_EQ(QSU::FromUTF16(nullptr, 3), "");
    EXPECT_EQ(QSU::FromUTF16(units.data(), -1), "");
}

TEST(QSStringUtils, MalformedUTF8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // A prefix that could still have become a valid character is replaced as a whole: F0 9F 98
    // gives one mark. Where the second byte already rules out the sequence, each byte is replaced
    // alone: ED allows only 80 to 9F after it, so ED A0 80 gives three marks, and F4 allows only
    // 80 to 8F, so F4 90 80 80 gives four.
    const Case cases[] = {
        {"truncated sequence at the end", "ab\xC3", "ab" + kReplacement},
        {"stray continuation byte", "a\x80z", "a" + kReplacement + "z"},
        {"overlong encoding", "\xC0\xAF", kReplacement + kReplacement},
        {"encoded surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"truncated four-byte sequence", "\xF0\x9F\x98!", kReplacement + "!"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement},
        {"invalid lead byte",
         "\xFF"
         "a",
         kReplacement + "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSU::UTF16String units = QSU::ToUTF16(c.text);
        EXPECT_EQ(QSU::FromUTF16(units.data(), static_cast<int>(units.size())), c.expected);
        // The direct decoder and ICU's own conversion agree on where replacements go.
        EXPECT_EQ(static_cast<int>(units.size()), QSU::GetLength(c.text));
        // Upper-casing damaged text must give the same result as upper-casing its repaired form,
        // so the case functions have to place replacements just as the conversions do.
        std::string upper = c.text;
        QSU::ToUpper(upper);
        std::string expectedUpper = c.expected;
        QSU::ToUpper(expectedUpper);
        EXPECT_EQ(upper, expectedUpper);
    }
    // A lone surrogate unit can't be written as UTF-8 either.
    const unsigned short lone[] = {'a', 0xD800, 'b'};
    EXPECT_EQ(QSU::FromUTF16(lone, 3), "a" + kReplacement + "b");
}

// Random bytes drawn mostly from the ranges that matter to UTF-8 (ASCII, continuation bytes,
// lead bytes, bytes that never occur), checked against ICU's own conversions.
TEST(QSStringUtils, RandomBytesConvertAsICUConvertsThem) {
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library.
    std::mt19937 random(20261226);
    const unsigned char interesting[] = {'a',  ' ',  '"',  '\'', 0x80, 0xBF, 0xC2, 0xC0,
                                         0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0x00};
    // Both ends of the distribution are included, hence the - 1. The sizeof counts elements only
    // because each of them is one byte.
    std::uniform_int_distribution<size_t> pick(0, sizeof interesting - 1);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // The length is drawn once per round and may be 0. Odd rounds pick from the list above,
        // even rounds take any byte from 0 to 255.
        for (int n = length(random); n > 0; --n)
            text += static_cast<char>(round % 2 ? interesting[pick(random)] : anyByte(random));
        SCOPED_TRACE(testing::PrintToString(text));

        const QSU::UTF16String units = QSU::ToUTF16(text);
        const icu::UnicodeString icu = icu::UnicodeString::fromUTF8(text);
        // Equal lengths are asserted first, since the loop below uses the indices of one text on
        // the other.
        ASSERT_EQ(static_cast<int>(units.size()), icu.length());
        for (size_t i = 0; i < units.size(); ++i)
            ASSERT_EQ(units[i], icu.charAt(static_cast<int32_t>(i)));

        std::string icuUTF8;
        icu.toUTF8String(icuUTF8);
        ASSERT_EQ(QSU::FromUTF16(units.data(), static_cast<int>(units.size())), icuUTF8);

        // Random units, lone surrogates included, encode as ICU encodes them.
        QSU::UTF16String randomUnits;
        // An odd byte becomes a high surrogate and an even byte a low one, so C3 80 gives D8C3
        // DC80, a valid pair, while other orders leave surrogates alone.
        for (unsigned char byte : text)
            randomUnits += static_cast<unsigned short>(byte % 2 ? 0xD800 + byte : 0xDC00 + byte);
        icu::UnicodeString fromUnits;
        for (unsigned short unit : randomUnits)
            fromUnits.append(static_cast<char16_t>(unit));
        std::string expected;
        fromUnits.toUTF8String(expected);
        ASSERT_EQ(QSU::FromUTF16(randomUnits.data(), static_cast<int>(randomUnits.size())),
                  expected);

        // Nothing is expected of these results; the calls only have to get through arbitrary
        // bytes. The range from 1 to 3 may lie past the end of the text or cut into a pair.
        std::string edited = text;
        QSU::SmartenQuotes(edited);
        QSU::StraightenQuotes(edited);
        QSU::ToUpper(edited, 1, 3);
        QSU::ToTitle(edited, QSU::kWordBreak);
        QSU::CompareNoCase(text, edited);
    }
}

TEST(QSStringUtils, CaseMapping) {
    // ß has no single capital in this mapping and becomes SS. Lower-casing does not undo that, so
    // the text ends as "strasse".
    std::string text = "straße";
    QSU::ToUpper(text);
    EXPECT_EQ(text, "STRASSE");
    QSU::ToLower(text);
    EXPECT_EQ(text, "strasse");

    // In Turkish, i and dotless ı are separate letters, each with its own capital. The language
    // passed in decides the result, and the default mapping would give "II" and "ii".
    std::string turkish = "iI";
    QSU::ToUpper(turkish, "tr", "TR");
    EXPECT_EQ(turkish, "\xC4\xB0I"); // dotted capital I
    turkish = "iI";
    QSU::ToLower(turkish, "tr", "TR");
    EXPECT_EQ(turkish, "i\xC4\xB1"); // dotless small i

    QSU::UTF16String units = QSU::ToUTF16("ǆemal");
    QSU::ToUpper(units);
    EXPECT_EQ(units, QSU::ToUTF16("ǄEMAL"));
    QSU::ToLower(units);
    EXPECT_EQ(units, QSU::ToUTF16("ǆemal"));

    EXPECT_EQ(QSU::ToUpper(static_cast<unsigned short>(0xE9)), 0xC9);
    EXPECT_EQ(QSU::ToLower(static_cast<unsigned short>('Q')), 'q');
    // Half of a surrogate pair has no case by itself and must come back unchanged, or mapping a
    // text unit by unit would damage its emoji.
    EXPECT_EQ(QSU::ToUpper(static_cast<unsigned short>(0xD83D)), 0xD83D);
}

// The start is included and the end is not, so 2 to 4 changes "cd" in "abcdef". An end of -1 means
// the end of the text, other limits outside it are clamped, and an end before the start changes
// nothing.
TEST(QSStringUtils, RangeCaseChangeUsesUTF16Indices) {
    struct Case {
        const char* name;
        std::string text;
        int from;
        int to;
        bool upper;
        std::string expected;
    };
    const Case cases[] = {
        {"middle", "abcdef", 2, 4, true, "abCDef"},
        {"to the end", "abcdef", 4, -1, true, "abcdEF"},
        {"after a multi-byte letter", "éabc", 1, 2, true, "éAbc"},
        {"growing character", "aßb", 1, 2, true, "aSSb"},
        {"lower", "ABCDEF", 0, 3, false, "abcDEF"},
        {"end before start", "abc", 2, 1, true, "abc"},
        {"out of range", "abc", -4, 99, true, "ABC"},
    };
    // In "éabc" unit 1 is the a, while byte 1 would be the second half of é. In "aßb" the text
    // grows, so the part after the range has to move.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        if (c.upper)
            QSU::ToUpper(text, c.from, c.to);
        else
            QSU::ToLower(text, c.from, c.to);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(QSStringUtils, TitleCase) {
    std::string text = "hELLO wORLD";
    // Title case also lowers the rest of each word: "hELLO" becomes "Hello" and not "HELLO".
    QSU::ToTitle(text, QSU::kWordBreak);
    EXPECT_EQ(text, "Hello World");

    text = "éCOLE nORMALE";
    QSU::ToTitle(text, QSU::kWordBreak, "fr", "FR");
    EXPECT_EQ(text, "École Normale");

    text = "hELLO";
    // Break kinds that are not known, 42 and -1, leave the text as it was instead of failing.
    QSU::ToTitle(text, 42);
    EXPECT_EQ(text, "hELLO");
    QSU::ToTitle(text, -1);
    EXPECT_EQ(text, "hELLO");
}

TEST(QSStringUtils, IsUpper) {
    struct Case {
        std::string text;
        bool expected;
    };
    // The results fit the question whether upper-casing would change anything: texts with no
    // letters, the empty one included, count as upper case, and ß does not, because it would turn
    // into SS.
    const Case cases[] = {
        {"INT. HOUSE - DAY", true},
        {"123", true},
        {"", true},
        {"Int.", false},
        {"ÉTÉ", true},
        {"ß", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QSU::IsUpper(c.text), c.expected);
        EXPECT_EQ(QSU::IsUpper(c.text, "en", "US"), c.expected);
    }
    // Turkish has a capital for i as well, the dotted İ, so i is not upper case there either.
    EXPECT_FALSE(QSU::IsUpper("i", "tr", "TR"));
    EXPECT_TRUE(QSU::IsUpper(static_cast<unsigned short>('A')));
    EXPECT_FALSE(QSU::IsUpper(static_cast<unsigned short>(0xE9)));
    EXPECT_TRUE(QSU::IsUpper(static_cast<unsigned short>('7')));
}

TEST(QSStringUtils, ChangeCharCase) {
    using M = QSU::CaseMode;
    struct Case {
        char c;
        M mode;
        bool wordStart;
        bool sentenceStart;
        char expected;
    };
    // Title mode follows only the word start and sentence mode only the sentence start, so an a
    // that begins a word inside a sentence stays small. Upper, lower and toggle modes do not need
    // the flags. A byte outside ASCII is left alone, as it may be just one part of a UTF-8
    // character.
    const Case cases[] = {
        {'a', M::kTitle, true, false, 'A'},    {'A', M::kTitle, false, false, 'a'},
        {'B', M::kLower, true, true, 'b'},     {'b', M::kUpper, false, false, 'B'},
        {'a', M::kSentence, true, false, 'a'}, {'a', M::kSentence, false, true, 'A'},
        {'a', M::kToggle, false, false, 'A'},  {'A', M::kToggle, false, false, 'a'},
        {'1', M::kUpper, true, true, '1'},     {'\xE9', M::kUpper, true, true, '\xE9'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.c) + " mode " + std::to_string(static_cast<int>(c.mode)));
        EXPECT_EQ(QSU::ChangeCharCase(c.c, c.mode, c.wordStart, c.sentenceStart), c.expected);
    }
}

TEST(QSStringUtils, EllipsizeKeepsTheEndsAndWholeCharacters) {
    const std::string eighty = std::string(40, 'a') + std::string(40, 'b');
    struct Case {
        const char* name;
        std::string text;
        int maximum;
        bool middle;
        std::string expected;
    };
    // The maximum includes the three dots. For 70 that leaves 67 units, shared as 33 at the head
    // and 34 at the tail. In "surrogate at the tail" the five units left are split into 2 and 3;
    // the last three would begin with the second half of the emoji, so only "xy" stays.
    const Case cases[] = {
        {"short enough", "hello", 70, true, "hello"},
        {"exactly the maximum", std::string(70, 'x'), 70, true, std::string(70, 'x')},
        {"eighty in the middle", eighty, 70, true,
         std::string(33, 'a') + "..." + std::string(34, 'b')},
        {"at the end", "abcdefghij", 8, false, "abcde..."},
        // The head would end inside the emoji: the whole emoji goes.
        {"surrogate at the cut", "abcd" + kEmoji + "efgh", 8, false, "abcd..."},
        {"surrogate at the tail", "abcdefg" + kEmoji + "xy", 8, true, "ab...xy"},
        {"accented", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4, false, "\xC3\xA9..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSU::Ellipsize(c.text, c.maximum, c.middle), c.expected);
    }
}

TEST(QSStringUtils, CaseInsensitiveComparison) {
    struct Case {
        std::string a;
        std::string b;
        int compare;
        bool equals;
    };
    // Comparing and testing for equality can disagree. CompareNoCase folds both texts, so the
    // ligature U+FB00 equals "FF", but EqualsNoCase is false for texts of different byte lengths.
    // Code that needs the two to agree should not mix them.
    const Case cases[] = {
        {"Straße", "STRASSE", 0, true}, // seven bytes each in UTF-8
        {"\uFB00", "FF", 0, false},     // folds equal, three bytes against two
        {"apple", "Banana", -1, false},
        {"Banana", "apple", 1, false},
        {"ÉCOLE", "école", 0, true},
        {"", "", 0, true},
        {"a", "", 1, false},
        {"ab\xC3", "AB\xEF\xBF\xBD", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(QSU::CompareNoCase(c.a, c.b), c.compare);
        EXPECT_EQ(QSU::EqualsNoCase(c.a, c.b), c.equals);
        EXPECT_EQ(QSU::LessNoCase(c.a, c.b), c.compare < 0);
        // The folded keys order the texts the same way.
        const int byKey = QSU::NoCaseKey(c.a).compare(QSU::NoCaseKey(c.b));
        // std::string::compare promises only the sign of its result, so that is reduced to -1, 0
        // or 1 before it is matched with CompareNoCase.
        EXPECT_EQ(byKey < 0 ? -1 : (byKey > 0 ? 1 : 0), c.compare);
    }
    EXPECT_TRUE(QSU::EqualsNoCase(QSU::ToUTF16("Éa"), QSU::ToUTF16("éA")));
    // In UTF-16 the lengths are six units against seven, so the pair that is equal as UTF-8, with
    // seven bytes each, is not equal here.
    EXPECT_FALSE(QSU::EqualsNoCase(QSU::ToUTF16("Straße"), QSU::ToUTF16("STRASSE")));
}

TEST(QSStringUtils, FindCollated) {
    EXPECT_EQ(QSU::FindCollated("INT. CAFÉ - DAY", "CAFÉ"), 5);
    EXPECT_EQ(QSU::FindCollated("one two", "three"), -1);
    // An empty pattern is not found, even though std::string::find would report it at 0.
    EXPECT_EQ(QSU::FindCollated("one two", ""), -1);
    EXPECT_EQ(QSU::FindCollated("", "x"), -1);
    // The index counts UTF-16 units: the emoji takes two, though it is four bytes long.
    EXPECT_EQ(QSU::FindCollated(kEmoji + "abc", "abc"), 2);
}

// The collator's own search, which FindCollated skips between texts of printable ASCII.
int SearchedByTheCollator(const std::string& text, const std::string& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    // StringSearch takes the pattern first and the text second, the reverse of this function's own
    // order. The null break iterator lets a match begin at any character.
    icu::StringSearch search(icu::UnicodeString::fromUTF8(pattern),
                             icu::UnicodeString::fromUTF8(text), icu::Locale::getUS(), nullptr,
                             status);
    const int32_t found = U_FAILURE(status) ? USEARCH_DONE : search.first(status);
    // A failed search and a search without a match both become -1, so that the result can be
    // compared directly with that of FindCollated.
    return U_FAILURE(status) || found == USEARCH_DONE ? -1 : found;
}

TEST(QSStringUtils, FindCollatedInPrintableASCIIFindsWhatTheCollatorFinds) {
    // Most rows are near misses of " (CONT'D)": other case, another quote, a missing quote or a
    // missing space. With two spaces the match starts at the second one, index 5. The expected
    // values come from the collator itself, so the shortcut for ASCII cannot drift away from it.
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {{"JOHN (CONT'D)", " (CONT'D)"}, {"JOHN (cont'd)", " (CONT'D)"},
                 {"JOHN (CONT\"D)", " (CONT'D)"}, {"JOHN  (CONT'D)", " (CONT'D)"},
                 {"JOHN (CONTD)", " (CONT'D)"},   {"JOHN(CONT'D)", " (CONT'D)"},
                 {"a-b", "ab"},                   {"ab", "a-b"},
                 {"~`^", "`^"},                   {"x", "x"},
                 {"abcabc", "cab"},               {"short", "a longer pattern"}};
    for (const auto& c : cases)
        EXPECT_EQ(QSU::FindCollated(c.text, c.pattern), SearchedByTheCollator(c.text, c.pattern))
            << c.text << " / " << c.pattern;
    // The collator tells every two printable characters apart, as an exact search does.
    for (char a = ' '; a <= '~'; ++a)
        for (char b = ' '; b <= '~'; ++b)
            ASSERT_EQ(SearchedByTheCollator(std::string(1, a), std::string(1, b)), a == b ? 0 : -1)
                << a << " " << b;
    EXPECT_TRUE(QSU::IsPrintableASCII(" ~"));
    // A tab is ASCII but not printable; the printable range runs from the space to the tilde.
    EXPECT_FALSE(QSU::IsPrintableASCII("a\tb"));
    EXPECT_FALSE(QSU::IsPrintableASCII("caf\xC3\xA9"));
}

// A typed mark with curly quotes is looked for only in cues that can hold them.
TEST(QSStringUtils, NoPrintableASCIICharacterMatchesACurlyQuote) {
    // The x after the quote also catches a collator that ignores the quote: the pattern would then
    // shrink to "x" and be found at index 1.
    for (const char* quote : {"\u2018", "\u2019", "\u201C", "\u201D"})
        for (char c = ' '; c <= '~'; ++c)
            ASSERT_EQ(SearchedByTheCollator(std::string(1, c) + "x", std::string(quote) + "x"), -1)
                << c;
}

TEST(QSStringUtils, Quotes) {
    // A quote opens at the start of the text or after a space and closes after a letter.
    std::string text = "\"Hi\" \"x";
    QSU::SmartenQuotes(text);
    EXPECT_EQ(text, "\u201CHi\u201D \u201Cx");

    // The apostrophe in "don't" follows a letter and so takes the closing form, while the last
    // quote follows a line feed and opens.
    text = "don't 'go'\n'";
    QSU::SmartenQuotes(text);
    EXPECT_EQ(text, "don\u2019t \u2018go\u2019\n\u2018");

    text = "\u2018a\u2019 \u201Cb\u201D";
    // The positions are UTF-16 units. As bytes, the a would already push the second quote to 4,
    // since a curly quote takes three bytes.
    EXPECT_EQ(QSU::FindCurlyQuotes(text), (std::vector<int>{0, 2, 4, 6}));
    QSU::StraightenQuotes(text);
    EXPECT_EQ(text, "'a' \"b\"");

    // Straightening leaves every other byte alone, malformed ones included.
    text = "\xE2\x80\x99\xE2\x80\xA6\xE2\x80";
    // The ellipsis begins with the same two bytes, E2 80, as the curly quotes, so all three bytes
    // have to match before anything is replaced. The cut-off E2 80 at the end must not be read
    // past.
    QSU::StraightenQuotes(text);
    EXPECT_EQ(text, "'\xE2\x80\xA6\xE2\x80");

    QSU::UTF16String units = QSU::ToUTF16("\u201C\u2019\u2026");
    QSU::StraightenQuotes(units);
    EXPECT_EQ(units, QSU::ToUTF16("\"'\u2026"));

    EXPECT_EQ(QSU::FindCurlyQuotes(kEmoji + "\u201D"), (std::vector<int>{2}));
}

TEST(QSStringUtils, RemoveDiacritics) {
    EXPECT_EQ(QSU::RemoveDiacritics("Crème Brûlée"), "Creme Brulee");
    EXPECT_EQ(QSU::RemoveDiacritics("Ångström"), "Angstrom");
    EXPECT_EQ(QSU::RemoveDiacritics("plain"), "plain");
    EXPECT_EQ(QSU::RemoveDiacritics(""), "");
}

TEST(QSStringUtils, ConvertToUTF8DetectsTheCharacterSet) {
    // Latin-1 bytes of a French sentence: not valid UTF-8.
    std::string latin1 = "Le caf\xE9 est ferm\xE9 depuis l'\xE9t\xE9 dernier, h\xE9las.";
    // The Latin-1 byte E9 would start a three-byte sequence in UTF-8, but a space or a plain
    // letter follows it, so the text can't be UTF-8.
    QSU::ConvertToUTF8(latin1);
    EXPECT_EQ(latin1, "Le café est fermé depuis l'été dernier, hélas.");

    std::string utf8 = "Déjà vu – encore une fois, à la française.";
    const std::string original = utf8;
    // Text that is UTF-8 already must pass through untouched; reading it as Latin-1 would turn
    // each é into two characters.
    QSU::ConvertToUTF8(utf8);
    EXPECT_EQ(utf8, original);

    std::string empty;
    QSU::ConvertToUTF8(empty);
    EXPECT_EQ(empty, "");
}

TEST(QSStringUtils, CodePageConversion) {
    const char* windows1252 = "ibm-5348_P100-1997";
    // Bytes 93 and 94 are curly quotes in this code page but control characters in Latin-1, so the
    // row tells the two apart.
    EXPECT_EQ(QSU::ConvertEncoding("caf\xE9 \x93x\x94", windows1252, "UTF-8"),
              "café \u201Cx\u201D");
    EXPECT_EQ(QSU::ConvertEncoding("café", "UTF-8", windows1252), "caf\xE9");
    EXPECT_EQ(QSU::ConvertEncoding("", windows1252, "UTF-8"), "");
    EXPECT_EQ(QSU::ConvertChar('\x80', windows1252, "UTF-8"), "\u20AC");
    char first = 0;
    // This overload hands back a single char. The euro sign is E2 82 AC in UTF-8, so only E2
    // arrives, which is not a whole character.
    QSU::ConvertChar('\x80', first, windows1252, "UTF-8");
    EXPECT_EQ(first, '\xE2');
    // An unknown or null code page name throws, unlike unreadable bytes, which are replaced.
    EXPECT_THROW(QSU::ConvertEncoding("x", "no-such-code-page", "UTF-8"), QSException);
    EXPECT_THROW(QSU::ConvertEncoding("x", nullptr, "UTF-8"), QSException);
}
