/*
 * Paints a printed page in layers: the fill, the watermark over it, then the text. A fill drawn
 * any later would cover what is already on the page.
 */
#include "printing/QSDrawPrintedPage.h"

#include "core/geometry/QSScaleRect.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSDrawWatermark.h"
#include "printing/QSRozavPrinterImp.h"
#include "printing/StPrintingTheme.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSPositionSpec.h"

namespace {
constexpr double kFillScale = 1.5;
constexpr QSColor kPaperWhite(65535, 65535, 65535);
} // namespace

void FillPrintedPage(QSMultiPageText& text, QSPrintContext& context, int offset) {
    QSGraphics graphics = context.GetGraphics();
    const QSGenericRect<int> fill = QSScaleRect(context.GetPrintableRect(), kFillScale);
    // Stays white unless the text is a script and the output a file.
    QSColor color = kPaperWhite;
    // A script printed to a file shows its page colours: the revision's colour where the page
    // belongs to a coloured revision.
    if (dynamic_cast<QSSPText*>(&text) && context.IsPrintingToFile())
        color = text.GetPageColor(text.Pages().GetPageAt(QSPositionSpec(offset), true));
    graphics.FillRect(fill, color);
}

bool DrawPrintedPage(QSRozavPrinterImp& printer, QSMultiPageText& text, QSPrintContext& context,
                     int offset) {
    FillPrintedPage(text, context, offset);
    QSDrawWatermark(text, context);
    // A named local, so that it lasts until PrintPage has returned; an unnamed temporary would be
    // gone before the text is drawn.
    const StPrintingTheme theme(text);
    return printer.PrintPage(text, context, offset) != 0;
}
