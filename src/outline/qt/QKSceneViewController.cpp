#include "outline/qt/QKSceneViewController.h"

#include "outline/qt/VZCollectionView.h"

#include <QScrollArea>
#include <QVBoxLayout>

QKSceneViewController::QKSceneViewController(QSScript* script) : mScript(script) {
    mPanel = new QWidget;
    mScrollArea = new QScrollArea(mPanel);
    mScrollArea->setWidgetResizable(false);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mCollectionView = new VZCollectionView;
    mScrollArea->setWidget(mCollectionView);
    auto* layout = new QVBoxLayout(mPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mScrollArea);
}

QKSceneViewController::~QKSceneViewController() {
    delete mPanel.data();
}
