#include "app/documents/QKSPDocument.h"

#include "app/documents/QKDocumentResponder.h"
#include "app/shell/QKDocumentController.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/controllers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/split/QKSPSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"
#include "windows/split/QSSplitViewState.h"

QKSPDocument::QKSPDocument() {
    SetDocument(std::make_shared<QSSPDocument>(this));
}

QKSPDocument::~QKSPDocument() {
    SetWindow(nullptr);
}

QSSPDocument& QKSPDocument::GetSPDocument() const {
    return static_cast<QSSPDocument&>(*GetDocument());
}

QSUndoMgr* QKSPDocument::GetUndoMgr() const {
    return &GetSPDocument().GetScript().GetUndoMgr();
}

void QKSPDocument::MakeWindowControllers() {
    if (mWindowController)
        return;
    mWindowController = std::make_unique<QKScriptWindowController>(GetSPDocument());
    QKQuillstoneDocumentWindow& window = mWindowController->window();
    auto wrapper =
        std::make_unique<QKSPWindow>(&window, this, mWindowController->splitView(),
                                     std::make_unique<QKScriptPaneViewFactory>(GetSPDocument()));
    wrapper->Initialize();
    // A state that is not valid shows one script pane in the script's view mode.
    wrapper->SetSplitViewState(QSSplitViewState());
    SetWindow(std::move(wrapper));
    // After the window's controller: the document answers what its views, its window and the
    // window's controller leave, wherever the focus is in the window.
    QKResponderChain::SetController(mWindowController.get(), &GetResponder());
    window.setCloseGuard(
        [this] { return QKDocumentController::Instance().ShouldCloseDocument(*this); });
}
