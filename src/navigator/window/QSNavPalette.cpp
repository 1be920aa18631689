/*
 * Counts the navigator as shown only when its window exists and is visible, and toggles it with a
 * temporary command object.
 */
#include "navigator/window/QSNavPalette.h"

#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "navigator/window/QSPaletteCommands.h"

bool QSNavPalette::IsShown() const {
    const QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    return window != nullptr && window->IsVisible();
}

void QSNavPalette::ShowOrHide() {
    QSShowHideNavigatorCommand().Execute();
}
