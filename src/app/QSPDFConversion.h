// The conversion of one script to a PDF file, as the command line asks for it.
#pragma once

#include "app/QSCommandLine.h"

// What becomes of the process once the PDF is complete at its destination.
enum class QSAfterConversion {
    // The converted script is taken down and the call returns.
    kReturn,
    // The process ends there with the status of success, once standard output and standard
    // error are flushed: the script, the application and the services are left to the system,
    // which frees their memory, instead of taken down piece by piece. Nothing of them is
    // written anywhere. For the command line, which has nothing left to do.
    kEndProcess,
};

// Runs once the request has passed its checks and the headless application has started. The
// PDF is complete at the destination when it returns; on failure it raises QSException naming
// the file and the cause, and nothing is written. The application's launch ends with the
// conversion, however it ends.
void QSConvertScriptToPDF(const QSConversionRequest& request,
                          QSAfterConversion after = QSAfterConversion::kReturn);
