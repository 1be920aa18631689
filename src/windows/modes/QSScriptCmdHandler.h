// The commands of a script that its window offers but the boards carry out: the window sits
// below the boards, which install the handler; while none is installed the window's items for
// them are off.
#pragma once

class QSScript;

// Held by QSAbstractSingleton<QSScriptCmdHandler>, which makes none by itself.
class QSScriptCmdHandler {
public:
    virtual ~QSScriptCmdHandler() = default;

    // Asks the writer for the script's target length in pages and publishes a new one.
    virtual void AskForTargetScriptLength(QSScript& script) = 0;
};
