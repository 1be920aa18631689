// The navigator's Cast List pane as the cast-list tables reach it: a name edited in a table
// renames that character in the pane's scene. The navigator installs the source; without one
// no pane is showing, and a name edit changes nothing.
#pragma once

#include <string>

class QSCastListPane {
public:
    virtual ~QSCastListPane() = default;
    // Checks the new name for the scene first; equal names change nothing.
    virtual void RenameInCurrentScene(const std::string& oldName, const std::string& newName) = 0;
    // Whether the table may open the name for editing: a character who speaks in the scene is
    // named by the script, not here.
    virtual bool CanRename(const std::string& /*name*/) { return true; }
};

class QSCastListPaneSource {
public:
    virtual ~QSCastListPaneSource() = default;
    // Null unless the navigator shows its Cast List pane.
    virtual QSCastListPane* GetCurrentCastListPane() const = 0;

    // The installed source's pane; null without a source.
    static QSCastListPane* Find();
};
