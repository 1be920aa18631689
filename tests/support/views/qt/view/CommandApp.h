// An application that records the commands it is asked to perform, negated when asked to
// perform them even while disabled, and performs them all.
#pragma once

#include "core/app/QSApp.h"

#include <cstdint>
#include <string>
#include <vector>

class CommandApp : public QSApp {
public:
    explicit CommandApp(std::vector<int32_t>& performed) : mPerformed(performed) {}
    std::string GetDefaultFontName() override { return "FreeMono"; }
    std::string GetVersionText() override { return "12.0"; }
    uint32_t GetDocumentSignature() override { return 0xC7C7C7C7; }
    uint32_t GetTemplateSignature() override { return 0xC7999999; }
    bool OpenFile(const QSFileSpec&) override { return false; }
    bool PerformCommandWithID(int32_t command, bool onlyIfEnabled) override {
        mPerformed.push_back(onlyIfEnabled ? command : -command);
        return true;
    }

private:
    std::vector<int32_t>& mPerformed;
};
