#include "app/documents/QKSPDocument.h"

#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "windows/qt/controllers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/split/QKSPSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QLayout>

QKSPDocument::QKSPDocument() {
    SetDocument(std::make_shared<QSSPDocument>(this));
}

QSSPDocument& QKSPDocument::GetSPDocument() const {
    return static_cast<QSSPDocument&>(*GetDocument());
}

QSUndoMgr* QKSPDocument::GetUndoMgr() const {
    return &GetSPDocument().GetScript().GetUndoMgr();
}

void QKSPDocument::MakeWindowControllers() {
    if (GetDocumentWindowController() != nullptr)
        return;
    auto controller = std::make_unique<QKScriptWindowController>(GetSPDocument());
    auto wrapper =
        std::make_unique<QKSPWindow>(&controller->window(), this, controller->splitView(),
                                     std::make_unique<QKScriptPaneViewFactory>(GetSPDocument()));
    wrapper->Initialize();
    QKSPWindow& window = *wrapper;
    QWidget& shown = controller->window();
    // The frame first, and the window laid out at it before it shows, so that the panes split
    // the window at its size and keep the divider where it was saved.
    SetWindowController(std::move(controller), std::move(wrapper));
    if (QLayout* layout = shown.layout())
        layout->activate();
    window.ShowSavedPanes(GetSPDocument().TakeKeptPanes());
}
