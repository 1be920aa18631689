#include "app/shell/QKQuillstoneApplication.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QSQuillstoneApp.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "navigator/window/QSPaletteCommands.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"

#include <QAction>
#include <QMessageBox>
#include <QString>

QKQuillstoneApplication::QKQuillstoneApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
}

void QKQuillstoneApplication::openDocument() {
    QKDocumentController::The().RunOpenDocumentPanel();
}

void QKQuillstoneApplication::terminate() {
    if (QKDocumentController::The().ReviewChangesBeforeQuitting())
        exit(0);
}

void QKQuillstoneApplication::orderFrontStandardAboutPanel() {
    QSQuillstoneApp* app = QSQuillstoneApp::Get();
    const QString version = app ? QString::fromStdString(app->GetVersionText()) : QString();
    QMessageBox::about(activeWindow(), tr("About Quillstone"),
                       tr("Quillstone %1\nA word processor for screenwriters.").arg(version));
}

void QKQuillstoneApplication::toggleNavigator() {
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

bool QKQuillstoneApplication::validateUserInterfaceItem(QAction& item) {
    if (QKMenuCommandUIObject::TagOf(item) != kQSShowHideNavigatorCommand)
        return true;
    bool enabled = true;
    QSCommandUIObject element(std::make_shared<QKMenuCommandUIObject>(&item, &enabled));
    QSShowHideNavigatorCommand().Update(element);
    return enabled;
}
