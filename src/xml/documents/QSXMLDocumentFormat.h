// The document format that stores documents as XML files, installed for the documents to reach.
#pragma once

#include "document/QSDocumentFormat.h"

class QSXMLDocument;

class QSXMLDocumentFormat : public QSDocumentFormat {
public:
    void Save(QSRozavDocument& document, const QSFile& file) override;
    // A file that is no document of the program raises QSNotAQuillstoneFileException with the
    // reason; one whose content cannot be read raises "Corrupted file" with the file's name.
    void Read(QSRozavDocument& document, const QSFile& file) override;
    // Reads the file's XML document, already parsed (by the factory's CreateFromFile), into the
    // document, so that a caller that looked at its root first parses the file only once. Its
    // content failing raises "Corrupted file" with the file's name, as Read does.
    static void ReadParsed(QSRozavDocument& document, QSXMLDocument& xml, const QSFile& file);
};

// Installs the format in QSAbstractSingleton<QSDocumentFormat>, once at start-up.
void QSInstallXMLDocumentFormat();
