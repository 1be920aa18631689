/*
 * Turns a chosen file into a script document, picking the reader by the kind its file name gives.
 * A null result means the file is not a script of a known kind, while a failure to read is raised
 * as an exception, so callers must handle both.
 */
#include "formats/compare/QSScriptCompareController.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSIDataStream.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileKind.h"
#include "document/QSSPDocument.h"
#include "formats/legacy/QSFourFileReader.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

std::unique_ptr<QSSPDocument> QSScriptCompareController::OpenScript(const QSFile& file) {
    switch (QSFileKind::FromFileName(file.GetSpec().GetPath())) {
    case QSFileKind::kLegacyScript:
        return OpenBinaryScript(file);
    case QSFileKind::kXMLScript:
        return OpenXMLScript(file);
    default:
        return nullptr;
    }
}

std::unique_ptr<QSSPDocument> QSScriptCompareController::OpenXMLScript(const QSFile& file) {
    // Tested first, so no document is created for XML that is not a script.
    if (!QSXMLDocumentFactory::The().IsScriptFile(file))
        return nullptr;
    std::unique_ptr<QSSPDocument> document = CreateDocument();
    document->ReadXMLFile(file);
    return document;
}

// The script document's own reader tells the older layout from the keyed one and from files
// that are no script at all, and raises the reason for each it refuses.
std::unique_ptr<QSSPDocument> QSScriptCompareController::OpenBinaryScript(const QSFile& file) {
    const std::string path = file.GetSpec().GetPath();
    // With the error code a failure does not throw here, and the next lines raise it as a
    // QSFileException instead.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw QSFileException(error.message());
    // The limit comes before the buffer is allocated and before the size is narrowed to int.
    if (size > static_cast<uint64_t>(QSFourFileReader::kMaxFileBytes))
        throw QSFileException("it is larger than 64 MiB, more than any older script file holds");
    std::string bytes(static_cast<size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    // A read that yields fewer bytes than the measured size fails, as does one from a file that
    // did not open.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw QSFileException("the file could not be read to its end");
    QSMemObject memory(static_cast<int>(size), 16);
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
    QSIDataStream stream(&memory);
    stream.SetVersion(9);
    std::unique_ptr<QSSPDocument> document = CreateDocument();
    document->Read(stream);
    return document;
}

// Only the last extension goes: "Act.1.qsx" gives "Act.1 Changes", and "Draft" gives "Draft
// Changes".
std::string QSScriptCompareController::MakeResultName(const std::string& title) {
    const size_t dot = title.rfind('.');
    return (dot == std::string::npos ? title : title.substr(0, dot)) + " Changes";
}
