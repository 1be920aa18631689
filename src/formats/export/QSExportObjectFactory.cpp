/*
 * Picks the export class for a type identifier and gives it the document's paged text and a new
 * stream over the caller's memory. The identifiers are tried in turn by exact comparison, and the
 * first match returns. The stream is handed over to the export object, while the memory stays with
 * the caller.
 */
#include "formats/export/QSExportObjectFactory.h"

#include "core/documents/QSDocument.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSOTextStream.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "formats/export/QSExportTypes.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "formats/export/QSHTMLTextExportObject.h"
#include "formats/export/QSLayoutTextExportObject.h"
#include "formats/export/QSTabDelimitedExportObject.h"
#include "formats/export/QSTextExportObject.h"

std::unique_ptr<QSCoreExportObjectFactory>
QSSingletonCreator<QSCoreExportObjectFactory>::Create() {
    return std::make_unique<QSExportObjectFactory>();
}

std::unique_ptr<QSExportObject>
QSExportObjectFactory::MakeDataExportObject(const std::string& typeIdentifier,
                                            QSDocument& document, const std::string& name,
                                            QSMemObject* memory) {
    // Null when the document's text is not a paged text. The object is made all the same, and
    // QSExportObject::DoTakeAction then ends the run before anything is written.
    auto* text = dynamic_cast<QSMultiPageText*>(document.GetTextInterface());
    // The file converter's records are binary numbers; every other export writes text.
    if (typeIdentifier == QSExportTypes::kFileConverter)
        return std::make_unique<QSFileConverterExportObject>(
            text, std::make_unique<QSOStream>(memory), memory, name);
    // One text stream serves the branches below; each branch that moves it away also returns, so
    // it is never used after the move.
    auto stream = std::make_unique<QSOTextStream>(memory);
    if (typeIdentifier == QSExportTypes::kLayoutText)
        return std::make_unique<QSLayoutTextExportObject>(text, std::move(stream), memory, name,
                                                          false);
    // The same class as for layout text, but with page headers and scene numbers switched on.
    if (typeIdentifier == QSExportTypes::kScriptBasedEditing)
        return std::make_unique<QSLayoutTextExportObject>(text, std::move(stream), memory, name,
                                                          true);
    if (typeIdentifier == QSExportTypes::kTabDelimited)
        return std::make_unique<QSTabDelimitedExportObject>(text, std::move(stream), memory, name,
                                                            document);
    if (typeIdentifier == QSExportTypes::kHTML)
        return std::make_unique<QSHTMLTextExportObject>(text, std::move(stream), memory, name);
    // An identifier that matched no test above ends here, as plain text.
    return std::make_unique<QSTextExportObject>(text, std::move(stream), memory, name);
}
