// Temporary folders for tests, and a directory factory that points at them.
#pragma once

#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under the system's temporary folder, removed with its contents.
class QSTemporaryFolder {
public:
    QSTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qs-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place with a unique suffix and creates the folder, so
        // it needs the string's own writable buffer, and the path is only final after this call.
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        mPath = pattern;
    }
    ~QSTemporaryFolder() {
        std::error_code error;
        // The error_code overload reports file system errors through its argument instead of
        // throwing, which matters in a destructor.
        std::filesystem::remove_all(mPath, error);
    }
    // A copy would name the same folder, and whichever object died first would delete it under the
    // other.
    QSTemporaryFolder(const QSTemporaryFolder&) = delete;
    QSTemporaryFolder& operator=(const QSTemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    QSDirectory Directory() const { return QSDirectory(QSFileSpec(mPath)); }
    QSFileSpec Spec(const std::string& name) const { return QSFileSpec(mPath / name); }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
        // before the method returns. An existing file is replaced; a subfolder in the name must
        // already exist.
        std::ofstream(mPath / name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(mPath / name, std::ios::binary);
        // A file that cannot be opened yields an empty string, the same as an empty file.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path mPath;
};

// The number of entries in the folder, hidden ones included.
inline int QSEntryCount(const std::filesystem::path& folder) {
    // Only direct entries count: a subfolder adds one, whatever it holds.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

// Every folder role inside one temporary folder: the bundle's data in "bundle/Data", the
// application's data folder in "user", the other user folders beside it.
class QSFakeDirectoryFactory : public QSDirectoryFactory {
public:
    explicit QSFakeDirectoryFactory(std::filesystem::path root) : mRoot(std::move(root)) {
        // Missing parents are created and existing folders accepted, so a second factory can share
        // a root. The remaining roles only name paths, which are not created here.
        std::filesystem::create_directories(mRoot / "bundle" / "Data");
        std::filesystem::create_directories(mRoot / "user");
    }
    QSDirectory GetBundleDataDirectory() override { return At(mRoot / "bundle" / "Data"); }
    QSDirectory GetTemplatesDirectory() override { return InData("Templates"); }
    QSDirectory GetResourcesDirectory() override { return InData("Resources"); }
    QSDirectory GetSpellingDirectory() override { return InData("Spelling and Thesaurus"); }
    QSDirectory GetTutorialDirectory() override { return InData("Tutorial"); }
    QSDirectory GetUserApplicationSupportDirectory() override { return At(mRoot / "support"); }
    QSDirectory GetApplicationDataDirectory() override { return At(mRoot / "user"); }
    QSDirectory GetUserTemplatesDirectory() override {
        return At(mRoot / "support" / "Quillstone" / "Templates");
    }
    QSDirectory GetDocumentsDirectory() override { return At(mRoot / "documents"); }
    QSDirectory GetTemporaryDirectory() override { return At(mRoot / "temporary"); }
    QSDirectory GetSharedDirectory() override { return QSDirectory(); }
    QSDirectory GetNoDirectory() override { return QSDirectory(); }

private:
    static QSDirectory At(const std::filesystem::path& path) {
        return QSDirectory(QSFileSpec(path));
    }
    // For example, "Tutorial" gives bundle/Data/Tutorial under the root.
    QSDirectory InData(const char* name) { return At(mRoot / "bundle" / "Data" / name); }

    // Just a path: the factory never removes the folder, so its owner must outlive the factory's
    // use.
    std::filesystem::path mRoot;
};
