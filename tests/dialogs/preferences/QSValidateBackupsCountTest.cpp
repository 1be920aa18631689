/*
 * Checks that a backups count within its range, both bounds included, passes silently, while one
 * outside it returns false and raises an alert that names the bounds. A recording dialog factory
 * takes the place of the real one and writes each alert to the log.
 */
#include "dialogs/preferences/QSValidateBackupsCount.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QSValidateBackupsCount, OutsideItsRangeIsToldInAnAlert) {
    std::vector<std::string> log;
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    EXPECT_TRUE(QSValidateBackupsCount(1, 1, 100));
    EXPECT_TRUE(QSValidateBackupsCount(100, 1, 100));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(QSValidateBackupsCount(0, 1, 100));
    // The range may start below zero; the alert prints the bounds as they were passed, not the
    // refused count.
    EXPECT_FALSE(QSValidateBackupsCount(-5, -3, 2));
    const std::vector<std::string> expected = {
        "alert Enter a number of backups between 1 and 100. [] 0 kind 0 [|]",
        "alert Enter a number of backups between -3 and 2. [] 0 kind 0 [|]"};
    EXPECT_EQ(log, expected);
}
