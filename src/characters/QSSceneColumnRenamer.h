// The navigator's Scenes table as a character rename reaches it: a table that shows the script
// renames its own character columns, and their saved records with them, so that it never saves
// the old name back. The navigator installs the renamer; without one, or while no Scenes table
// shows the script, a rename changes the saved records alone.
#pragma once

#include <string>

class QSScript;

// Held by QSAbstractSingleton<QSSceneColumnRenamer>, which makes none by itself.
class QSSceneColumnRenamer {
public:
    virtual ~QSSceneColumnRenamer() = default;

    // The character's columns, and its arc's, renamed to the new name in capitals; false,
    // renaming nothing, when the navigator's current table is no Scenes table of the script.
    virtual bool RenameCharacterColumn(const std::string& from, const std::string& to,
                                       QSScript& script) = 0;
};
