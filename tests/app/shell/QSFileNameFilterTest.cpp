// The names a writer may confirm for a file: refused ones are alerted with the characters the
// filter refuses, and typing is never refused.
#include "app/shell/QSFileNameFilter.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs a table of names through the filter twice, first as a confirmed name and then as one still
// being typed, with a recording dialog factory installed so that an alert ends up in a log the
// test can compare.
TEST(QSFileNameFilter, NamesAreRefusedEmptyOrWithAnyRefusedCharacter) {
    std::vector<std::string> log;
    // The log is declared first so that it outlives the factory that writes to it.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    const std::string invalid = "alert The file name is invalid. The following characters are "
                                "not allowed: !?><:\"\\/|* [] 0 kind 0 [|]";
    const struct {
        const char* name;
        const char* alert; // none when accepted
    } cases[] = {
        {"", "alert Please provide a file name. [] 0 kind 0 [|]"},
        {"a/b", invalid.c_str()},
        {"a?b", invalid.c_str()},
        {"a\"b", invalid.c_str()},
        {"Draft*", invalid.c_str()},
        {"Act 2", nullptr},
        {"Pilot 3 (revised)", nullptr},
    };
    const QSFileNameFilter filter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(filter.IsValid("", 0, 0, c.name, true), c.alert == nullptr);
        // A null alert means an accepted name, so "Act 2" must leave the log empty, while "a/b"
        // must leave exactly one line.
        EXPECT_EQ(log, c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
        // Emptied again, or the alert from confirming the name would count against typing it.
        log.clear();
        EXPECT_TRUE(filter.IsValid("", 0, 0, c.name, false)) << "typing is never refused";
        EXPECT_TRUE(log.empty());
    }
    EXPECT_FALSE(filter.IsNumeric());
}
