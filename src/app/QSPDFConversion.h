// The conversion of one script to a PDF file, as the command line asks for it.
#pragma once

#include "app/QSCommandLine.h"

// Runs once the request has passed its checks and the headless application has started. The
// PDF is complete at the destination when it returns; on failure it raises QSException naming
// the file and the cause, and nothing is written. The application's launch ends with the
// conversion, however it ends.
void QSConvertScriptToPDF(const QSConversionRequest& request);
