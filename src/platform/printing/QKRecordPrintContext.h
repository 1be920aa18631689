// A print job of the platform's over a print record, on a paper printer or into a PDF file: the
// job's page geometry is the record's.
#pragma once

#include "platform/printing/LPrintSpec.h"
#include "text/graphics/QSPrintContextImp.h"

#include <memory>

class QKRecordPrintContext : public QSPrintContextImp {
public:
    virtual const std::shared_ptr<LPrintSpec>& GetRecord() const = 0;
};
