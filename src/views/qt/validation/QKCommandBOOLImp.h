// The command UI object an edit updates when a view asks it whether one command is enabled:
// it carries the command's number and stores the answer in the caller's flag.
#pragma once

#include "core/commands/QSCommandUIObject.h"

class QKCommandBOOLImp : public QSCommandUIObjectImp {
public:
    // The flag is the caller's and outlives this object.
    QKCommandBOOLImp(bool* answer, int32_t commandId) : mAnswer(answer), mCommandId(commandId) {}

    void SetTitle(const std::string&) override {}
    std::string GetTitle() const override { return std::string(); }
    void SetEnabled(bool enabled) override { *mAnswer = enabled; }
    void SetChecked(bool) override {}
    void SetMenuChecked(bool) override {}
    int32_t GetTag() const override { return mCommandId; }

private:
    bool* mAnswer;
    int32_t mCommandId;
};
