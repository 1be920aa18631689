#include "windows/qt/controllers/QKScriptPaneViewFactory.h"

#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/controller/QKScriptView.h"
#include "views/qt/controller/QKView.h"
#include "views/qt/script/QKScriptRozavTextView.h"

namespace {

// The controller of a script pane: its text view is the script's, with the script's keys and
// commands, and the ruler shows the script's indents but sets no tab stops, since the elements'
// formats own them.
class QKScriptViewController : public QKRozavTextViewController {
public:
    explicit QKScriptViewController(const std::shared_ptr<QSRozavText>& text)
        : QKRozavTextViewController(text, [] { return new QKScriptRozavTextView; }) {}
    bool hasRulerTabStops() const override { return false; }
};

} // namespace

std::unique_ptr<QSView> QKScriptPaneViewFactory::CreateView(QSPanelType panelType, QSSplitView&) {
    if (panelType != QSPanelType::kScript)
        return nullptr;
    auto view = std::make_unique<QKScriptView>(
        std::make_unique<QKScriptViewController>(mDocument.GetRozavText()),
        mDocument.GetPlatformDocument());
    view->PrepareTextPane();
    return view;
}

QWidget* QKScriptPaneViewFactory::PaneWidget(QSView& view) {
    auto* pane = dynamic_cast<QKView*>(&view);
    QKViewController* controller = pane ? pane->GetViewController() : nullptr;
    return controller ? controller->view() : nullptr;
}
