/*
 * Forwards a window's requests for a text panel to the text view controller, asking it for the
 * text, pane and widget at each call and caching none of them. The base takes over the controller
 * at construction, and the accessors dereference it unchecked, so it must not be null.
 */
#include "views/qt/controller/QKTextView.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

QKTextView::QKTextView(std::unique_ptr<QKRozavTextViewController> controller,
                       QSPlatformDocument* owner)
    : QKView(std::move(controller)), mOwner(owner) {
    // A kind's own registrations are not made here: during construction the text view's are
    // the ones that run.
    QSTextView::RegisterObservers();
    if (QKRozavTextPP* pane = GetTextPane())
        pane->RegisterNotifications();
}

QKRozavTextViewController& QKTextView::GetController() const {
    // The constructor accepts no other type of controller, so the downcast is not checked.
    return static_cast<QKRozavTextViewController&>(*GetViewController());
}

QKRozavTextPP* QKTextView::GetTextPane() const { return GetController().textPane(); }

std::shared_ptr<QSMultiPageText> QKTextView::GetSharedText() const {
    return std::dynamic_pointer_cast<QSMultiPageText>(GetController().rozavText());
}

QSTextDisplay* QKTextView::GetTextDisplay() const { return GetTextPane(); }

// The temporary shared pointer ends with this call, so the result keeps nothing alive; code that
// must hold on to the text takes GetSharedText instead.
QSMultiPageText* QKTextView::GetMultiPageText() const { return GetSharedText().get(); }

void QKTextView::Redraw() {
    if (QKRozavTextPP* pane = GetTextPane())
        pane->Redraw();
}

QWidget* QKTextView::GetNativeView() const { return GetController().rozavTextView(); }

void QKTextView::ShowRuler(bool show) { GetController().showHideRuler(show); }

void QKTextView::SetSharesWindow(bool shares) {
    if (QKRozavTextView* view = GetController().rozavTextView())
        view->setSharesWindow(shares);
}

void QKTextView::ResignFocus() {
    if (QWidget* view = GetNativeView())
        view->clearFocus();
}
