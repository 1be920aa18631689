// The printer of paged texts on Qt: the engine draws one page of the text with the painter of
// the print context's graphics.
#pragma once

#include "printing/QSRozavPrinterImp.h"
#include "text/graphics/StPrintingFlag.h"

// The process-wide printing flag is set while the printer lives.
class QKRozavPrinter : public QSRozavPrinterImp {
public:
    // Raises a QSException when the context's graphics have no painter to draw with.
    int PrintPage(QSMultiPageText& text, QSPrintContext& context, int offset) override;

private:
    StPrintingFlag mPrinting;
};

class QKRozavPrinterFactory : public QSRozavPrinterFactory {
public:
    [[nodiscard]] std::unique_ptr<QSRozavPrinterImp> CreatePrinter() override {
        return std::make_unique<QKRozavPrinter>();
    }
};
