#include "platform/QKApp.h"

#include "core/events/QSPeriodicAction.h"

#include <QApplication>

QKApp::QKApp() : mIdleTimer(kIdleIntervalMs, false, [this] { OnIdleTimer(); }) {
    // No key is held down until a script view sees one go down.
    QSPeriodicAction::SetActionsEnabled(true);
}

bool QKApp::HasModalWindow() const {
    return QApplication::activeModalWidget() != nullptr;
}
