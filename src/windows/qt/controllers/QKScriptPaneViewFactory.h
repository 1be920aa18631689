// Makes the panes of a script window, one maker per panel type: a script pane (type 1) is a
// text panel over the document's script text. Index cards, outline and the Ruru Rired (types 3,
// 5 and 6) have a pane once their makers are registered; until then, as for types 2 and 4,
// their type makes no pane. The panes' widgets go into the window's splitter (PaneWidget).
#pragma once

#include "windows/display/QSPaneViewFactory.h"

#include <functional>

class QWidget;

class QSSPDocument;

class QKScriptPaneViewFactory : public QSPaneViewFactory {
public:
    // Makes the view of a pane of its type for the document's window; its widget is the panel
    // of the view's controller.
    using Maker = std::function<std::unique_ptr<QSView>(QSSPDocument&, QSSplitView&)>;

    // The document is not owned; it outlives its window's panes.
    explicit QKScriptPaneViewFactory(QSSPDocument& document) : mDocument(document) {}

    std::unique_ptr<QSView> CreateView(QSPanelType panelType, QSSplitView& splitView) override;
    bool MakesViewOf(QSPanelType panelType) const override;

    // Every window's factory makes the type's panes with the maker from now on; an empty maker
    // takes the type's away. The script pane's maker cannot be replaced. Main thread only.
    static void RegisterMaker(QSPanelType panelType, Maker maker);

    // The panel of a pane this factory made; null for any other view.
    static QWidget* PaneWidget(QSView& view);

private:
    QSSPDocument& mDocument;
};
