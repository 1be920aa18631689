// The signatures at the start of document and template data streams, as the
// application object names them.
#pragma once

#include <cstdint>

namespace QSDataStreamSignatures {
// Each is asked of the application once and kept for the rest of the run; without an
// application object they raise QSException.
uint32_t GetDocumentSignature();
uint32_t GetTemplateSignature();
} // namespace QSDataStreamSignatures
