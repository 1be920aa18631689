// Adopted by every pane controller that puts something into its window's status bar. When a
// pane becomes active, the window controller hands it the placards to set up and fill; a
// controller that does not adopt it leaves them hidden.
#pragma once

class QAbstractButton;
class QComboBox;
class QLabel;
class QSlider;

class QKStatusBarDelegate {
public:
    virtual ~QKStatusBarDelegate() = default;

    virtual void updateScenePlacard(QAbstractButton& sceneButton) = 0;
    virtual void updatePagePlacard(QAbstractButton& pageButton) = 0;
    virtual void updateZoomPlacard(QComboBox& zoomPopup) = 0;
    virtual void updateZoomSlider(QSlider& zoomSlider) = 0;
    virtual void updateNightModeButton(QAbstractButton& nightModeButton) = 0;
    virtual void updateStatusText(QLabel& statusText) = 0;
};
