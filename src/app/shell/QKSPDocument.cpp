#include "app/shell/QKSPDocument.h"

#include "app/shell/QKDocumentController.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "windows/qt/titlepage/QKTitlePageDlg.h"
#include "windows/qt/titlepage/QKTitlePageWindowController.h"

#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/display/QKSPSplitView.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QLayout>

#include <QCoreApplication>
#include <QMetaObject>

QKSPDocument::QKSPDocument() {
    SetDocument(std::make_shared<QSSPDocument>(this));
}

QKSPDocument::~QKSPDocument() {
    mTitlePage.reset();
}

QSSPDocument& QKSPDocument::GetSPDocument() const {
    return static_cast<QSSPDocument&>(*GetDocument());
}

QSUndoMgr* QKSPDocument::GetUndoMgr() const {
    return &GetSPDocument().GetScript().GetUndoMgr();
}

void QKSPDocument::SetModified(bool modified) {
    QKRozavDocument::SetModified(modified);
    if (mTitlePage)
        mTitlePage->GetController().window().setWindowModified(modified);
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

void QKSPDocument::OpenTitlePage() {
    // Display modes are kept per script text, so a window in distraction-free mode leaves it.
    QSDisplayModeMgr::The().Unregister(GetSPDocument().GetSPText(), QSDisplayModeMgr::kAllModes);
    if (mTitlePage) {
        mTitlePage->Show();
        return;
    }
    auto controller = std::make_unique<QKTitlePageWindowController>(GetSPDocument());
    controller->setSaveAction([this] { QKDocumentController::The().SaveDocument(*this); });
    // The window is still closing when it says so: the editor goes once that is over.
    controller->setCloseAction([this] {
        std::shared_ptr<QKTitlePageDlg> closed = std::move(mTitlePage);
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [closed] {}, Qt::QueuedConnection);
    });
    mTitlePage = std::make_shared<QKTitlePageDlg>(std::move(controller), GetSPDocument());
    mTitlePage->Open();
}
