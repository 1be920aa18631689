/*
 * Owns the navigator window and asks the factory for it once, in the constructor. Without a
 * factory, or after DestroyNavigatorWindow, mWindow is null, so the methods here and the callers
 * of GetNavigatorWindow have to test for it.
 */
#include "navigator/window/QSNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/window/QSNavigatorWindow.h"

QSNavigator& QSNavigator::The() {
    return QSAbstractSingleton<QSNavigator>::The();
}

QSNavigator::QSNavigator() {
    if (QSNavigatorWindowFactory* factory =
            QSAbstractSingleton<QSNavigatorWindowFactory>::Instance())
        mWindow = factory->CreateNavigatorWindow();
}

QSNavigator::~QSNavigator() = default;

void QSNavigator::Notify(const QSNotification&) {}

bool QSNavigator::IsEditSaveEnabled() const {
    return mWindow && mWindow->IsEditSaveEnabled();
}

void QSNavigator::ShowAtStartup() {
    if (mWindow && QSNavigatorWindow::GetSavedVisibility())
        mWindow->Show();
}

void QSNavigator::DestroyNavigatorWindow() {
    mWindow.reset();
}
