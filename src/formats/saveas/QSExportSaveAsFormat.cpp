/*
 * Writes a document out in one of eight formats through a single shared path: a subclass only
 * hands over an extension, a name resource number and a type identifier. Export has the factory
 * make an exporter for the identifier, collects the exporter's bytes by way of a memory object,
 * and gives them to an atomic file writer. Four of the formats share the extension "txt", so only
 * the type identifier tells them apart.
 */
#include "formats/saveas/QSExportSaveAsFormat.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSFileSpec.h"
#include "core/strings/QSStringResource.h"
#include "formats/export/QSCoreExportObjectFactory.h"
#include "formats/export/QSExportObject.h"
#include "formats/export/QSExportTypes.h"

#include <utility>

namespace {
constexpr int kInitialMemory = 256;
} // namespace

QSExportSaveAsFormat::QSExportSaveAsFormat(std::string extension, unsigned nameResource,
                                           std::string typeIdentifier)
    : mExtension(std::move(extension)), mNameResource(nameResource),
      mTypeIdentifier(std::move(typeIdentifier)) {}

std::string QSExportSaveAsFormat::GetFormatName() const {
    return QSStringResource(mNameResource).GetString();
}

void QSExportSaveAsFormat::Export(QSDocument& document, const QSFileSpec& destination, bool) {
    // Declared ahead of the exporter that receives its address, so it is destroyed after the
    // exporter and still exists while the bytes are written.
    QSMemObject memory(0, kInitialMemory);
    const char* bytes = nullptr;
    int count = 0;
    {
        // The inner block ends the exporter's life before the file writer is created; bytes and
        // count sit outside it because the writer still needs them.
        std::unique_ptr<QSExportObject> exporter =
            QSAbstractSingleton<QSCoreExportObjectFactory>::The().MakeDataExportObject(
                mTypeIdentifier, document, destination.GetDirectory().GetName(), &memory);
        count = exporter->ExportToData(&bytes);
    }
    QSAtomicFileWriter writer(destination);
    writer.Write(bytes, static_cast<size_t>(count));
    // An exception from the exporter or from Write skips this call, and with it the replacement of
    // the destination.
    writer.Commit();
}

QSTextOnlyFormat::QSTextOnlyFormat()
    : QSExportSaveAsFormat("txt", 223, QSExportTypes::kPlainText) {}

QSTextOnlyWithLayoutFormat::QSTextOnlyWithLayoutFormat()
    : QSExportSaveAsFormat("txt", 224, QSExportTypes::kLayoutText) {}

QSAvidScriptBasedEditingFormat::QSAvidScriptBasedEditingFormat()
    : QSExportSaveAsFormat("txt", 230, QSExportTypes::kScriptBasedEditing) {}

QSHTMLDocumentFormat::QSHTMLDocumentFormat()
    : QSExportSaveAsFormat("html", 225, QSExportTypes::kHTML) {}

QSTabDelimitBasedEditingFormat::QSTabDelimitBasedEditingFormat()
    : QSExportSaveAsFormat("txt", 61618, QSExportTypes::kTabDelimited) {}

QSFileConverterFormat::QSFileConverterFormat()
    : QSExportSaveAsFormat("fcf", 231, QSExportTypes::kFileConverter) {}

QSRichTextFormat::QSRichTextFormat() : QSExportSaveAsFormat("rtf", 226, QSExportTypes::kRTF) {}

QSSchedExportFormat::QSSchedExportFormat()
    : QSExportSaveAsFormat("sex", 234, QSExportTypes::kScheduling) {}
