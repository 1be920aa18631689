/*
 * Every getter and setter makes its own short-lived QSPreference, so no setting is cached here.
 */
#include "document/QSBackupPrefs.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/prefs/QSPreference.h"

bool GetBackupActive() {
    // The preset is what an absent key leaves in place.
    bool active = true;
    QSPreference().GetBool(QSPreferenceKeys::kBackupActive, active);
    return active;
}

void SetBackupActive(bool active) {
    QSPreference().SetBool(QSPreferenceKeys::kBackupActive, active);
}

int32_t GetBackupMaximumFiles() {
    int32_t count = QSBackupPrefs::kDefaultMaximumFiles;
    QSPreference().GetInt(QSPreferenceKeys::kBackupMaximumFiles, count);
    return count;
}

void SetBackupMaximumFiles(int32_t count) {
    // Only counts below 0 are replaced: -1 is stored as 1000, while 0 is stored as 0.
    QSPreference().SetInt(QSPreferenceKeys::kBackupMaximumFiles,
                          count < 0 ? QSBackupPrefs::kDefaultMaximumFiles : count);
}

QSDirectory GetBackupDirectory() {
    QSPreference preference;
    // A stored folder is returned as it was read, even an empty one; the default is built only
    // when the key is absent.
    if (preference.HasKey(QSPreferenceKeys::kBackupDirectory)) {
        QSDirectory folder;
        preference.GetDirectory(QSPreferenceKeys::kBackupDirectory, folder);
        return folder;
    }
    // Without a factory the caller gets a default-constructed directory, not an exception.
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (folders == nullptr)
        return QSDirectory();
    return folders->GetApplicationDataDirectory().GetSubdirectory(QSBackupPrefs::kBackupFolderName);
}

void SetBackupDirectory(const QSDirectory& folder) {
    QSPreference().SetDirectory(QSPreferenceKeys::kBackupDirectory, folder);
}
