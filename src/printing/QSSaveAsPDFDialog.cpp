/*
 * Leads from the document's type to the platform's panel. QSRunSaveAsPDF picks the script or
 * rich-text dialog by cast, that dialog's constructor asks the installed factory for a panel, and
 * Run shows it. Without a factory the panel stays null and Run answers false.
 */
#include "printing/QSSaveAsPDFDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "printing/StSuspendPrintSettings.h"

namespace {
QSSaveAsPDFDialogImpFactory* Factory() {
    return QSAbstractSingleton<QSSaveAsPDFDialogImpFactory>::Instance();
}

// Cuts at the last dot only: "Draft.v2.rtf" gives "Draft.v2", a name without a dot comes back
// whole, and ".rtf" gives an empty name.
std::string WithoutLastExtension(const std::string& name) {
    const size_t lastDot = name.rfind('.');
    return lastDot == std::string::npos ? name : name.substr(0, lastDot);
}
} // namespace

bool QSSaveAsPDFDialog::Run() {
    if (!mDialog)
        return false;
    // Must outlive the panel's Run, so that a save made inside it meets the suspended settings.
    const StSuspendPrintSettings suspended(mDocument.GetPrintSpec());
    return mDialog->Run();
}

QSSaveScriptAsPDFDialog::QSSaveScriptAsPDFDialog(QSSPDocument& document,
                                                 const std::string& proposedName)
    : QSSaveAsPDFDialog(Factory() ? Factory()->CreateScriptDialog(document, {}, proposedName)
                                  : nullptr,
                        document) {}

QSSaveTextAsPDFDialog::QSSaveTextAsPDFDialog(QSRTDocument& document,
                                             const std::string& proposedName)
    : QSSaveAsPDFDialog(Factory() ? Factory()->CreateTextDialog(document, {}, proposedName)
                                  : nullptr,
                        document) {}

bool QSRunSaveAsPDF(QSRozavDocument& document) {
    if (auto* script = dynamic_cast<QSSPDocument*>(&document)) {
        // Sent before the panel opens, so a cancelled save is counted too.
        TrackAnalyticsEvent(QSUsageEvents::kEventSaveAsPDF, "", "");
        return QSSaveScriptAsPDFDialog(*script, script->GetDisplayName()).Run();
    }
    if (auto* richText = dynamic_cast<QSRTDocument*>(&document))
        return QSSaveTextAsPDFDialog(*richText, WithoutLastExtension(richText->GetDisplayName()))
            .Run();
    return false;
}
