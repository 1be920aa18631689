// Night mode on and off for the whole application.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSThemeCommand : public QSCommandImp {
public:
    explicit QSThemeCommand(int32_t commandId) : mCommandId(commandId) {}

    // Switches to the other theme; always handled.
    bool Execute() override;
    // Enabled, checked while night mode is on.
    bool Update(QSCommandUIObject& element) override;

private:
    int32_t mCommandId;
};
