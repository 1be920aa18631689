// Reads script and template files of the older binary layout: a 20-byte header, then an
// engine document whose records also carry the script's elements, layout and lists. The
// script's records are read by handlers that exist in the engine only for one read.
#pragma once

#include "document/QSOlderScriptReader.h"

#include <cstdint>

class QSFourFileReader : public QSOlderScriptReader {
public:
    // Inputs larger than this are refused before anything is read.
    static constexpr int64_t kMaxFileBytes = int64_t{64} << 20;

    bool CanRead(QSIStream& stream) override;
    void Read(QSIStream& stream, QSSPDocument& document) override;
};

// Start-up installs the reader for the script document.
void QSInstallFourFileReader();
