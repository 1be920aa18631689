// The PDF of a rich-text document: its paged text printed page by page, in the text's paper.
#pragma once

#include "printing/QSPDFExportObject.h"

class QSTextToPDFExportObject : public QSPDFExportObject {
public:
    // Raises QSException for a document that is not a rich-text document on pages.
    void DoPrint(QSDocument* document, QSPrintContext& context) const override;
};
