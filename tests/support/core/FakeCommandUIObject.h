// A user-interface element for command tests that remembers what the commands did to it.
#pragma once

#include "core/commands/QSCommandUIObject.h"

class FakeCommandUIObject : public QSCommandUIObjectImp {
public:
    explicit FakeCommandUIObject(int32_t tag = 0) : mTag(tag) {}
    void SetTitle(const std::string& title) override { mTitle = title; }
    std::string GetTitle() const override { return mTitle; }
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool checked) override { mChecked = checked; }
    void SetMenuChecked(bool checked) override { mChecked = checked; }
    int32_t GetTag() const override { return mTag; }

    int32_t mTag;
    std::string mTitle = "untouched";
    bool mEnabled = false;
    bool mChecked = false;
};
