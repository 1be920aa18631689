/*
 * Ties a script document's window to a split view and answers which pane, text and layout are
 * current. The constructor makes the split view from the pane factory, and the getters look it up
 * again on each call, giving null or a default state when there is none. Pane queries go through
 * the split view's views, while text queries go straight to the document, so they do not depend on
 * which pane is active.
 */
#include "windows/qt/wrappers/QKSPWindow.h"

#include "document/QSSPDocument.h"
#include "views/panes/QSTextDisplay.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSPaneViewFactory.h"
#include "windows/display/QSSplitViewState.h"

namespace {
QSTextDisplay* TextDisplayOf(const QSView* view) {
    return view != nullptr ? dynamic_cast<QSTextDisplay*>(view->GetDisplayPane()) : nullptr;
}
} // namespace

QKSPWindow::QKSPWindow(QWidget* window, QSPlatformDocument* platformDocument,
                       QSPlatformSplitView& splitter,
                       std::unique_ptr<QSPaneViewFactory> paneFactory)
    : QKDocumentWindow(window, platformDocument), mPaneFactory(std::move(paneFactory)) {
    SetSplitView(std::make_unique<QKSplitView>(splitter, *mPaneFactory));
}

QKSPWindow::~QKSPWindow() {
    // Must happen in the destructor body: mPaneFactory is destroyed right after it, and the split
    // view was built with a reference to that factory.
    DeleteSplitView();
}

QKRozavTextPP* QKSPWindow::GetActiveTextPane() const {
    const QSSplitView* splitView = GetSplitView();
    if (splitView == nullptr)
        return nullptr;
    return dynamic_cast<QKRozavTextPP*>(TextDisplayOf(splitView->GetActiveView()));
}

QSTextDisplay* QKSPWindow::GetActiveTextDisplay() const {
    // An active pane counts here only if it is a QKRozavTextPP. With any other display active in
    // the second view, a text display in the first view wins.
    if (QKRozavTextPP* pane = GetActiveTextPane())
        return pane;
    const QSSplitView* splitView = GetSplitView();
    if (splitView == nullptr)
        return nullptr;
    if (QSTextDisplay* display = TextDisplayOf(splitView->GetFirstView()))
        return display;
    return TextDisplayOf(splitView->GetSecondView());
}

QSRozavText* QKSPWindow::GetText() const {
    QSRozavDocument* document = GetDocument();
    return document != nullptr ? document->GetRozavText().get() : nullptr;
}

std::shared_ptr<QSRozavText> QKSPWindow::GetSharedText() const {
    QSRozavDocument* document = GetDocument();
    return document != nullptr ? document->GetRozavText() : nullptr;
}

QSSplitViewState QKSPWindow::GetSplitViewState() const {
    if (const QSSplitView* splitView = GetSplitView())
        return QSSplitViewState(*splitView);
    return QSSplitViewState();
}

void QKSPWindow::SetSplitViewState(const QSSplitViewState& state) {
    QKSplitView* splitView = GetQKSplitView();
    if (splitView == nullptr)
        return;
    // A state that breaks the rules of IsValid, such as a second panel type in a single-pane
    // layout, is replaced by the default layout.
    if (state.IsValid())
        splitView->ApplyState(state);
    else
        ApplyDefaultSplitViewState();
    splitView->SetCommandFlag(state.GetCommandFlag());
}

QSSPDocument* QKSPWindow::GetSPDocument() const {
    return dynamic_cast<QSSPDocument*>(GetDocument());
}

QKSplitView* QKSPWindow::GetQKSplitView() const {
    return dynamic_cast<QKSplitView*>(GetSplitView());
}
