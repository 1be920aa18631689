// The printing session of one print command: it keeps the document's print record for as long
// as the command runs.
#pragma once

#include "core/documents/QSPrintSessionImp.h"
#include "platform/printing/LPrintSpec.h"

#include <memory>

class QKPrintSession : public QSPrintSessionImp {
public:
    explicit QKPrintSession(std::shared_ptr<LPrintSpec> record) : mRecord(std::move(record)) {}

private:
    std::shared_ptr<LPrintSpec> mRecord;
};
