/*
 * Checks that a sentence reports its range from its start offset and byte length, and a trimmed
 * range that leaves out trailing spaces and returns.
 */
#include "text/regions/QSSentence.h"

#include <gtest/gtest.h>

using Range = QSGenericRange<int>;

TEST(QSSentence, RangesWithAndWithoutTrailingBlanks) {
    struct Case {
        const char* name;
        const char* text;
        Range range, trimmed;
    };
    // Trimming moves only the end, so blanks alone give 10..10. Empty text is the exception and
    // gives 0..0.
    const Case cases[] = {
        {"one trailing space", "Hello. ", {10, 17}, {10, 16}},
        {"spaces and returns", "Go! \r \r", {10, 17}, {10, 13}},
        {"blanks only", "   ", {10, 13}, {10, 10}},
        {"empty", "", {10, 10}, {0, 0}},
        {"blanks inside stay", "a b", {10, 13}, {10, 13}},
        {"tab is not trimmed", "Hi\t", {10, 13}, {10, 13}},
        {"bytes, not characters", "caf\xC3\xA9 ", {10, 16}, {10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSSentence sentence(c.text, 10);
        EXPECT_EQ(sentence.GetText(), c.text);
        EXPECT_EQ(sentence.GetRange(), c.range);
        EXPECT_EQ(sentence.GetTrimmedRange(), c.trimmed);
    }
    EXPECT_EQ(QSSentence().GetRange(), Range(0, 0));
}
