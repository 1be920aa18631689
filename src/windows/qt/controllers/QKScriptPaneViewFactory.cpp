/*
 * Chooses how a pane is made from its panel type: the script type is built in, the others are
 * looked up in one table that all factories share. CreateView and MakesViewOf read the same table,
 * so a type without a maker gives null from the one and false from the other.
 */
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"

#include "document/QSSPDocument.h"
#include "views/qt/controller/QKScriptView.h"
#include "views/qt/controller/QKScriptViewController.h"
#include "views/qt/controller/QKView.h"

#include <map>

namespace {

// A plain static: the makers of the panel types other than the script's, registered at start-up
// by the areas that own those panes. Main thread only.
std::map<QSPanelType, QKScriptPaneViewFactory::Maker>& Makers() {
    static std::map<QSPanelType, QKScriptPaneViewFactory::Maker> makers;
    return makers;
}

std::unique_ptr<QSView> MakeScriptPane(QSSPDocument& document) {
    auto view = std::make_unique<QKScriptView>(
        std::make_unique<QKScriptViewController>(document.GetRozavText()),
        document.GetPlatformDocument());
    view->PrepareTextPane();
    return view;
}

} // namespace

std::unique_ptr<QSView> QKScriptPaneViewFactory::CreateView(QSPanelType panelType,
                                                            QSSplitView& splitView) {
    if (panelType == QSPanelType::kScript)
        return MakeScriptPane(mDocument);
    const auto found = Makers().find(panelType);
    return found != Makers().end() ? found->second(mDocument, splitView) : nullptr;
}

bool QKScriptPaneViewFactory::MakesViewOf(QSPanelType panelType) const {
    return panelType == QSPanelType::kScript || Makers().contains(panelType);
}

void QKScriptPaneViewFactory::RegisterMaker(QSPanelType panelType, Maker maker) {
    // CreateView tests for the script type before it looks in the table, so an entry for it would
    // never be used.
    if (panelType == QSPanelType::kScript)
        return;
    // An empty maker is erased, not stored: CreateView calls whatever it finds, and calling an
    // empty std::function throws.
    if (maker)
        Makers()[panelType] = std::move(maker);
    else
        Makers().erase(panelType);
}

QWidget* QKScriptPaneViewFactory::PaneWidget(QSView& view) {
    auto* pane = dynamic_cast<QKView*>(&view);
    QKViewController* controller = pane ? pane->GetViewController() : nullptr;
    return controller ? controller->view() : nullptr;
}
