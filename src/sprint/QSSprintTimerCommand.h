// Opens the sprint window: the action of a document window's sprint-timer button and menu item.
#pragma once

#include "core/commands/QSCommand.h"

class QSSprintTimerCommand : public QSCommandImp {
public:
    // Reports "SprintTimer" and opens the sprint window; always handled.
    bool Execute() override;
};
