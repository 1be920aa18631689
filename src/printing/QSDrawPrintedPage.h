// The drawing of one printed page of a paged text, shared by every printer of engine texts: the
// page fill, the watermark and then the text in the printing colours.
#pragma once

class QSMultiPageText;
class QSPrintContext;
class QSRozavPrinterImp;

// True when the printer's answer is not 0, that is when a page follows.
bool DrawPrintedPage(QSRozavPrinterImp& printer, QSMultiPageText& text, QSPrintContext& context,
                     int offset);

// Fills half as much again as the printable area white, so that no edge of the paper shows.
void FillPrintedPage(QSMultiPageText& text, QSPrintContext& context, int offset);
