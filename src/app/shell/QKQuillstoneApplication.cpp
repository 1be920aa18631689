#include "app/shell/QKQuillstoneApplication.h"

QKQuillstoneApplication::QKQuillstoneApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
}

void QKQuillstoneApplication::openDocument() {
    mDocumentController.RunOpenDocumentPanel();
}

void QKQuillstoneApplication::terminate() {
    if (mDocumentController.ReviewChangesBeforeQuitting())
        exit(0);
}
