/*
 * Carries the windowed program from its start to its exit status. QKRunDesktop makes the Qt
 * application and the document controller, reads the arguments Qt has left, and puts
 * QKStartDesktop and QKStopDesktop around the main loop. The start fills process-wide singletons
 * with Qt implementations, some of which keep a reference to the controller; the stop resets those
 * before the controller and the Qt application go. Recovery, launch, usage analytics and the
 * session's end are set up between the start and the loop, in an order that matters.
 */
#include "app/QKDesktopStart.h"

#include "analytics/QSAnalyticsSession.h"
#include "app/QKDesktopServices.h"
#include "app/QKProgramServices.h"
#include "app/QKQuillstoneCommonDialogFactory.h"
#include "app/QSCommandLine.h"
#include "app/QSMessageLine.h"
#include "app/reports/QKReportFactory.h"
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKOnLaunchDialog.h"
#include "app/shell/QKPageLayoutSheet.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKQuillstoneApplication.h"
#include "app/shell/QKRecoveryCopies.h"
#include "app/shell/QKRozavDocument.h"
#include "app/shell/QKSessionEnd.h"
#include "board/qt/QKRozovEdoStripView.h"
#include "characters/qt/QKCharacterPicker.h"
#include "characters/qt/QKInstallCharacterServices.h"
#include "collabedit/qt/QKCollabFactory.h"
#include "completion/qt/QKRavuzArazWindow.h"
#include "continueds/qt/QKMoreContinuedOptions.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QSPreferencesFile.h"
#include "core/ui/QSLocale.h"
#include "dialogs/qt/bookmarks/QKEditBookmarksDialog.h"
#include "dialogs/qt/colors/QKColorMenus.h"
#include "dialogs/qt/colors/QKColorPicker.h"
#include "dialogs/qt/combine/QKCombineScriptsWindowController.h"
#include "dialogs/qt/namesdatabase/QKNamesDatabaseDialog.h"
#include "dialogs/qt/toolbar/QKScriptToolbarItems.h"
#include "dialogs/qt/watermark/QKWatermarkDialog.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "find/qt/QKFindDialog.h"
#include "formatassistant/qt/QKFormatAssistantWindowFactory.h"
#include "indexcards/qt/QKPrintCardsDialog.h"
#include "navigator/qt/QKInstallNavigator.h"
#include "notes/qt/QKInstallScriptNotes.h"
#include "platform/QKPreferencesFactory.h"
#include "platform/desktop/QKLocale.h"
#include "platform/dialogs/QKDialogFactory.h"
#include "platform/speech/QKTextToSpeechEngineImp.h"
#include "revisions/qt/QKRelockPageDialog.h"
#include "script/document/QSScript.h"
#include "spelling/QSInstallSpelling.h"
#include "spelling/qt/QKSpellCheckDialog.h"
#include "sprint/QSSprintMgr.h"
#include "sprint/qt/QKSprintTimerController.h"
#include "tags/qt/QKInstallTagServices.h"
#include "text/textinterface/QSTextToSpeechEngine.h"
#include "views/qt/view/QKRozavTextAccessible.h"
#include "views/qt/widgets/QKWindow.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>

namespace {
// Qt's own handler, kept once at start-up for the messages ours passes on.
QtMessageHandler gQtHandler = nullptr;

// Only a fatal message is handled here; the others go on to the handler that was in place before,
// or are dropped if there was none.
void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (gQtHandler != nullptr)
            gQtHandler(type, context, message);
        return;
    }
    // Qt would abort; a run that cannot start ends with the status of a failure.
    QSWriteMessageLine(std::cerr, message.toStdString());
    // A fatal message can arrive while the application object is still being built, so nothing is
    // unwound: _Exit runs no destructors and no atexit handlers.
    std::_Exit(kQSExitFailure);
}

// The one speech engine and its voices. The sound output is first opened when speech is first
// used, so that a machine without one starts without the sound system's complaints. The
// offscreen platform gets no back end.
void StartSpeech() {
    if (QGuiApplication::platformName() != "offscreen")
        QSAbstractSingleton<QSTextToSpeechEngineImpFactory>::Install(
            std::make_unique<QKTextToSpeechEngineImpFactory>());
    // Runs on the offscreen platform too, though no factory was installed for it above. Only the
    // speech exception is absorbed; another failure goes on to QKStartDesktop.
    try {
        QSTextToSpeechEngine::Create();
    } catch (const QSTextToSpeechException&) {
        // No speech: its controls stay disabled.
    }
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
} // namespace

QSAnalyticsSession::WindowClasses QKReadWindowClasses() {
    QSAnalyticsSession::WindowClasses classes;
    // Qt answers null when none of the program's windows is active or no widget has the focus; the
    // field then keeps its initial value.
    if (const QWidget* window = QApplication::activeWindow())
        classes.mWindow = window->metaObject()->className();
    if (const QWidget* focus = QApplication::focusWidget())
        classes.mFocus = focus->metaObject()->className();
    return classes;
}

bool QKCanReachDisplay(const std::vector<std::string>& arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (IsSet(name))
            return true;
    }
    // The option counts only with a value after it, so a closing "-platform" is not enough.
    // Written as i + 1 because size() - 1 would wrap for an empty list.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return true;
    }
    return false;
}

int QKRunDesktop(int& argc, char** argv) {
    // Installed before the application object is made, since a display that cannot be connected to
    // is reported while that object is being built.
    gQtHandler = qInstallMessageHandler(&WriteQtMessage);
    // Wayland matches the program's windows to its desktop entry by this name.
    QGuiApplication::setDesktopFileName("quillstone");
    // Qt keeps referring to argc and argv, so both must outlive this object. It also removes the
    // options it knows from them.
    QKQuillstoneApplication application(argc, argv);
    // The controller goes before the application object, however the run ends.
    const QSScopedAction controllerInstalled(
        [] {
            QSAbstractSingleton<QKDocumentController>::Install(
                std::make_unique<QKDocumentController>());
        },
        [] { QSAbstractSingleton<QKDocumentController>::Reset(); });
    // Callbacks installed by QKStartDesktop capture this reference, so QKStopDesktop has to reset
    // them before the controller goes.
    QKDocumentController& documents = QKDocumentController::The();
    // Must follow the application object: from "-platform xcb draft" Qt leaves just "draft",
    // whereas read earlier the option would be a usage error. argv + 1 needs argc to be at least
    // 1.
    const QSCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Nothing has been started yet, so leaving here needs no QKStopDesktop.
    if (commandLine.GetAction() == QSCommandLine::Action::kUsageError)
        return commandLine.WriteUsageError(std::cerr);

    QKStartDesktop(documents);
    std::vector<QSFileSpec> files;
    for (const std::string& file : commandLine.GetFiles())
        files.push_back(QSFileSpec::FromPathOrURL(file));
    // Before the launch, whose workspace then finds the recovered scripts open.
    QKRecoveryCopies::Offer(documents, QKRecoveryCopies::GetFolder());
    QKQuillstoneApp::Get()->Launch(files);
    // Usage events are counted only by the windowed program, and only with the writer's consent.
    if (IsUsageAnalyticsEnabled())
        StartUsageAnalytics(QSAnalyticsSession::kEdition);
    // After the usage analytics, whose crash record then follows the recovery copies.
    QKSessionEnd::Catch(application, documents);
    // The status is kept, since the steps of the ending still have to run before it can be
    // answered.
    const int status = application.exec();
    // What the services store as they end goes to the preferences file in one write.
    const QSPreferencesBatch ending;
    // The consent is asked anew, not remembered from the start: its state after the loop decides.
    if (IsUsageAnalyticsEnabled())
        StopUsageAnalytics();
    // Runs while the batch is open. As the last local made, the batch is also the first destroyed,
    // before the controller and the application.
    QKStopDesktop(documents);
    return status;
}

namespace {

// The open documents the collaboration question lists, the front one marked.
std::vector<QKCollabSheetDocument> QKCollabSheetDocuments(const QKDocumentController& documents) {
    std::vector<QKCollabSheetDocument> listed;
    // The active window may belong to no document. A null front then marks no entry, as no listed
    // document is null.
    const QKRozavDocument* front = documents.FindDocumentOfWindow(QApplication::activeWindow());
    for (QKRozavDocument* document : documents.GetDocuments()) {
        const QSRozavDocument* held = document->GetRozavDocument();
        // A window's document may hold no core document yet; there is nothing to list for it.
        if (held == nullptr)
            continue;
        QKCollabSheetDocument entry;
        const std::shared_ptr<QSFileSpec> file = held->GetFileSpec();
        // A document without a file is still listed under its display name, with the entry's file
        // left as it was made.
        if (file)
            entry.file = *file;
        entry.name = held->GetDisplayName();
        entry.richText = dynamic_cast<const QSRTDocument*>(held) != nullptr;
        entry.current = document == front;
        listed.push_back(std::move(entry));
    }
    return listed;
}

} // namespace

// Everything runs in one try block, so a QSException from any step gains the same prefix. The
// order counts: the services of every run come first, then the desktop's, then the factories and
// the application object, and only then Startup.
void QKStartDesktop(QKDocumentController& documents) {
    try {
        QSPlatformServiceSteps steps;
        // Handed over as functions, so that QKInstallProgramServices picks the moment to call
        // them.
        steps.mInstallRavuzAraz = &QKInstallRavuzArazMgr;
        steps.mInstallSpelling = &QSInstallSpelling;
        QKInstallProgramServices(QSPreferencesStorage::kUserFile, steps);
        QKInstallDesktopServices();
        QKInstallRavuzAraz();
        QKInstallDisplayMgr();
        QKInstallRozovEdoStrips();
        QKInstallToolbarItems();
        QKInstallRozavTextAccessibility();
        // Dialogs are parented to the Qt window of the core window they are asked for.
        QSAbstractSingleton<QSDialogFactory>::Install(
            std::make_unique<QKDialogFactory>([](QSWindow* window) -> QWidget* {
                // The cast gives null both for a null window and for a core window that is not a
                // QKWindow; the dialog then has no parent.
                const auto* qtWindow = dynamic_cast<QKWindow*>(window);
                return qtWindow != nullptr ? qtWindow->GetWindow() : nullptr;
            }));
        QSAbstractSingleton<QSColorPickerFactory>::Install(
            std::make_unique<QKColorPickerFactory>());
        QSAbstractSingleton<QSColorMenuMgrFactory>::Install(
            std::make_unique<QKColorMenuMgrFactory>());
        QKAttachColorList();
        QSAbstractSingleton<QSLocale>::Install(std::make_unique<QKLocale>());
        QSAbstractSingleton<QSCommonDialogFactory>::Install(
            std::make_unique<QKQuillstoneCommonDialogFactory>());
        // The application object is built over the controller that owns the run's documents, so it
        // has to be reset while that controller still stands.
        QSAbstractSingleton<QSApp>::Install(
            std::make_unique<QKQuillstoneApp>(documents));
        // What is installed above is in place when the core's services start; what follows is
        // installed after them.
        QKQuillstoneApp::Get()->Startup();
        StartSpeech();
        QKInstallScriptNotes();
        QKInstallNavigator();
        QKInstallCharacterServices();
        QKInstallTagServices();
        QKInstallReports();
        QSAbstractSingleton<QSFindDialog>::Install(std::make_unique<QKFindDialog>());
        // The MORE and CONT'D and print cards sheets open on the window of the document that
        // holds the script.
        const auto windowOfScript = [&documents](QSScript& script) -> QWidget* {
            // The documents are searched at each call, so scripts opened later are found as well.
            // Scripts are matched by address, not by content: two documents with the same text
            // stay distinct. The answer is null when no open document holds the script.
            for (QKRozavDocument* document : documents.GetDocuments())
                if (auto* held = dynamic_cast<QSSPDocument*>(document->GetRozavDocument());
                    held != nullptr && &held->GetScript() == &script)
                    return document->GetQtWindow();
            return nullptr;
        };
        QSAbstractSingleton<QSMoreContinuedDialogFactory>::Install(
            std::make_unique<QKMoreContinuedDialogFactory>(windowOfScript));
        QSAbstractSingleton<QSFormatAssistantFactory>::Install(
            std::make_unique<QKFormatAssistantWindowFactory>());
        QSAbstractSingleton<QSPageLayoutSheet>::Install(std::make_unique<QKPageLayoutSheet>());
        QSAbstractSingleton<QSRelockPageDialog>::Install(std::make_unique<QKRelockPageDialog>());
        QSAbstractSingleton<QSCharacterPickerDlgFactory>::Install(
            std::make_unique<QKCharacterPickerDlgFactory>());
        QSAbstractSingleton<QSEditBookmarksDialogFactory>::Install(
            std::make_unique<QKEditBookmarksDialogFactory>());
        QSAbstractSingleton<QSWatermarkDialogFactory>::Install(
            std::make_unique<QKWatermarkDialogFactory>());
        // Held by the controller rather than by a singleton, so QKStopDesktop has to take it away
        // separately.
        documents.SetCombineScriptsWindow(std::make_unique<QKCombineScriptsWindow>());
        QSAbstractSingleton<QSOnLaunchDialogFactory>::Install(
            std::make_unique<QKOnLaunchDialogFactory>());
        // Given the function rather than its result, so the tracker can read the class names when
        // it needs them.
        QSAbstractSingleton<QSAnalyticsTracker>::Install(
            std::make_unique<QSAnalyticsSessionTracker>(&QKReadWindowClasses));
        // The callbacks look at the open documents when they are called, not now. The ones that
        // capture the controller are the reason this factory is reset before it goes.
        QSAbstractSingleton<QSCollabFactory>::Install(std::make_unique<QKCollabFactory>(
            [&documents] { return QKCollabSheetDocuments(documents); },
            [&documents] { documents.RunOpenDocumentPanel(); },
            [] {
                // The cast gives null if the running application is of another class, and the
                // request is then ignored.
                if (auto* application = qobject_cast<QKQuillstoneApplication*>(qApp))
                    application->newFromTemplate();
            },
            &QKPreferencesFactory::GetPreferencesFileSpec));
        QSAbstractSingleton<QSPrintCardsDialogFactory>::Install(
            std::make_unique<QKPrintCardsDialogFactory>(windowOfScript));
        // Each call of the function makes a new timer controller, shared with whoever asked for
        // it.
        QSAbstractSingleton<QSSprintMgr>::Install(std::make_unique<QSSprintMgr>(
            [] { return std::make_shared<QKSprintTimerController>(); }));
    } catch (const QSAssert&) {
        // Caught ahead of QSException so that an assertion keeps its own type and is not reported
        // as a failed start.
        throw;
    } catch (const QSException& failure) {
        // The cause's code is kept and its message follows the prefix. Exceptions of other types
        // leave unchanged.
        throw QSException(std::string(kQKStartFailure) + failure.GetMessage(), failure.GetCode());
    }
}

// Needs the main loop to have ended and the controller still to exist. The order is not simply the
// start's reversed: windows, dialogs and their factories go first, then the documents, the
// application object, speech, and spelling last.
void QKStopDesktop(QKDocumentController& documents) {
    // The sprint window goes while the Qt application still stands.
    QSAbstractSingleton<QSSprintMgr>::Reset();
    QSAbstractSingleton<QSCollabFactory>::Reset();
    QKRemoveReports();
    QKRemoveNavigator();
    QKRemoveScriptNotes();
    QSAbstractSingleton<QSFindDialog>::Reset();
    QSAbstractSingleton<QSMoreContinuedDialogFactory>::Reset();
    QSAbstractSingleton<QSPrintCardsDialogFactory>::Reset();
    QSAbstractSingleton<QSFormatAssistantFactory>::Reset();
    QSAbstractSingleton<QSEditBookmarksDialogFactory>::Reset();
    QSAbstractSingleton<QSWatermarkDialogFactory>::Reset();
    // Null takes the place of the window set at the start.
    documents.SetCombineScriptsWindow(nullptr);
    QSAbstractSingleton<QSOnLaunchDialogFactory>::Reset();
    QKNamesDatabaseDialog::ReleaseShared();
    QSAbstractSingleton<QSPageLayoutSheet>::Reset();
    QSAbstractSingleton<QSRelockPageDialog>::Reset();
    QSAbstractSingleton<QSCharacterPickerDlgFactory>::Reset();
    QSAbstractSingleton<QSAnalyticsTracker>::Reset();
    // After the dialogs and factories that can refer to open documents, and before the application
    // object, which was built over the same controller.
    documents.DiscardDocuments();
    QSAbstractSingleton<QSApp>::Reset();
    // The engine goes before the factory for its back ends, the reverse of StartSpeech. Both
    // resets run even when the start installed no factory.
    QSAbstractSingleton<QSTextToSpeechEngine>::Reset();
    QSAbstractSingleton<QSTextToSpeechEngineImpFactory>::Reset();
    // Its window goes while the Qt application still stands.
    QSAbstractSingleton<QSRavuzArazMgr>::Reset();
    // Follows its manager, so that the manager does not outlast the factory.
    QSAbstractSingleton<QSRavuzArazWindowFactory>::Reset();
    // The spelling dialog is released before the spelling services are removed.
    QKSpellCheckDialog::Release();
    QSRemoveSpelling();
}
