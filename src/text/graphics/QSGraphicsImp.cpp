/*
 * Default operations for platforms without their own version, each reduced to a simpler operation
 * or plain arithmetic.
 */
#include "text/graphics/QSGraphicsImp.h"

void QSGraphicsImp::DrawSegments(const QSSegmentList& segments, const QSPen& pen) {
    for (const QSSegment& segment : segments)
        DrawLine(segment.first, segment.second, pen);
}

void QSGraphicsImp::DrawGraphicsTinted(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                                       const QSGenericRect<int>& targetRect, const QSColor&) {
    DrawGraphics(source, sourceRect, targetRect);
}

void QSGraphicsImp::DrawRotatedText(const std::string& text, const QSGenericRect<int>& rect,
                                    int alignment, const QSFontSpec& font, int) {
    DrawTextInRect(text, rect, alignment, font, false);
}

// The points (10, 20) and (4, 50) give {10, 20, -6, 30}: a caller that needs positive sizes passes
// the top left point first.
QSGenericRect<int> QSGraphicsImp::RectFromPoints(int x1, int y1, int x2, int y2) {
    return {x1, y1, x2 - x1, y2 - y1};
}
