// A document window that shows exactly one view, which it owns.
#pragma once

#include "windows/qt/wrappers/QKDocumentWindow.h"

#include <memory>

class QSView;

class QKSinglePanelWindow : public QKDocumentWindow {
public:
    // Without a view until the derived window gives it one.
    QKSinglePanelWindow(QWidget* window, QSPlatformDocument* platformDocument);
    ~QKSinglePanelWindow() override;

    // The text pane of the view; null when it shows none.
    QKRozavTextPP* GetActiveTextPane() const override;
    QSTextDisplay* GetActiveTextDisplay() const override;
    // The text of the view's pane.
    QSRozavText* GetText() const override;
    std::shared_ptr<QSRozavText> GetSharedText() const override;

    QSView* GetView() const { return mView.get(); }
    // The view's pane selects the selection of the document's text, without drawing, and the
    // view takes the keyboard focus.
    void ShowSelectionAndFocus();

protected:
    void SetView(std::unique_ptr<QSView> view);

private:
    std::unique_ptr<QSView> mView;
};
