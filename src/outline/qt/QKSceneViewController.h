// The controller of a scene view's panel: the scroll area with the grid that the scene pane
// shows its scenes in. The panel goes with the controller unless a window took it.
#pragma once

#include "outline/qt/QKCollectionView.h"
#include "views/qt/controller/QKView.h"

#include <QPointer>

class QScrollArea;
class QSDisplayPane;
class QSScript;

class QKSceneViewController : public QKViewController {
public:
    // The script is not owned.
    explicit QKSceneViewController(QSScript* script);
    ~QKSceneViewController() override;

    QWidget* view() const override { return mPanel.data(); }
    VZCollectionView* collectionView() const { return mCollectionView.data(); }
    QSScript* script() const { return mScript; }
    QSDisplayPane* displayPane() const { return mDisplayPane; }
    // The grid tells of the pane when it takes the focus.
    void SetDisplayPane(QSDisplayPane* pane);

private:
    QSScript* mScript;
    QSDisplayPane* mDisplayPane = nullptr;
    QPointer<QWidget> mPanel;
    QPointer<QScrollArea> mScrollArea;
    QPointer<QKCollectionView> mCollectionView;
};
