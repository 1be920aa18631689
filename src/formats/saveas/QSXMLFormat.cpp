/*
 * Builds the document's XML form, turns it into one string in memory and hands that to an atomic
 * file writer.
 */
#include "formats/saveas/QSXMLFormat.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSFileSpec.h"
#include "core/strings/QSStringResource.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <memory>

namespace {
constexpr unsigned kNameResource = 61590;
} // namespace

std::string QSXMLFormat::GetFormatName() const {
    return QSStringResource(kNameResource).GetString();
}

void QSXMLFormat::Export(QSDocument& document, const QSFileSpec& destination, bool) {
    const std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateForDocument(&document);
    // Checked before the writer exists, so a document without an XML form raises the exception
    // with the destination untouched.
    if (xml == nullptr)
        throw QSException(
            "cannot save '" + destination.GetPath() + "': the document has no XML form", 0);
    // Serialized completely first; a failure here also comes before any file work.
    const std::string text = xml->SaveToString();
    QSAtomicFileWriter writer(destination);
    writer.Write(text.data(), text.size());
    writer.Commit();
}
