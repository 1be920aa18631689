/*
 * Answers the tag code's questions about the navigator by looking its window up afresh on each
 * call. A missing navigator or window counts as a Tags pane that does not show. ShowTagsTab runs a
 * command instead of reaching for the window.
 */
#include "navigator/panes/QSNavTagsLink.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "navigator/window/QSPaletteCommands.h"

namespace {

QSNavigatorWindow* Window() {
    QSNavigator* navigator = QSAbstractSingleton<QSNavigator>::Instance();
    return navigator != nullptr ? navigator->GetNavigatorWindow() : nullptr;
}

} // namespace

bool QSNavTagsLink::IsTagsPaneVisible() const {
    const QSNavigatorWindow* window = Window();
    return window != nullptr && window->IsVisible() &&
           window->GetOpenTab() == QSNavigatorWindow::kTagsTab;
}

QSTagsPaneLink* QSNavTagsLink::GetTagsPane() const {
    if (!IsTagsPaneVisible())
        return nullptr;
    // IsTagsPaneVisible has just found the window non-null, so it is used here without another
    // test. The cast gives null when the bottom pane is of another type.
    return dynamic_cast<QSTagsPaneLink*>(Window()->GetBottomPane());
}

void QSNavTagsLink::RefreshAfterTagging() {
    QSNavigatorWindow* window = Window();
    if (window == nullptr)
        return;
    QSNavigatorWindow::RefreshTagDisplay();
    if (QSDynamic* table = window->GetCurrentDynamic())
        table->Refresh();
    // The tag display's lists were rebuilt with the tag: the Tags pane shows them now, not at
    // the writer's next move of the caret.
    if (QSTagsPaneLink* pane = GetTagsPane())
        pane->ReloadAll();
}

void QSNavTagsLink::ShowTagsTab() {
    QSShowTagsNavigatorCommand().Execute();
}
