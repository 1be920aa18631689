/*
 * Answers the core's questions for folders from Qt's paths, working each out anew at every call.
 * The read-only folders hang below GetBundleDataDirectory and the program's own writable ones
 * below GetUserApplicationSupportDirectory, so a change to either root moves all that depend on
 * it.
 */
#include "platform/QKDirectoryFactory.h"

#include "core/base/QSException.h"
#include "core/strings/QSStringResource.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace {
// The string resource that names the folder of the user's own templates.
constexpr unsigned kUserTemplatesFolderName = 61603;

QSDirectory FolderAt(const QString& path) {
    return QSDirectory(QSFileSpec(path.toStdString()));
}
} // namespace

QSDirectory QKDirectoryFactory::GetBundleDataDirectory() {
    // An unset and an empty variable count alike, and both fall through to the installed folder.
    const QString chosen = qEnvironmentVariable("QUILLSTONE_DATA_DIR");
    if (!chosen.isEmpty())
        return FolderAt(QDir::cleanPath(chosen));
    // cleanPath folds the ".." in the text: an executable in /opt/q/bin gives
    // /opt/q/share/quillstone/ plus the data folder's name.
    return FolderAt(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                    "/../share/quillstone/" + QSFolderNames::kData));
}

QSDirectory QKDirectoryFactory::GetTemplatesDirectory() {
    return GetBundleDataDirectory().GetSubdirectory(QSFolderNames::kTemplates);
}

QSDirectory QKDirectoryFactory::GetResourcesDirectory() {
    return GetBundleDataDirectory().GetSubdirectory(QSFolderNames::kResources);
}

QSDirectory QKDirectoryFactory::GetSpellingDirectory() {
    return GetBundleDataDirectory().GetSubdirectory(QSFolderNames::kSpelling);
}

QSDirectory QKDirectoryFactory::GetTutorialDirectory() {
    return GetBundleDataDirectory().GetSubdirectory(QSFolderNames::kTutorial);
}

QSDirectory QKDirectoryFactory::GetUserApplicationSupportDirectory() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (path.isEmpty())
        throw QSPathNotFoundException("The user's data folder is unknown");
    const QSDirectory folder = FolderAt(path);
    // Qt only names this folder and it may not exist yet, so it is made before callers create
    // folders in it.
    folder.Create();
    return folder;
}

QSDirectory QKDirectoryFactory::GetApplicationDataDirectory() {
    return GetUserApplicationSupportDirectory()
        .CreateSubdirectory(QSFolderNames::kProduct)
        .CreateSubdirectory(QSFolderNames::kProductAndVersion);
}

QSDirectory QKDirectoryFactory::GetUserTemplatesDirectory() {
    const std::string name = QSStringResource(kUserTemplatesFolderName).GetString();
    // Tested before the parent folder is asked for, since that call would create it.
    if (name.empty())
        return {};
    return GetUserApplicationSupportDirectory()
        .GetSubdirectory(QSFolderNames::kProduct)
        .GetSubdirectory(name);
}

QSDirectory QKDirectoryFactory::GetDocumentsDirectory() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        throw QSPathNotFoundException("The user's documents folder is unknown");
    // Unlike the application support folder, this one is returned without being created.
    return FolderAt(path);
}

QSDirectory QKDirectoryFactory::GetTemporaryDirectory() {
    return FolderAt(QDir::tempPath());
}

QSDirectory QKDirectoryFactory::GetSharedDirectory() {
    return {};
}

QSDirectory QKDirectoryFactory::GetNoDirectory() {
    return {};
}
