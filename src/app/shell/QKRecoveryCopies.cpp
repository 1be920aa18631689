#include "app/shell/QKRecoveryCopies.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneDocumentFactory.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectory.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSDialogFactory.h"
#include "platform/QKPreferencesFactory.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr const char* kCopyExtension = ".qsx";
// Beside each copy, the path of the file it belongs to.
constexpr const char* kFileExtension = ".file";
constexpr const char* kDamagedExtension = ".damaged";
constexpr size_t kLongestPath = 4096;

void WriteWhole(const fs::path& path, const std::string& bytes) {
    QSAtomicFileWriter writer{QSFileSpec(path)};
    writer.Write(bytes.data(), bytes.size());
    writer.Commit();
}

// The names of one ending: the time and the process, so that no two ends share one.
std::string NamePrefix() {
    return QSStringUtils::FormatLocalNow("%Y%m%d-%H%M%S") + "-" + std::to_string(::getpid());
}

// The copies in the folder, oldest first; a save's own temporary files begin with a dot.
std::vector<fs::path> CopiesIn(const fs::path& folder) {
    std::vector<fs::path> copies;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (!name.starts_with(".") && name.ends_with(kCopyExtension) &&
            it->is_regular_file(kind))
            copies.push_back(it->path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// The file the copy belongs to: the empty spec for none, and for a line that is no absolute
// path.
QSFileSpec FileOf(const fs::path& copy) {
    std::ifstream in(copy.string() + kFileExtension, std::ios::binary);
    std::string path(kLongestPath + 1, '\0');
    in.read(path.data(), std::streamsize(path.size()));
    path.resize(size_t(in.gcount()));
    if (path.empty() || path.size() > kLongestPath || path[0] != '/' ||
        path.find('\0') != std::string::npos)
        return QSFileSpec();
    return QSFileSpec(path);
}

std::string NameOf(const QSFileSpec& file) {
    return file.IsEmpty() ? "Untitled" : file.GetFilesystemPath().filename().string();
}

void Remove(const fs::path& copy) {
    std::error_code ignored;
    fs::remove(copy, ignored);
    fs::remove(copy.string() + kFileExtension, ignored);
}

// Opens the copy in its window; a copy that does not read is set aside and said so.
void Open(QKDocumentController& documents, const fs::path& copy) {
    QSFileSpec file = FileOf(copy);
    // A second copy of a file already open starts a document of its own.
    if (!file.IsEmpty() && documents.FindDocument(file) != nullptr)
        file = QSFileSpec();
    try {
        documents.AddUntitledDocument(
            QKQuillstoneDocumentFactory::OpenCopy(QSFileSpec(copy), file));
        Remove(copy);
    } catch (const std::exception& failure) {
        const std::string kept = copy.string() + kDamagedExtension;
        std::error_code error;
        fs::rename(copy, kept, error);
        QKDocumentController::Alert(
            "The recovery copy of “" + NameOf(file) + "” could not be opened.",
            std::string(failure.what()) + ". It is kept as '" + (error ? copy.string() : kept) +
                "'.",
            nullptr);
    }
}
} // namespace

namespace QKRecoveryCopies {

QSFileSpec GetFolder() {
    return QSFileSpec(
        QKPreferencesFactory::GetPreferencesFileSpec().GetFilesystemPath().parent_path() /
        "Recovery");
}

int Write(const QKDocumentController& documents, const QSFileSpec& folder) {
    const std::string prefix = NamePrefix();
    int number = 0;
    int written = 0;
    for (QKRozavDocument* document : documents.GetDocuments()) {
        if (!document->IsModified())
            continue;
        const fs::path copy =
            folder.GetFilesystemPath() / (prefix + "-" + std::to_string(++number) + kCopyExtension);
        try {
            QSDirectory(folder).Create();
            const std::string file =
                document->HasFile() ? fs::absolute(document->GetFileSpec().GetFilesystemPath())
                                          .lexically_normal()
                                          .string()
                                    : std::string();
            // The file's line first: a copy without one would lose where its work belongs.
            WriteWhole(copy.string() + kFileExtension, file);
            WriteWhole(copy, document->GetNativeData());
            ++written;
        } catch (const std::exception& failure) {
            QSLog("No recovery copy of '" + document->GetFileSpec().GetPath() +
                  "' could be written: " + failure.what());
        }
    }
    return written;
}

void Offer(QKDocumentController& documents, const QSFileSpec& folder) {
    const std::vector<fs::path> copies = CopiesIn(folder.GetFilesystemPath());
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (copies.empty() || factory == nullptr)
        return;
    std::string names;
    for (const fs::path& copy : copies)
        names += (names.empty() ? "“" : ", “") + NameOf(FileOf(copy)) + "”";
    const int answer = factory->AlertWithButtons(
        "", "Quillstone ended before some of your work was saved.",
        "Recovery copies were written of " + names +
            ". Open Copies opens each with that work not yet saved; Delete Copies discards it.",
        "Delete Copies", "Open Copies", "Not Now", true, true, true, nullptr, nullptr);
    for (const fs::path& copy : copies) {
        if (answer == QSDialogFactory::kSecondButton)
            Open(documents, copy);
        else if (answer == QSDialogFactory::kFirstButton)
            Remove(copy);
    }
}

} // namespace QKRecoveryCopies
