// What a script window's tags need of the navigator, which lies above the windows: whether its
// Tags pane shows, that pane, and its refresh after a tag action. The navigator installs it; with
// none installed the pane counts as hidden and nothing is refreshed.
#pragma once

#include "views/panes/QSScriptPaneInterface.h"

// The navigator's Tags pane as the tag display manager and the tagging tables reach it.
class QSTagsPaneLink {
public:
    virtual ~QSTagsPaneLink() = default;

    // Selects the category, scene-tag and script-tag rows in the pane's tables.
    virtual void ApplySettings(const QSScriptPaneInterface::TagSelection& settings) = 0;
    // Reloads the pane's three tables.
    virtual void ReloadAll() = 0;
    // Selects the row of the pane's category table, so that the pane follows a choice made
    // elsewhere; row 0 is "All".
    virtual void SelectCategoryRow(int row) = 0;
};

class QSTagsNavigatorLink {
public:
    virtual ~QSTagsNavigatorLink() = default;

    // True when the navigator window exists, shows, and its tab is "Tags".
    virtual bool IsTagsPaneVisible() const = 0;
    // The pane while it shows, else null.
    virtual QSTagsPaneLink* GetTagsPane() const = 0;
    // After a tag action: the active script's display, the navigator's current table and,
    // while it shows, the Tags pane's tables.
    virtual void RefreshAfterTagging() = 0;
    // Brings the navigator forward on its Tags tab.
    virtual void ShowTagsTab() = 0;
};
