// The folders the program knows by role: its read-only data, the user's folders, the
// temporary folder. The platform layer installs the factory at start-up; tests install one
// pointing at temporary folders.
#pragma once

#include "core/files/QSDirectory.h"

// A role without a folder answers the empty folder value, whose Exists is false. Only the
// user's support folder and the application's data folder are made when missing; callers
// make the others (CreateSubdirectory, Create) before they write there.
class QSDirectoryFactory {
public:
    virtual ~QSDirectoryFactory() = default;

    // The folder "Data" inside the application's resources.
    virtual QSDirectory GetBundleDataDirectory() = 0;
    // "Templates", "Resources", "Spelling and Thesaurus" and "Tutorial" inside "Data".
    virtual QSDirectory GetTemplatesDirectory() = 0;
    virtual QSDirectory GetResourcesDirectory() = 0;
    virtual QSDirectory GetSpellingDirectory() = 0;
    virtual QSDirectory GetTutorialDirectory() = 0;

    // The user's application-support folder, made when missing.
    virtual QSDirectory GetUserApplicationSupportDirectory() = 0;
    // The application's own folder inside it ("Quillstone", then "Quillstone 12"), each level
    // made when missing; "Logs" and "Backup" live there.
    virtual QSDirectory GetApplicationDataDirectory() = 0;
    // The folder of the user's own templates inside "Quillstone", named by string resource
    // 61603; not made here.
    virtual QSDirectory GetUserTemplatesDirectory() = 0;
    // The user's documents, not made here.
    virtual QSDirectory GetDocumentsDirectory() = 0;
    virtual QSDirectory GetTemporaryDirectory() = 0;
    // No folder is shared between the users here.
    virtual QSDirectory GetSharedDirectory() = 0;
    virtual QSDirectory GetNoDirectory() = 0;
};

// The fixed folder names of the roles.
namespace QSFolderNames {
inline constexpr const char* kData = "Data";
inline constexpr const char* kTemplates = "Templates";
inline constexpr const char* kResources = "Resources";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kSpelling = "Spelling and Thesaurus";
inline constexpr const char* kProduct = "Quillstone";
inline constexpr const char* kProductAndVersion = "Quillstone 12";
} // namespace QSFolderNames
