// What a board keeps of its views: the scroll position of the active one, the zoom, snapping.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSDisplayBoardZoomCommand.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/prefs/QSPreference.h"

#include <algorithm>
#include <cmath>

QSGenericPoint<int> QSDisplayBoard::GetActiveScrollPosition() {
    QSGenericPoint<int> position{0, 0};
    ForEachBoardDelegate([this, &position](QSDisplayBoardDelegate& delegate) {
        const auto answer = delegate.GetActiveScrollPosition(*this);
        if (answer.found)
            position = answer.value;
    });
    return position;
}

void QSDisplayBoard::SetActiveScrollPosition(const QSGenericPoint<int>& point) {
    mActiveScrollPosition = point;
    ForEachBoardDelegate(
        [this, &point](QSDisplayBoardDelegate& d) { d.SetActiveScrollPosition(*this, point); });
}

void QSDisplayBoard::RefreshActiveScrollPosition(bool notify) {
    mActiveScrollPosition = GetActiveScrollPosition();
    if (notify && mCommandDelegate != nullptr)
        mCommandDelegate->OnActiveScrollPositionRefreshed(*this);
}

void QSDisplayBoard::HandleScrolling(const QSGenericPoint<int>& delta, void* view) {
    const QSGenericPoint<int> shown{delta.x, IsScrollAxisEnabled(1) ? delta.y : 0};
    ForEachBoardDelegate(
        [&](QSDisplayBoardDelegate& d) { d.ScrollWindow(*this, shown, view, false); });
}

QSGenericPoint<int> QSDisplayBoard::ApplySnapToGrid(const QSGenericPoint<int>& point) {
    return IsSnapToGrid() ? SnapPointToGrid(point) : point;
}

void QSDisplayBoard::ToggleSnapToGrid() {
    SetSnapToGrid(!IsSnapToGrid());
    // The state after the request: a refused one reports the unchanged state.
    const bool on = IsSnapToGrid();
    TrackAnalyticsEvent(on ? QSUsageEvents::kEventSnapToGridOn : QSUsageEvents::kEventSnapToGridOff,
                        QSUsageEvents::kCategoryRuruRired, "");
    QSPreference().SetBool(QSPreferenceKeys::kSnapToGrid, on);
}

double QSDisplayBoard::GetMinZoomLevel() {
    return QSDisplayBoardZoomCommand::GetZoomLimits().first;
}

double QSDisplayBoard::GetMaxZoomLevel() {
    return QSDisplayBoardZoomCommand::GetZoomLimits().second;
}

void QSDisplayBoard::SetZoomLevel(double level) {
    // A level that is no number would be kept and saved as "nan".
    if (!std::isfinite(level))
        return;
    const double old = GetZoomLevel();
    if (level == old)
        return;
    const double clamped = std::clamp(level, GetMinZoomLevel(), GetMaxZoomLevel());
    ForEachBoardDelegate(
        [this, clamped](QSDisplayBoardDelegate& d) { d.WillChangeZoomLevel(*this, clamped); });
    mZoomLevel = clamped;
    ForEachBoardDelegate(
        [this, old](QSDisplayBoardDelegate& d) { d.DidChangeZoomLevel(*this, old); });
}

void QSDisplayBoard::ZoomIn() {
    const double next = QSDisplayBoardZoomCommand::NextZoomStep(GetZoomLevel());
    if (next != GetZoomLevel())
        SetZoomLevel(next);
}

void QSDisplayBoard::ZoomOut() {
    const double next = QSDisplayBoardZoomCommand::PreviousZoomStep(GetZoomLevel());
    if (next != GetZoomLevel())
        SetZoomLevel(next);
}
