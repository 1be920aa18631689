// The settings objects of the core, kept in the user's preferences file.
#pragma once

#include "core/prefs/QSPrefsDataStore.h"

#include <memory>

class QSPreferencesFile;

// Keeps each object's framed bytes, as the core hands them over, as one data value under the
// object's key. A value of another kind under the key reads as nothing stored.
class QKPrefsDataStore : public QSPrefsDataStore {
public:
    explicit QKPrefsDataStore(std::shared_ptr<QSPreferencesFile> file);

protected:
    std::string LoadBytes(const std::string& key) override;
    // Raises QSFileException when the file cannot be written; the old value stays then.
    void StoreBytes(const std::string& key, const std::string& bytes) override;

private:
    std::shared_ptr<QSPreferencesFile> mFile;
};
