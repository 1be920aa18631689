// How a script text runs its edits as named commands: each edit first becomes a command token
// that the text's command delegate may grant or refuse, and runs only when it is granted.
#pragma once

#include "core/commands/QSObjectDelegateToken.h"

#include <memory>
#include <utility>

class QSSPText;
class QSSPTextCommandDelegate;

class QSSPTextCommandRunner {
public:
    // The text's own delegate grants every command until a session installs another.
    explicit QSSPTextCommandRunner(QSSPText& text);
    ~QSSPTextCommandRunner();
    QSSPTextCommandRunner(const QSSPTextCommandRunner&) = delete;
    QSSPTextCommandRunner& operator=(const QSSPTextCommandRunner&) = delete;

    // The delegate every command token asks; the text neither owns an installed one nor tells
    // it when it is replaced.
    QSSPTextCommandDelegate* GetDelegate() const { return mDelegate; }
    void SetDelegate(QSSPTextCommandDelegate* delegate) { mDelegate = delegate; }

    // Builds the command's token, runs the edit when it is granted and answers whether it ran.
    template <typename... Params, typename Edit, typename... Args>
    bool Run(const char* name, const Edit& edit, Args&&... args) {
        QSObjectDelegateToken<QSSPText, Params...> token(&mText, name, true,
                                                         std::forward<Args>(args)...);
        if (!token.TryAcquire())
            return false;
        {
            const Depth depth(mDepth);
            edit();
        }
        DidRun();
        return true;
    }

private:
    // Counts the commands running, also when one ends by an exception.
    struct Depth {
        explicit Depth(int& depth) : mDepth(depth) { ++mDepth; }
        ~Depth() { --mDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        int& mDepth;
    };
    // The outermost edit marks what its edits inserted and deleted in revision mode.
    void DidRun();

    QSSPText& mText; // owns this
    std::unique_ptr<QSSPTextCommandDelegate> mDefaultDelegate;
    QSSPTextCommandDelegate* mDelegate; // not owned
    int mDepth = 0;
};
