// What the toolbar items ask of the window they sit in that its script window controller
// answers: the controller itself, the split view of its panes and the active pane's type.
#include "windows/qt/toolbar/QKToolbarContext.h"

#include "core/base/QSAbstractSingleton.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/qt/controllers/QKScriptWindowController.h"

#include <QWidget>

namespace QKToolbarContext {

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

} // namespace QKToolbarContext
