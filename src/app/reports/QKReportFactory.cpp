#include "app/reports/QKReportFactory.h"

#include "app/documents/QKRTDocument.h"
#include "app/documents/QKSPDocument.h"
#include "app/shell/QKDocumentController.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSReportRunner.h"
#include "document/QSRozavDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/QSReportCommandRunner.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"

#include <memory>

namespace {

QSReportFactory::ReportDocument Add(std::unique_ptr<QKRozavDocument> made) {
    QKRozavDocument* document = QKDocumentController::The().AddUntitledDocument(std::move(made));
    auto* window = dynamic_cast<QKDocumentWindow*>(document->GetWindow());
    return {document->GetRozavDocument(),
            window != nullptr ? window->GetActiveTextDisplay() : nullptr};
}

} // namespace

void QKReportFactory::ShowReportDialog(int, QSWindow*, QSSPDocument&) {}

bool QKReportFactory::HasReportDialog(int command) const {
    return command == kQSLocationReportCommand || command == kQSScriptNoteReportCommand;
}

QSReportFactory::ReportDocument QKReportFactory::NewTextDocument() {
    auto made = std::make_unique<QKRTDocument>();
    if (QSMultiPageText* text = made->GetRozavDocument()->GetRozavText()->AsMultiPageText())
        text->SetPageView();
    return Add(std::move(made));
}

QSReportFactory::ReportDocument QKReportFactory::NewScriptDocument() {
    return Add(std::make_unique<QKSPDocument>());
}

void QKInstallReports() {
    QSAbstractSingleton<QSReportFactory>::Install(std::make_unique<QKReportFactory>());
    QSAbstractSingleton<QSReportRunner>::Install(std::make_unique<QSReportCommandRunner>());
}

void QKRemoveReports() {
    QSAbstractSingleton<QSReportRunner>::Reset();
    QSAbstractSingleton<QSReportFactory>::Reset();
}
