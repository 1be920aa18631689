/*
 * Reads the backup settings from an empty store, then sets each of them and reads it back.
 */
#include "document/QSBackupPrefs.h"

#include "core/prefs/QSPreference.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

TEST(QSBackupPrefs, DefaultsThenStoredValues) {
    FakePreferences preferences;
    QSTemporaryFolder root;
    // The default folder lies under the user folder, which this fake places inside root.
    const ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> folders(root.Path());
    EXPECT_TRUE(GetBackupActive());
    EXPECT_EQ(GetBackupMaximumFiles(), 1000);
    EXPECT_EQ(GetBackupDirectory().GetSpec().GetPath(), (root.Path() / "user" / "Backup").string());

    SetBackupActive(false);
    SetBackupMaximumFiles(25);
    SetBackupDirectory(root.Directory());
    EXPECT_FALSE(GetBackupActive());
    EXPECT_EQ(GetBackupMaximumFiles(), 25);
    EXPECT_EQ(GetBackupDirectory().GetSpec().GetPath(), root.Path().string());

    // A negative count is stored as the default.
    SetBackupMaximumFiles(-3);
    // Looks at the stored value itself, since the getter could hide a negative count.
    EXPECT_EQ(std::get<int32_t>(preferences.mValues.at(QSPreferenceKeys::kBackupMaximumFiles)),
              1000);
}
