// The backups' three preferences: whether a save keeps a backup, how many backup files are kept
// and in which folder.
#pragma once

#include "core/files/QSDirectory.h"

#include <cstdint>

namespace QSBackupPrefs {
inline constexpr int32_t kDefaultMaximumFiles = 1000;
inline constexpr const char* kBackupFolderName = "Backup";
} // namespace QSBackupPrefs

// "Backup Active"; on when absent.
bool GetBackupActive();
void SetBackupActive(bool active);
// "Backup Maximum Files"; 1000 when absent. A negative count is stored as 1000.
int32_t GetBackupMaximumFiles();
void SetBackupMaximumFiles(int32_t count);
// "Backup Directory"; when absent, the "Backup" folder in the application's data folder.
QSDirectory GetBackupDirectory();
void SetBackupDirectory(const QSDirectory& folder);
