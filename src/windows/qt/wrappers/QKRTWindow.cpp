/*
 * Hands the view to the base class first, because ShowSelectionAndFocus returns without effect
 * while there is none. GetText asks the document instead of the pane.
 */
#include "windows/qt/wrappers/QKRTWindow.h"

#include "document/QSRozavDocument.h"
#include "views/wrappers/QSView.h"

QKRTWindow::QKRTWindow(QWidget* window, QSPlatformDocument* platformDocument,
                       std::unique_ptr<QSView> view)
    : QKSinglePanelWindow(window, platformDocument) {
    SetView(std::move(view));
    ShowSelectionAndFocus();
}

QSRozavText* QKRTWindow::GetText() const {
    QSRozavDocument* document = GetDocument();
    return document != nullptr ? document->GetRozavText().get() : nullptr;
}
