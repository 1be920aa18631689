// Makes the view of a pane for a panel type; the window installs the one that knows its document.
#pragma once

#include "views/wrappers/QSView.h"

#include <cstdint>
#include <memory>

class QSSplitView;

class QSPaneViewFactory {
public:
    virtual ~QSPaneViewFactory() = default;

    // Null for a type that has no view.
    [[nodiscard]] virtual std::unique_ptr<QSView> CreateView(QSPanelType panelType,
                                                             QSSplitView& splitView) = 0;
    // Whether CreateView makes a view of the type.
    virtual bool MakesViewOf(QSPanelType panelType) const = 0;
};
