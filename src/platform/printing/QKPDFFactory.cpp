/*
 * Finds the print record a document prints with and hands it, with the target file, to a new PDF
 * context. The record is shared, not copied.
 */
#include "platform/printing/QKPDFFactory.h"

#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"
#include "platform/printing/QKPrintToPDFContext.h"

namespace {
std::shared_ptr<LPrintSpec> RecordOf(const QSDocument& document) {
    if (const QSPlatformDocument* platform = document.GetPlatformDocument()) {
        const QSPrintSpec spec = platform->GetPrintSpec();
        // The cast also gives null for a null pointer, so empty settings fall through to the
        // default record. The shared pointer returned keeps the record alive after the local spec
        // is gone.
        if (const auto* platformSpec = dynamic_cast<const QKPrintSpec*>(spec.GetImp()))
            return platformSpec->GetRecord();
    }
    return QKPrintFactory::GetDefaultRecord();
}
} // namespace

std::unique_ptr<QSPrintContextImp> QKPDFFactory::CreatePDFContext(QSDocument& document,
                                                                  const QSFileSpec& file) {
    return std::make_unique<QKPrintToPDFContext>(RecordOf(document), file);
}
