#include "app/shell/QKQuillstoneApplication.h"

#include "app/shell/QKDocumentController.h"

QKQuillstoneApplication::QKQuillstoneApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
}

void QKQuillstoneApplication::openDocument() {
    QKDocumentController::Instance().RunOpenDocumentPanel();
}

void QKQuillstoneApplication::terminate() {
    if (QKDocumentController::Instance().ReviewChangesBeforeQuitting())
        exit(0);
}
