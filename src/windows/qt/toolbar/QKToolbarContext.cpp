#include "windows/qt/toolbar/QKToolbarContext.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/split/QKSplitView.h"

#include <QWidget>

namespace QKToolbarContext {

bool IsInVisibleWindow(const QWidget& widget) {
    const QWidget* window = widget.window();
    return window != nullptr && window != &widget && window->isVisible();
}

QKScriptWindowController* ScriptControllerOf(const QWidget& widget) {
    return dynamic_cast<QKScriptWindowController*>(
        QKResponderChain::GetController(widget.window()));
}

QSSplitView* SplitViewOf(const QWidget& widget) {
    if (QKResponderChain::GetController(widget.window()) == nullptr) {
        const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
        return displays != nullptr ? displays->GetActiveSplitView() : nullptr;
    }
    QKScriptWindowController* controller = ScriptControllerOf(widget);
    return controller != nullptr ? controller->splitViewModel() : nullptr;
}

QSPanelType ActivePanelTypeOf(const QWidget& widget) {
    QKScriptWindowController* controller = ScriptControllerOf(widget);
    const QKSplitView* panes = controller != nullptr ? controller->splitViewModel() : nullptr;
    return panes != nullptr ? panes->GetActivePanelType() : QSPanelType::kNone;
}

bool IsCommandDisabled(int32_t command) {
    QSApp* application = QSApp::Instance();
    return application != nullptr && application->IsCommandDisabled(command);
}

} // namespace QKToolbarContext
