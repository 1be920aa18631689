// The Qt base of the pane views that windows and split views hold: the view over one view
// controller and its panel widget.
#pragma once

#include "views/qt/controller/QKViewController.h"
#include "views/wrappers/QSView.h"

#include <QPointer>
#include <QWidget>

#include <memory>

// The view owns its controller; destroying it takes the panel out of its window with the
// controller. Only its kinds are made.
class QKView : public virtual QSView {
public:
    ~QKView() override;

    QKViewController* GetViewController() const { return mController.get(); }
    // The widget that takes the keyboard focus: the panel, unless a kind says otherwise.
    virtual QWidget* GetNativeView() const { return mPanel.data(); }
    bool IsVisible() const { return mPanel && !mPanel->isHidden(); }
    void Hide();
    // Shows or hides the pane's ruler; a pane without one ignores it.
    virtual void ShowRuler(bool /*show*/) {}
    // The native view is its window's focus widget.
    bool IsFocused() const override;

protected:
    explicit QKView(std::unique_ptr<QKViewController> controller);
    bool TakeFocus() override;

private:
    std::unique_ptr<QKViewController> mController;
    QPointer<QWidget> mPanel;
};
