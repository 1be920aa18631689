// Makes the edit commands that run in a text pane: Undo, Redo, Cut, Copy, Paste, Delete and
// Select All, and Find… and Go To…, which open the find window.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSEditingPane;

class QSTextPaneCommandFactory {
public:
    virtual ~QSTextPaneCommandFactory() = default;

    // The command of the id for the pane's text, or an empty command for an id it does not
    // know.
    virtual QSCommand MakeCommand(int32_t id, QSEditingPane& pane);
};
