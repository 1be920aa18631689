// The header at the start of the binary documents, read from its frame as a plain header, as the
// importers read it. Writing stamps the writer's own identity, so what is written once must then
// write itself again unchanged.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "document/QSDocumentHeader.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kTarget = "DocumentHeader";

} // namespace

int QSFuzzDocumentHeader(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSDocumentHeader>(false); });
}

std::vector<QSFuzzSeed> QSFuzzDocumentHeaderSeeds() {
    return {
        {"script-template", QSFuzzWriteFramed(QSSPDocumentHeader(true))},
        {"rich-text", QSFuzzWriteFramed(QSRTDocumentHeader(false))},
        {"plain", QSFuzzWriteFramed(QSDocumentHeader(false))},
    };
}
