/*
 * Chooses a reader by the kind that a file's name gives, and returns a filled document marked
 * unmodified. XML files keep their file specification, while older binary scripts receive only a
 * name. In both readers the modified mark is cleared after the content is in place, so that
 * filling the document does not count as a change. A file that is refused raises QSFileException
 * with its path and the reason.
 */
#include "app/documents/QKQuillstoneDocumentFactory.h"

#include "app/documents/QKRTDocument.h"
#include "app/documents/QKSPDocument.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIDataStream.h"
#include "document/QSSPDocument.h"
#include "formats/legacy/QSFourFileReader.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileKind.h"
#include "core/files/QSFileSpec.h"
#include "document/QSRozavDocument.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {
// It does not return, so the lines after a check may rely on what was checked, and a switch case
// may end with this call.
[[noreturn]] void Refuse(const QSFileSpec& file, const std::string& reason) {
    throw QSFileException("cannot open '" + file.GetPath() + "': " + reason);
}

std::unique_ptr<QKRozavDocument> ReadXMLDocument(const QSFileSpec& spec, bool fromTemplate) {
    const QSFile file(spec);
    // Parsed once: the root says which document reads the tree.
    std::string why;
    const std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateFromFile(file, &why);
    if (xml == nullptr)
        Refuse(spec, why);
    std::unique_ptr<QKRozavDocument> document;
    // The class of the parsed tree decides, not the extension: a .qsx file whose tree is not a
    // QSSPXMLDocument opens as a rich text.
    if (dynamic_cast<QSSPXMLDocument*>(xml.get()) != nullptr)
        document = std::make_unique<QKSPDocument>();
    else
        document = std::make_unique<QKRTDocument>();
    QSRozavDocument& rozav = *document->GetRozavDocument();
    QSXMLDocumentFormat::ReadParsed(rozav, *xml, file);
    rozav.SetFromTemplate(fromTemplate);
    QSFileSpec opened = spec;
    document->SetFileSpec(opened);
    document->SetModified(false);
    return document;
}
// An older binary script or template becomes a new script without a file, titled with the
// source's name, so that saving asks where and never writes over the older file.
std::unique_ptr<QKRozavDocument> ReadOlderScript(const QSFileSpec& spec) {
    std::error_code error;
    const auto size = std::filesystem::file_size(spec.GetPath(), error);
    if (error)
        Refuse(spec, error.message());
    // This comes before the size is cast to int for the memory object. A file of exactly the limit
    // is accepted.
    if (size > uint64_t(QSFourFileReader::kMaxFileBytes))
        Refuse(spec, "it is larger than 64 MiB, more than any older script file holds");
    std::ifstream in(spec.GetPath(), std::ios::binary);
    QSMemObject memory(int(size), 16);
    std::string bytes(size_t(size), '\0');
    // A read that delivers fewer bytes than were measured fails the stream, so a file that has
    // shrunk since is refused, and so is one that could not be opened. Of a file that has grown,
    // only the measured size is read.
    if (!in.read(bytes.data(), std::streamsize(size)))
        Refuse(spec, "the file could not be read to its end");
    memory.Write(bytes.data(), int(bytes.size()));
    QSIDataStream stream(&memory);
    stream.SetVersion(9);
    auto document = std::make_unique<QKSPDocument>();
    auto& script = static_cast<QSSPDocument&>(*document->GetRozavDocument());
    try {
        script.Read(stream);
    } catch (const QSException& failure) {
        // The reader knows only a stream, so the path is added here. The half-filled document is
        // freed as the exception leaves.
        Refuse(spec, failure.GetMessage());
    }
    const std::string name = spec.GetName();
    // Cuts at the last dot, so "Act.1.old" becomes "Act.1". Without a dot rfind gives npos, and
    // substr then keeps the whole name.
    document->SetImportedName(name.substr(0, name.rfind('.')));
    document->SetModified(false);
    return document;
}
} // namespace

std::unique_ptr<QKRozavDocument> QKQuillstoneDocumentFactory::OpenDocument(const QSFileSpec& file) {
    switch (QSFileKind::FromFileName(file.GetPath())) {
    case QSFileKind::kXMLScript:
        return ReadXMLDocument(file, false);
    // Templates share the reader of scripts and differ only in the flag that marks the document as
    // made from a template.
    case QSFileKind::kXMLTemplate:
        return ReadXMLDocument(file, true);
    // Older scripts and older templates are treated alike; the reader is not told which one it
    // has.
    case QSFileKind::kLegacyScript:
    case QSFileKind::kLegacyTemplate:
        return ReadOlderScript(file);
    case QSFileKind::kFileConverter:
    case QSFileKind::kRTF:
    case QSFileKind::kText:
    case QSFileKind::kPDF:
        Refuse(file, "this build does not import ." +
                         QSFileKind::ToExtension(QSFileKind::FromFileName(file.GetPath())) +
                         " files yet");
    case QSFileKind::kThesaurusIndex:
    case QSFileKind::kThesaurusData:
        Refuse(file, "it is a thesaurus file, not a document");
    default:
        Refuse(file, "this program opens .qsx scripts and .qsxt templates");
    }
}
