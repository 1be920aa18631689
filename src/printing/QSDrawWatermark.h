// The watermark of a printed page: the paged text's watermark text across the printable area,
// drawn before the page's own text.
#pragma once

class QSMultiPageText;
class QSPrintContext;

void QSDrawWatermark(QSMultiPageText& text, QSPrintContext& context);
