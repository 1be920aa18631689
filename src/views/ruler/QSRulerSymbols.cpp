/*
 * Builds the ruler's shapes out of solid lines on the caller's graphics and keeps no state between
 * calls. A tab symbol is a stem with feet chosen by kind. A marker is stacked row by row from a
 * table of widths, and MarkerRow turns each width into outline and fill, so the table alone sets
 * the silhouette.
 */
#include "views/ruler/QSRulerSymbols.h"

#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"
#include "views/ruler/QSRulerObjects.h"

#include <array>

namespace {

constexpr int kMarkerWidth = 9;

void Line(QSGraphics& graphics, int x1, int y1, int x2, int y2, const QSColor& color) {
    graphics.DrawLine({x1, y1}, {x2, y2}, QSPen(color, QSPen::kSolid));
}

// One row of a marker, centred in its 9 columns: filled, with outlined ends.
void MarkerRow(QSGraphics& graphics, int x, int y, int width, bool edge, const QSColor& fill,
               const QSColor& outline) {
    // An odd width keeps the row exactly centred: width 7 covers x + 1 to x + 7, and width 1
    // covers x + 4 alone.
    const int left = x + (kMarkerWidth - width) / 2;
    const int right = left + width - 1;
    // A row of one or two pixels has no inside; its fill would run backwards, from left + 1 to
    // right - 1.
    if (edge || width <= 2) {
        Line(graphics, left, y, right, y, outline);
        return;
    }
    Line(graphics, left, y, left, y, outline);
    Line(graphics, left + 1, y, right - 1, y, fill);
    Line(graphics, right, y, right, y, outline);
}

} // namespace

QSColor QSRulerHighlightColor() {
    return QSColor(0xDDDD, 0xDDDD, 0xDDDD);
}

void QSRulerDrawTabSymbol(QSGraphics& graphics, int32_t kind, QSGenericPoint<int> at,
                          const QSColor& color) {
    const int x = at.x;
    const int y = at.y;
    Line(graphics, x, y + 1, x, y + 7, color);
    // Kinds 2 and 4 get both feet; a kind outside 1 to 4 leaves the bare stem.
    const bool rightFoot = kind == 1 || kind == 2 || kind == 4;
    const bool leftFoot = kind == 3 || kind == 2 || kind == 4;
    if (rightFoot)
        Line(graphics, x, y + 6, x + 4, y + 6, color);
    if (leftFoot)
        Line(graphics, x - 4, y + 6, x, y + 6, color);
    if (kind == 4)
        Line(graphics, x + 2, y + 3, x + 4, y + 3, color);
}

void QSRulerDrawMarker(QSGraphics& graphics, int32_t kind, QSGenericPoint<int> topLeft,
                       bool highlighted) {
    // Row widths from the top: four full rows narrowing to a point, or the other way round.
    static constexpr std::array<int, 8> kNarrowing = {9, 9, 9, 9, 7, 5, 3, 1};
    static constexpr std::array<int, 8> kWidening = {1, 3, 5, 7, 9, 9, 9, 9};
    // Highlighting moves Gray88 from the fill to the outline.
    const QSColor fill = highlighted ? QSRulerHighlightColor() : QSColor::Gray88();
    const QSColor outline = highlighted ? QSColor::Gray88() : QSColor::Black();
    const bool firstLine = kind == QSRulerMarginMarker::kFirstLineIndent;
    const std::array<int, 8>& rows = firstLine ? kNarrowing : kWidening;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // The flat end is drawn wholly in the outline colour; the pointed end needs no flag, since
        // its width of 1 already takes that path.
        const bool edge = firstLine ? row == 0 : row == static_cast<int>(rows.size()) - 1;
        MarkerRow(graphics, topLeft.x, topLeft.y + row, rows[row], edge, fill, outline);
    }
    if (kind != QSRulerMarginMarker::kLeftIndent)
        return;
    // The handle under the left marker, by which it moves the first line along.
    constexpr int kHandleRows = 6;
    // The body's last row, 7, is its outlined base, so the handle takes rows 8 to 13 and the left
    // marker is 14 rows high.
    const int top = topLeft.y + static_cast<int>(rows.size());
    for (int row = 0; row < kHandleRows; ++row)
        MarkerRow(graphics, topLeft.x, top + row, kMarkerWidth, row == kHandleRows - 1, fill,
                  outline);
}
