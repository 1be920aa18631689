/*
 * Checks that the document is rich text on pages, gives the context that text's paper and prints
 * the document's page range into it.
 */
#include "printing/QSTextToPDFExportObject.h"

#include "core/base/QSException.h"
#include "document/QSRTDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSPrintRozavObject.h"
#include "text/graphics/QSPrintContext.h"

void QSTextToPDFExportObject::DoPrint(QSDocument* document, QSPrintContext& context) const {
    auto* richText = dynamic_cast<QSRTDocument*>(document);
    auto* text =
        richText ? dynamic_cast<QSMultiPageText*>(richText->GetRozavText().get()) : nullptr;
    // One test covers a null document, another document type and a text without pages, so the
    // document can be used freely below.
    if (!text)
        throw QSException("The document has no pages to write as a PDF.", 0);
    context.SetPaperSize(PaperInPoints(text->GetPaperWidth(), text->GetPaperHeight()));
    const std::string title = document->GetTitle();
    QSPrintRozavObject job(context, title, *text, document->GetPrintSpec().GetPageRange());
    if (!job.PrintDocument())
        throw QSException("The PDF of '" + title + "' could not be started.", 0);
}
