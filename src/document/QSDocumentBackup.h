// Keeps the version of a script that a save is about to replace in the backup folder, as the
// backup preferences ask.
#pragma once

#include "core/files/QSFileSpec.h"

namespace QSDocumentBackup {
// With "Backup Active" on and the file there, copies it whole into the backup folder, named
// after the script with the time it is kept ("Pilot 20260101120000.qsx", a second copy of the
// same second "Pilot 20260101120000_2.qsx"), then removes the script's oldest copies beyond
// "Backup Maximum Files". Does nothing when backups are off or the file does not exist yet.
// Raises QSFileException when the copy could not be made; the file itself is never touched.
void KeepPreviousVersion(const QSFileSpec& file);
} // namespace QSDocumentBackup
