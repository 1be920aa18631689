// The window of a script document: a document window whose panes live in a split view, which
// it makes over the window's splitter and owns.
#pragma once

#include "windows/qt/wrappers/QKDocumentWindow.h"
#include "windows/wrappers/QSSPWindow.h"

#include <memory>

class QKSplitView;
class QSPaneViewFactory;
class QSPlatformSplitView;
class QSSplitViewState;

class QKSPWindow : public QKDocumentWindow, public QSSPWindow {
public:
    // The splitter is laid out by the window controller and outlives this; the pane factory is
    // owned. Nothing is registered before Initialize.
    QKSPWindow(QWidget* window, QSPlatformDocument* platformDocument, QSPlatformSplitView& splitter,
               std::unique_ptr<QSPaneViewFactory> paneFactory);
    // Deletes the split view and its panes before the window's other parts.
    ~QKSPWindow() override;

    // The text pane of the active pane; null when that is no text pane.
    QKRozavTextPP* GetActiveTextPane() const override;
    // That of the active pane, else that of the first pane that shows a text, else null.
    QSTextDisplay* GetActiveTextDisplay() const override;
    QSRozavText* GetText() const override;
    std::shared_ptr<QSRozavText> GetSharedText() const override;
    void Initialize() override { RegisterForNotifications(); }

    QSSplitViewState GetSplitViewState() const;
    // The state's command flag goes to the split view in either case.
    void SetSplitViewState(const QSSplitViewState& state) override;
    QSSPDocument* GetSPDocument() const override;
    QKSplitView* GetQKSplitView() const;

private:
    std::unique_ptr<QSPaneViewFactory> mPaneFactory;
};
