// The application object of a run without windows: the command-line conversion.
#pragma once

#include "core/base/QSApp.h"

// Installed in QSAbstractSingleton<QSApp> once the platform services are. It starts no services
// (no auto-save, no font mapping from the user's settings) and opens no windows.
class QSHeadlessApp : public QSApp {
public:
    static constexpr uint32_t kDocumentSignature = 0xC7C7C7C7;
    static constexpr uint32_t kTemplateSignature = 0xC7999999;

    // The script font, the font of every new text.
    std::string GetDefaultFontName() override;
    std::string GetVersionText() override;
    uint32_t GetDocumentSignature() override { return kDocumentSignature; }
    uint32_t GetTemplateSignature() override { return kTemplateSignature; }
    // There is no window to show a document in: false, and nothing is opened.
    bool OpenFile(const QSFileSpec& spec) override;
};
