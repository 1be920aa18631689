/*
 * Checks the recent files list through its stored form: one manager changes the list, then another
 * built over the same fake preferences must read the same result. The last test writes the stored
 * map by hand to see how bad values are read.
 */
#include "core/prefs/QKRecentOpenedMgr.h"

#include "core/prefs/QSPreference.h"
#include "support/core/FakePreferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QKRecentOpenedMgr, KeepsTheNewestFilesUpToTheCountAcrossRuns) {
    FakePreferences preferences;
    {
        QKRecentOpenedMgr recent;
        EXPECT_EQ(recent.GetMaximumCount(), 10);
        // Adding "/a.qsx" again moves it to the front instead of listing it twice, so four
        // additions leave three files.
        for (const char* path : {"/a.qsx", "/b.qsx", "/c.qsx", "/a.qsx"})
            recent.AddFile(path);
        EXPECT_EQ(recent.GetFiles(), (std::vector<std::string>{"/a.qsx", "/c.qsx", "/b.qsx"}));
        // Lowering the count to 2 drops the oldest file, "/b.qsx", from what the next manager
        // reads.
        recent.SetMaximumCount(2);
    }
    const QKRecentOpenedMgr again;
    EXPECT_EQ(again.GetMaximumCount(), 2);
    EXPECT_EQ(again.GetFiles(), (std::vector<std::string>{"/a.qsx", "/c.qsx"}));
}

TEST(QKRecentOpenedMgr, AFileRemovedLeavesTheOthersInTheirOrderAcrossRuns) {
    FakePreferences preferences;
    {
        QKRecentOpenedMgr recent;
        for (const char* path : {"/a.qsx", "/b.qsx", "/c.qsx"})
            recent.AddFile(path);
        recent.RemoveFile("/b.qsx");
        // Removing a path that is not listed changes nothing.
        recent.RemoveFile("/never-listed.qsx");
        EXPECT_EQ(recent.GetFiles(), (std::vector<std::string>{"/c.qsx", "/a.qsx"}));
    }
    EXPECT_EQ(QKRecentOpenedMgr().GetFiles(), (std::vector<std::string>{"/c.qsx", "/a.qsx"}));
}

TEST(QKRecentOpenedMgr, ADamagedStoredListReadsWithinBounds) {
    FakePreferences preferences;
    // The maximum is too large for 32 bits and reads as the default, 10. Entries are read from "1"
    // upwards until a number is absent, so with no "2" the file under "3" is not listed.
    preferences.mValues[QKRecentOpenedMgr::kKey] =
        QSStringMap{{"Maximum", "99999999999"}, {"1", "/a.qsx"}, {"3", "/gap.qsx"}};
    const QKRecentOpenedMgr recent;
    EXPECT_EQ(recent.GetMaximumCount(), 10);
    EXPECT_EQ(recent.GetFiles(), std::vector<std::string>{"/a.qsx"});
    // A negative maximum is raised to 1, not replaced by the default.
    preferences.mValues[QKRecentOpenedMgr::kKey] = QSStringMap{{"Maximum", "-4"}};
    EXPECT_EQ(QKRecentOpenedMgr().GetMaximumCount(), 1);
}
