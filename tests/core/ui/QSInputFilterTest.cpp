/*
 * Checks how edits to an input field are judged before they are accepted, and how the text of an
 * answer becomes an integer.
 */
#include "core/ui/QSInputFilter.h"
#include "core/ui/QSNumberRangeFilter.h"
#include "core/ui/QSStringInputResult.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <climits>

TEST(QSInputFilter, TheProposedTextReplacesTheRangeEvenOneOutsideTheText) {
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    const NumberRangeFilter range(0, 30);
    EXPECT_TRUE(range.IsNumeric());
    // Replacing position 1 up to 2 of "1x" with "2" proposes "12", inside 0 to 30. The next case
    // adds "1" after "3" and proposes "31", which is too large.
    EXPECT_TRUE(range.IsValid("1x", 1, 2, "2", true)) << "12";
    EXPECT_FALSE(range.IsValid("3", 1, 1, "1", true)) << "31";
    EXPECT_TRUE(range.IsValid("3", 40, 99, "", true)) << "a stale range is clamped";
    EXPECT_TRUE(Filter().IsValid("anything", 0, 8, "", true));
}

TEST(QSInputFilter, AnAnswerReadsItsNumberAsAtoiWouldButSaturates) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"120", 120},           {"  -7 pages", -7}, {"+5", 5},
        {"pages", 0},           {"", 0},            {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"-2147483648", INT_MIN}, {"-99999999999999999999", INT_MIN},
        {"12345678901234567890", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One past INT_MAX, 2147483648, gives INT_MAX and does not wrap to a negative number. Text
        // that does not start with a number gives 0.
        EXPECT_EQ((QSStringInputResult{0, c.text}.GetInt()), c.value);
    }
}
