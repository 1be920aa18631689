// The commands that switch a script pane between page, speed and normal view, and the form of a
// read-only pane, which shows the current mode checked and lets none be chosen.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSDisplayPane;

class QSChangeDisplayModeCommand : public QSCommandImp {
public:
    // The pane outlives the command.
    QSChangeDisplayModeCommand(QSDisplayPane& pane, int32_t mode) : mPane(pane), mMode(mode) {}

    // Reports the usage event, then switches the mode keeping the caret at the same height in
    // the pane. False when the pane shows no engine text.
    bool Execute() override;
    // Enabled, checked when the pane shows the mode.
    bool Update(QSCommandUIObject& element) override;

protected:
    QSDisplayPane& mPane;
    int32_t mMode;
};

class QSDisabledChangeDisplayModeCommand : public QSChangeDisplayModeCommand {
public:
    using QSChangeDisplayModeCommand::QSChangeDisplayModeCommand;

    bool Execute() override { return true; }
    bool Update(QSCommandUIObject& element) override;
};
