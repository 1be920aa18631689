// How a document reaches the file format that stores it. The format's library installs it in
// QSAbstractSingleton<QSDocumentFormat> at start-up, since documents lie below it.
#pragma once

class QSFile;
class QSRozavDocument;

class QSDocumentFormat {
public:
    virtual ~QSDocumentFormat() = default;

    // Both raise a QSException that names the file and says what went wrong.
    virtual void Save(QSRozavDocument& document, const QSFile& file) = 0;
    virtual void Read(QSRozavDocument& document, const QSFile& file) = 0;
};
