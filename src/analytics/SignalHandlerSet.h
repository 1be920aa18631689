// Signal handlers installed together and taken away together: the actions they replace are
// kept and put back when the set goes.
#pragma once

#include <csignal>
#include <map>
#include <vector>

class SignalHandlerSet {
public:
    using Handler = void (*)(int);

    // Installs each handler for its signal; a null handler puts the default action back instead
    // and is not kept. A signal the system refuses (SIGKILL) is passed by.
    explicit SignalHandlerSet(const std::map<int, Handler>& handlers);
    // Puts back the action each installed handler replaced.
    ~SignalHandlerSet();
    SignalHandlerSet(const SignalHandlerSet&) = delete;
    SignalHandlerSet& operator=(const SignalHandlerSet&) = delete;

    const std::vector<int>& GetSignals() const { return mSignals; }
    // The action the set's handler replaced for the signal, or null when it installed none. A
    // handler may read it: the table is filled before any handler is installed.
    const struct sigaction* GetReplacedAction(int signal) const;

private:
    std::vector<int> mSignals;
    std::map<int, struct sigaction> mReplaced;
};
