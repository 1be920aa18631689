/*
 * Swaps signal actions in two passes: the first restores defaults and records the actions about to
 * be replaced, the second installs the handlers. The destructor restores just the signals whose
 * handler was really installed.
 */
#include "analytics/SignalHandlerSet.h"

SignalHandlerSet::SignalHandlerSet(const std::map<int, Handler>& handlers) {
    for (const auto& [signal, handler] : handlers) {
        if (handler == nullptr) {
            ::signal(signal, SIG_DFL);
            continue;
        }
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0)
            continue;
        mReplaced[signal] = previous;
    }
    for (const auto& [signal, handler] : handlers) {
        if (handler == nullptr || mReplaced.count(signal) == 0)
            continue;
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND restores the default action as the handler is entered, and SA_NODEFER
        // leaves the signal unblocked, so raising it again inside the handler takes the default
        // action at once.
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        if (::sigaction(signal, &action, nullptr) == 0)
            mSignals.push_back(signal);
        else
            mReplaced.erase(signal);
    }
}

SignalHandlerSet::~SignalHandlerSet() {
    for (const int signal : mSignals)
        ::sigaction(signal, &mReplaced[signal], nullptr);
    mSignals.clear();
}

const struct sigaction* SignalHandlerSet::GetReplacedAction(int signal) const {
    const auto found = mReplaced.find(signal);
    return found != mReplaced.end() ? &found->second : nullptr;
}
