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

QSTextDocumentPrinter::QSTextDocumentPrinter(const QSPrintSpec& printSpec, QSRTDocument& document)
    : QSPrintMgr(printSpec, &document), mTextDocument(document) {}

bool QSTextDocumentPrinter::RunDialog() {
    QSCommonDialogFactory* dialogs = QSAbstractSingleton<QSCommonDialogFactory>::Instance();
    const std::unique_ptr<QSPrintDialog> dialog =
        dialogs ? dialogs->CreatePrintDialog(mTextDocument) : nullptr;
    return dialog && dialog->RunPrintPanel(GetPrintSpec(), true);
}

void QSTextDocumentPrinter::DoPrint() {
    QSRTText& text = mTextDocument.GetRTText();
    QSPrintSpec spec = GetPrintSpec();
    spec.SetPaperSize(static_cast<float>(text.GetPaperWidth()),
                      static_cast<float>(text.GetPaperHeight()));
    QSPrintContext context = QSPrintContext::ForPrintSpec(spec);
    const std::string title = mTextDocument.GetTitle();
    QSPrintRozavObject job(context, title, text, spec.GetPageRange());
    const bool printed = job.PrintJob();
    mTextDocument.UpdateAfterPrint();
    if (!printed)
        throw QSException("'" + title + "' could not be printed.", 0);
    if (job.HasOpenedJob())
        context.Finish();
}
