// The status bar of a document window between its window controller, which owns the placards,
// and the controller of the active pane, which fills them.
#pragma once

class QAbstractButton;
class QComboBox;
class QLabel;
class QSlider;

// Adopted by every pane controller with status-bar content. Each operation is given the window's
// control and sets it up first when it does not yet act on this pane controller.
class QKStatusBarDelegate {
public:
    virtual ~QKStatusBarDelegate() = default;

    virtual void updateScenePlacard(QAbstractButton& placard) = 0;
    virtual void updatePagePlacard(QAbstractButton& placard) = 0;
    virtual void updateZoomPlacard(QComboBox& popup) = 0;
    virtual void updateZoomSlider(QSlider& slider) = 0;
    virtual void updateDictationButton(QAbstractButton& button) = 0;
    virtual void updateDistractionFreeButton(QAbstractButton& button) = 0;
    virtual void updateNightModeButton(QAbstractButton& button) = 0;
    virtual void updateStatusText(QLabel& text) = 0;
};

// Adopted by the window controller that owns the placards: shows those of the pane controller
// (null when the active pane has none).
class QKPlacardOwner {
public:
    virtual ~QKPlacardOwner() = default;

    virtual void updatePlacards(QKStatusBarDelegate* paneController) = 0;
};
