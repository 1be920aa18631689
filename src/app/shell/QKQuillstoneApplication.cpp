#include "app/shell/QKQuillstoneApplication.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QSQuillstoneApp.h"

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
