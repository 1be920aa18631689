/*
 * Builds the list of save formats that suits a document's type and answers lookups from it. The
 * lookup by name and the two listings all go through GetSaveAsFormats, so they agree on content
 * and order. Nothing is cached here: each call makes new format objects and, for a script, reads
 * the title page preference again.
 */
#include "printing/QSPDFSaveAsFormats.h"

#include "core/prefs/QSPrintingPrefs.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "formats/saveas/QSExportSaveAsFormat.h"
#include "formats/saveas/QSQuillstoneTemplateFormat.h"
#include "printing/QSSPToPDFExportObject.h"
#include "printing/QSTextToPDFExportObject.h"

std::vector<std::shared_ptr<QSSaveAsFormatImp>>
QSPDFSaveAsFormats::GetSaveAsFormats(QSDocument& document) {
    // The run-time type of the document decides, and the order of the entries is the order in
    // which the listings return them.
    if (dynamic_cast<QSSPDocument*>(&document))
        return {std::make_shared<QSQuillstoneTemplateFormat>(),
                std::make_shared<QSRichTextFormat>(),
                std::make_shared<QSTextOnlyFormat>(),
                std::make_shared<QSTextOnlyWithLayoutFormat>(),
                std::make_shared<QSHTMLDocumentFormat>(),
                std::make_shared<QSSchedExportFormat>(),
                std::make_shared<QSFileConverterFormat>(),
                std::make_shared<QSAvidScriptBasedEditingFormat>(),
                // Under the export command's suspended print settings this reads false, so an
                // exported script has no title page unless it is asked for by other means.
                std::make_shared<QSSPToPDFExportObject>(QSPrintingPrefs::The().mPrintTitlePage),
                std::make_shared<QSTabDelimitBasedEditingFormat>()};
    if (dynamic_cast<QSRTDocument*>(&document))
        return {std::make_shared<QSQuillstoneTemplateFormat>(),
                std::make_shared<QSRichTextFormat>(),
                std::make_shared<QSTextOnlyFormat>(),
                std::make_shared<QSTextOnlyWithLayoutFormat>(),
                std::make_shared<QSHTMLDocumentFormat>(),
                std::make_shared<QSTextToPDFExportObject>()};
    return {};
}

// The name must match exactly, and the first match wins. Null comes back for an unknown name and
// for a document whose list is empty.
std::shared_ptr<QSSaveAsFormatImp>
QSPDFSaveAsFormats::GetSaveAsFormat(QSDocument& document, const std::string& formatName) {
    for (std::shared_ptr<QSSaveAsFormatImp>& format : GetSaveAsFormats(document))
        if (format->GetFormatName() == formatName)
            return format;
    return nullptr;
}

std::vector<std::string> QSPDFSaveAsFormats::GetFormatNames(QSDocument& document) {
    std::vector<std::string> names;
    for (const std::shared_ptr<QSSaveAsFormatImp>& format : GetSaveAsFormats(document))
        names.push_back(format->GetFormatName());
    return names;
}

// For one document, the extension at an index belongs to the name at the same index in
// GetFormatNames, as both walk the same list.
std::vector<std::string> QSPDFSaveAsFormats::GetFormatExtensions(QSDocument& document) {
    std::vector<std::string> extensions;
    for (const std::shared_ptr<QSSaveAsFormatImp>& format : GetSaveAsFormats(document))
        extensions.push_back(format->GetExtension());
    return extensions;
}
