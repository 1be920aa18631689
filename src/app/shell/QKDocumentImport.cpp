/*
 * Builds new documents from the bytes or styled text of foreign files. ReadFile loads the bytes;
 * the script, text and converter imports then wrap them in a stream, hand an importer the new
 * document's text and let Run drive it. Each import ends with the caret at the start and
 * MarkImported, which has to come last because it wipes the undo history and the modified state
 * the import left. Failures leave as QSFileException naming the file, while a cancel is a null
 * document.
 */
#include "app/shell/QKDocumentImport.h"

#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileSpec.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/streams/QSIStream.h"
#include "core/textstreams/QSITextStream.h"
#include "document/QSRozavDocument.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/fcf/QSFileConverterImportObject.h"
#include "formats/import/QSImportObject.h"
#include "formats/import/QSTextCleaner.h"
#include "formats/import/QSTextImportObject.h"
#include "script/document/QSScriptUtils.h"
#include "script/qt/QKAttributedString.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
// Throws in every case, and [[noreturn]] tells the compiler so; the checks that call it therefore
// need no else or return.
[[noreturn]] void Refuse(const QSFileSpec& file, const std::string& reason) {
    throw QSFileException("cannot open '" + file.GetPath() + "': " + reason);
}

std::string FileName(const QSFileSpec& file) {
    return std::filesystem::path(file.GetPath()).filename().string();
}

// Whole megabytes, rounded down: kLargestImportedFile, 67108864 bytes, reads "64 MB".
std::string Megabytes(int64_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}
} // namespace

// The limit must fit an int, because the size and the block counts are narrowed to int once they
// have passed it.
std::unique_ptr<QSMemObject> QKDocumentImport::ReadFile(const QSFileSpec& file, int64_t limit) {
    const std::string& path = file.GetPath();
    const QSFile entry(file);
    if (!entry.IsFile())
        Refuse(file, entry.Exists() ? "it is not a regular file" : "it does not exist");
    // With an error_code, file_size reports a failure instead of throwing and returns the largest
    // uintmax_t. The error is tested before the size for that reason; otherwise a failed
    // measurement would be refused as a file that is too large.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        Refuse(file, error.message());
    if (size > static_cast<std::uintmax_t>(limit))
        Refuse(file, "it is larger than " + Megabytes(limit));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Refuse(file, std::strerror(errno));
    auto bytes = std::make_unique<QSMemObject>(0, 256);
    // Reserves the measured size up front; the loop below still copes with a file whose size has
    // changed since.
    bytes->EnsureCapacity(static_cast<int>(size));
    char block[65536];
    // The last read usually comes up short and sets the fail state, yet gcount still tells how
    // much arrived, so the block is written before the loop tests the stream. A file of 150000
    // bytes takes reads of 65536, 65536 and 18928.
    while (in) {
        in.read(block, sizeof block);
        const std::streamsize count = in.gcount();
        // A file that grew after it was measured is held to the same limit.
        if (bytes->GetLength() + count > limit)
            Refuse(file, "it is larger than " + Megabytes(limit));
        bytes->Write(block, static_cast<int>(count));
    }
    // Reaching the end sets eof and fail in the normal course, so only bad() marks a real read
    // error.
    if (in.bad())
        Refuse(file, "the file could not be read to its end");
    bytes->SetPosition(0);
    return bytes;
}

// Any std::exception from the importer becomes a QSFileException with the file's path in front of
// its message.
bool QKDocumentImport::Run(QSImportObject& importer, const QSFileSpec& file) {
    try {
        importer.Import(true);
    } catch (const std::exception& failure) {
        Refuse(file, failure.what());
    }
    // Asked before ConsumedInput: a cancelled import may well have left bytes unread, and would
    // otherwise be refused as a broken file.
    if (importer.WasCancelled())
        return false;
    if (!importer.ConsumedInput())
        Refuse(file, "the file could not be read to its end");
    return true;
}

void QKDocumentImport::MarkImported(QKRozavDocument& document, const QSFileSpec& source) {
    // stem() drops only the last extension, so "Act.One.txt" gives "Act.One".
    document.SetUntitledName(std::filesystem::path(source.GetPath()).stem().string());
    // The lines the import appended are no edits of the writer's.
    if (QSUndoMgr* undo = document.GetUndoMgr())
        undo->Clear();
    document.SetModified(false);
}

// The document owns the text the importer fills, so returning null after a cancel destroys the
// half-filled document with it. The bytes stay the caller's and must outlive the call.
std::unique_ptr<QKRozavDocument> QKDocumentImport::ImportScript(const QSFileSpec& source,
                                                                QSMemObject& bytes,
                                                                bool pdfLayout) {
    auto document = std::make_unique<QKSPDocument>();
    QSSPText* text = document->GetSPDocument().GetSPText();
    // As a new script's headings would: intro, location and time of day apart.
    QSScriptUtils::MakeDefaultLists(text->GetTextData().GetRavuzArazLists());
    // Rewinds first, so bytes the caller has already looked into can be passed as they are.
    bytes.SetPosition(0);
    QSITextStream input(&bytes);
    QSTextImportObject importer(text, &input, FileName(source), pdfLayout);
    if (!Run(importer, source))
        return nullptr;
    text->Selection().SetSelection(QSRangeSpec(0), false);
    MarkImported(*document, source);
    return document;
}

std::unique_ptr<QKRozavDocument> QKDocumentImport::ImportText(const QSFileSpec& source,
                                                              QSMemObject& bytes) {
    auto document = std::make_unique<QKRTDocument>();
    QSRozavText* text = document->GetRozavDocument()->GetRozavText().get();
    bytes.SetPosition(0);
    QSIStream input(&bytes);
    QSTextCleaner cleaner(text, &input, FileName(source));
    if (!Run(cleaner, source))
        return nullptr;
    // Posted only once the text is complete; a cancel or a refusal leaves before it.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kThemeChanged, nullptr);
    text->Selection().SetSelection(QSRangeSpec(0), false);
    MarkImported(*document, source);
    return document;
}

// Pastes text that is already in memory, so Run takes no part: there is no cancel, and the answer
// is never null.
std::unique_ptr<QKRozavDocument>
QKDocumentImport::ImportRichText(const QSFileSpec& source, const QKAttributedString& string) {
    auto document = std::make_unique<QKRTDocument>();
    QSRozavText* text = document->GetRozavDocument()->GetRozavText().get();
    const std::shared_ptr<QSRozavText> read = string.SharedRozavText(nullptr, 0, false);
    text->PasteText(*read, qs::textinterface::range::DOCUMENT, false, 0);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kThemeChanged, nullptr);
    text->Selection().SetSelection(QSRangeSpec(0), false);
    MarkImported(*document, source);
    return document;
}

std::unique_ptr<QKRozavDocument> QKDocumentImport::ImportFileConverter(const QSFileSpec& source,
                                                                       QSMemObject& bytes) {
    auto document = std::make_unique<QKSPDocument>();
    QSSPText* text = document->GetSPDocument().GetSPText();
    bytes.SetPosition(0);
    QSIStream input(&bytes);
    // Stands outside the try block so that the handler can still ask it for its failure.
    QSFileConverterImportObject importer(text, &input, FileName(source));
    try {
        if (!Run(importer, source))
            return nullptr;
    } catch (const QSFileException&) {
        // Run has only a general reason to give when the importer merely stops early. The
        // importer's own account, when it has one, replaces that reason; otherwise the first
        // exception goes on unchanged.
        if (!importer.GetFailure().empty())
            Refuse(source, importer.GetFailure());
        throw;
    }
    text->Selection().SetSelection(QSRangeSpec(0), false);
    MarkImported(*document, source);
    return document;
}
