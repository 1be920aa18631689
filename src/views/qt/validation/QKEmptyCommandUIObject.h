// The command UI object of an item that is neither a menu item nor a toolbar item: it only
// records whether the command enabled it.
#pragma once

#include "core/commands/QSCommandUIObject.h"

class QKEmptyCommandUIObject : public QSCommandUIObjectImp {
public:
    // The flag is the caller's and outlives this object.
    explicit QKEmptyCommandUIObject(bool* result) : mResult(result) {}

    void SetTitle(const std::string&) override {}
    std::string GetTitle() const override { return std::string(); }
    void SetEnabled(bool enabled) override { *mResult = enabled; }
    void SetChecked(bool) override {}
    void SetMenuChecked(bool) override {}
    int32_t GetTag() const override { return 0; }

private:
    bool* mResult;
};
