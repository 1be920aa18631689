/*
 * Makes a new folder under the system's temporary directory, rewrites one file in it on each call,
 * and deletes the folder on destruction.
 */
#include "QSFuzzTemporaryFile.h"

#include "core/files/QSFileSpec.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

QSFuzzTemporaryFile::QSFuzzTemporaryFile(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qs-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern names the real folder only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder for " + name);
    mFolder = pattern;
    mPath = mFolder / name;
}

QSFuzzTemporaryFile::~QSFuzzTemporaryFile() {
    // With an error_code a failed removal is ignored instead of throwing from a destructor.
    std::error_code error;
    std::filesystem::remove_all(mFolder, error);
}

QSFile QSFuzzTemporaryFile::Write(const std::string& bytes) const {
    std::ofstream file(mPath, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush())
        throw std::runtime_error("cannot write " + mPath.string());
    return QSFile(QSFileSpec(mPath));
}
