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
#include "reports/qt/QKLocationReportDialogController.h"
#include "reports/qt/QKScriptNotesDialogController.h"
#include "views/qt/widgets/QKWindow.h"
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

void QKReportFactory::ShowReportDialog(int command, QSWindow* window, QSSPDocument& document) {
    const auto* qtWindow = dynamic_cast<QKWindow*>(window);
    if (qtWindow == nullptr || qtWindow->GetWindow() == nullptr)
        return;
    QWidget* parent = qtWindow->GetWindow();
    QKReportDialogController* sheet = nullptr;
    if (command == kQSLocationReportCommand)
        sheet = new QKLocationReportDialogController(command, document, parent);
    else if (command == kQSScriptNoteReportCommand)
        sheet = new QKScriptNotesDialogController(command, document, parent);
    if (sheet != nullptr)
        sheet->beginSheet();
}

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
