// The commands a scene pane carries out, by command identifier.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSScenePane;

class QSScenePaneCommandFactory {
public:
    virtual ~QSScenePaneCommandFactory() = default;

    // The identifiers a scene pane never runs, and every identifier while the script is read
    // only or the pane shows none, give the disabled command; an identifier without a command
    // gives the empty one.
    virtual QSCommand CreateCommand(int32_t commandId, QSScenePane& pane);
    // Whether the identifier is one a scene pane never runs.
    static bool IsNeverExecuted(int32_t commandId);
};
