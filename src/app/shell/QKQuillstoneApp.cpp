/*
 * Answers for the running program which document is in front, opens files through the document
 * controller, and carries commands to the menu bar of the front window. Launch opens the files
 * asked for or the workspace, falls back on the start dialog, and queues a last check that ends a
 * run with nothing to show. The display manager knows the active document and the controller the
 * open ones; the methods here ask them anew at each call and keep no copy. The clipboard
 * conversion stands apart and works on a script of its own.
 */
#include "app/shell/QKQuillstoneApp.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKDocumentImport.h"
#include "app/shell/QSOnLaunchDialog.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSScopedAction.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/textstreams/QSITextStream.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "formats/import/QSTextImportObject.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/text/QSSPText.h"
#include "speech/qt/QKSpeechControlDialog.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKWindow.h"
#include "windows/display/QSDisplayMgr.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>

QKQuillstoneApp::QKQuillstoneApp(QKDocumentController& controller) : mController(controller) {}

QKQuillstoneApp::~QKQuillstoneApp() {
    // The Speech Control window lives until the application object goes.
    QKSpeechControlDialog::CloseIfOpen();
    Stop();
}

QKQuillstoneApp* QKQuillstoneApp::Get() {
    // Null when no application is installed or when the installed one is of another class.
    return dynamic_cast<QKQuillstoneApp*>(QSApp::Instance());
}

std::vector<std::string> QKQuillstoneApp::GetDocumentExtensions() {
    return {".qsx", ".qsxt", ".txt", ".rtf", ".pdf", ".fcf", ".qsr", ".qst"};
}

bool QKQuillstoneApp::OpenFile(const QSFileSpec& spec) {
    return OpenDocument(spec) != nullptr;
}

std::shared_ptr<QSDocument> QKQuillstoneApp::GetFrontDocument() {
    if (const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance()) {
        if (std::shared_ptr<QSDocument> active = displays->GetActiveDocumentShared())
            return active;
    }
    // No active document, as when no document window is in front: the last one in the controller's
    // list stands in.
    const std::vector<QKRozavDocument*> documents = mController.GetDocuments();
    if (documents.empty())
        return nullptr;
    // shared_from_this joins the existing ownership, so the document must already be held by a
    // shared_ptr.
    return documents.back()->GetDocument()->shared_from_this();
}

std::shared_ptr<QSDocument> QKQuillstoneApp::GetCurrentDocument() {
    // Without the fallback of GetFrontDocument: null here can go with open documents.
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveDocumentShared() : nullptr;
}

std::shared_ptr<QSDocument> QKQuillstoneApp::OpenDocument(const QSFileSpec& file) {
    // The callback alerts the writer to a failure, so the null returned below needs no second
    // message.
    QKRozavDocument* document = mController.OpenDocumentWithContentsOfURL(
        file, true, QKDocumentController::AlertOnFailure(file));
    return document != nullptr ? document->GetDocument()->shared_from_this() : nullptr;
}

void QKQuillstoneApp::Startup() {
    Start();
}

bool QKQuillstoneApp::PerformCommandWithID(int32_t command, bool onlyIfEnabled) {
    QMenuBar* bar = GetFrontMenuBar();
    return bar != nullptr && QKMenuValidation::PerformCommandWithID(*bar, command, onlyIfEnabled);
}

bool QKQuillstoneApp::ValidateCommandWithID(int32_t command) {
    QMenuBar* bar = GetFrontMenuBar();
    return bar != nullptr && QKMenuValidation::ValidateCommandWithID(*bar, command);
}

// Finds the menu bar without creating one. An ordinary dialog in front is neither null nor a tool
// window, so it is kept, fails the cast to QMainWindow, and commands are refused while it is
// active.
QMenuBar* QKQuillstoneApp::GetFrontMenuBar() {
    QWidget* window = QApplication::activeWindow();
    // A palette, such as the navigator, works on the front document with its menus.
    if (window == nullptr || window->windowType() == Qt::Tool) {
        if (const std::shared_ptr<QSDocument> front = GetFrontDocument()) {
            // A front document whose window is of another kind leaves the choice as it was.
            if (const auto* qtWindow =
                    dynamic_cast<QKWindow*>(front->GetPlatformDocument()->GetWindow()))
                window = qtWindow->GetWindow();
        }
    }
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    // menuBar() would make a bar for a window that has none.
    return mainWindow != nullptr ? qobject_cast<QMenuBar*>(mainWindow->menuWidget()) : nullptr;
}

bool QKQuillstoneApp::ConvertClipboardToScript() {
    // The data is owned here and must outlive the stream and the importer below, which work
    // through pointers; being declared first, it is destroyed last.
    std::unique_ptr<QSMemObject> text =
        QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard);
    // As much as a text file may hold, which keeps the import's progress within its range.
    if (!text || text->GetLength() == 0 ||
        text->GetLength() > QKDocumentImport::kLargestImportedFile)
        return false;
    QSScript script;
    // The element list is filled first, so that the styles are redefined over the default elements
    // and the import finds them in place.
    QSScriptUtils::MakeDefaultElements(script.GetElementList());
    script.RedefineElementStyles(true);
    QSSPText& scriptText = *script.GetSPText();
    // The stream reads from the memory's current position, so it is set to the first byte.
    text->SetPosition(0);
    QSITextStream input(text.get());
    QSTextImportObject importer(&scriptText, &input, std::string(), false);
    importer.Import(true);
    // The scrap covers the whole text of the temporary script, which ends with this function.
    const std::unique_ptr<QSRozavScrapText> scrap =
        scriptText.GetScrapper().MakeScrap(qs::textinterface::range::DOCUMENT, true);
    QSClipboard::SetObject(kQSRozavScrapClipboardType, *scrap, kQSGeneralClipboard);
    return true;
}

void QKQuillstoneApp::Launch(const std::vector<QSFileSpec>& files) {
    // Launching ends when this function returns, before the queued check at the end runs.
    const QSScopedAction launchEnds([this] { SetLaunching(false); });
    if (!files.empty()) {
        mController.OpenURLs(files);
    } else {
        for (const QSFileSpec& file : GetWorkspaceFiles()) {
            // The callback replaces the usual alert, so a workspace file that has gone does not
            // stop the start with a message. It may come with an empty error, which is no failure
            // and leaves no line in the log.
            mController.OpenDocumentWithContentsOfURL(
                file, true, [](QKRozavDocument*, bool, const std::string& error) {
                    if (!error.empty())
                        QSLog("A document of the workspace was skipped: " + error);
                });
        }
        // Asked after the workspace was tried: one document that opened is enough to keep the
        // start dialog away.
        if (mController.GetDocuments().empty()) {
            // Without an installed factory no dialog shows, and the check below then ends the run.
            if (auto* start = QSAbstractSingleton<QSOnLaunchDialogFactory>::Instance())
                start->ShowOnLaunchDialog();
        }
    }
    // Once the files asked for have opened: a run with nothing open and no start dialog ends,
    // as a failure when files were asked for.
    const int status = files.empty() ? 0 : 1;
    // Queued because QCoreApplication::exit does nothing before the main loop runs. For example,
    // one file asked for that fails to open ends the run with status 1; no files, an empty
    // workspace and no dialog end it with 0.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, status] {
            if (mController.GetDocuments().empty() &&
                QSOnLaunchDialogController::Showing() == nullptr)
                QCoreApplication::exit(status);
        },
        Qt::QueuedConnection);
}
