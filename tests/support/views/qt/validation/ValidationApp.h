// An application for the validation tests that bars the commands it is told to, as a
// collaboration session does.
#pragma once

#include "core/app/QSApp.h"

#include <set>

class ValidationApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "FreeMono"; }
    std::string GetVersionText() override { return "1.0"; }
    uint32_t GetDocumentSignature() override { return 0xC7C7C7C7; }
    uint32_t GetTemplateSignature() override { return 0xC7999999; }
    bool OpenFile(const QSFileSpec&) override { return false; }
    bool IsCommandDisabled(int32_t command) override { return mBarred.count(command) != 0; }

    std::set<int32_t> mBarred;
};
