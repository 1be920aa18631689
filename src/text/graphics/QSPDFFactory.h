// The platform's maker of print contexts that write PDF files. The platform layer installs it
// in its QSAbstractSingleton holder at start-up.
#pragma once

#include <memory>

class QSDocument;
class QSFileSpec;
class QSPrintContextImp;

class QSPDFFactory {
public:
    virtual ~QSPDFFactory() = default;

    // A context that writes the document's pages, in the paper of its print settings, into
    // the file. The file is complete when the context finishes or goes.
    [[nodiscard]] virtual std::unique_ptr<QSPrintContextImp>
    CreatePDFContext(QSDocument& document, const QSFileSpec& file) = 0;
};
