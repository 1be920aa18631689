#include "core/prefs/QSAppPrefs.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"

QSAppPrefs& QSAppPrefs::Instance() {
    return QSAbstractSingleton<QSAppPrefs>::The();
}

namespace {

bool GetStoredBool(const char* key, bool absent) {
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
