/*
 * Types short phrases into the capitalizer one character at a time and compares what would land in
 * the text, then checks its static helpers for abbreviations and word bounds. A letter that
 * follows a sentence end and a space comes out as a capital unless the word before is an
 * abbreviation.
 */
#include "enginetext/text/QSSentenceCapitalizer.h"

#include "core/events/QSKey.h"
#include "core/strings/QSString.h"
#include "core/strings/QSStringUtils.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds the characters one by one and answers what would be typed.
std::u16string Feed(QSSentenceCapitalizer& capitalizer, const std::u16string& typed) {
    std::u16string out;
    for (const char16_t c : typed) {
        uint16_t character = c;
        // The key and the bare unit go in together and may both be rewritten; were just one of
        // them changed, the check below would fail.
        QSKey key(character, 0);
        capitalizer.AddCharacter(key, character);
        EXPECT_EQ(key.GetCharacter(), character);
        out.push_back(static_cast<char16_t>(character));
    }
    return out;
}

} // namespace

TEST(QSSentenceCapitalizerTest, CapitalisesTheFirstLetterOfASentence) {
    // Has to live as long as the feeding, since the abbreviations are read from the string tables.
    const ScopedStringTables tables;
    struct Case {
        const char16_t* typed;
        const char16_t* expected;
    };
    // A second space ends the abbreviation's hold, so "dr.  who" gets its capital.
    const Case cases[] = {
        {u"end. next", u"end. Next"},       {u"Mr. smith", u"Mr. smith"},
        {u"MR. smith", u"MR. smith"},       {u"vs. them", u"vs. them"},
        {u"the dr. said", u"the dr. said"}, {u"see etc. and", u"see etc. and"},
        {u"dr.  who", u"dr.  Who"},         {u"wait... so", u"wait... so"},
        {u"really? yes", u"really? Yes"},   {u"stop! now", u"stop! Now"},
        {u"end. Next", u"end. Next"},       {u"end. 2 more", u"end. 2 more"},
        {u"end. Dr. who", u"end. Dr. who"}, {u"a. b. c", u"a. B. C"},
    };
    for (const Case& c : cases) {
        // It remembers what was typed, so a shared one would carry one phrase's ending into the
        // next.
        QSSentenceCapitalizer capitalizer;
        EXPECT_EQ(Feed(capitalizer, c.typed), c.expected) << QSStringUtils::FromU16String(c.typed);
    }
}

TEST(QSSentenceCapitalizerTest, TheAbbreviationsComeFromOneStringTableEntry) {
    const ScopedStringTables tables;
    const std::string list = QSString(kQSCapitalizerAbbreviations).Data();
    for (const char* word : {"Mr.", "Dr.", "vs.", "etc."})
        EXPECT_NE(list.find(word), std::string::npos) << word;
    QSSentenceCapitalizer capitalizer;
    EXPECT_TRUE(QSSentenceCapitalizer::IsAbbreviation(u"mrs. "));
    EXPECT_FALSE(QSSentenceCapitalizer::IsAbbreviation(u"mrs "));
    EXPECT_FALSE(QSSentenceCapitalizer::IsAbbreviation(u""));
}

TEST(QSSentenceCapitalizerTest, WordBoundsKeepPeriodsWhenAsked) {
    struct Case {
        const char16_t* text;
        int position;
        bool periods;
        // Half-open: "dr." with its period is {0, 3}, without it {0, 2}. From a leading space the
        // search moves on to the next word.
        std::pair<int, int> bounds;
    };
    const Case cases[] = {
        {u"dr. who", 0, true, {0, 3}},   {u"dr. who", 0, false, {0, 2}},
        {u"  e.g. so", 0, true, {2, 6}}, {u"ab cd", 4, false, {3, 5}},
        {u"...", 0, false, {3, 3}},      {u"", 0, true, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSSentenceCapitalizer::GetWordBounds(c.text, c.position, c.periods), c.bounds)
            << QSStringUtils::FromU16String(c.text) << " at " << c.position;
}
