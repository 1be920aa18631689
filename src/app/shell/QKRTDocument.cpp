/*
 * Makes the engine document at construction and the window only on request, so a rich text can be
 * read and handled before it has one. The text view made here goes into the window controller's
 * window, and its controller then passes to the wrapper's view.
 */
#include "app/shell/QKRTDocument.h"

#include "document/QSRTDocument.h"
#include "views/qt/controller/QKControlledView.h"
#include "views/qt/controller/QKRTView.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/view/QKRTRozavTextView.h"
#include "windows/qt/controllers/QKRTWindowController.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/wrappers/QKRTWindow.h"

QKRTDocument::QKRTDocument() {
    SetDocument(std::make_shared<QSRTDocument>(this));
}

// The cast is unchecked: it rests on the constructor having set a QSRTDocument.
QSRTDocument& QKRTDocument::GetRTDocument() const {
    return static_cast<QSRTDocument&>(*GetDocument());
}

void QKRTDocument::MakeWindowControllers() {
    // A second call keeps the window already made.
    if (GetDocumentWindowController() != nullptr)
        return;
    auto controller = std::make_unique<QKRTWindowController>(GetRTDocument());
    // The text panel of a rich text shows its pages; its ruler sets tab stops.
    auto viewController = std::make_unique<QKRozavTextViewController>(
        GetRTDocument().GetRozavText(), QKMakeRTRozavTextView);
    // Must come before the wrapper is made, since the move there leaves viewController null.
    controller->placeInTextView(*viewController->view());
    auto wrapper = std::make_unique<QKRTWindow>(
        &controller->window(), this, std::make_unique<QKRTView>(std::move(viewController)));
    SetWindowController(std::move(controller), std::move(wrapper));
}
