// The Export command of a document. Its save panel and the formats it saves in live above the
// documents, so the application installs the exporter in its QSAbstractSingleton holder at
// start-up; without one the command does nothing.
#pragma once

class QSDocument;

class QSDocumentExporter {
public:
    virtual ~QSDocumentExporter() = default;

    // Asks where and in which of the document's formats, then saves a copy there.
    virtual void Export(QSDocument& document) = 0;
};
