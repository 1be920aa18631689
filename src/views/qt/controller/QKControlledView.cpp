/*
 * Keeps a guarded pointer to the controller and enters it for this view in the responder chain.
 */
#include "views/qt/controller/QKControlledView.h"

#include "views/qt/widgets/QKResponderChain.h"

void QKControlledView::setViewController(QObject* controller) {
    mViewController = controller;
    QKResponderChain::SetController(this, controller);
}
