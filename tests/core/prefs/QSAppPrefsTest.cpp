#include "core/prefs/QSAppPrefs.h"

#include "FakePreferences.h"
#include "ScopedFake.h"
#include "core/prefs/QSPreference.h"

#include <gtest/gtest.h>

TEST(QSAppPrefsTest, AlternatesAreHiddenUntilTurnedOnAndTheSettingIsShared) {
    const ScopedService<QSAppPrefs> fresh;
    EXPECT_FALSE(QSAppPrefs::Instance().GetShowAlts());
    QSAppPrefs::Instance().SetShowAlts(true);
    EXPECT_TRUE(QSAppPrefs::Instance().GetShowAlts());
    QSAppPrefs::Instance().SetShowAlts(false);
    EXPECT_FALSE(QSAppPrefs::Instance().GetShowAlts());
}

TEST(QSAppPrefsTest, NavigationAndSpeechPreferencesAreOnUntilStoredOff) {
    struct Case {
        const char* name;
        const char* key;
        bool (QSAppPrefs::*get)() const;
        void (QSAppPrefs::*set)(bool);
    };
    const Case cases[] = {
        {"mimic word", QSPreferenceKeys::kNavigationKeysMimicWord,
         &QSAppPrefs::GetNavigationKeysMimicWord, &QSAppPrefs::SetNavigationKeysMimicWord},
        {"speech commands", QSPreferenceKeys::kUseSpeechCommands,
         &QSAppPrefs::GetUseSpeechCommands, &QSAppPrefs::SetUseSpeechCommands},
    };
    QSAppPrefs& prefs = QSAppPrefs::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const ScopedService<QSPreferencesFactory> noStore;
            EXPECT_TRUE((prefs.*c.get)());
        }
        FakePreferences store;
        EXPECT_TRUE((prefs.*c.get)());
        (prefs.*c.set)(false);
        EXPECT_EQ(std::get<bool>(store.mValues.at(c.key)), false);
        EXPECT_FALSE((prefs.*c.get)());
        QSPreference().SetBool(c.key, true);
        EXPECT_TRUE((prefs.*c.get)());
    }
}
