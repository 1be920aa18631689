// The protocol by which a target's command delegate grants and takes back command tokens: it
// keeps one current token, which a token that holds current keeps while nested commands run.
// The local and collaboration delegates of script texts and boards decide through
// AllowTokenRequest.
#pragma once

#include "core/base/QSScopedAction.h"
#include "core/commands/QSBaseToken.h"

template <typename T> class QSCommandDelegate {
public:
    virtual ~QSCommandDelegate() = default;

    // Grants the token when AllowTokenRequest agrees; a refusal also forgets the current token.
    virtual bool RequestToken(T* target, QSBaseToken& token) {
        QSBaseToken* const previous = mCurrentToken;
        if (!mCurrentToken || !mCurrentToken->HoldsCurrent())
            mCurrentToken = &token;
        // An ungranted token is never released, so it must not stay current.
        QSScopedAction restore([this, previous] { mCurrentToken = previous; });
        const bool allowed = AllowTokenRequest(target);
        restore.Cancel();
        if (!allowed) {
            mCurrentToken = nullptr;
            return false;
        }
        if (!mHoldsCurrent)
            mHoldsCurrent = token.HoldsCurrent();
        return true;
    }
    virtual void ReleaseToken(T*, QSBaseToken& token) {
        if (&token != mCurrentToken)
            return;
        mHoldsCurrent = false;
        mCurrentToken = nullptr;
    }
    // Whether a command may run on the target now.
    virtual bool AllowTokenRequest(T* target) = 0;

    QSBaseToken* GetCurrentToken() const { return mCurrentToken; }
    bool IsHoldingCurrent() const { return mHoldsCurrent; }

private:
    QSBaseToken* mCurrentToken = nullptr; // released by its token before it goes
    bool mHoldsCurrent = false;
};
