/*
 * Checks that the program runs on its built-in experimental values: a request answers the value
 * passed in, and the first request of a key erases what the preferences hold for it. Later
 * requests of that key leave the preferences alone. That memory lives in the settings service, so
 * a test that counts first requests starts from a new one.
 */
#include "core/prefs/QSExperimentalSettings.h"

#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

// A run of its own: no key has been requested yet.
struct FreshRun {
    ScopedService<QSExperimentalSettings> mSettings;
    FakePreferences mStore;
};

} // namespace

TEST(QSExperimentalSettingsTest, TheBuiltInValueWinsAndTheStoredValueGoesAtTheFirstRequest) {
    struct Case {
        const char* key;
        const char* builtIn;
        const char* stored;
    };
    namespace keys = QSExperimentalKeys;
    namespace builtIns = QSExperimentalBuiltIns;
    const Case cases[] = {
        {keys::kCollabRuruRiredUndo, builtIns::kCollabRuruRiredUndo, "enabled"},
        {keys::kDDEditMode, builtIns::kDDEditMode, "enabled"},
        {keys::kZuzirErirMode, "disabled", "sync"},
        {keys::kOutlineEditorPresentation, builtIns::kOutlineEditorPresentation, "onHover"},
        {"experimental.unknown", "whatever", "stored"},
    };
    FreshRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Stored before the request, so the erasing can be seen; the last key shows that one
        // without a constant is treated alike.
        run.mStore.mValues[c.key] = std::string(c.stored);
        EXPECT_EQ(QSGetExperimentalSetting(c.key, c.builtIn), c.builtIn);
        EXPECT_FALSE(run.mStore.mValues.contains(c.key));
    }
}

TEST(QSExperimentalSettingsTest, OnlyTheFirstRequestOfAKeyTouchesThePreferences) {
    FreshRun run;
    EXPECT_EQ(QSGetExperimentalSetting(QSExperimentalKeys::kDDEditMode, "noCollab"), "noCollab");
    // Put back after the first request: a second look at the preferences would erase it, so its
    // survival shows there was none.
    run.mStore.mValues[QSExperimentalKeys::kDDEditMode] = std::string("enabled");
    EXPECT_EQ(QSGetExperimentalSetting(QSExperimentalKeys::kDDEditMode, "noCollab"), "noCollab");
    EXPECT_TRUE(run.mStore.mValues.contains(QSExperimentalKeys::kDDEditMode));
}

TEST(QSExperimentalSettingsTest, WithoutAPreferencesStoreTheBuiltInValueIsAnswered) {
    const ScopedService<QSExperimentalSettings> settings;
    const ScopedService<QSPreferencesFactory> noStore;
    EXPECT_EQ(QSGetExperimentalSetting(QSExperimentalKeys::kRozovEdoDisplayMode,
                                       QSExperimentalBuiltIns::kRozovEdoDisplayMode),
              "goal");
}
