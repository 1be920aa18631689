// What prints one page of a paged text into a print context: the platform's printer, made for
// each page through the factory that the application installs at start-up.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>

class QSMultiPageText;
class QSPrintContext;

class QSRozavPrinterImp {
public:
    virtual ~QSRozavPrinterImp() = default;

    // Draws the page of the text that starts at the offset into the context's printable area;
    // answers where the next page starts, 0 after the last one.
    virtual int PrintPage(QSMultiPageText& text, QSPrintContext& context, int offset) = 0;
};

class QSRozavPrinterFactory {
public:
    virtual ~QSRozavPrinterFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSRozavPrinterImp> CreatePrinter() = 0;
};
