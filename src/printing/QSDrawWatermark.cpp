/*
 * Passes the text's watermark string and the context's printable rectangle to the shared drawing
 * routine, without testing for an empty string.
 */
#include "printing/QSDrawWatermark.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSWatermarkDrawing.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPrintContext.h"

void QSDrawWatermark(QSMultiPageText& text, QSPrintContext& context) {
    QSGraphics graphics = context.GetGraphics();
    QSDrawWatermarkText(graphics, text.GetWatermarkText(), context.GetPrintableRect());
}
