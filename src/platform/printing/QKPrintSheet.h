// What the paper job and the PDF job share about the sheet they print on.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "text/graphics/QSGraphics.h"

class LPrintSpec;
class QPainter;

// The graphics of the sheet: drawing through the painter while a page is open (a null painter
// when none is), otherwise measuring only, over the sheet's bounds.
QSGraphics QKSheetGraphics(QPainter* openPage, const QSGenericRect<int>& sheet);

// Makes the record's paper the size of the sheet as printed, turned back for a landscape
// record.
void QKSetRecordPaper(LPrintSpec& record, const QSGenericRect<int>& paper);
