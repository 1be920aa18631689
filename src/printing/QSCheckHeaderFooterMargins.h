// The check, before a script prints on paper, that its header and footer start inside the area
// the printer can mark, with the offer to move them there.
#pragma once

class QSMultiPageText;
class QSPrintContext;

// When the header margin lies above the print job's printable area, or the footer margin below
// it, an alert offers "Fix" and "Ignore". "Fix" raises each margin that is too small to the
// printable area's edge and leaves a margin that is large enough alone; "Ignore" changes
// nothing. It never stops its caller.
void QSCheckHeaderFooterMargins(QSMultiPageText& text, QSPrintContext& context);
