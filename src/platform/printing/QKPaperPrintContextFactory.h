// Makes the print jobs of paper printers. They paint through Qt's print support, which only a
// run with windows loads: its start installs the factory in
// QSAbstractSingleton<QKPaperPrintContextFactory>; without one a record's printer has no job.
#pragma once

#include "platform/printing/LPrintSpec.h"

#include <memory>

class QSPrintContextImp;

class QKPaperPrintContextFactory {
public:
    virtual ~QKPaperPrintContextFactory() = default;
    // A job on the record's printer, with its copies, paper and orientation.
    virtual std::shared_ptr<QSPrintContextImp>
    CreatePaperContext(std::shared_ptr<LPrintSpec> record) = 0;
};
