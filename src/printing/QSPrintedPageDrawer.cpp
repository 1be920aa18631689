/*
 * Turns a page index into the text position where that page starts and draws from there, with a
 * printer made by the installed factory for this one page.
 */
#include "printing/QSPrintedPageDrawer.h"

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSDrawPrintedPage.h"
#include "printing/QSRozavPrinterImp.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <memory>

void QSPrintedPageDrawer::DrawPage(QSMultiPageText& text, QSPrintContext& context, int page) {
    const int start = QSPageRangeSpec(page).GetRange(text).start;
    const std::unique_ptr<QSRozavPrinterImp> printer =
        QSAbstractSingleton<QSRozavPrinterFactory>::The().CreatePrinter();
    DrawPrintedPage(*printer, text, context, start);
}
