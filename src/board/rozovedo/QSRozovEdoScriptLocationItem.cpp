/*
 * Draws the marker as one solid line down the left edge of its rectangle, whose width plays no
 * part.
 */
#include "board/rozovedo/QSRozovEdoScriptLocationItem.h"

#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

void QSRozovEdoScriptLocationItem::DrawBackground(QSGraphics& graphics,
                                                  const QSGenericRect<int>& rect) {
    graphics.DrawLine({rect.x, rect.y}, {rect.x, rect.y + rect.height},
                      QSPen(1, 1, kLineColor, QSPen::kSolid));
}
