// A command token: a deferred, serialisable call of one named command, with a completion handler
// that runs exactly once. Its wire form is the command name; kinds with a target add arguments.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <functional>
#include <string>

class QSBaseToken : public QSStreamObject {
public:
    using CompletionHandler = std::function<void(QSBaseToken&)>;

    // holdsCurrent: a granted token stays its delegate's current token while the command issues
    // nested commands.
    QSBaseToken(std::string name, bool holdsCurrent);
    // Runs a completion handler that has not run yet.
    ~QSBaseToken() override;

    // A receiver reads the wire form itself, field by field.
    void Read(QSIStream&) override {}
    void Write(QSOStream& stream) const override;
    // Whether the command may run now.
    virtual bool TryAcquire() { return true; }
    // Runs and clears the handler; a std::exception from it is reported on standard error and
    // never leaves.
    virtual void RunCompletionHandler();

    void SetCompletionHandler(CompletionHandler handler) {
        mCompletionHandler = std::move(handler);
    }
    // Called by the command's owner after the command has run.
    void Complete() { RunCompletionHandler(); }
    std::string GetName() const { return mName; }
    bool HoldsCurrent() const { return mHoldsCurrent; }

private:
    CompletionHandler mCompletionHandler;
    std::string mName;
    bool mHoldsCurrent;
};
