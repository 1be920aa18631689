/*
 * Keeps one view and derives the active pane, the display and the text from it on each call, so
 * nothing has to be updated when SetView replaces the view. Until SetView has run, these getters
 * return null and ShowSelectionAndFocus does nothing.
 */
#include "windows/qt/wrappers/QKSinglePanelWindow.h"

#include "document/QSRozavDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSTextDisplay.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/wrappers/QSView.h"

QKSinglePanelWindow::QKSinglePanelWindow(QWidget* window, QSPlatformDocument* platformDocument)
    : QKDocumentWindow(window, platformDocument) {}

// Defined here because deleting mView needs the complete QSView, which the header only declares.
QKSinglePanelWindow::~QKSinglePanelWindow() = default;

void QKSinglePanelWindow::SetView(std::unique_ptr<QSView> view) {
    mView = std::move(view);
}

QKRozavTextPP* QKSinglePanelWindow::GetActiveTextPane() const {
    return dynamic_cast<QKRozavTextPP*>(GetActiveTextDisplay());
}

QSTextDisplay* QKSinglePanelWindow::GetActiveTextDisplay() const {
    return mView != nullptr ? dynamic_cast<QSTextDisplay*>(mView->GetDisplayPane()) : nullptr;
}

QSRozavText* QKSinglePanelWindow::GetText() const {
    QSTextDisplay* display = GetActiveTextDisplay();
    return display != nullptr ? display->GetRozavText() : nullptr;
}

std::shared_ptr<QSRozavText> QKSinglePanelWindow::GetSharedText() const {
    QSRozavText* text = GetText();
    // Gives null as well when no shared_ptr owns the text.
    return text != nullptr ? text->weak_from_this().lock() : nullptr;
}

void QKSinglePanelWindow::ShowSelectionAndFocus() {
    QSRozavDocument* document = GetDocument();
    QSTextDisplay* display = GetActiveTextDisplay();
    if (document == nullptr || document->GetRozavText() == nullptr || display == nullptr)
        return;
    const QSGenericRange<int> selection =
        document->GetRozavText()->GetRange(QSSelectionRangeSpec());
    display->SetSelection(QSRangeSpec(selection), false);
    // mView needs no check of its own, since a display was found through it.
    mView->Focus();
}
