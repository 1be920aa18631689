// The command token that carries a command's arguments: its wire form is the command name, then
// each argument in order (a subscriber token puts its target's subscriber ID in between).
#pragma once

#include "core/base/QSException.h"
#include "core/commands/QSObjectTokenBase.h"
#include "core/commands/QSTokenParam.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T, typename... Args> class QSObjectDelegateToken : public QSObjectTokenBase<T> {
public:
    QSObjectDelegateToken(T* target, std::string name, bool holdsCurrent, Args... args)
        : QSObjectTokenBase<T>(target, std::move(name), holdsCurrent) {
        mParams.reserve(sizeof...(Args));
        (mParams.push_back(std::make_unique<QSTokenParam<Args>>(std::forward<Args>(args))), ...);
    }
    // Runs a pending completion handler before the parameters go; the base then releases.
    ~QSObjectDelegateToken() override { this->RunCompletionHandler(); }

    void Write(QSOStream& stream) const override {
        QSBaseToken::Write(stream);
        WriteHeader(stream);
        for (const auto& param : mParams)
            param->Write(stream);
    }
    // What goes between the name and the arguments.
    virtual void WriteHeader(QSOStream&) const {}

    void AppendParam(std::unique_ptr<QSTokenParamBase> param) {
        mParams.push_back(std::move(param));
    }
    const std::vector<std::unique_ptr<QSTokenParamBase>>& GetParams() const { return mParams; }
    // A token held through a gesture carries the gesture's latest arguments. Both throw
    // std::runtime_error "Param index out of bounds" past the arguments held.
    const QSTokenParamBase& GetParam(std::size_t index) const { return *mParams[Checked(index)]; }
    void ReplaceParam(std::size_t index, std::unique_ptr<QSTokenParamBase> param) {
        mParams[Checked(index)] = std::move(param);
    }

    // Replaces the argument at the index (from 0) by a value of the type given.
    template <typename V> void SetArgument(std::size_t index, V value) {
        ReplaceParam(index, std::make_unique<QSTokenParam<V>>(std::move(value)));
    }

private:
    std::size_t Checked(std::size_t index) const {
        if (index >= mParams.size())
            throw std::runtime_error("Param index out of bounds");
        return index;
    }

    std::vector<std::unique_ptr<QSTokenParamBase>> mParams;
};

// For board commands: the receiver finds the board by the subscriber ID after the name. T
// answers GetSubscriberID() with a QSUUID.
template <typename T, typename... Args>
class QSSubscriberDelegateToken : public QSObjectDelegateToken<T, Args...> {
public:
    using QSObjectDelegateToken<T, Args...>::QSObjectDelegateToken;

    void WriteHeader(QSOStream& stream) const override {
        QS_ASSERT(this->mTarget != nullptr);
        stream << this->mTarget->GetSubscriberID();
    }
};
