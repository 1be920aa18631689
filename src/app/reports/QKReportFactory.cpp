/*
 * Opens the options sheet of a report command and makes the untitled documents that reports are
 * written into. A single table maps command numbers to sheets, and both the query and the opening
 * read it. New documents pass through Add, which gives them to the document controller and returns
 * the engine document with its active text display. The two free functions at the end install and
 * remove the factory together with the command runner.
 */
#include "app/reports/QKReportFactory.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSPlatformDocument.h"
#include "document/QSReportRunner.h"
#include "document/QSRozavDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/QSReportCommandRunner.h"
#include "reports/qt/QKCastReportDialogController.h"
#include "reports/qt/QKCharacterReportDialogController.h"
#include "reports/qt/QKLocationReportDialogController.h"
#include "reports/qt/QKSceneReportDialogController.h"
#include "reports/qt/QKScriptNotesDialogController.h"
#include "reports/qt/QKScriptReportDialogController.h"
#include "reports/qt/QKStatReportSheetController.h"
#include "reports/qt/QKTagsReportDialogController.h"
#include "views/qt/widgets/QKWindow.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <functional>
#include <map>
#include <memory>

namespace {

using SheetMaker = std::function<QKReportDialogController*(int, QSSPDocument&, QWidget*)>;

// Turns a controller class into a function with one common signature, so that the table can hold
// unrelated sheet classes. Each call makes a new sheet with the window's widget as its parent.
template <typename Controller> SheetMaker Maker() {
    return [](int command, QSSPDocument& document, QWidget* parent) {
        return new Controller(command, document, parent);
    };
}

// The sheet of each report command.
const std::map<int, SheetMaker>& Sheets() {
    // Built on the first call and kept for the whole run. An entry added here is at once known to
    // HasReportDialog and ShowReportDialog alike.
    static const std::map<int, SheetMaker> sheets = {
        {kQSCastReportCommand, Maker<QKCastReportDialogController>()},
        {kQSLocationReportCommand, Maker<QKLocationReportDialogController>()},
        {kQSSceneReportCommand, Maker<QKSceneReportDialogController>()},
        {kQSCharacterReportCommand, Maker<QKCharacterReportDialogController>()},
        {kQSScriptReportCommand, Maker<QKScriptReportDialogController>()},
        {kQSScriptNoteReportCommand, Maker<QKScriptNotesDialogController>()},
        {kQSStatisticsReportCommand, Maker<QKStatReportSheetController>()},
        {kQSTagsReportCommand, Maker<QKTagsReportDialogController>()},
    };
    return sheets;
}

// Ownership moves to the controller, so the document is used only through the returned pointer
// from here on. The display is null when the document has no window or one that is not a
// QKDocumentWindow.
QSReportFactory::ReportDocument Add(std::unique_ptr<QKRozavDocument> made) {
    QKRozavDocument* document = QKDocumentController::The().AddUntitledDocument(std::move(made));
    auto* window = dynamic_cast<QKDocumentWindow*>(document->GetWindow());
    return {document->GetRozavDocument(),
            window != nullptr ? window->GetActiveTextDisplay() : nullptr};
}

} // namespace

// Does nothing when the window is null, is not a Qt window or has no widget, or when the command
// has no sheet. Callers can ask HasReportDialog about the command beforehand.
void QKReportFactory::ShowReportDialog(int command, QSWindow* window, QSSPDocument& document) {
    const auto* qtWindow = dynamic_cast<QKWindow*>(window);
    if (qtWindow == nullptr || qtWindow->GetWindow() == nullptr)
        return;
    const auto sheet = Sheets().find(command);
    if (sheet == Sheets().end())
        return;
    sheet->second(command, document, qtWindow->GetWindow())->beginSheet();
}

bool QKReportFactory::HasReportDialog(int command) const {
    return Sheets().count(command) != 0;
}

QSReportFactory::ReportDocument QKReportFactory::NewTextDocument() {
    auto made = std::make_unique<QKRTDocument>();
    // Page view is set while the document is still held here, before Add hands it to the
    // controller. A text that is not a multi-page text keeps the view it has.
    if (QSMultiPageText* text = made->GetRozavDocument()->GetRozavText()->AsMultiPageText())
        text->SetPageView();
    return Add(std::move(made));
}

// One undivided view, whatever the last script window showed.
QSReportFactory::ReportDocument QKReportFactory::NewScriptDocument() {
    const ReportDocument made = Add(std::make_unique<QKSPDocument>());
    QSPlatformDocument* platform =
        made.mDocument != nullptr ? made.mDocument->GetPlatformDocument() : nullptr;
    // A dynamic_cast of null gives null, so a missing platform document, a missing window and a
    // window of another kind all skip this block, and the document is still returned.
    if (auto* window = dynamic_cast<QKSPWindow*>(platform != nullptr ? platform->GetWindow()
                                                                     : nullptr)) {
        // The default state replaces the current split before the window is shown.
        window->SetSplitViewState(QSSplitViewState());
        window->Show();
    }
    return made;
}

void QKInstallReports() {
    QSAbstractSingleton<QSReportFactory>::Install(std::make_unique<QKReportFactory>());
    QSAbstractSingleton<QSReportRunner>::Install(std::make_unique<QSReportCommandRunner>());
}

// Undoes QKInstallReports in reverse order, so between the two functions the runner is never
// installed without the factory.
void QKRemoveReports() {
    QSAbstractSingleton<QSReportRunner>::Reset();
    QSAbstractSingleton<QSReportFactory>::Reset();
}
