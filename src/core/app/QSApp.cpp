/*
 * Runs the application's service life cycle and its idle passes. Start loads the stored settings
 * and creates the auto-save manager; Stop saves the settings and destroys it. The state reads
 * starting or stopping only during those calls, while the running flag keeps either from being
 * repeated.
 */
#include "core/app/QSApp.h"

#include "core/app/QSAutoSaveMgr.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSScopedAction.h"
#include "core/events/QSEvent.h"
#include "core/events/QSIdleHandler.h"
#include "core/events/QSTimeHandler.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QSColor.h"
#include "core/prefs/QSStoredSettings.h"

QSApp* QSApp::Instance() {
    return QSAbstractSingleton<QSApp>::Instance();
}

bool QSApp::ProcessIdleTime() {
    // Both results are taken before they are combined; calling the second inside the || would skip
    // the idle handlers whenever time handlers were left.
    const bool timeHandlersLeft = QSTimeHandler::RunTimeHandlers();
    const bool idleHandlersLeft = QSIdleHandler::RunIdleHandlers();
    return timeHandlersLeft || idleHandlersLeft;
}

bool QSApp::OpenFileIfExists(const QSFileSpec& spec) {
    if (!spec.Exists())
        return false;
    return OpenFile(spec);
}

void QSApp::ResetPredefinedColors() {
    QSColor::ResetPredefinedColors();
}

void QSApp::StartServices() {
    if (QSStoredSettings* settings = QSAbstractSingleton<QSStoredSettings>::Instance())
        settings->LoadFromPreferences();
    mAutoSaveMgr = std::make_shared<QSAutoSaveMgr>();
}

void QSApp::StopServices() {
    // Auto-save stops even when the settings cannot be saved.
    const QSScopedAction stopAutoSave([this] { mAutoSaveMgr.reset(); });
    // The scoped action above fires on leaving the function, so the auto-save manager is still
    // alive while the settings are saved.
    if (QSStoredSettings* settings = QSAbstractSingleton<QSStoredSettings>::Instance())
        settings->SaveToPreferences();
}

void QSApp::OnIdleTimer() {
    if (QSEvent::IsIdle())
        ProcessIdleTime();
}

void QSApp::Start() {
    if (mRunning)
        return;
    mState = kStarting;
    // A failed step is over, not still under way; the caller may try it again.
    const QSScopedAction backToIdle([this] { mState = kIdle; });
    StartServices();
    // Reached only when StartServices returns normally; after an exception the flag stays false,
    // and another Start is not turned away.
    mRunning = true;
}

void QSApp::Stop() {
    if (!mRunning)
        return;
    mState = kStopping;
    const QSScopedAction backToIdle([this] { mState = kIdle; });
    // Runs while the state still reads stopping, so code called from here can tell shutdown from
    // normal running.
    StopServices();
    mRunning = false;
}
