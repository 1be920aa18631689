// The PDF reader module, opened at the first call of the PDF layer rather than loaded with the
// program: a run that reads no PDF, such as a conversion, never maps the PDF library. The layer
// is used from one thread at a time, as its process-wide settings already ask.
#pragma once

#include <string>

struct QSPdfReaderFunctions;

class QSPdfReaderModule {
public:
    // The module's functions, opened at the first call; null at this and every later call when
    // the module is missing, is not a module, or belongs to another build: Error says which.
    static const QSPdfReaderFunctions* Get();
    // Why the module could not be opened; empty when it was, or was not tried yet.
    static std::string Error();
    // Where the module is looked for: by default <program folder>/../lib/quillstone, as the
    // program is built and as it is installed. Programs that run from other folders (tests,
    // benchmarks, fuzz targets) point it at the built module; the next Get opens the module
    // there. The path must be absolute. A module opened before stays mapped, as documents of it
    // may still be open.
    static void SetPath(const std::string& path);
    static std::string Path();
};
