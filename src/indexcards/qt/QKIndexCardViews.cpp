/*
 * Supplies the index cards' pane to the script windows: the maker wraps a scene view around the
 * document's script and puts the card pane in it, and registration files it under kIndexCards.
 */
#include "indexcards/qt/QKIndexCardViews.h"

#include "document/QSSPDocument.h"
#include "indexcards/qt/QKIndexCardPane.h"
#include "outline/qt/QKSceneView.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"

#include <memory>

namespace {

std::unique_ptr<QSView> MakeIndexCardView(QSSPDocument& document, QSSplitView&) {
    auto view = std::make_unique<QKSceneView>(
        std::make_unique<QKSceneViewController>(&document.GetScript()));
    view->MakePane<QKIndexCardPane>();
    return view;
}

} // namespace

void QKInstallIndexCardViews() {
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kIndexCards, MakeIndexCardView);
}
