#include "views/qt/controller/QKView.h"

QKView::QKView(std::unique_ptr<QKViewController> controller)
    : mController(std::move(controller)), mPanel(mController ? mController->view() : nullptr) {}

QKView::~QKView() {
    // A controller that leaves the panel alive must not leave it in the window either.
    if (mPanel)
        mPanel->setParent(nullptr);
    mController.reset();
    delete mPanel.data();
}

void QKView::Hide() {
    if (mPanel)
        mPanel->hide();
}

bool QKView::IsFocused() const {
    const QWidget* view = GetNativeView();
    return view != nullptr && view->window()->focusWidget() == view;
}

bool QKView::TakeFocus() {
    QWidget* view = GetNativeView();
    if (view == nullptr)
        return false;
    view->setFocus(Qt::OtherFocusReason);
    // An inactive window takes the widget as the one to focus once it is activated.
    return view->window()->focusWidget() == view;
}
