// What the navigator's Script Notes tab is made of beyond the table machinery: the table's
// delegate and the pane under the table. The notes area installs the maker at start-up; without
// one the tab shows an empty table over an empty pane.
#pragma once

#include <memory>

class QSDynamicTableDelegate;
class QSNavBottomPaneController;
class QWidget;

class QKNavScriptNotesTab {
public:
    // The pane's logic and its view, which the controller owns.
    struct Pane {
        std::unique_ptr<QSNavBottomPaneController> mController;
        QWidget* mView = nullptr;
    };

    virtual ~QKNavScriptNotesTab() = default;
    // Owned by the table it is made for.
    [[nodiscard]] virtual QSDynamicTableDelegate* MakeTableDelegate() = 0;
    [[nodiscard]] virtual Pane MakePane() = 0;
};
