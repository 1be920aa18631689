/*
 * Builds a panel filled by a frameless scroll area with the grid inside it, and links that grid to
 * the pane it shows.
 */
#include "outline/qt/QKSceneViewController.h"

#include "outline/qt/QKCollectionView.h"

#include <QScrollArea>
#include <QVBoxLayout>

QKSceneViewController::QKSceneViewController(QSScript* script) : mScript(script) {
    mPanel = new QWidget;
    mScrollArea = new QScrollArea(mPanel);
    // The grid works out its own size in its layout; a resizable scroll area would stretch it to
    // the viewport.
    mScrollArea->setWidgetResizable(false);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mCollectionView = new QKCollectionView;
    mScrollArea->setWidget(mCollectionView);
    auto* layout = new QVBoxLayout(mPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mScrollArea);
}

void QKSceneViewController::SetDisplayPane(QSDisplayPane* pane) {
    mDisplayPane = pane;
    if (mCollectionView)
        mCollectionView->setScenePane(pane);
}

QKSceneViewController::~QKSceneViewController() {
    // If the panel is already destroyed the QPointer is null, and deleting null does nothing.
    delete mPanel.data();
}
