/*
 * Picks the export object for a type identifier and wires it to its text and output. The text is
 * looked up from the document, a stream is wrapped around the caller's memory object, and both go
 * to the chosen export object. The stream is owned by that object, while the text and the memory
 * are passed as raw pointers.
 */
#include "formats/QSExportObjectFactory.h"

#include "core/documents/QSDocument.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSOTextStream.h"
#include "document/QSRozavDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "formats/export/QSExportTypes.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "formats/export/QSHTMLTextExportObject.h"
#include "formats/export/QSLayoutTextExportObject.h"
#include "formats/export/QSRTFExportObject.h"
#include "formats/export/QSSchedExportObject.h"
#include "formats/export/QSTabDelimitedExportObject.h"
#include "formats/export/QSTextExportObject.h"

// Makes this factory the one created wherever the singleton of the base type
// QSCoreExportObjectFactory is asked for.
std::unique_ptr<QSCoreExportObjectFactory>
QSSingletonCreator<QSCoreExportObjectFactory>::Create() {
    return std::make_unique<QSExportObjectFactory>();
}

namespace {

// A document of one engine text exports that text; another, the paged text it edits, if any.
QSMultiPageText* ExportedText(QSDocument& document) {
    // Tested first, so a QSRozavDocument never falls back to its text interface. A failed cast
    // gives null, and the pointer does not keep the text alive.
    if (auto* rozav = dynamic_cast<QSRozavDocument*>(&document))
        return dynamic_cast<QSMultiPageText*>(rozav->GetRozavText().get());
    return dynamic_cast<QSMultiPageText*>(document.GetTextInterface());
}

} // namespace

std::unique_ptr<QSExportObject>
QSExportObjectFactory::MakeDataExportObject(const std::string& typeIdentifier,
                                            QSDocument& document, const std::string& name,
                                            QSMemObject* memory) {
    // May be null when the document has no paged text; it is handed to the export object
    // unchecked.
    QSMultiPageText* text = ExportedText(document);
    // The file converter's records are binary numbers; every other export writes text.
    if (typeIdentifier == QSExportTypes::kFileConverter)
        return std::make_unique<QSFileConverterExportObject>(
            text, std::make_unique<QSOStream>(memory), memory, name);
    // Made only after the file converter has returned with its own QSOStream, so a single stream
    // is ever opened on the memory object.
    auto stream = std::make_unique<QSOTextStream>(memory);
    if (typeIdentifier == QSExportTypes::kLayoutText)
        return std::make_unique<QSLayoutTextExportObject>(text, std::move(stream), memory, name,
                                                          false);
    // Same class as for layout text; only the last argument differs, false there and true here.
    if (typeIdentifier == QSExportTypes::kScriptBasedEditing)
        return std::make_unique<QSLayoutTextExportObject>(text, std::move(stream), memory, name,
                                                          true);
    if (typeIdentifier == QSExportTypes::kRTF)
        return std::make_unique<QSRTFExportObject>(text, std::move(stream), memory, name);
    if (typeIdentifier == QSExportTypes::kScheduling)
        return std::make_unique<QSSchedExportObject>(text, std::move(stream), memory, name);
    // This export also receives the document itself, besides its text.
    if (typeIdentifier == QSExportTypes::kTabDelimited)
        return std::make_unique<QSTabDelimitedExportObject>(text, std::move(stream), memory, name,
                                                            document);
    if (typeIdentifier == QSExportTypes::kHTML)
        return std::make_unique<QSHTMLTextExportObject>(text, std::move(stream), memory, name,
                                                        QSExportObject::GetDocumentTitle(document));
    // Reached when none of the seven comparisons matched. They are exact, so an identifier that
    // differs only in case ends here too, and the caller gets an object, not null.
    return std::make_unique<QSTextExportObject>(text, std::move(stream), memory, name);
}
