/*
 * Runs typed answers through a range filter and compares both its verdict and the alerts that the
 * recording dialog factory writes to the log.
 */
#include "core/ui/QSNumberRangeFilter.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

TEST(QSNumberRangeFilter, RefusesNumbersOutsideItsRangeWithAnAlert) {
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    const NumberRangeFilter filter(1, 1000000);
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"1", true},      {"1000000", true},   {"120 pages", true}, {" 7", true},
        {"", true} /* nothing to check */,     {"0", false},        {"-5", false},
        {"1000001", false}, {"99999999999", false}, {"12345678901234567890", false},
        {"pages", false}, {"-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is shared by the cases, so it is emptied to compare the alerts of one case
        // alone.
        log.clear();
        EXPECT_EQ(filter.AcceptEntry(c.text), c.accepted);
        // An accepted answer must leave the log empty and a refused one must leave exactly one
        // alert.
        const std::vector<std::string> expected =
            c.accepted ? std::vector<std::string>{}
                       : std::vector<std::string>{
                             "alert Please enter a value between 1 and 1000000. [] 0 kind 0 [|]"};
        EXPECT_EQ(log, expected);
    }
}

TEST(QSNumberRangeFilter, AFilterThatTakesMinusOneTellsItFromText) {
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    // The range includes -1, so that number cannot also stand for text without a number: "-1"
    // passes, while "minus one" is refused with the single alert.
    const NumberRangeFilter filter(-3, 3);
    EXPECT_TRUE(filter.AcceptEntry("-1"));
    EXPECT_FALSE(filter.AcceptEntry("minus one"));
    EXPECT_EQ(AlertsOf(log).size(), 1u);
}
