// Makes the panes of a script window: a script pane (panel type 1) is a text panel over the
// document's script text; index cards, outline and board panes are not offered, so their types
// make no pane. The panes' widgets go into the window's splitter (PaneWidget).
#pragma once

#include "windows/split/QSPaneViewFactory.h"

class QWidget;

class QSSPDocument;

class QKScriptPaneViewFactory : public QSPaneViewFactory {
public:
    // The document is not owned; it outlives its window's panes.
    explicit QKScriptPaneViewFactory(QSSPDocument& document) : mDocument(document) {}

    std::unique_ptr<QSView> CreateView(QSPanelType panelType, QSSplitView& splitView) override;

    // The panel of a pane this factory made; null for any other view.
    static QWidget* PaneWidget(QSView& view);

private:
    QSSPDocument& mDocument;
};
