// One file in a folder of this process, rewritten for every input that a reader takes from a
// file, and removed at exit.
#pragma once

#include "core/files/QSFile.h"

#include <filesystem>
#include <string>

class QSFuzzTemporaryFile {
public:
    explicit QSFuzzTemporaryFile(const std::string& name);
    ~QSFuzzTemporaryFile();
    QSFuzzTemporaryFile(const QSFuzzTemporaryFile&) = delete;
    QSFuzzTemporaryFile& operator=(const QSFuzzTemporaryFile&) = delete;

    // The file, holding the bytes.
    QSFile Write(const std::string& bytes) const;

private:
    std::filesystem::path mFolder;
    std::filesystem::path mPath;
};
