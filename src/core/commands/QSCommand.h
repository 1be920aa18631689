// Commands: small objects made on demand for a command id that know whether they are
// enabled, how to update a user-interface element and how to execute.
#pragma once

#include "core/commands/QSCommandNumbers.h"

#include <cstdint>
#include <memory>

class QSCommandUIObject;

class QSCommandImp {
public:
    virtual ~QSCommandImp() = default;

    virtual bool IsEnabled() { return true; }
    // True when the command handled the request.
    virtual bool Execute() = 0;
    // Sets the element's state; true when the command handled the element.
    virtual bool Update(QSCommandUIObject& element);

    // Set by the invoker before executing; text commands hand it on to the clipboard code.
    int32_t mSourceKind = 0;
};

// A value handle over a command. An empty handle means the factory does not know the id:
// it answers false to everything, so callers fall back to their own handling.
class QSCommand {
public:
    QSCommand() = default;
    explicit QSCommand(std::unique_ptr<QSCommandImp> command) : mImp(std::move(command)) {}

    bool IsEmpty() const { return !mImp; }
    bool IsEnabled() const { return mImp && mImp->IsEnabled(); }
    bool Execute() const { return mImp && mImp->Execute(); }
    bool Update(QSCommandUIObject& element) const { return mImp && mImp->Update(element); }
    void SetSourceKind(int32_t kind) const;
    int32_t GetSourceKind() const { return mImp ? mImp->mSourceKind : 0; }

private:
    std::shared_ptr<QSCommandImp> mImp;
};

// What factories answer for a command that is known but not allowed where it was asked for.
class QSDisabledCommand : public QSCommandImp {
public:
    bool Execute() override { return true; }
    bool Update(QSCommandUIObject& element) override;
};
