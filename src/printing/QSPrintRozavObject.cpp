/*
 * Prints one chosen page per call until the navigator runs out; the navigator, not the index
 * passed in, decides which page comes next.
 */
#include "printing/QSPrintRozavObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSDrawPrintedPage.h"
#include "printing/QSPrintingStrings.h"
#include "printing/QSRozavPrinterImp.h"
#include "text/ranges/QSRangeSpecKinds.h"

QSPrintRozavObject::QSPrintRozavObject(const QSPrintContext& context, const std::string& name,
                                       QSMultiPageText& text, const std::string& rangeText)
    : QSPrintObject(context, name), mText(text),
      mNavigator(text.Pages().GetPageCount(true), false, rangeText, text) {}

bool QSPrintRozavObject::PrintPage(int) {
    // A range that chooses no page still runs the loop once; it prints an empty page.
    if (mNavigator.HasPage()) {
        // The drawing takes a text position, so the page index becomes the start of that page's
        // range.
        const int start = QSPageRangeSpec(mNavigator.GetCurrentPage()).GetRange(mText).start;
        const std::unique_ptr<QSRozavPrinterImp> printer =
            QSAbstractSingleton<QSRozavPrinterFactory>::The().CreatePrinter();
        DrawPrintedPage(*printer, mText, GetContext(), start);
        // Stepping before the return makes the answer true on the last page: with two pages
        // chosen, the first call returns false and the second true.
        mNavigator.Next();
    }
    return !mNavigator.HasPage();
}

std::string QSPrintRozavObject::GetName() {
    return QSStringResourceMgr::GetString(QSPrintingStrings::kTextPrintName);
}
