/*
 * Typed access to the application's settings, most of them read from and written to the
 * preferences store on each call. Two values live in the object itself: the sentence
 * capitalization setting, cached after its first use, and the alts flag, which is only toggled in
 * memory. Night mode is not a stored flag here but is derived from the current theme. The getters
 * fall back on a default when no preferences factory is installed.
 */
#include "core/prefs/QSAppPrefs.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/prefs/QSThemes.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"

QSAppPrefs& QSAppPrefs::The() {
    return QSAbstractSingleton<QSAppPrefs>::The();
}

namespace {

bool GetStoredBool(const char* key, bool absent) {
    // Starts as the caller's default, which is the answer when there is no preferences factory.
    bool value = absent;
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().GetBool(key, value);
    return value;
}

} // namespace

bool QSAppPrefs::GetNavigationKeysMimicWord() const {
    return GetStoredBool(QSPreferenceKeys::kNavigationKeysMimicWord, true);
}

void QSAppPrefs::SetNavigationKeysMimicWord(bool mimic) {
    QSPreference().SetBool(QSPreferenceKeys::kNavigationKeysMimicWord, mimic);
}

bool QSAppPrefs::GetUseSpeechCommands() const {
    return GetStoredBool(QSPreferenceKeys::kUseSpeechCommands, true);
}

void QSAppPrefs::SetUseSpeechCommands(bool use) {
    QSPreference().SetBool(QSPreferenceKeys::kUseSpeechCommands, use);
}

bool QSAppPrefs::GetCapitalizeSentences() const {
    // Read from the store once. After that the cached value answers, so a change written to the
    // store by other means than the setter is not seen.
    if (!mCapitalizeSentences)
        mCapitalizeSentences = GetStoredBool(QSPreferenceKeys::kCapitalizeSentences, true);
    return *mCapitalizeSentences;
}

void QSAppPrefs::SetCapitalizeSentences(bool capitalize) {
    // The cache is set first, so the choice holds for this run even when there is no store to
    // write to.
    mCapitalizeSentences = capitalize;
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().SetBool(QSPreferenceKeys::kCapitalizeSentences, capitalize);
}

bool QSAppPrefs::GetAutoCheckForUpdates() const {
    // The updater's own setting serves as the default for the second key. With the updater's at
    // true and no second key the answer is true; a stored second key of false overrides it.
    bool check = GetStoredBool(QSPreferenceKeys::kUpdaterAutomaticChecks, false);
    return GetStoredBool(QSPreferenceKeys::kAutomaticallyCheckForUpdates, check);
}

void QSAppPrefs::SetAutoCheckForUpdates(bool check) {
    QSPreference preference;
    preference.SetBool(QSPreferenceKeys::kUpdaterAutomaticChecks, check);
    // The getter prefers this key, so an old value left in it would hide the new one. It is not
    // created when absent, since the updater's key then decides alone.
    if (preference.HasKey(QSPreferenceKeys::kAutomaticallyCheckForUpdates))
        preference.SetBool(QSPreferenceKeys::kAutomaticallyCheckForUpdates, check);
}

bool QSAppPrefs::ToggleShowAlts() {
    // Chosen before the flip: while alts are shown, the call is about to hide them and reports the
    // hide event. The returned value is the new state.
    TrackAnalyticsEvent(mShowAlts ? QSUsageEvents::kEventHideAlts : QSUsageEvents::kEventShowAlts,
                        std::string(), std::string());
    mShowAlts = !mShowAlts;
    return mShowAlts;
}

bool QSAppPrefs::IsNightMode() const {
    // Every theme other than kFileMode counts as night mode, not just kNightMode.
    return QSThemes::The().GetCurrentThemeName() != QSThemes::kFileMode;
}

void QSAppPrefs::SetNightMode(bool on) {
    // The theme is switched before the post, so observers that redraw during the notification
    // already find the new one.
    QSThemes::The().SetCurrentTheme(on ? QSThemes::kNightMode : QSThemes::kFileMode);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kThemeChanged, nullptr);
    TrackAnalyticsEvent(on ? QSUsageEvents::kEventNightModeOn : QSUsageEvents::kEventNightModeOff,
                        std::string(), std::string());
}

bool QSAppPrefs::GetRulerShown(bool whenAbsent) const {
    return GetStoredBool(QSPreferenceKeys::kRulerShown, whenAbsent);
}

void QSAppPrefs::SetRulerShown(bool shown) {
    QSPreference().SetBool(QSPreferenceKeys::kRulerShown, shown);
}

bool QSAppPrefs::IsRozovEdoShown() const {
    return GetStoredBool(QSPreferenceKeys::kRozovEdoShown, true);
}

void QSAppPrefs::SetRozovEdoShown(bool shown) {
    QSPreference().SetBool(QSPreferenceKeys::kRozovEdoShown, shown);
}

bool QSAppPrefs::GetRememberWorkspace() const {
    return GetStoredBool(QSPreferenceKeys::kWorkspace, false);
}

void QSAppPrefs::SetRememberWorkspace(bool remember) {
    QSPreference().SetBool(QSPreferenceKeys::kWorkspace, remember);
}

QSFileSpec QSAppPrefs::GetDefaultTemplate() const {
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr) {
        std::string path;
        QSPreference preferences;
        if (preferences.HasKey(QSPreferenceKeys::kDefaultTemplate))
            preferences.GetString(QSPreferenceKeys::kDefaultTemplate, path);
        // A stored path is returned without checking that the file exists; the search below is
        // only for when none is stored.
        if (!path.empty())
            return QSFileSpec(path);
    }
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (folders == nullptr)
        return QSFileSpec();
    std::error_code error;
    const std::filesystem::path templates = folders->GetTemplatesDirectory().GetSpec().GetPath();
    std::vector<std::filesystem::path> categories;
    // With the error code, a templates directory that cannot be opened gives an empty iteration
    // instead of an exception, and the result is an empty file spec.
    for (const auto& entry : std::filesystem::directory_iterator(templates, error))
        if (entry.is_directory(error))
            categories.push_back(entry.path());
    // Directory iteration has no specified order. Sorting makes the choice repeatable: if both
    // "Film" and "TV" hold a Screenplay.qsxt, the one in "Film" is returned.
    std::sort(categories.begin(), categories.end());
    for (const std::filesystem::path& category : categories)
        if (std::filesystem::is_regular_file(category / "Screenplay.qsxt", error))
            return QSFileSpec(category / "Screenplay.qsxt");
    return QSFileSpec();
}

void QSAppPrefs::SetDefaultTemplate(const QSFileSpec& file) {
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().SetString(QSPreferenceKeys::kDefaultTemplate, file.GetPath());
}
