// Tells the script area which script the writer is working in, for the cast lists that sort
// themselves in that script's order. The windows installs it; without one (tests, conversion)
// there is no active script.
#pragma once

class QSScript;

class QSActiveScriptSource {
public:
    virtual ~QSActiveScriptSource() = default;
    // Null when no script window is active.
    virtual QSScript* GetActiveScript() const = 0;

    // The installed source's script; null without a source.
    static QSScript* Find();
};
