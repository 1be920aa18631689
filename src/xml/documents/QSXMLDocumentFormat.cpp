/*
 * Connects documents to their XML files. Save and Read ask QSXMLDocumentFactory for a matching XML
 * document and let that do the transfer. The factory reports refusals as null, and they become
 * exceptions naming the file here.
 */
#include "xml/documents/QSXMLDocumentFormat.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/files/QSFile.h"
#include "document/QSRozavDocument.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <memory>

void QSXMLDocumentFormat::Save(QSRozavDocument& document, const QSFile& file) {
    const std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateForDocument(&document);
    if (xml == nullptr)
        throw QSException(
            "cannot save '" + file.GetSpec().GetPath() + "': the document has no XML form", 0);
    xml->SaveToFile(file);
}

void QSXMLDocumentFormat::Read(QSRozavDocument& document, const QSFile& file) {
    const std::string path = file.GetSpec().GetPath();
    std::string why;
    QSXMLDocumentFactory& factory = QSXMLDocumentFactory::The();
    const std::unique_ptr<QSXMLDocument> xml = factory.CreateFromFile(file, &why);
    // The factory's reason completes the message, for example "cannot open 'a.xml': it is empty".
    if (xml == nullptr)
        throw QSNotAQuillstoneFileException("cannot open '" + path + "': " + why);
    ReadParsed(document, *xml, file);
}

void QSXMLDocumentFormat::ReadParsed(QSRozavDocument& document, QSXMLDocument& xml,
                                     const QSFile& file) {
    // Only content failures are wrapped here. A file refused by the factory has already raised its
    // own exception type in Read, so callers can tell the two apart.
    try {
        xml.ReadChecked(&document);
    } catch (const std::exception& failure) {
        throw QSException("Corrupted file '" + file.GetSpec().GetPath() + "': " + failure.what(),
                          0);
    }
}

void QSInstallXMLDocumentFormat() {
    QSAbstractSingleton<QSDocumentFormat>::Install(std::make_unique<QSXMLDocumentFormat>());
}
