/*
 * Keeps one pane object under two pointers: an owning one to its display half and a plain one to
 * its Qt half. ShowPane sets both and then hands the display half to the controller, which passes
 * it to the grid. Focus and editing requests go to the Qt half and do nothing while there is no
 * pane. Outline views come from MakeOutlineView, which the factory knows of once
 * QKInstallOutlineViews has run.
 */
#include "outline/qt/QKSceneView.h"

#include "document/QSSPDocument.h"
#include "outline/qt/QKOutlinePane.h"
#include "outline/qt/QKScenePaneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"

QKSceneView::QKSceneView(std::unique_ptr<QKSceneViewController> controller)
    : QKView(std::move(controller)) {}

QKSceneView::~QKSceneView() {
    // The pane lets go of the grid before the panel goes.
    mPlatformPane = nullptr;
    mPane.reset();
}

QKSceneViewController* QKSceneView::Controller() const {
    return static_cast<QKSceneViewController*>(GetViewController());
}

void QKSceneView::ShowPane(std::unique_ptr<QSScenePane> pane, QKScenePaneBase* platformPane) {
    mPlatformPane = platformPane;
    mPane = std::move(pane);
    // The controller keeps a plain pointer, so it gets the pane once mPane owns it.
    Controller()->SetDisplayPane(mPane.get());
}

QSPanelType QKSceneView::GetPanelType() const {
    // A view without a pane counts as an outline.
    return mPane && mPane->GetDefaultDisplayMode() == QSScenePane::kSummaryCards
               ? QSPanelType::kIndexCards
               : QSPanelType::kOutline;
}

QSDisplayPane* QKSceneView::GetDisplayPane() const {
    return mPane.get();
}

QWidget* QKSceneView::GetNativeView() const {
    QKSceneViewController* controller = Controller();
    // Null without a controller, and also once the grid has been destroyed, since the controller
    // holds it in a QPointer.
    return controller ? controller->collectionView() : nullptr;
}

bool QKSceneView::IsFocused() const {
    return mPlatformPane != nullptr && mPlatformPane->HasFocusQuery();
}

bool QKSceneView::TakeFocus() {
    return mPlatformPane != nullptr && mPlatformPane->MakeFirstResponder();
}

void QKSceneView::WillSplit() {
    if (mPlatformPane)
        mPlatformPane->PrepareForSplit();
}

void QKSceneView::FinishEditing() {
    if (mPlatformPane)
        mPlatformPane->FinishEditing();
}

void QKSceneView::CommitEditing() {
    if (mPlatformPane)
        mPlatformPane->CommitEditing();
}

void QKSceneView::EndEditingInView(QSView& view) {
    // The cast gives null for a view of another kind, which is then left alone.
    auto* scenes = dynamic_cast<QKSceneView*>(&view);
    if (scenes && scenes->mPlatformPane && scenes->mPlatformPane->GetViewController())
        scenes->mPlatformPane->GetViewController()->endEditing();
}

namespace {

std::unique_ptr<QSView> MakeOutlineView(QSSPDocument& document, QSSplitView&) {
    auto view = std::make_unique<QKSceneView>(
        std::make_unique<QKSceneViewController>(&document.GetScript()));
    // The pane takes its grid and script from the controller, so the view has to be built around
    // its controller first.
    view->MakePane<QKOutlinePane>();
    return view;
}

} // namespace

void QKInstallOutlineViews() {
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kOutline, MakeOutlineView);
}
