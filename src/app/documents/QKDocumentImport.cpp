/*
 * Loads a file into memory under a size limit, runs an importer and names the resulting document
 * after its source. The three steps do not call one another, so their order is the caller's. A
 * failure leaves as a QSFileException that gives the path and the reason.
 */
#include "app/documents/QKDocumentImport.h"

#include "app/documents/QKRozavDocument.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/files/QSFileSpec.h"
#include "formats/import/QSImportObject.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
[[noreturn]] void Refuse(const QSFileSpec& file, const std::string& reason) {
    throw QSFileException("cannot open '" + file.GetPath() + "': " + reason);
}

// Whole units, rounded down: 67108864 bytes give "64 MB", and anything below 1048576 gives "0 MB".
std::string Megabytes(int64_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}
} // namespace

std::unique_ptr<QSMemObject> QKDocumentImport::ReadFile(const QSFileSpec& file, int64_t limit) {
    const std::string& path = file.GetPath();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        Refuse(file, error.message());
    // The limit must not be negative, as the cast would make it huge, and must fit an int, which
    // the size is cast to below.
    if (size > static_cast<std::uintmax_t>(limit))
        Refuse(file, "it is larger than " + Megabytes(limit));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Refuse(file, std::strerror(errno));
    auto bytes = std::make_unique<QSMemObject>(0, 256);
    bytes->EnsureCapacity(static_cast<int>(size));
    char block[65536];
    // The last read comes up short and fails the stream, yet gcount still tells what it delivered,
    // so those bytes are written before the loop tests again. A file of 70000 bytes takes two
    // passes, of 65536 and 4464.
    while (in) {
        in.read(block, sizeof block);
        const std::streamsize count = in.gcount();
        // A file that grew after it was measured is held to the same limit.
        if (bytes->GetLength() + count > limit)
            Refuse(file, "it is larger than " + Megabytes(limit));
        bytes->Write(block, static_cast<int>(count));
    }
    // Reaching the end sets the fail bit as well, so only the bad bit tells a real reading error.
    if (in.bad())
        Refuse(file, "the file could not be read to its end");
    bytes->SetPosition(0);
    return bytes;
}

void QKDocumentImport::Run(QSImportObject& importer, const QSFileSpec& file) {
    try {
        importer.Import(true);
    } catch (const std::exception& failure) {
        Refuse(file, failure.what());
    }
    // An importer can return normally with input left over; that is refused too, so a partly read
    // file does not pass for a whole one.
    if (!importer.ConsumedInput())
        Refuse(file, "the file could not be read to its end");
}

void QKDocumentImport::MarkImported(QKRozavDocument& document, const QSFileSpec& source) {
    // Only the last extension goes: "Act.1.rtf" becomes "Act.1".
    document.SetUntitledName(std::filesystem::path(source.GetPath()).stem().string());
    document.SetModified(false);
}
