#include "printing/QSPDFSaveAsFormats.h"

#include "core/prefs/QSPrintingPrefs.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "printing/QSSPToPDFExportObject.h"
#include "printing/QSTextToPDFExportObject.h"

namespace {
std::shared_ptr<QSPDFExportObject> CandidateFor(QSDocument& document) {
    // Under the export command's suspended print settings this reads false, so an exported
    // script has no title page unless it is asked for by other means.
    if (dynamic_cast<QSSPDocument*>(&document))
        return std::make_shared<QSSPToPDFExportObject>(
            QSPrintingPrefs::The().mPrintTitlePage);
    if (dynamic_cast<QSRTDocument*>(&document))
        return std::make_shared<QSTextToPDFExportObject>();
    return nullptr;
}
} // namespace

std::shared_ptr<QSSaveAsFormatImp>
QSPDFSaveAsFormats::GetSaveAsFormat(QSDocument& document, const std::string& formatName) {
    std::shared_ptr<QSPDFExportObject> candidate = CandidateFor(document);
    if (!candidate || candidate->GetFormatName() != formatName)
        return nullptr;
    return candidate;
}
