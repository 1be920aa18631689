// The watermark of a printed page: the paged text's watermark text, drawn large and light grey
// along the diagonal of the printable area, before the page's own text.
#pragma once

class QSMultiPageText;
class QSPrintContext;

// Draws nothing for an empty watermark text or an empty printable area. The text is set in bold
// Arial at 288 points, made one point smaller until it fits between the area's edges, and never
// smaller than 20 points: at 20 it is drawn even when it does not fit.
void QSDrawWatermark(QSMultiPageText& text, QSPrintContext& context);
