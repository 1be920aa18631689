#include "core/prefs/QSAppPrefs.h"

#include "ScopedFake.h"

#include <gtest/gtest.h>

TEST(QSAppPrefsTest, AlternatesAreHiddenUntilTurnedOnAndTheSettingIsShared) {
    const ScopedService<QSAppPrefs> fresh;
    EXPECT_FALSE(QSAppPrefs::Instance().GetShowAlts());
    QSAppPrefs::Instance().SetShowAlts(true);
    EXPECT_TRUE(QSAppPrefs::Instance().GetShowAlts());
    QSAppPrefs::Instance().SetShowAlts(false);
    EXPECT_FALSE(QSAppPrefs::Instance().GetShowAlts());
}
