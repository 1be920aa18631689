// The program's folders on a Linux desktop.
#pragma once

#include "core/files/QSDirectoryFactory.h"

// The read-only data is <executable folder>/../share/quillstone/Data, an installed copy of the
// source tree's resources/, or the folder that QUILLSTONE_DATA_DIR names. The user's folders
// follow the XDG layout: application support is the user's data folder ($XDG_DATA_HOME),
// documents the user's documents folder, temporary files the system's temporary folder.
class QKDirectoryFactory : public QSDirectoryFactory {
public:
    QSDirectory GetBundleDataDirectory() override;
    QSDirectory GetTemplatesDirectory() override;
    QSDirectory GetResourcesDirectory() override;
    QSDirectory GetSpellingDirectory() override;
    QSDirectory GetTutorialDirectory() override;

    // Raises QSFileException when the folder cannot be found or made.
    QSDirectory GetUserApplicationSupportDirectory() override;
    QSDirectory GetApplicationDataDirectory() override;
    // The empty folder value while string resource 61603 has no text.
    QSDirectory GetUserTemplatesDirectory() override;
    QSDirectory GetDocumentsDirectory() override;
    QSDirectory GetTemporaryDirectory() override;
    QSDirectory GetSharedDirectory() override;
    QSDirectory GetNoDirectory() override;
};
