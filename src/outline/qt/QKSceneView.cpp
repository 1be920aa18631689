#include "outline/qt/QKSceneView.h"

#include "document/QSSPDocument.h"
#include "outline/qt/QKIndexCardPane.h"
#include "outline/qt/QKOutlinePane.h"
#include "outline/qt/QKSceneViewController.h"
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

void QKSceneView::CreatePane(int displayMode) {
    QKSceneViewController* controller = Controller();
    if (controller == nullptr)
        return;
    if (displayMode == QSScenePane::kSummaryCards || displayMode == QSScenePane::kScriptCards) {
        auto pane =
            std::make_unique<QKIndexCardPane>(controller->collectionView(), controller->script());
        mPlatformPane = pane.get();
        mPane = std::move(pane);
        if (displayMode == QSScenePane::kScriptCards)
            mPane->SetDisplayMode(displayMode);
    } else {
        auto pane =
            std::make_unique<QKOutlinePane>(controller->collectionView(), controller->script());
        mPlatformPane = pane.get();
        mPane = std::move(pane);
    }
    controller->SetDisplayPane(mPane.get());
}

QSPanelType QKSceneView::GetPanelType() const {
    return mPane && mPane->GetDefaultDisplayMode() == QSScenePane::kSummaryCards
               ? QSPanelType::kIndexCards
               : QSPanelType::kOutline;
}

QSDisplayPane* QKSceneView::GetDisplayPane() const {
    return mPane.get();
}

QWidget* QKSceneView::GetNativeView() const {
    QKSceneViewController* controller = Controller();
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
    auto* scenes = dynamic_cast<QKSceneView*>(&view);
    if (scenes && scenes->mPlatformPane && scenes->mPlatformPane->GetViewController())
        scenes->mPlatformPane->GetViewController()->endEditing();
}

namespace {

std::unique_ptr<QSView> MakeSceneView(QSSPDocument& document, int displayMode) {
    auto view = std::make_unique<QKSceneView>(
        std::make_unique<QKSceneViewController>(&document.GetScript()));
    view->CreatePane(displayMode);
    return view;
}

std::unique_ptr<QSView> MakeOutlineView(QSSPDocument& document, QSSplitView&) {
    return MakeSceneView(document, QSScenePane::kSceneView);
}

std::unique_ptr<QSView> MakeIndexCardView(QSSPDocument& document, QSSplitView&) {
    return MakeSceneView(document, QSScenePane::kSummaryCards);
}

} // namespace

void QKInstallOutlineViews() {
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kOutline, MakeOutlineView);
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kIndexCards, MakeIndexCardView);
}
