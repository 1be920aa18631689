// The print command of a rich-text document: the print dialog, then the chosen pages of the
// document's paged text on the paper the text is laid out on.
#pragma once

#include "printing/QSPrintMgr.h"

class QSRTDocument;

class QSTextDocumentPrinter : public QSPrintMgr {
public:
    QSTextDocumentPrinter(const QSPrintSpec& printSpec, QSRTDocument& document);

    // The print dialog the common dialog factory gives for the document; false without one or
    // when cancelled.
    bool RunDialog() override;
    // The settings take the text's paper, which stays in them; raises QSException when the job
    // could not be opened or ended.
    void DoPrint() override;

private:
    QSRTDocument& mTextDocument;
};
