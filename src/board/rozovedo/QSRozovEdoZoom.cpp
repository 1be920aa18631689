// The Rozov Edo scrolls only sideways, and its zoom is tied to the script's length: at 100 % the
// whole strip is 2000 pixels wide; it never gets narrower than the view, and an eighth of a page
// never wider than 30 pixels.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include <cmath>

namespace {

constexpr int kHorizontalAxis = 0;
constexpr double kWidestEighth = 30.0;

} // namespace

double QSRozovEdoDisplayBoard::GetTotalStripWidth() const {
    return 2.0 * (kStripPadLeft + kStripPadRight) + kStripWidth;
}

void QSRozovEdoDisplayBoard::WillScroll() {
    ForEachBoardDelegate([this](QSDisplayBoardDelegate& d) { d.WillScroll(*this); });
}

double QSRozovEdoDisplayBoard::ClampScrollLeft(const QSGenericRect<int>& v, double d) const {
    return v.x < std::fabs(d) ? -v.x : d;
}

double QSRozovEdoDisplayBoard::ClampScrollRight(const QSGenericRect<int>& v, double d) const {
    const QSGenericRect<int> area = GetDisplayArea();
    const double end = static_cast<double>(area.x) + area.width;
    const double right = static_cast<double>(v.x) + v.width;
    return end < right + d ? end - right : d;
}

void QSRozovEdoDisplayBoard::SetScrollAxisEnabled(int axis, bool enabled) {
    QSDisplayBoard::SetScrollAxisEnabled(axis, axis == kHorizontalAxis ? enabled : false);
}

bool QSRozovEdoDisplayBoard::IsScrollAxisEnabled(int axis) {
    return axis == kHorizontalAxis && QSDisplayBoard::IsScrollAxisEnabled(axis);
}

void QSRozovEdoDisplayBoard::SetZoomLevel(double level) {
    const double old = GetZoomLevel();
    if (!std::isfinite(level))
        return;
    ForEachBoardDelegate([this, level](QSDisplayBoardDelegate& d) {
        d.WillChangeZoomLevel(*this, level);
    });
    const double total = GetTotalStripWidth();
    const double visible = GetActiveVisibleArea().width;
    const double width = std::round(total * level / 100.0);
    double next = level;
    if (visible > width) {
        next = visible * 100.0 / total;
    } else if (const std::size_t eighths = GetEighthCount(); eighths > 0) {
        // Too wide an eighth refuses the step rather than stopping at the limit.
        if (std::floor(width / static_cast<double>(eighths)) > kWidestEighth)
            next = old;
    }
    // A view without a width yet asks for a level of 0, at which nothing could be placed.
    if (!(next > 0) || !std::isfinite(next))
        next = old;
    SetZoomLevelDirectly(next);
    if (next != old) {
        // The eighths stand elsewhere at the new width: the strip is laid out again.
        SetNeedsRefresh();
        RefreshItems();
    }
    ForEachBoardDelegate(
        [this, old](QSDisplayBoardDelegate& d) { d.DidChangeZoomLevel(*this, old); });
}

double QSRozovEdoDisplayBoard::ZoomLevelFromViewValue(double value) const {
    if (kStripWidth <= 0)
        return 100.0;
    return static_cast<double>(GetEighthCount()) * value * 100.0 / kStripWidth;
}

double QSRozovEdoDisplayBoard::ZoomLevelToViewValue(double value) const {
    const std::size_t eighths = GetEighthCount();
    if (eighths == 0)
        return 5.0;
    return kStripWidth * value / 100.0 / static_cast<double>(eighths);
}

double QSRozovEdoDisplayBoard::GetMinZoomLevel() {
    const double total = GetTotalStripWidth();
    if (total <= 0)
        return 2.0;
    return GetActiveVisibleArea().width * 100.0 / total;
}

double QSRozovEdoDisplayBoard::GetMaxZoomLevel() {
    const double total = GetTotalStripWidth();
    const double level =
        total > 0 ? static_cast<double>(GetEighthCount()) * kWidestEighth * 100.0 / total : 0.0;
    return level > 0 ? level : 30.0;
}
