/*
 * Takes a script from the print dialog through the optional format check to the printed job.
 * RunDialog settles the print spec and then, as the preferences say, answers at once, asks through
 * RunPreScanStep or goes straight to RunFormatAssistant. DoPrint builds one context from that
 * spec, prints through QSPrintScript under temporary output flags and theme, and then finishes the
 * context if a job was opened.
 */
#include "printing/QSScriptPrintMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSPrintDialog.h"
#include "document/QSSPDocument.h"
#include "printing/QSCheckHeaderFooterMargins.h"
#include "printing/QSFormatAssistantFactory.h"
#include "printing/QSPDFExportObject.h"
#include "printing/QSPrintScript.h"
#include "printing/StPrintingTheme.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSPrintContext.h"

QSScriptPrintMgr::QSScriptPrintMgr(const QSPrintSpec& printSpec, QSSPDocument& document)
    : QSPrintMgr(printSpec, &document), mScriptDocument(document) {}

namespace {
constexpr unsigned kScanTurnedOffMessage = 237;
constexpr int kStandardAlert = 0;
} // namespace

bool QSScriptPrintMgr::RunDialog() {
    QSCommonDialogFactory* dialogs = QSAbstractSingleton<QSCommonDialogFactory>::Instance();
    const std::unique_ptr<QSPrintDialog> dialog =
        dialogs ? dialogs->CreatePrintDialog(mScriptDocument) : nullptr;
    // A missing factory, a null dialog and a cancelled one all end here, before the check can run.
    if (!dialog || !dialog->Run(GetPrintSpec()))
        return false;
    if (!QSPrintingPrefs::GetRunFormatAssistant())
        return true;
    if (QSPrintingPrefs::GetAskRunFormatAssistant())
        return RunPreScanStep();
    return RunFormatAssistant();
}

bool QSScriptPrintMgr::RunPreScanStep() {
    QSFormatAssistantFactory* assistant =
        QSAbstractSingleton<QSFormatAssistantFactory>::Instance();
    std::unique_ptr<QSPreScanDialogImp> window =
        assistant ? assistant->CreatePreScanDialog() : nullptr;
    if (!window)
        return RunFormatAssistant();
    QSPreScanDialog question(std::move(window));
    const int answer = question.Run();
    // Both switches are stored whichever button was pressed. They are inverted because the boxes
    // say what to stop and the preferences say what to do: a ticked "don't ask again" stores
    // false.
    QSPrintingPrefs::SetAskRunFormatAssistant(!question.IsDontAskAgain());
    QSPrintingPrefs::SetRunFormatAssistant(!question.IsScanOff());
    if (question.IsScanOff()) {
        if (QSDialogFactory* alerts = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType standard(std::make_unique<QSDialogTypeImp>(kStandardAlert));
            alerts->Alert(QSStringResource(kScanTurnedOffMessage).GetString(), std::string(), 0,
                          standard, nullptr, std::string(), std::string());
        }
    }
    // Turning the scan off counts from the next print: with kScanNow and that box ticked, the
    // check still runs this once.
    if (answer == QSPreScanDialogImp::kPrintNow)
        return true;
    return RunFormatAssistant();
}

bool QSScriptPrintMgr::RunFormatAssistant() {
    QSFormatAssistantFactory* assistant =
        QSAbstractSingleton<QSFormatAssistantFactory>::Instance();
    if (!assistant)
        return true;
    // The owner window is null when the script has no platform document. Any answer but 0 lets
    // printing go on.
    return assistant->RunFormatPreScan(*mScriptDocument.GetSPText(),
                                       mScriptDocument.GetPlatformDocument()
                                           ? mScriptDocument.GetPlatformDocument()->GetWindow()
                                           : nullptr) != 0;
}

void QSScriptPrintMgr::DoPrint() {
    QSSPText& text = *mScriptDocument.GetSPText();
    QSPrintContext context = QSPrintContext::ForPrintSpec(GetPrintSpec());
    // Runs before the paper size is replaced below, so the margins are checked against the context
    // as the print spec set it up.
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
        text.HookState().SetOutputFlags(context.IsPrintingToFile(), true);
        // Declared before the theme, so on leaving the block the theme goes back first and the
        // flags after it, even when PrintScript raises.
        const QSScopedAction outputBack([&text] { text.HookState().SetOutputFlags(false, false); });
        const StPrintingTheme theme(text);
        printed = job.PrintScript();
    }
    // Comes after the block, so the document is updated with the printing theme already gone, and
    // before the throw, so a job that answered false is followed by the update too.
    mScriptDocument.UpdateAfterPrint();
    if (!printed)
        throw QSException("'" + title + "' could not be printed.", 0);
    // A successful answer does not by itself mean that a job was opened; without one there is
    // nothing to finish.
    if (job.HasOpenedJob())
        context.Finish();
}
