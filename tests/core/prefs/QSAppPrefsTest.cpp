/*
 * Checks the application preferences against a fake store, covering what each getter answers with
 * no store, with an empty one and after a value is written. Several tests also look up the raw
 * key, so the stored names are fixed along with the behaviour. Others install an event recorder
 * and a theme observer to see what is reported when a setting is switched. Because
 * QSAppPrefs::The() is shared between tests, state that matters is put in place by a scoped object
 * at the start of a test.
 */
#include "core/prefs/QSAppPrefs.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSThemes.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Registers with the shared centre, which outlives it, so the destructor has to unregister;
// otherwise the centre would keep a registration for a destroyed observer. The empty name there
// covers every name.
class ThemeChangeCounter : public QSObserver {
public:
    ThemeChangeCounter() {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kThemeChanged,
                                                     nullptr);
    }
    ~ThemeChangeCounter() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification&) override { ++mCount; }

    int mCount = 0;
};
} // namespace

TEST(QSAppPrefsTest, AlternatesAreHiddenUntilTurnedOnAndTheSettingIsShared) {
    const ScopedService<QSAppPrefs> fresh;
    EXPECT_FALSE(QSAppPrefs::The().GetShowAlts());
    QSAppPrefs::The().SetShowAlts(true);
    EXPECT_TRUE(QSAppPrefs::The().GetShowAlts());
    QSAppPrefs::The().SetShowAlts(false);
    EXPECT_FALSE(QSAppPrefs::The().GetShowAlts());
}

TEST(QSAppPrefsTest, NavigationAndSpeechPreferencesAreOnUntilStoredOff) {
    // Holds pointers to the getter and setter, so that one loop puts each preference through the
    // same steps.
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
    QSAppPrefs& prefs = QSAppPrefs::The();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // With no preferences to read at all the answer is the default, on, the same as for a
            // store that lacks the key.
            const ScopedService<QSPreferencesFactory> noStore;
            EXPECT_TRUE((prefs.*c.get)());
        }
        FakePreferences store;
        EXPECT_TRUE((prefs.*c.get)());
        (prefs.*c.set)(false);
        EXPECT_EQ(std::get<bool>(store.mValues.at(c.key)), false);
        EXPECT_FALSE((prefs.*c.get)());
        // Writes under the key without going through the setter. The getter must follow, which
        // shows that it reads the store and keeps no copy of its own.
        QSPreference().SetBool(c.key, true);
        EXPECT_TRUE((prefs.*c.get)());
    }
}

TEST(QSAppPrefsTest, TogglingAlternatesAnswersTheNewValueAndReportsWhatItDid) {
    // The first toggle must start from hidden alternates, so the instance must not carry a value
    // set by another test.
    const ScopedService<QSAppPrefs> fresh;
    std::vector<std::string> events;
    const ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    QSAppPrefs& prefs = QSAppPrefs::The();
    EXPECT_TRUE(prefs.ToggleShowAlts());
    EXPECT_TRUE(prefs.GetShowAlts());
    EXPECT_FALSE(prefs.ToggleShowAlts());
    // Only the toggles are reported, each under the state it switched to; reading the setting adds
    // no event.
    EXPECT_EQ(events, (std::vector<std::string>{"ShowAlts", "HideAlts"}));
}

TEST(QSAppPrefsTest, NightModeIsEveryThemeButFileModeAndSwitchingIsAnnounced) {
    FakePreferences store;
    const ScopedFake<QSThemes, QSThemes> themes;
    std::vector<std::string> events;
    const ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    // Made before the first switch, so that no announcement is missed.
    const ThemeChangeCounter themeChanges;
    QSAppPrefs& prefs = QSAppPrefs::The();
    prefs.SetNightMode(true);
    EXPECT_TRUE(prefs.IsNightMode());
    EXPECT_EQ(QSThemes::The().GetCurrentThemeName(), QSThemes::kNightMode);
    // Printing mode is neither the night theme nor file mode, yet it counts as night mode.
    QSThemes::The().SetCurrentTheme(QSThemes::kPrintingMode);
    EXPECT_TRUE(prefs.IsNightMode());
    prefs.SetNightMode(false);
    EXPECT_FALSE(prefs.IsNightMode());
    // The theme is set three times but only two changes are counted, as many as there are events
    // below.
    EXPECT_EQ(themeChanges.mCount, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"NightModeOn", "NightModeOff"}));
}

TEST(QSAppPrefsTest, TheRulerTakesTheCallersAnswerWhileAbsentAndTheWorkspaceIsOff) {
    QSAppPrefs& prefs = QSAppPrefs::The();
    {
        const ScopedService<QSPreferencesFactory> noStore;
        // The argument is the answer to give when nothing is stored, so true comes back as true
        // here and, further down, false as false.
        EXPECT_TRUE(prefs.GetRulerShown(true));
        EXPECT_FALSE(prefs.GetRememberWorkspace());
    }
    FakePreferences store;
    EXPECT_TRUE(prefs.GetRulerShown(true));
    EXPECT_FALSE(prefs.GetRulerShown(false));
    EXPECT_FALSE(prefs.GetRememberWorkspace());
    prefs.SetRulerShown(false);
    prefs.SetRememberWorkspace(true);
    // Once a value is stored the argument no longer matters: the stored false wins over true.
    EXPECT_FALSE(prefs.GetRulerShown(true));
    EXPECT_TRUE(prefs.GetRememberWorkspace());
    EXPECT_EQ(std::get<bool>(store.mValues.at("Ruler Shown")), false);
    EXPECT_EQ(std::get<bool>(store.mValues.at("Workspace")), true);
}

TEST(QSAppPrefsTest, CapitalisationIsStoredAndReadAgainByTheNextRun) {
    FakePreferences preferences;
    // Each line builds its own QSAppPrefs, so the value can pass from one to the next only through
    // the store.
    EXPECT_TRUE(QSAppPrefs().GetCapitalizeSentences());
    QSAppPrefs().SetCapitalizeSentences(false);
    EXPECT_EQ(std::get<bool>(preferences.mValues.at("Capitalize Sentences")), false);
    EXPECT_FALSE(QSAppPrefs().GetCapitalizeSentences());
}

TEST(QSAppPrefsTest, TheUpdatePreferenceOverridesTheUpdaterOnlyWhereItExists) {
    FakePreferences preferences;
    QSAppPrefs prefs;
    EXPECT_FALSE(prefs.GetAutoCheckForUpdates());
    // The setting takes effect although the preference itself is absent, and setting it must not
    // create the preference, as the count of 0 shows.
    prefs.SetAutoCheckForUpdates(true);
    EXPECT_TRUE(prefs.GetAutoCheckForUpdates());
    EXPECT_EQ(preferences.mValues.count("Automatically check for updates"), 0u);

    // Once the preference exists it decides: the false written here hides the true set before.
    preferences.mValues["Automatically check for updates"] = false;
    EXPECT_FALSE(prefs.GetAutoCheckForUpdates());
    // With the preference present, the setter now updates it, where the earlier call left it
    // absent.
    prefs.SetAutoCheckForUpdates(true);
    EXPECT_EQ(std::get<bool>(preferences.mValues.at("Automatically check for updates")), true);
    EXPECT_EQ(std::get<bool>(preferences.mValues.at("Updater Automatic Checks")), true);
}
