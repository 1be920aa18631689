#include "app/shell/QKDocumentController.h"

#include "app/dialogs/QKSaveAsDialog.h"
#include "app/documents/QKQuillstoneDocumentFactory.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QSQuillstoneApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/base/QSApp.h"
#include "core/base/QSDialogType.h"
#include "core/documents/QSDocument.h"
#include "core/files/QKRecentOpenedMgr.h"
#include "core/files/QSFileSpec.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSSaveAsDialog.h"
#include "core/ui/QSWindow.h"
#include "document/QSRozavDocument.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {
bool IsSameFile(const QSFileSpec& a, const QSFileSpec& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(a.GetPath(), b.GetPath(), error);
    return !error && same;
}

std::string FileName(const QSFileSpec& file) {
    return std::filesystem::path(file.GetPath()).filename().string();
}

// The name the questions and alerts give a document: its display name, else its file's name
// without the extension (a file that went meanwhile), else the name an import gave it, else
// "Untitled".
std::string DocumentName(const QKRozavDocument& document) {
    std::string name = document.GetRozavDocument()->GetDisplayName();
    if (name.empty())
        name = std::filesystem::path(document.GetFileSpec().GetPath()).stem().string();
    if (name.empty())
        name = document.GetUntitledName();
    return name.empty() ? "Untitled" : name;
}

// The progress window of one open: indeterminate, without a Cancel button, captioned with the
// file's name; null without a dialog factory.
std::unique_ptr<QSProgressDialog> StartOpeningProgress(const QSFileSpec& file) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<QSProgressDialog> progress =
        factory->CreateProgressDialog(nullptr, QSProgressBarKind::kBusyForEmptyRange);
    if (progress)
        QSProgressInterface::StartProgress(*progress, FileName(file), {0, 0});
    return progress;
}
} // namespace

QKDocumentController::QKDocumentController() = default;

QKDocumentController::~QKDocumentController() = default;

QKDocumentController& QKDocumentController::The() {
    return QSAbstractSingleton<QKDocumentController>::The();
}

int QKDocumentController::RunOpenDocumentPanel() {
    TrackAnalyticsEvent(QSUsageEvents::kEventFileOpen, std::string(), std::string());
    const std::vector<QSFileSpec> files = ChooseFilesToOpen();
    if (!files.empty())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [files] { QKDocumentController::The().OpenURLs(files); }, Qt::QueuedConnection);
    return 0;
}

QKDocumentController::Completion QKDocumentController::AlertOnFailure(const QSFileSpec& file) {
    return [file](QKRozavDocument*, bool, const std::string& error) {
        if (!error.empty())
            Alert("The document “" + FileName(file) + "” could not be opened.", error, nullptr);
    };
}

void QKDocumentController::OpenURLs(const std::vector<QSFileSpec>& files) {
    for (const QSFileSpec& file : files)
        OpenDocumentWithContentsOfURL(file, true, AlertOnFailure(file));
}

QKRozavDocument* QKDocumentController::OpenDocumentWithContentsOfURL(const QSFileSpec& file,
                                                                     bool display,
                                                                     const Completion& completion) {
    std::unique_ptr<QSProgressDialog> progress = StartOpeningProgress(file);
    QKRozavDocument* document = FindDocument(file);
    const bool alreadyOpen = document != nullptr;
    std::string error;
    if (!alreadyOpen) {
        try {
            // No document and no error: the writer chose not to open it after all.
            if (std::unique_ptr<QKRozavDocument> opened =
                    QKQuillstoneDocumentFactory::OpenDocument(file)) {
                mDocuments.push_back(std::move(opened));
                document = mDocuments.back().get();
            }
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    // The progress window goes before the document's window shows.
    progress.reset();
    if (document != nullptr && display) {
        if (!alreadyOpen) {
            document->MakeWindowControllers();
            document->SetTitle(DocumentName(*document));
        }
        document->GetWindow()->Show();
        if (QWidget* window = document->GetQtWindow()) {
            window->raise();
            window->activateWindow();
        }
    }
    if (completion)
        completion(document, alreadyOpen, error);
    if (document != nullptr) {
        const std::string path = std::filesystem::absolute(file.GetPath()).lexically_normal().string();
        QKRecentOpenedMgr().AddFile(path);
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
        QSNotificationCenter::The().PostNotification(
            QSNotificationNames::kDocumentOpened, url.toString(QUrl::FullyEncoded).toStdString(),
            nullptr);
    }
    return document;
}

QKRozavDocument*
QKDocumentController::AddUntitledDocument(std::unique_ptr<QKRozavDocument> document) {
    mDocuments.push_back(std::move(document));
    QKRozavDocument* added = mDocuments.back().get();
    added->MakeWindowControllers();
    added->SetTitle(DocumentName(*added));
    added->GetWindow()->Show();
    if (QWidget* window = added->GetQtWindow()) {
        window->raise();
        window->activateWindow();
    }
    return added;
}

std::vector<QKRozavDocument*> QKDocumentController::GetDocuments() const {
    std::vector<QKRozavDocument*> documents;
    for (const auto& document : mDocuments)
        documents.push_back(document.get());
    return documents;
}

QKRozavDocument* QKDocumentController::FindDocument(const QSFileSpec& file) const {
    for (const auto& document : mDocuments) {
        if (document->HasFile() && IsSameFile(document->GetFileSpec(), file))
            return document.get();
    }
    return nullptr;
}

QKRozavDocument* QKDocumentController::FindDocumentOfWindow(const QWidget* window) const {
    if (window == nullptr)
        return nullptr;
    for (const auto& document : mDocuments) {
        if (document->GetQtWindow() == window)
            return document.get();
    }
    return nullptr;
}

bool QKDocumentController::CanCloseDocument(QKRozavDocument& document) {
    if (!document.IsModified())
        return true;
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    // Nobody can be asked: the changes stay, and so does the document.
    if (factory == nullptr)
        return false;
    const std::string name = DocumentName(document);
    const int answer = factory->AlertWithButtons(
        "", "Do you want to save the changes you made to “" + name + "”?",
        "Your changes will be lost if you don't save them.", "Save", "Don't Save", "Cancel", true,
        true, true, document.GetWindow(), nullptr);
    switch (answer) {
    case QSDialogFactory::kFirstButton:
        return SaveDocument(document);
    case QSDialogFactory::kSecondButton:
        return true;
    default:
        return false;
    }
}

bool QKDocumentController::ShouldCloseDocument(QKRozavDocument& document) {
    if (mDocuments.size() == 1 && mDocuments.front().get() == &document) {
        if (!ReviewChangesBeforeQuitting())
            return false;
        QCoreApplication::exit(0);
        return true;
    }
    if (!CanCloseDocument(document))
        return false;
    document.Close();
    return true;
}

void QKDocumentController::CloseDocument(QKRozavDocument& document) {
    const auto found = std::find_if(mDocuments.begin(), mDocuments.end(),
                                    [&](const auto& open) { return open.get() == &document; });
    if (found == mDocuments.end())
        return;
    std::unique_ptr<QKRozavDocument> closed = std::move(*found);
    mDocuments.erase(found);
    DestroyLater(std::move(closed));
}

namespace {
// Closed documents wait here for the next turn of the event loop. Quitting leaves the loop
// before that turn: they then go as the application is about to quit, while it still stands
// for their windows' ends.
std::vector<std::unique_ptr<QKRozavDocument>>& ClosedDocuments() {
    static std::vector<std::unique_ptr<QKRozavDocument>> closed;
    return closed;
}

void DestroyClosedDocuments() {
    // A document's end may close another; the list is taken before any goes.
    while (!ClosedDocuments().empty()) {
        std::vector<std::unique_ptr<QKRozavDocument>> closing = std::move(ClosedDocuments());
        ClosedDocuments().clear();
    }
}
} // namespace

void QKDocumentController::DestroyLater(std::unique_ptr<QKRozavDocument> document) {
    // Closed from now on, so that nothing counts it among the open documents meanwhile.
    document->GetDocument()->SetClosing(true);
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    constexpr const char* kDestroysAtQuit = "qsDestroysClosedDocumentsAtQuit";
    if (!application->property(kDestroysAtQuit).toBool()) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, &DestroyClosedDocuments);
        application->setProperty(kDestroysAtQuit, true);
    }
    ClosedDocuments().push_back(std::move(document));
    QMetaObject::invokeMethod(application, &DestroyClosedDocuments, Qt::QueuedConnection);
}

bool QKDocumentController::RevertDocument(QKRozavDocument& document) {
    const auto found = std::find_if(mDocuments.begin(), mDocuments.end(),
                                    [&](const auto& open) { return open.get() == &document; });
    if (found == mDocuments.end())
        return false;
    std::unique_ptr<QKRozavDocument> reverted;
    try {
        reverted = QKQuillstoneDocumentFactory::OpenDocument(document.GetFileSpec());
        if (!reverted)
            return false;
        reverted->MakeWindowControllers();
    } catch (const std::exception& failure) {
        Alert("The document “" + DocumentName(document) + "” could not be reverted.",
              failure.what(), &document);
        return false;
    }
    reverted->SetTitle(DocumentName(*reverted));
    QSWindow* window = reverted->GetWindow();
    window->Show();
    // Once shown: the window system places a window as it first shows.
    if (QSWindow* old = document.GetWindow()) {
        window->SetFrame(old->GetFrame());
        old->Hide();
    }
    if (QWidget* shown = reverted->GetQtWindow()) {
        shown->raise();
        shown->activateWindow();
    }
    std::unique_ptr<QKRozavDocument> closed = std::move(*found);
    *found = std::move(reverted);
    DestroyLater(std::move(closed));
    return true;
}

bool QKDocumentController::SaveDocument(QKRozavDocument& document) {
    try {
        if (document.Save())
            return true;
    } catch (const std::exception& failure) {
        Alert("The document “" + DocumentName(document) + "” could not be saved.", failure.what(),
              &document);
        return false;
    }
    return SaveDocumentAs(document);
}

bool QKDocumentController::SaveDocumentAs(QKRozavDocument& document) {
    QSCommonDialogFactory* panels = QSAbstractSingleton<QSCommonDialogFactory>::Instance();
    const std::unique_ptr<QSSaveAsDialog> dialog =
        panels != nullptr && document.GetDocument() != nullptr
            ? panels->CreateSaveAsDialog(*document.GetDocument(), {QKSaveAsDialog::OwnFormatName()},
                                         {QKSaveAsDialog::kOwnExtension}, "",
                                         DocumentName(document))
            : nullptr;
    if (dialog) {
        // The panel alerts a failed save itself.
        if (!dialog->Run())
            return false;
        document.SetTitle(DocumentName(document));
        return true;
    }
    // Without the desktop's save panels, the plain one.
    try {
        QSFileSpec destination = ChooseSaveDestination(document);
        if (destination.GetPath().empty())
            return false;
        document.SaveTo(destination);
        document.SetTitle(DocumentName(document));
        return true;
    } catch (const std::exception& failure) {
        Alert("The document “" + DocumentName(document) + "” could not be saved.", failure.what(),
              &document);
        return false;
    }
}

bool QKDocumentController::ReviewChangesBeforeQuitting() {
    if (QSApp* app = QSApp::Instance(); app != nullptr && !app->CanQuit())
        return false;
    try {
        QSQuillstoneApp::RememberWorkspace();
    } catch (const std::exception& failure) {
        // Forgetting the workspace loses no work; quitting goes on.
        QSLog(std::string("The workspace could not be remembered: ") + failure.what());
    }
    for (QKRozavDocument* document : GetDocuments()) {
        if (!CanCloseDocument(*document))
            return false;
    }
    QSQuillstoneApp::EndCollaborationSession();
    while (!mDocuments.empty()) {
        DestroyLater(std::move(mDocuments.back()));
        mDocuments.pop_back();
    }
    return true;
}

std::vector<QSFileSpec> QKDocumentController::ChooseFilesToOpen() {
    std::vector<QSFileSpec> files;
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return files;
    // The application writes each extension with its dot; the panel takes them without.
    std::vector<std::string> extensions;
    for (const std::string& extension : QKQuillstoneApp::GetDocumentExtensions())
        extensions.push_back(extension.starts_with('.') ? extension.substr(1) : extension);
    for (const std::string& path : factory->RunOpenPanel(extensions, nullptr))
        files.emplace_back(path);
    return files;
}

QSFileSpec QKDocumentController::ChooseSaveDestination(QKRozavDocument& document) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return QSFileSpec();
    return QSFileSpec(factory->RunSavePanel(DocumentName(document), ".qsx", document.GetWindow()));
}

void QKDocumentController::Alert(const std::string& message, const std::string& reason,
                                 QKRozavDocument* document) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr) {
        QSLog(message + " " + reason);
        return;
    }
    const QSDialogType stop(std::make_unique<QSDialogTypeImp>(kStopAlert));
    factory->Alert(message, reason, 0, stop, document != nullptr ? document->GetWindow() : nullptr,
                   "", "");
}
