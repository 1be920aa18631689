#include "printing/QSPDFSaveAsFormats.h"

#include "document/QSRTDocument.h"
#include "printing/QSTextToPDFExportObject.h"

std::shared_ptr<QSSaveAsFormatImp>
QSPDFSaveAsFormats::GetSaveAsFormat(QSDocument& document, const std::string& formatName) {
    if (!dynamic_cast<QSRTDocument*>(&document))
        return nullptr;
    auto candidate = std::make_shared<QSTextToPDFExportObject>();
    if (candidate->GetFormatName() != formatName)
        return nullptr;
    return candidate;
}
