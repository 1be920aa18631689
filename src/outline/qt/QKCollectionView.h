// The grid of a scene view: taking the keyboard focus, it tells that its scene pane is now the
// active pane, as a script view does when it takes the focus.
#pragma once

#include "outline/qt/VZCollectionView.h"

class QSDisplayPane;

class QKCollectionView : public VZCollectionView {
public:
    using VZCollectionView::VZCollectionView;

    // Not owned; none until the scene view made its pane.
    QSDisplayPane* scenePane() const { return mScenePane; }
    void setScenePane(QSDisplayPane* pane) { mScenePane = pane; }

protected:
    // Posts "Pane Activated" about the scene pane.
    void focusInEvent(QFocusEvent* event) override;

private:
    QSDisplayPane* mScenePane = nullptr;
};
