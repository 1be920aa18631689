// The platform's printing services: the print area, the default print settings with the
// document paper, and print sessions over a document's print record.
#pragma once

#include "core/documents/QSPrintFactory.h"
#include "platform/printing/LPrintSpec.h"

class QKPrintFactory : public QSPrintFactory {
public:
    std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() override;
    // Over the process-wide default record, which gets the document paper first.
    std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() override;
    // Over a new record with the default record's paper (the document paper when it has none);
    // no printer is needed: without one the print dialog prints to a file.
    std::shared_ptr<QSPrintSpecImp> NewPrintSpec() override;
    // Null for an empty specification or one that is not the platform's.
    std::unique_ptr<QSPrintSessionImp> CreatePrintSession(const QSPrintSpec& spec) override;

    // US Letter, 612 by 792 points, with top and bottom margins of 0.4 inch (29 points) and the
    // left and right margins of 18 points that printers commonly give it.
    static LPrintSpec::Paper CreateDocumentPaper();
    // The process-wide record of the default print settings, with the document paper.
    static const std::shared_ptr<LPrintSpec>& GetDefaultRecord();
};
