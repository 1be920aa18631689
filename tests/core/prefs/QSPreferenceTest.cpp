/*
 * Exercises the preference handle, a short-lived object that passes reads and writes on to the
 * preferences set up for the run. Getters fill a variable of the caller and leave it untouched
 * when the key is absent or holds another type, so callers put their default in first. The
 * preferences must exist before a handle is made, which is why the fake is declared first in the
 * tests that use one.
 */
#include "core/prefs/QSPreference.h"

#include "support/core/FakePreferences.h"

#include <gtest/gtest.h>

TEST(QSPreferenceTest, AbsentKeysLeaveTheCallersDefault) {
    FakePreferences preferences;
    // The starting values differ from false, 0 and the empty text, so a getter that cleared its
    // argument would be noticed.
    bool flag = true;
    int32_t number = 7;
    std::string text = "default";
    QSGenericRect<int> frame(1, 2, 3, 4);
    QSPreference().GetBool("missing", flag);
    QSPreference().GetInt("missing", number);
    QSPreference().GetString("missing", text);
    QSPreference().GetWindowFrame("missing", frame);

    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(text, "default");
    EXPECT_EQ(frame, QSGenericRect<int>(1, 2, 3, 4));
    EXPECT_FALSE(QSPreference().HasKey("missing"));
}

TEST(QSPreferenceTest, ValuesWrittenThroughOneHandleAreReadThroughAnother) {
    FakePreferences preferences;
    QSPreference().SetBool(QSPreferenceKeys::kSnapToGrid, false);
    QSPreference().SetInt(QSPreferenceKeys::kBackupMaximumFiles, -12);
    QSPreference().SetStringMap("map", {{"a", "1"}});
    QSPreference().SetFileSpec(QSPreferenceKeys::kDefaultTemplate, QSFileSpec("/tmp/x.qsxt"));

    // Starts as the opposite of the stored value, so the check fails if nothing is read.
    bool snap = true;
    int32_t count = 0;
    QSStringMap map;
    QSFileSpec spec;
    QSPreference().GetBool(QSPreferenceKeys::kSnapToGrid, snap);
    QSPreference().GetInt(QSPreferenceKeys::kBackupMaximumFiles, count);
    QSPreference().GetStringMap("map", map);
    QSPreference().GetFileSpec(QSPreferenceKeys::kDefaultTemplate, spec);

    EXPECT_FALSE(snap);
    EXPECT_EQ(count, -12);
    EXPECT_EQ(map, (QSStringMap{{"a", "1"}}));
    EXPECT_EQ(spec.GetPath(), "/tmp/x.qsxt");
}

// An implementation that provides no spare values of its own keeps them as 8-byte values.
TEST(QSPreferenceTest, SpareValuesAreKeptAsEightByteValues) {
    FakePreferences preferences;
    uint64_t spare = 5;
    QSPreference().GetSpareValue("spare", spare);
    EXPECT_EQ(spare, 5u);

    // Eight different bytes, so a lost half or a changed byte order would show.
    QSPreference().SetSpareValue("spare", 0x0102030405060708u);
    QSPreference().GetSpareValue("spare", spare);
    EXPECT_EQ(spare, 0x0102030405060708u);
    uint64_t value64 = 0;
    QSPreference().GetValue64("spare", value64);
    EXPECT_EQ(value64, spare);
}

TEST(QSPreferenceTest, RemoveAndWrongTypes) {
    FakePreferences preferences;
    QSPreference().SetString("key", "text");
    int32_t number = 3;
    QSPreference().GetInt("key", number);
    EXPECT_EQ(number, 3) << "a value of another type reads as absent";

    QSPreference().Remove("key");
    EXPECT_FALSE(QSPreference().HasKey("key"));
}

TEST(QSPreferenceTest, WithoutAFactoryAHandleCannotBeMade) {
    // The constructor itself raises, so the missing factory is noticed before any key is read.
    EXPECT_THROW(QSPreference(), QSException);
}
