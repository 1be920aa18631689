/*
 * Prints one paged text through QSPrintRozavObject, after a dialog chosen by whether the text is
 * the document's own. Both constructors end in the same members, and mOwnText alone tells them
 * apart. RunDialog fills in the print spec that DoPrint then reads for the page range and the
 * destination.
 */
#include "printing/QSTextDocumentPrinter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSPrintDialog.h"
#include "document/QSRTDocument.h"
#include "document/QSRTText.h"
#include "printing/QSPrintRozavObject.h"
#include "text/graphics/QSPrintContext.h"

#include <memory>
#include <utility>

QSTextDocumentPrinter::QSTextDocumentPrinter(const QSPrintSpec& printSpec, QSRTDocument& document)
    : QSTextDocumentPrinter(printSpec, document, document.GetRTText(), document.GetTitle()) {
    // Set in the body because a constructor that delegates cannot initialise members as well.
    mOwnText = true;
}

QSTextDocumentPrinter::QSTextDocumentPrinter(const QSPrintSpec& printSpec, QSDocument& document,
                                             QSMultiPageText& text, std::string jobName)
    : QSPrintMgr(printSpec, &document), mDocument(document), mText(text),
      mJobName(std::move(jobName)) {}

bool QSTextDocumentPrinter::RunDialog() {
    QSCommonDialogFactory* dialogs = QSAbstractSingleton<QSCommonDialogFactory>::Instance();
    std::unique_ptr<QSPrintDialog> dialog;
    if (dialogs != nullptr)
        dialog = mOwnText ? dialogs->CreatePrintDialog(mDocument)
                          : dialogs->CreateGenericPrintDialog();
    return dialog && dialog->RunPrintPanel(GetPrintSpec(), true);
}

void QSTextDocumentPrinter::DoPrint() {
    QSPrintSpec spec = GetPrintSpec();
    // The paper has to be in the spec before the context is made from it, so that the context
    // starts out with the text's page size.
    spec.SetPaperSize(static_cast<float>(mText.GetPaperWidth()),
                      static_cast<float>(mText.GetPaperHeight()));
    QSPrintContext context = QSPrintContext::ForPrintSpec(spec);
    QSPrintRozavObject job(context, mJobName, mText, spec.GetPageRange());
    const bool printed = job.PrintJob();
    // Runs before the result is looked at, so the document is updated after a job that answered
    // false as well.
    mDocument.UpdateAfterPrint();
    if (!printed)
        throw QSException("'" + mJobName + "' could not be printed.", 0);
    if (job.HasOpenedJob())
        context.Finish();
}
