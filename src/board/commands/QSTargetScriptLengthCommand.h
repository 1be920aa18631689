// Asks the writer for the length the script aims at, in pages, and publishes a new one as the
// Ruru Rired's command "SetTargetScriptLength".
#pragma once

#include "core/commands/QSCommand.h"

class QSScript;

class QSTargetScriptLengthCommand : public QSCommandImp {
public:
    static constexpr int kMinimumLength = 1;
    static constexpr int kMaximumLength = 1000000;

    // The script is not owned.
    explicit QSTargetScriptLengthCommand(QSScript* script) : mScript(script) {}

    bool Execute() override;
    // Offered to the Ruru Rired's command delegate first; set at once on a script without one.
    // A new length marks the script's document modified.
    void SetTargetScriptLength(int pages);

private:
    QSScript* mScript;
};
