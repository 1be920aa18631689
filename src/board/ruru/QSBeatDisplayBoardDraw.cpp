// What the Ruru Rired draws around its cards: the background with its grid, the hint of an
// empty board, and the shade of the beat that dragged cards would drop on.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/prefs/QSThemes.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kEmptyBoardHint = "Double-click to create a beat";
constexpr int kHintGrey = 0x8C00;
// Black at a quarter of full opacity, so the card under the shade can still be read.
constexpr double kDropTargetAlpha = 0.25;

} // namespace

// The fill must come first: it covers the whole rectangle and would paint over a grid drawn before
// it.
void QSBeatDisplayBoard::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    graphics.FillRect(rect, QSThemes::The().GetColor(nullptr, QSThemes::kBoardBkgColor));
    DrawGrid(graphics, rect);
}

// Lines start half a cell in and then follow one cell apart. With size 20, right 100 and bottom
// 50, vertical lines fall at 10, 30, 50, 70 and 90, and horizontal ones at 10 and 30, since 50 is
// no longer below the bottom.
void QSBeatDisplayBoard::DrawGrid(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    // SetGridSize keeps the size at 2 or more, so the lines always move on.
    const double size = GetGridSize();
    const QSPen pen(QSThemes::The().GetColor(nullptr, QSThemes::kBoardForeColor), QSPen::kSolid);
    const double right = static_cast<double>(rect.x) + rect.width;
    const double bottom = static_cast<double>(rect.y) + rect.height;
    const int lineRight = static_cast<int>(right);
    const int lineBottom = static_cast<int>(bottom);
    // Vertical and horizontal lines in turn, one of each, until both sets are done.
    bool vertical = true;
    bool horizontal = true;
    for (int k = 0; vertical || horizontal; ++k) {
        const double at = size / 2 + k * size;
        // Each flag is and-ed with its old value, so a set that has passed its limit stays
        // finished while the other goes on.
        vertical = vertical && std::round(at) < right;
        horizontal = horizontal && at < bottom;
        const int line = static_cast<int>(std::round(at));
        if (vertical)
            graphics.DrawLine({line, 0}, {line, lineBottom}, pen);
        if (horizontal)
            graphics.DrawLine({0, line}, {lineRight, line}, pen);
    }
}

void QSBeatDisplayBoard::DrawEmptyBoardHint(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const QSFontSpec font("Helvetica", 24, 1, QSColor(kHintGrey, kHintGrey, kHintGrey),
                          QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    const QSGenericDimension<int> size = graphics.GetTextExtent(kEmptyBoardHint, font);
    // Centres the measured text. In a rectangle of 800 by 600 at the origin, a text of 300 by 30
    // gets its corner at 250, 285. Measuring and drawing must use the same font, or the box would
    // not fit the text.
    const QSGenericRect<int> box(rect.x + rect.width / 2 - size.width / 2,
                                 rect.y + rect.height / 2 - size.height / 2, size.width,
                                 size.height);
    graphics.DrawTextInRect(kEmptyBoardHint, box, 1, font, false);
}

void QSBeatDisplayBoard::DrawOverlay(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    if (IsEmpty())
        DrawEmptyBoardHint(graphics, rect);
}

void QSBeatDisplayBoard::DrawItemOverlay(QSGraphics& graphics, const QSUUID& id) {
    if (GetTrackingMode() != kDragging)
        return;
    const std::deque<QSUUID>& selected = GetSelectedItemIDs();
    // The cards being dragged are the selected ones, and none of them can be its own drop target.
    if (std::find(selected.begin(), selected.end(), id) != selected.end())
        return;
    const std::shared_ptr<QSListItem> target = FindItemAtPoint(GetLastDragPoint(), nullptr);
    if (!target || target->GetUUID() != id || target->GetType() != 1)
        return;
    if (const std::shared_ptr<QSItem> card = FindItem(id)) {
        QSColor shade(0, 0, 0);
        shade.SetAlpha(kDropTargetAlpha);
        graphics.FillRect(card->GetRect(), shade);
    }
}
