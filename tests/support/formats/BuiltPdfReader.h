// Test and benchmark programs run from their own folders, not from the program's, so they point
// the PDF layer at the reader module of the build: QS_PDF_READER_MODULE, the module's path, is
// defined by the program's CMake rule.
#pragma once

#include "formats/pdf/QSPdfReaderModule.h"

namespace qs::test {

inline bool UseBuiltPdfReader() {
    QSPdfReaderModule::SetPath(QS_PDF_READER_MODULE);
    return true;
}

// The path of a module that is not there, beside the built one, for the tests of a missing
// module; the built one is pointed at again when the scope ends.
class MissingPdfReader {
public:
    MissingPdfReader() { QSPdfReaderModule::SetPath(std::string(QS_PDF_READER_MODULE) + ".gone"); }
    explicit MissingPdfReader(const std::string& path) { QSPdfReaderModule::SetPath(path); }
    ~MissingPdfReader() { UseBuiltPdfReader(); }
    MissingPdfReader(const MissingPdfReader&) = delete;
    MissingPdfReader& operator=(const MissingPdfReader&) = delete;
};

} // namespace qs::test
