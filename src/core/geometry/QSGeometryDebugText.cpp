/*
 * Builds the text of each geometry value from comma-separated pairs, with one helper for the
 * optional newline.
 */
#include "core/geometry/QSGeometryDebugText.h"

namespace {
// Appends, so it must run after the form has been assigned to text.
void Finish(std::string& text, bool newline) {
    if (newline)
        text += '\n';
}

std::string Pair(int first, int second) {
    return std::to_string(first) + "," + std::to_string(second);
}
} // namespace

void QSDebugText(const QSGenericRect<int>& rect, std::string& text, bool newline) {
    text = "Pos: " + Pair(rect.x, rect.y) + "; Dim: " + Pair(rect.width, rect.height);
    Finish(text, newline);
}

void QSDebugText(const QSGenericPoint<int>& point, std::string& text, bool newline) {
    text = "X,Y: " + Pair(point.x, point.y);
    Finish(text, newline);
}

// The flag is left out; with a 32-bit int an invalid range reads "START,END: 2147483647,0".
void QSDebugText(const QSGenericRange<int>& range, std::string& text, bool newline) {
    text = "START,END: " + Pair(range.start, range.end);
    Finish(text, newline);
}
