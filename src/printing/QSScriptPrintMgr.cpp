#include "printing/QSScriptPrintMgr.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "document/QSSPDocument.h"
#include "printing/QSCheckHeaderFooterMargins.h"
#include "printing/QSPDFExportObject.h"
#include "printing/QSPrintScript.h"
#include "printing/StPrintingTheme.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSPrintContext.h"

QSScriptPrintMgr::QSScriptPrintMgr(const QSPrintSpec& printSpec, QSSPDocument& document)
    : QSPrintMgr(printSpec, &document), mScriptDocument(document) {}

bool QSScriptPrintMgr::RunDialog() {
    return true;
}

void QSScriptPrintMgr::DoPrint() {
    QSSPText& text = *mScriptDocument.GetSPText();
    QSPrintContext context = QSPrintContext::ForPrintSpec(GetPrintSpec());
    QSCheckHeaderFooterMargins(text, context);
    // The job's context keeps the paper it is given, so the one context that prints takes the
    // script's page size.
    context.SetPaperSize(
        QSPDFExportObject::PaperInPoints(text.GetPaperWidth(), text.GetPaperHeight()));
    const std::string title = mScriptDocument.GetTitle();
    QSPrintScript job(context, text, title, &mScriptDocument.GetTitlePageText(),
                      GetPrintSpec().GetPageRange(), QSPrintingPrefs::The().mPrintTitlePage);
    bool printed = false;
    {
        // The text draws its pages for paper, or for a file, while the job runs.
        text.SetOutputFlags(context.IsPrintingToFile(), true);
        const QSScopedAction outputBack([&text] { text.SetOutputFlags(false, false); });
        const StPrintingTheme theme(text);
        printed = job.PrintScript();
    }
    mScriptDocument.UpdateAfterPrint();
    if (!printed)
        throw QSException("'" + title + "' could not be printed.", 0);
    if (job.HasOpenedJob())
        context.Finish();
}
