/*
 * Lays out and draws the lane titles for a board it holds only weakly. Rebuild, which the
 * constructor runs, sets up the lanes, measures their titles and derives the fallback width. Draw
 * takes the lane rectangles and theme colours from the board afresh and places the text with the
 * stored title sizes. Lane numbers index the lane list, from the script at 0 up to the top level
 * at 2. Once the board is gone, Rebuild and Draw return early.
 */
#include "board/rozovedo/QSRozovEdoPanel.h"

#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSGraphicsImpFactory.h"
#include "text/graphics/QSPen.h"

#include <algorithm>

namespace {

// Before the board is asked: the width the panel keeps while the board lives.
constexpr int kPanelWidth = 70;
constexpr int kAlignLeft = 0;

QSFontSpec LabelFont() {
    QSFontSpec font("Helvetica", 10, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    font.SetStyle(QSFontSpec::kInterfaceFont);
    return font;
}

// The position in this list is the lane number handed to the board, and Rebuild derives the indent
// from it, so reordering the entries changes both.
std::vector<QSRozovEdoPanelLane> DefaultLanes() {
    return {{"Script", "Actual script content", {}},
            {"Outline 2", "Sub level", {}},
            {"Outline 1", "Top level", {}}};
}

} // namespace

// A board that has already expired here leaves the lane list empty and the measured width at 0.
QSRozovEdoPanel::QSRozovEdoPanel(const std::weak_ptr<QSRozovEdoDisplayBoard>& board)
    : mBoard(board), mFont(LabelFont()) {
    Rebuild();
}

void QSRozovEdoPanel::Rebuild() {
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock();
    if (!board)
        return;
    mRect = {0, 0, kPanelWidth, board->GetContentHeight()};
    mFont = LabelFont();
    // Starts again from the bare titles, so a second Rebuild does not indent them twice.
    mLanes = DefaultLanes();
    // Without a drawing platform (no offscreen context) the titles are not measured.
    const std::unique_ptr<QSGraphics> measure =
        QSAbstractSingleton<QSGraphicsImpFactory>::Instance() != nullptr
            ? QSGraphics::CreateOffscreen()
            : nullptr;
    const std::size_t n = mLanes.size();
    for (std::size_t k = 1; k <= n; ++k) {
        QSRozovEdoPanelLane& lane = mLanes[k - 1];
        // With three lanes, k = 1 gives Script four spaces, k = 2 gives Outline 2 two, and k = 3
        // leaves Outline 1 flush. The indent goes in before measuring, so the extent includes it.
        lane.mTitle = std::string(2 * (n - k), ' ') + lane.mTitle;
        if (measure)
            lane.mExtent = measure->GetTextExtent(lane.mTitle, mFont);
    }
    int widest = 0;
    for (const QSRozovEdoPanelLane& lane : mLanes)
        widest = std::max(widest, lane.mExtent.width);
    // When nothing was measured the extents are 0 and this comes to the two margins, 16.
    mWidth = 2 * mHorizontalMargin + widest;
    mRect.width = mWidth;
}

int QSRozovEdoPanel::GetWidth() const {
    return mBoard.expired() ? mWidth : kPanelWidth;
}

QSGenericRect<int> QSRozovEdoPanel::GetLaneRect(int lane) const {
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock();
    if (!board)
        return {0, 0, 0, 0};
    // Only the vertical span is the board's; the left edge and the width are the panel's own.
    const QSGenericRect<int> r = board->GetLaneRect(lane);
    return {0, r.y, GetWidth(), r.height};
}

QSRozovEdoPanelLane QSRozovEdoPanel::GetLane(int lane) const {
    if (lane < 0 || static_cast<std::size_t>(lane) >= mLanes.size())
        return {};
    return mLanes[static_cast<std::size_t>(lane)];
}

QSGenericRect<int> QSRozovEdoPanel::GetTitleRect(const QSGenericDimension<int>& extent,
                                                 const QSGenericRect<int>& lane) const {
    const int e = std::min(lane.width, extent.width);
    const int left = lane.x + lane.width / 2 - e / 2;
    const int m = std::min(lane.height, extent.height);
    // For a lane 30 high at y = 0 and a title 12 high, the centred top is 15 - 6 = 9, which leaves
    // room, so the title moves up to 4. In a lane 14 high the centred top is 1, too close to the
    // edge, and it stays there.
    int top = lane.y + lane.height / 2 - m / 2;
    if (left >= lane.x && lane.x + lane.width >= left + e && top >= lane.y + 2 &&
        lane.y + lane.height - 2 >= top + m)
        top = lane.y + 4;
    return {mHorizontalMargin, top, e, m + 2 * mVerticalPadding};
}

void QSRozovEdoPanel::Draw(QSGraphics& graphics) {
    mRect = graphics.GetClipBounds();
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock();
    if (!board)
        return;
    const QSRozovEdoDisplayBoard::ThemeColors colors = board->GetThemeColors();
    // The colours are read at each drawing, so a changed theme shows without a Rebuild.
    mFont.SetTextColor(colors.text);
    mFont.SetBackgroundColor(colors.background);
    graphics.FillRect(mRect, colors.background);
    const QSPen pen(1, 1, colors.ruler, QSPen::kSolid);
    for (int lane = board->GetDisplayedLevels(); lane >= 0; --lane) {
        const QSGenericRect<int> r = GetLaneRect(lane);
        graphics.DrawTextInRect(GetLane(lane).mTitle, GetTitleRect(GetLane(lane).mExtent, r),
                                kAlignLeft, mFont, false);
        graphics.DrawRect(r, pen, kHollowBrush);
    }
    // With x = 0 and a width of 70 the border stands at 69, the last column inside the clip.
    const int right = mRect.x + mRect.width - 1;
    graphics.DrawLine({right, mRect.y}, {right, mRect.y + mRect.height}, pen);
}
