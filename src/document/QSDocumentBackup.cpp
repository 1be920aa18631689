#include "document/QSDocumentBackup.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSFile.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "document/QSBackupPrefs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr size_t kStampLength = 14; // %Y%m%d%H%M%S

bool IsDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// A copy of the script in the backup folder, in the order of keeping: its time stamp, then the
// number that tells two copies of one second apart.
struct Copy {
    std::string mStamp;
    unsigned long mNumber = 1;
    fs::path mPath;
    bool operator<(const Copy& other) const {
        return std::tie(mStamp, mNumber) < std::tie(other.mStamp, other.mNumber);
    }
};

// False for a name that is not a copy of the script: the user's own files, and the copies of
// another script whose name begins with this one's ("Pilot 2.qsx" beside "Pilot.qsx").
bool ParseCopy(const fs::path& path, const std::string& stem, const std::string& extension,
               Copy& copy) {
    const std::string name = path.filename().string();
    const std::string prefix = stem + " ";
    if (!name.starts_with(prefix) || !name.ends_with(extension) ||
        name.size() < prefix.size() + kStampLength + extension.size())
        return false;
    const std::string middle =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    copy.mStamp = middle.substr(0, kStampLength);
    const std::string rest = middle.substr(kStampLength);
    if (!IsDigits(copy.mStamp))
        return false;
    if (!rest.empty()) {
        if (rest[0] != '_' || rest.size() > 10 || !IsDigits(rest.substr(1)))
            return false;
        copy.mNumber = std::stoul(rest.substr(1));
    }
    copy.mPath = path;
    return true;
}

std::vector<Copy> CopiesIn(const fs::path& folder, const std::string& stem,
                           const std::string& extension) {
    std::vector<Copy> copies;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        Copy copy;
        std::error_code kind;
        if (it->is_regular_file(kind) && ParseCopy(it->path(), stem, extension, copy))
            copies.push_back(std::move(copy));
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Numbered past every copy of the same second, also past one that was removed meanwhile, so
// that the newest copy always sorts last.
fs::path NewCopyName(const fs::path& folder, const std::string& stem,
                     const std::string& extension) {
    const std::string stamp = QSStringUtils::FormatLocalNow("%Y%m%d%H%M%S");
    unsigned long number = 0;
    for (const Copy& copy : CopiesIn(folder, stem, extension)) {
        if (copy.mStamp == stamp)
            number = std::max(number, copy.mNumber);
    }
    std::error_code error;
    for (fs::path copy = folder / (stem + " " + stamp + extension);; ++number) {
        if (number > 0)
            copy = folder / (stem + " " + stamp + "_" + std::to_string(number + 1) + extension);
        if (!fs::exists(copy, error))
            return copy;
    }
}
} // namespace

void QSDocumentBackup::KeepPreviousVersion(const QSFileSpec& file) {
    if (!GetBackupActive())
        return;
    const QSFileSpec kept = QSAtomicFileWriter::GetReplacedFile(file);
    if (!kept.Exists())
        return;
    const QSFileSpec folder = GetBackupDirectory().GetSpec();
    if (folder.IsEmpty())
        throw QSFileException("no backup folder is set");
    QSDirectory(folder).Create();

    const std::string stem = kept.GetFilesystemPath().stem().string();
    const std::string extension = kept.GetFilesystemPath().extension().string();
    const fs::path copy = NewCopyName(folder.GetFilesystemPath(), stem, extension);
    if (!QSFile(kept).CopyTo(QSFileSpec(copy), false))
        throw QSFileException("cannot copy '" + kept.GetPath() + "' to '" + copy.string() + "'");

    // The copy just made is the newest, so at least it stays.
    const auto keep = size_t(std::max<int32_t>(1, GetBackupMaximumFiles()));
    const std::vector<Copy> copies = CopiesIn(folder.GetFilesystemPath(), stem, extension);
    const QSDirectory backups(folder);
    for (size_t i = 0; i + keep < copies.size(); ++i)
        backups.DeleteFile(copies[i].mPath.filename().string());
}
