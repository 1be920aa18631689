#include "core/datastreams/QSDataStreamSignatures.h"

#include "core/app/QSApp.h"
#include "core/base/QSException.h"

#include <optional>

namespace {
QSApp& TheApp() {
    QSApp* app = QSApp::Instance();
    if (app == nullptr)
        throw QSException("No application object names the data stream signatures", 0);
    return *app;
}
} // namespace

uint32_t QSDataStreamSignatures::GetDocumentSignature() {
    // A plain static: a cache of the application's signature, a constant of the program.
    static std::optional<uint32_t> signature;
    if (!signature)
        signature = TheApp().GetDocumentSignature();
    return *signature;
}

uint32_t QSDataStreamSignatures::GetTemplateSignature() {
    // A plain static: a cache of the application's signature, a constant of the program.
    static std::optional<uint32_t> signature;
    if (!signature)
        signature = TheApp().GetTemplateSignature();
    return *signature;
}
