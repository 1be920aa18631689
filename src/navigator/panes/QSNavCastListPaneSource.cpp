/*
 * Looks for a cast list in the visible navigator window's bottom pane and answers null when any
 * link of that chain is absent.
 */
#include "navigator/panes/QSNavCastListPaneSource.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/panes/QSNavCastListController.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"

QSCastListPane* QSNavCastListPaneSource::GetCurrentCastListPane() const {
    const QSNavigator* navigator = QSAbstractSingleton<QSNavigator>::Instance();
    QSNavigatorWindow* window = navigator != nullptr ? navigator->GetNavigatorWindow() : nullptr;
    if (window == nullptr || !window->IsVisible())
        return nullptr;
    // The cast yields null for a null bottom pane as well as for one that holds no cast list
    // controller.
    const auto* protocol = dynamic_cast<QSNavCastListControllerProtocol*>(window->GetBottomPane());
    return protocol != nullptr ? dynamic_cast<QSCastListPane*>(protocol->GetCastListController())
                               : nullptr;
}
