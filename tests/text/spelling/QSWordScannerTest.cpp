/*
 * Checks how the scanner cuts a text into words: which units break a word, where a word starts and
 * ends, and how long runs and reads in chunks are handled. A caller walks a text by passing each
 * word's end as the next position, and GetWordsStartingIn must give the same result as that walk.
 * Positions count UTF-16 units with an exclusive end, while the words themselves come back as
 * UTF-8.
 */
#include "text/spelling/QSWordScanner.h"

#include "support/text/MemoryTextInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using qs::test::MemoryTextInterface;

TEST(QSWordScanner, WordBreaks) {
    struct Case {
        char16_t unit;
        bool plain;
        bool withPunctuation;
    };
    // The second mode adds the full stop, the question mark and the return to the breaks. Both
    // apostrophes and the hyphen break in neither mode, which keeps "don't" and "well-known"
    // whole.
    const Case cases[] = {
        {u' ', true, true},      {u'\n', true, true},     {u'\t', true, true},
        {u'&', true, true},      {u'(', true, true},      {u'"', true, true},
        {u'\u201C', true, true}, {u'\u201D', true, true}, {u'\u2026', true, true},
        {u'\0', true, true},     {u'.', false, true},     {u'?', false, true},
        {u'\r', false, true},    {u'\'', false, false},   {u'\u2019', false, false},
        {u'-', false, false},    {u'7', false, false},    {u'\u00E9', false, false},
    };
    for (const Case& c : cases) {
        // Traced as a number because a char16_t does not print as a character on a narrow stream.
        SCOPED_TRACE(static_cast<int>(c.unit));
        EXPECT_EQ(QSWordScanner::IsWordBreak(c.unit, false), c.plain);
        EXPECT_EQ(QSWordScanner::IsWordBreak(c.unit, true), c.withPunctuation);
    }
}

TEST(QSWordScanner, NextWord) {
    struct Case {
        const char* name;
        std::u16string text;
        int position;
        const char* word;
        int start;
        int end;
        bool found;
    };
    // The accented word ends at 4, though its UTF-8 form has five bytes. When nothing is found,
    // the start tells where the search stopped and the end is 0: from 4 in "word   " the scan
    // skips three spaces and reports 7. A position past the end is returned unchanged.
    const Case cases[] = {
        {"parentheses are breaks", u"  (hello)", 0, "hello", 3, 8, true},
        {"apostrophe inside a word", u"don't stop", 0, "don't", 0, 5, true},
        {"curly apostrophe is straightened", u"don\u2019t", 0, "don't", 0, 5, true},
        {"curly single quotes around a word", u"\u2018so\u2019 be it", 0, "'so'", 0, 4, true},
        {"curly double quotes are breaks", u"\u201Cyes\u201D", 0, "yes", 1, 4, true},
        {"hyphenated word", u"well-known fact", 0, "well-known", 0, 10, true},
        {"number", u"in 1984 we", 2, "1984", 3, 7, true},
        {"sentence punctuation stays", u"end. Next", 0, "end.", 0, 4, true},
        {"non-ASCII letters", u"caf\u00E9 au lait", 0, "caf\xC3\xA9", 0, 4, true},
        {"Cyrillic", u" \u043C\u0438\u0440 ", 0, "\xD0\xBC\xD0\xB8\xD1\x80", 1, 4, true},
        {"ellipsis ends a word", u"wait\u2026what", 0, "wait", 0, 4, true},
        {"return ends a word and is kept", u"word\rnext", 0, "word\r", 0, 5, true},
        {"a return alone", u"word\rnext", 4, "\r", 4, 5, true},
        {"from inside a word", u"alphabet", 5, "bet", 5, 8, true},
        {"only breaks left", u"word   ", 4, "", 7, 0, false},
        {"past the end", u"word", 9, "", 9, 0, false},
        {"empty text", u"", 0, "", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTextInterface text(c.text);
        const QSScannedWord word = QSWordScanner(&text).GetNextWord(c.position);
        EXPECT_EQ(word.mWord, c.word);
        EXPECT_EQ(word.mStart, c.start);
        EXPECT_EQ(word.mEnd, c.end);
        EXPECT_EQ(word.mFound, c.found);
        EXPECT_FALSE(word.mSecondFlag);
    }
}

TEST(QSWordScanner, LongRunsAreReadInPiecesOf255Units) {
    MemoryTextInterface text(std::u16string(300, u'a'));
    QSWordScanner scanner(&text);
    const QSScannedWord first = scanner.GetNextWord(0);
    EXPECT_EQ(first.mWord, std::string(255, 'a'));
    EXPECT_EQ(first.mEnd, 255);
    // The run goes on at the first piece's end: 300 units give 255 and then 45. Callers must
    // therefore expect one unbroken run to come back as several words.
    const QSScannedWord rest = scanner.GetNextWord(first.mEnd);
    EXPECT_EQ(rest.mStart, 255);
    EXPECT_EQ(rest.mEnd, 300);
    EXPECT_EQ(rest.mWord.size(), 45u);
}

TEST(QSWordScanner, WordsAcrossTheScannersReadChunks) {
    // Words that straddle the scanner's internal chunk boundaries come out whole.
    std::u16string content;
    // Gives 2400 units, six to a word with its space.
    for (int i = 0; i < 400; ++i)
        content += u"lorem ";
    MemoryTextInterface text(content);
    QSWordScanner scanner(&text);
    int words = 0;
    for (QSScannedWord word = scanner.GetNextWord(0); word.mFound;
         word = scanner.GetNextWord(word.mEnd)) {
        ASSERT_EQ(word.mWord, "lorem") << "at " << word.mStart;
        ++words;
    }
    // A word cut in two would fail the comparison above; the count catches a walk that ends too
    // early.
    EXPECT_EQ(words, 400);
}

TEST(QSWordScanner, WithoutATextNothingIsFound) {
    const QSScannedWord word = QSWordScanner(nullptr).GetNextWord(0);
    EXPECT_FALSE(word.mFound);
    EXPECT_TRUE(word.mWord.empty());
}

TEST(QSWordScanner, CharacterAtOffset) {
    MemoryTextInterface text(u"ab");
    EXPECT_EQ(GetCharacterAtOffset(text, 0), u'a');
    EXPECT_EQ(GetCharacterAtOffset(text, 1), u'b');
    // One past the end reads as a space, which is a word break, so the end of the text acts like a
    // gap between words.
    EXPECT_EQ(GetCharacterAtOffset(text, 2), u' ');
}

// The words of a range come out as scans one after another would find them: the same words,
// places and flags, the last one the first to start before the end, wherever the text's reads
// are cut.
TEST(QSWordScanner, WordsOfARangeAreTheSuccessiveScans) {
    // Each repeat is 16 units long, so the text has 4800. The range starting at 3 begins inside
    // the first word.
    std::u16string chunks;
    for (int i = 0; i < 300; ++i)
        chunks += u"lorem\u2019s, ipsum. ";
    struct Case {
        const char* name;
        std::u16string text;
        int start;
        int end;
    };
    // A word belongs to the range by its start alone: [0, 3) of "alphabet soup" yields the whole
    // "alphabet". In the first case the return at 16 belongs to "three.", and "Four" starts at 17,
    // the exclusive end, so it is left out. The run of 600 comes in pieces of 255, 255 and 90,
    // followed by "b".
    const Case cases[] = {
        {"a paragraph and the next", u"One (two) three.\rFour five\r", 0, 17},
        {"a word that runs past the end", u"alphabet soup", 0, 3},
        {"from inside a word", u"alphabet soup", 5, 13},
        {"an empty range", u"alphabet soup", 4, 4},
        {"only breaks", u"word   ", 4, 7},
        {"past the end", u"word", 9, 12},
        {"from before the text", u"  word", -3, 6},
        {"a long run in pieces", std::u16string(600, u'a') + u" b", 0, 602},
        {"across the reads' chunks", chunks, 3, static_cast<int>(chunks.size()) - 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTextInterface text(c.text);
        const QSWordScanner scanner(&text);
        std::vector<QSScannedWord> expected;
        for (int at = c.start;;) {
            QSScannedWord word = scanner.GetNextWord(at);
            if (!word.mFound || word.mStart >= c.end)
                break;
            // Moves on by at least one unit, so a word whose end did not lie beyond its start
            // could not hold the loop in place.
            at = std::max(word.mEnd, word.mStart + 1);
            expected.push_back(std::move(word));
        }
        const std::vector<QSScannedWord> words = scanner.GetWordsStartingIn(c.start, c.end);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(words.size(), expected.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].mWord, expected[i].mWord) << i;
            EXPECT_EQ(words[i].mStart, expected[i].mStart) << i;
            EXPECT_EQ(words[i].mEnd, expected[i].mEnd) << i;
            EXPECT_TRUE(words[i].mFound) << i;
        }
    }
    EXPECT_TRUE(QSWordScanner(nullptr).GetWordsStartingIn(0, 10).empty());
}
