/*
 * Asks the application object for the document and template signatures once each and keeps both
 * answers for the rest of the process.
 */
#include "core/streams/QSDataStreamSignatures.h"

#include "core/base/QSApp.h"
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
    static std::optional<uint32_t> signature;
    // A throw from TheApp leaves the static empty, so a later call asks again.
    if (!signature)
        signature = TheApp().GetDocumentSignature();
    return *signature;
}

uint32_t QSDataStreamSignatures::GetTemplateSignature() {
    static std::optional<uint32_t> signature;
    if (!signature)
        signature = TheApp().GetTemplateSignature();
    return *signature;
}
