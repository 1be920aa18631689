/*
 * Resolves a language name to a folder by trying ever less specific choices. The two lookups have
 * separate try blocks, so an exception in the first still lets the second run.
 */
#include "spelling/QSSpellingDataFolder.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSDirectoryIterator.h"

#include <exception>

QSDirectory FindSpellingDataFolder(const std::string& name) {
    QSDirectoryFactory* factory = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    // With no factory there is no base to search, and the caller gets a default-constructed
    // QSDirectory.
    if (factory == nullptr)
        return QSDirectory();
    const QSDirectory base =
        factory->GetBundleDataDirectory().GetSubdirectory("Spelling and Thesaurus");
    try {
        if (base.Exists()) {
            const QSDirectory language = base.GetSubdirectory(name);
            if (language.Exists())
                return language;
        }
    } catch (const std::exception&) {
        // Fall back to the first folder there is.
    }
    try {
        // Listing directories only keeps a stray file from being taken for a language folder.
        QSDirectoryIterator entry(base, QSDirectoryIterator::kDirectoriesOnly);
        if (entry != QSDirectoryIterator::EndIterator())
            return QSDirectory(entry->GetSpec());
    } catch (const std::exception&) {
        // A missing or unreadable folder has no sub-folders.
    }
    return base;
}
