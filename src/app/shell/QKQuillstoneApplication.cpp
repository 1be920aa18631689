/*
 * Receives the menu actions that belong to the program rather than to a document, and passes each
 * to the part that does the work: the document controller, a command object, or a dialog. Some
 * actions are first counted as usage events. Quitting goes through terminate, which lets the
 * controller review unsaved changes before the main loop ends. validateUserInterfaceItem is the
 * other half: it decides whether the items for these actions are enabled, asking the same find
 * window, recent list, clipboard and navigator command that the actions use.
 */
#include "app/shell/QKQuillstoneApplication.h"

#include "app/shell/QKAcknowledgmentsWindow.h"
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKSessionEnd.h"
#include "app/shell/QSQuillstoneApp.h"
#include "collabedit/qt/QKCollaborateCommand.h"

#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QKRecentOpenedMgr.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSClipboardImp.h"
#include "dialogs/qt/preferences/QKAppPreferencesDialogController.h"
#include "dialogs/qt/templates/QKNewDocDialog.h"
#include "editing/find/QSFindReplaceCommand.h"
#include "find/qt/QKFindDialog.h"
#include "navigator/window/QSPaletteCommands.h"
#include "spelling/qt/QKSpellCheckDialog.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <QAction>
#include <QMessageBox>
#include <QMetaObject>
#include <QString>

#include <filesystem>
#include <string>
#include <system_error>

QKQuillstoneApplication::QKQuillstoneApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    // Otherwise Qt would end the main loop with the last window, past the review of changes in
    // terminate.
    setQuitOnLastWindowClosed(false);
    // Once the activation is over, so that the notices it brings find the window in front.
    connect(this, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    // Instance is checked for null, since an activation can come while no
                    // controller is installed.
                    if (auto* documents = QSAbstractSingleton<QKDocumentController>::Instance())
                        documents->CheckFilesOnDisk();
                },
                Qt::QueuedConnection);
    });
}

void QKQuillstoneApplication::openDocument() {
    QKDocumentController::The().RunOpenDocumentPanel();
}

void QKQuillstoneApplication::openRecentDocument(QAction* sender) {
    const QVariant path = sender->property(QKQuillstoneDocumentWindow::kRecentPathProperty);
    // An item without the property gives an invalid QVariant and is ignored.
    if (!path.isValid())
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventOpenRecent, std::string(), std::string());
    // Copied out now, because the menu item may be gone when the queued step runs.
    const std::string listed = path.toString().toStdString();
    // After the menu has closed, as the Open panel's files are opened. A file that is no longer
    // there leaves the list once the writer has been told that it cannot be opened.
    QMetaObject::invokeMethod(
        this,
        [listed] {
            const QSFileSpec file(listed);
            QKDocumentController::The().OpenURLs({file});
            std::error_code unknown;
            // exists also answers false when the check itself fails, so the error code must be
            // clear too. A deleted file gives false with no error and leaves the list; one in a
            // folder that may not be read gives false with an error and stays.
            if (!std::filesystem::exists(file.GetFilesystemPath(), unknown) && !unknown)
                QKRecentOpenedMgr().RemoveFile(listed);
        },
        Qt::QueuedConnection);
}

void QKQuillstoneApplication::clearRecentDocuments() {
    QKRecentOpenedMgr().Clear();
}

void QKQuillstoneApplication::newFromTemplate() {
    TrackAnalyticsEvent(QSUsageEvents::kEventNewFromTemplate, std::string(), std::string());
    QKShowNewDocDialog();
}

void QKQuillstoneApplication::displayCollabDialog() {
    // Both the session controller and the application object are needed; when either is missing
    // the action does nothing.
    const std::shared_ptr<QSCollabControllerWAMP> controller =
        QSQuillstoneApp::GetCollabController();
    QKQuillstoneApp* app = QKQuillstoneApp::Get();
    if (!controller || app == nullptr)
        return;
    // The front document is asked for when the command calls back, not fixed here.
    QKRunCollaborateCommand(
        *controller, {[app] { return app->GetFrontDocument(); },
                      [app](const QSFileSpec& file) { return app->OpenDocument(file); }});
}

void QKQuillstoneApplication::terminate() {
    // When the review answers false, the program goes on running. Inside this class exit is
    // QCoreApplication::exit, not the C library's: it asks the main loop to return 0, so main
    // still unwinds and its objects are destroyed.
    if (QKDocumentController::The().ReviewChangesBeforeQuitting())
        exit(0);
}

void QKQuillstoneApplication::showPreferences() {
    // The analytics call below relies on the dialog having run to its end, with the writer's
    // choice of consent made.
    QKAppPreferencesDialogController::doPreferencesDialog();
    // A change of consent starts or stops the usage analytics and their signal handlers.
    QKSessionEnd::CatchAgain();
}

void QKQuillstoneApplication::orderFrontStandardAboutPanel() {
    QSQuillstoneApp* app = QSQuillstoneApp::Get();
    // Empty when no application object is installed; the panel then shows the name alone.
    const QString version = app ? QString::fromStdString(app->GetVersionText()) : QString();
    QMessageBox::about(activeWindow(), tr("About Quillstone"),
                       tr("Quillstone %1\nA word processor for screenwriters.").arg(version));
}

void QKQuillstoneApplication::showAcknowledgments() {
    QKAcknowledgmentsWindow::Show();
}

void QKQuillstoneApplication::toggleNavigator() {
    TrackAnalyticsEvent(QSUsageEvents::kEventShowNavigator, std::string(), std::string());
    // The same command class sets the item's title in validateUserInterfaceItem, so the title and
    // the effect stay in step.
    QSShowHideNavigatorCommand().Execute();
}

void QKQuillstoneApplication::showSceneNavigator() {
    QSShowSceneNavigatorCommand().Execute();
}

void QKQuillstoneApplication::showNoteNavigator() {
    QSShowNoteNavigatorCommand().Execute();
}

void QKQuillstoneApplication::showCharacterNavigator() {
    QSShowCharacterNavigatorCommand().Execute();
}

void QKQuillstoneApplication::showTagsNavigator() {
    QSShowTagsNavigatorCommand().Execute();
}

void QKQuillstoneApplication::performFindPanelAction(QObject* sender) {
    // Zero when there is no sender or it carries no tag, since an unset property converts to 0.
    const int32_t tag = sender != nullptr ? sender->property(QKNSWindow::kTagProperty).toInt() : 0;
    QSFindReplaceCommand(tag).Execute();
}

namespace {

// The program's find window; null before start-up made it.
QKFindDialog* FindWindow() {
    return dynamic_cast<QKFindDialog*>(QSAbstractSingleton<QSFindDialog>::Instance());
}

} // namespace

void QKQuillstoneApplication::findNext() {
    if (QKFindDialog* find = FindWindow())
        find->FindNext();
}

void QKQuillstoneApplication::spellcheckDialog() {
    TrackAnalyticsEvent(QSUsageEvents::kEventSpelling, std::string(), std::string());
    // Passing true makes the window start checking as it shows.
    QKSpellCheckDialog::Instance().Show(true);
}

void QKQuillstoneApplication::convertClipboardToScript() {
    QKQuillstoneApp::ConvertClipboardToScript();
}

void QKQuillstoneApplication::findSelection() {
    if (QKFindDialog* find = FindWindow())
        find->FindSelection();
}

// Items are told apart first by action name, then by command number. An item that matches none of
// the cases is enabled, so a new action that can be unavailable needs its own case before the last
// test.
bool QKQuillstoneApplication::validateUserInterfaceItem(QAction& item) {
    if (item.property(QKMenuValidation::kActionProperty).toString() == QStringLiteral("findNext")) {
        // Asks what findNext needs: the window and a text to look for.
        const QKFindDialog* find = FindWindow();
        return find != nullptr && !find->GetFindText().empty();
    }
    if (item.property(QKMenuValidation::kActionProperty).toString() ==
        QStringLiteral("clearRecentDocuments"))
        return !QKRecentOpenedMgr().GetFiles().empty();
    // Looks just at whether plain text is there. The conversion checks the length itself, so an
    // enabled item can still change nothing, as with text longer than the import limit.
    if (QKMenuCommandUIObject::TagOf(item) == kQSConvertClipboardToScriptCommand)
        return QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard);
    if (QKMenuCommandUIObject::TagOf(item) != kQSShowHideNavigatorCommand)
        return true;
    // The UI object gets the address of this flag and Update reports through it; it starts as
    // true, so the item stays enabled unless the command says otherwise.
    bool enabled = true;
    QSCommandUIObject element(std::make_shared<QKMenuCommandUIObject>(&item, &enabled));
    // Asks the command for its state without running it, which also sets the item's title.
    QSShowHideNavigatorCommand().Update(element);
    return enabled;
}
