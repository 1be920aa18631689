/*
 * Registers the navigator's parts as singletons and takes them down again. Installing puts the
 * window factory, the links and the palette in place before the navigator is asked to show itself.
 * Removing saves the window's state first, then drops the palette and the navigator ahead of the
 * factory and the links.
 */
#include "navigator/qt/QKInstallNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/panes/QSNavCastListPaneSource.h"
#include "navigator/panes/QSNavSceneColumnRenamer.h"
#include "navigator/panes/QSNavTagsLink.h"
#include "navigator/qt/QKNavigatorWindowFactory.h"
#include "navigator/window/QSNavPalette.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "windows/modes/QSNavigatorPalette.h"

void QKInstallNavigator() {
    QSAbstractSingleton<QSNavigatorWindowFactory>::Install(
        std::make_unique<QKNavigatorWindowFactory>());
    QSAbstractSingleton<QSTagsNavigatorLink>::Install(std::make_unique<QSNavTagsLink>());
    QSAbstractSingleton<QSCastListPaneSource>::Install(std::make_unique<QSNavCastListPaneSource>());
    QSAbstractSingleton<QSSceneColumnRenamer>::Install(std::make_unique<QSNavSceneColumnRenamer>());
    QSAbstractSingleton<QSNavigatorPalette>::Install(std::make_unique<QSNavPalette>());
    QSNavigator::The().ShowAtStartup();
}

// The navigator or its window may be absent here; then nothing is saved and the resets still run.
void QKRemoveNavigator() {
    // The window keeps whether it is open, its tab and its divider for the next start, as
    // hiding it does; the navigator then takes its window with it.
    if (QSNavigator* navigator = QSAbstractSingleton<QSNavigator>::Instance())
        if (QSNavigatorWindow* window = navigator->GetNavigatorWindow())
            window->SaveVisibility();
    QSAbstractSingleton<QSNavigatorPalette>::Reset();
    // Must follow SaveVisibility, since the window is reached through the navigator.
    QSAbstractSingleton<QSNavigator>::Reset();
    QSAbstractSingleton<QSNavigatorWindowFactory>::Reset();
    QSAbstractSingleton<QSTagsNavigatorLink>::Reset();
    QSAbstractSingleton<QSCastListPaneSource>::Reset();
    QSAbstractSingleton<QSSceneColumnRenamer>::Reset();
}
