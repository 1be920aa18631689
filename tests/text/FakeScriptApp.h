// An application object for tests of the text formats, designated for its lifetime; its default
// font is the one documents name by default.
#pragma once

#include "core/QSApp.h"

class FakeScriptApp : public QSApp {
public:
    FakeScriptApp() { SetInstance(this); }
    std::string GetDefaultFontName() override { return "Courier Quillstone"; }
    std::string GetVersionText() override { return "12.0"; }
    uint32_t GetDocumentSignature() override { return 0xC7C7C7C7; }
    uint32_t GetTemplateSignature() override { return 0xC7999999; }
    bool OpenFile(const QSFileSpec&) override { return false; }
};
