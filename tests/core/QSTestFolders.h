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
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        mPath = pattern;
    }
    ~QSTemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
    QSTemporaryFolder(const QSTemporaryFolder&) = delete;
    QSTemporaryFolder& operator=(const QSTemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    QSDirectory Directory() const { return QSDirectory(QSFileSpec(mPath)); }
    QSFileSpec Spec(const std::string& name) const { return QSFileSpec(mPath / name); }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(mPath / name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(mPath / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path mPath;
};

// The number of entries in the folder, hidden ones included.
inline int QSEntryCount(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

// The bundle's data folder and the application's data folder, both inside one
// temporary folder ("bundle/Data" and "user").
class QSFakeDirectoryFactory : public QSDirectoryFactory {
public:
    explicit QSFakeDirectoryFactory(std::filesystem::path root) : mRoot(std::move(root)) {
        std::filesystem::create_directories(mRoot / "bundle" / "Data");
        std::filesystem::create_directories(mRoot / "user");
    }
    QSDirectory GetBundleDataDirectory() override {
        return QSDirectory(QSFileSpec(mRoot / "bundle" / "Data"));
    }
    QSDirectory GetApplicationDataDirectory() override {
        return QSDirectory(QSFileSpec(mRoot / "user"));
    }

private:
    std::filesystem::path mRoot;
};
