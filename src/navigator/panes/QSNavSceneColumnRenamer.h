// The navigator's answer to a character rename: its current table, when that is a Scenes table
// showing the renamed script, renames the character's columns itself.
#pragma once

#include "characters/QSSceneColumnRenamer.h"

class QSNavSceneColumnRenamer : public QSSceneColumnRenamer {
public:
    bool RenameCharacterColumn(const std::string& from, const std::string& to,
                               QSScript& script) override;
};
