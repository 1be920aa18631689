/*
 * Answers each experimental setting with the caller's built-in value and clears its stored
 * preference.
 */
#include "core/prefs/QSExperimentalSettings.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"

std::string QSExperimentalSettings::Get(const std::string& key, const std::string& builtIn) {
    // The key is recorded before the store is looked for, so later requests skip the removal
    // either way.
    if (mRequestedKeys.insert(key).second
        && QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().Remove(key);
    return builtIn;
}

std::string QSGetExperimentalSetting(const std::string& key, const std::string& builtIn) {
    return QSAbstractSingleton<QSExperimentalSettings>::The().Get(key, builtIn);
}
