// A command token bound to its target (a script text or a board), which asks the target's
// command delegate for permission and gives a granted token back when it is destroyed.
#pragma once

#include "core/commands/QSBaseToken.h"

#include <exception>
#include <iostream>
#include <string>

// T answers GetCommandDelegate(): a pointer to a QSCommandDelegate<T>, or null when no delegate
// watches its commands.
template <typename T> class QSObjectTokenBase : public QSBaseToken {
public:
    QSObjectTokenBase(T* target, std::string name, bool holdsCurrent)
        : QSBaseToken(std::move(name), holdsCurrent), mTarget(target) {}
    // Releases first; the base then runs a pending completion handler. A delegate that fails to
    // take the token back is reported on standard error: a destructor may not throw.
    ~QSObjectTokenBase() override {
        try {
            QSObjectTokenBase::ReleaseToken();
        } catch (const std::exception& e) {
            std::cerr << e.what() << std::endl;
        }
    }

    // Granted at once without a delegate; the delegate is asked once, until it grants.
    bool TryAcquire() override {
        if (!GetDelegate() || mGranted)
            return true;
        RequestToken();
        return mGranted;
    }
    virtual void RequestToken() {
        if (mGranted)
            return;
        if (auto* delegate = GetDelegate())
            mGranted = delegate->RequestToken(mTarget, *this);
    }
    virtual void ReleaseToken() {
        if (!mGranted)
            return;
        mGranted = false;
        if (auto* delegate = GetDelegate())
            delegate->ReleaseToken(mTarget, *this);
    }

    T* GetTarget() const { return mTarget; }
    bool IsGranted() const { return mGranted; }

protected:
    auto* GetDelegate() const { return mTarget ? mTarget->GetCommandDelegate() : nullptr; }

    T* mTarget; // not owned; outlives the token
    bool mGranted = false;
};
