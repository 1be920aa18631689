/*
 * Adapts the shared preferences file to a store of byte strings; a missing key, a value of another
 * kind and stored empty bytes all load as an empty string.
 */
#include "platform/QKPrefsDataStore.h"

#include "core/prefs/QSPreferencesFile.h"

QKPrefsDataStore::QKPrefsDataStore(std::shared_ptr<QSPreferencesFile> file)
    : mFile(std::move(file)) {}

std::string QKPrefsDataStore::LoadBytes(const std::string& key) {
    const QSPreferenceValue* value = mFile->Find(key);
    const auto* data = value ? std::get_if<QSPreferenceData>(value) : nullptr;
    return data ? data->mBytes : std::string();
}

void QKPrefsDataStore::StoreBytes(const std::string& key, const std::string& bytes) {
    mFile->Set(key, QSPreferenceData{bytes});
}
