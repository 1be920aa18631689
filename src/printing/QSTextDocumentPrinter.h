// The print command of a paged text of a document: a rich-text document's text, or a script's
// title page printed from its own window. The print dialog, then the chosen pages of the text on
// the paper the text is laid out on.
#pragma once

#include "printing/QSPrintMgr.h"

#include <string>

class QSDocument;
class QSMultiPageText;
class QSRTDocument;

class QSTextDocumentPrinter : public QSPrintMgr {
public:
    // The document's own text, under the document's title.
    QSTextDocumentPrinter(const QSPrintSpec& printSpec, QSRTDocument& document);
    // Another paged text the document keeps, under the job name given.
    QSTextDocumentPrinter(const QSPrintSpec& printSpec, QSDocument& document,
                          QSMultiPageText& text, std::string jobName);

    // The print dialog the common dialog factory gives for the document, or its plain dialog for
    // another text of the document; false without one or when cancelled.
    bool RunDialog() override;
    // The settings take the text's paper, which stays in them; raises QSException when the job
    // could not be opened or ended.
    void DoPrint() override;

private:
    QSDocument& mDocument;
    QSMultiPageText& mText;
    std::string mJobName;
    // The document's own text, printed through the document's own dialog.
    bool mOwnText = false;
};
