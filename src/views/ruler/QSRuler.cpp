/*
 * Shows the indents and tab stops of the client's selected paragraph and turns mouse presses into
 * drags of them. SetClient starts everything: it rebuilds the markers and the tab well, then
 * registers for notifications, which arrive in Notify and lead to Update. Update rereads the
 * paragraph only when something may have changed, then places markers and tabs. The mouse handlers
 * shift points from view to ruler coordinates, let MouseDown choose a listener and pass the moves
 * and the release to it. Paragraph values come in points, objects are positioned in inches, and
 * rectangles are in pixels.
 */
#include "views/ruler/QSRuler.h"

#include "core/events/QSMouseEvent.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSSubject.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSRulerClient.h"
#include "views/ruler/QSDelayedEventQueueMgr.h"
#include "views/ruler/QSRulerUnits.h"

#include <algorithm>
#include <cmath>
#include <string>

using qs::textinterface::range::SELECTION;

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr int kBandTop = 5;
constexpr int kBandBottom = 6;

// What the client posts about itself that the ruler follows.
const char* const kClientNotifications[] = {
    "Selection Changed",       "Scroll Position Changed", "Appearance Changed",
    "Paragraph Style Changed", "Theme changed",           "Paragraph StyleId Changed",
    "Undo Occurred",
};

// After these the paragraph description is read again even when it looks the same.
bool MakesDescriptionStale(const std::string& name) {
    // A changed selection or paragraph style is not listed: for those, Update's comparison of the
    // descriptions decides.
    return name == "Appearance Changed" || name == "Theme changed" ||
           name == "Scroll Position Changed" || name == "Paragraph StyleId Changed" ||
           name == "Undo Occurred";
}

bool SameTabStops(const std::vector<QSTabstop>& a, const std::vector<QSTabstop>& b) {
    // Lists of different lengths are unequal, and so are the same stops in another order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QSTabstop& x, const QSTabstop& y) {
                          return x.GetPosition() == y.GetPosition() && x.GetKind() == y.GetKind();
                      });
}

} // namespace

QSRuler::QSRuler() : mContext{this, true}, mTabDragger(mContext), mMarkerDragger(mContext) {}

QSRuler::~QSRuler() {
    // Drops what is still pending under kEventName, so that it cannot fire once the ruler is gone.
    if (auto* events = QSDelayedEventQueueMgr::Instance())
        events->RemoveQueue(kEventName);
    if (auto* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
    // The members are destroyed after this body; with the flag down, InvalidateRulerRect returns
    // before it asks for the origin.
    mContext.mAlive = false;
}

void QSRuler::Notify(const QSNotification& notification) {
    // The mark is set even while the ruler is hidden, so that the next Update with a client reads
    // the paragraph again.
    if (MakesDescriptionStale(notification.GetName()))
        mParagraphDesc.SetStyleSheetIDValid(false);
    if (IsVisible())
        Update();
}

void QSRuler::SetClient(QSRulerClient* client, bool tabsEnabled) {
    // Any drag ends first, because the tabs and markers it may concern are destroyed below.
    mListener = nullptr;
    mDragging = false;
    mTabDragger.Cancel();
    mMarkerDragger.Cancel();
    mClient = client;
    mParagraphDesc.SetStyleSheetIDValid(false);
    mTabs.clear();
    // Cleared together with the tabs: if the old stops stayed, a new client with equal ones would
    // pass for unchanged in ReadTabs and show no tabs.
    mTabStops.clear();
    mTabWell.reset();
    if (tabsEnabled)
        mTabWell = std::make_unique<QSRulerTabWell>(mContext);
    for (auto& marker : mMarkers)
        marker.reset();
    // The plain pointer is kept because both other markers are given the first-line marker as
    // their partner.
    auto* first = new QSRulerMarginMarker(mContext, QSRulerMarginMarker::kFirstLineIndent, nullptr);
    mMarkers[0].reset(first);
    mMarkers[1] =
        std::make_unique<QSRulerMarginMarker>(mContext, QSRulerMarginMarker::kLeftIndent, first);
    mMarkers[2] =
        std::make_unique<QSRulerMarginMarker>(mContext, QSRulerMarginMarker::kRightIndent, first);
    // Without a client Update returns at once, and the markers stay at zero.
    for (auto& marker : mMarkers)
        marker->SetPosition(0);
    Update();
    ObserveClient();
}

void QSRuler::ObserveClient() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // Clears the earlier registrations, so that the previous client is no longer followed and a
    // repeated call does not register twice.
    center.RemoveObserver(this, "");
    if (!mClient)
        return;
    // A client that is no subject of notifications is followed through "Theme changed" only,
    // since a null subject would take every text's posts for this one's.
    if (auto* subject = dynamic_cast<QSSubject*>(mClient)) {
        for (const char* name : kClientNotifications)
            center.AddObserver(this, name, subject);
    }
    center.AddObserver(this, "Theme changed", nullptr);
}

void QSRuler::Update() {
    if (!mClient)
        return;
    // The work is skipped only if no update was asked for, the stored description is still valid
    // and the client reports an equal one.
    if (!mNeedsUpdate && mParagraphDesc.IsStyleSheetIDValid() &&
        mParagraphDesc == mClient->GetParagraphDesc(SELECTION))
        return;
    mParagraphDesc = mClient->GetParagraphDesc(SELECTION);
    mNeedsUpdate = false;
    InvalidateRulerRect(GetRulerRect());
    PlaceMarkers();
    ReadTabs();
    if (mClient->IsSelectionShown())
        Redraw();
}

void QSRuler::PlaceMarkers() {
    const int32_t left = mParagraphDesc.GetLeftIndent();
    GetMarker(QSRulerMarginMarker::kLeftIndent).SetPosition(left / kPointsPerInch);
    GetMarker(QSRulerMarginMarker::kRightIndent)
        .SetPosition(mParagraphDesc.GetRightIndent() / kPointsPerInch);
    // The first-line indent counts from the left indent: with left 72 and first -36 points, the
    // left marker stands at 1.0 inch and this one at 0.5.
    GetMarker(QSRulerMarginMarker::kFirstLineIndent)
        .SetPosition((left + mParagraphDesc.GetFirstIndent()) / kPointsPerInch);
}

void QSRuler::ReadTabs() {
    // The comparison covers the stops of the whole selection; while they are equal, the existing
    // tab objects stay.
    std::vector<QSTabstop> stops = mClient->GetTabStops(SELECTION);
    if (SameTabStops(stops, mTabStops))
        return;
    mTabStops = std::move(stops);
    mTabs.clear();
    // The markers show the tabs of the paragraph at the start of the selection.
    for (const QSTabstop& stop : mClient->GetTabStops(QSRangeSpecStartOrEnd())) {
        mTabs.push_back(std::make_unique<QSRulerTab>(mContext, stop.GetKind(),
                                                     stop.GetPosition() / kPointsPerInch));
    }
}

void QSRuler::RulerRectChanged() {
    // Positions are in inches and keep their values; they are only passed through SetPosition
    // again now that the rectangle is another. The marker slots are empty until the first
    // SetClient.
    for (auto& marker : mMarkers) {
        if (marker)
            marker->SetPosition(marker->GetPosition());
    }
    for (auto& tab : mTabs)
        tab->SetPosition(tab->GetPosition());
    if (mTabWell)
        mTabWell->Place();
}

bool QSRuler::IsReadOnly() const {
    // Having no client counts as read-only, which makes HandleMouseDown ignore the press.
    return !mClient || mClient->IsReadOnly();
}

QSMouseListener* QSRuler::MouseDown(const QSMouseEvent& event) {
    if (!mClient)
        return nullptr;
    const QSGenericPoint<int> point = event.GetLocation();
    auto hit = std::find_if(mObjects.begin(), mObjects.end(), [&](QSRulerObject* object) {
        return object->GetRect().ContainsPoint(point);
    });
    QSRulerObject* object = hit == mObjects.end() ? nullptr : *hit;
    // A double click goes to the client and starts no drag; on the tab well it is handled like a
    // single press.
    if (event.GetClickCount() == 2 && !(object && object == mTabWell.get())) {
        int what = 0;
        if (dynamic_cast<QSRulerTab*>(object))
            what = 2;
        else if (dynamic_cast<QSRulerMarginMarker*>(object))
            what = 3;
        mClient->RulerDoubleClicked(what);
        return nullptr;
    }
    if (!object) {
        // A new tab needs a tab well and a press below the middle of the scale: with the scale at
        // y 5 and 20 high, y 15 does nothing and y 16 goes on.
        const QSGenericRect<int> scale = GetScaleArea();
        if (!mTabWell || mTabStops.size() > kMaxStoredTabStops ||
            point.y <= scale.y + scale.height / 2)
            return nullptr;
        // The tab starts off the ruler with the well's kind, then receives the same press as an
        // existing tab would.
        mTabs.push_back(std::make_unique<QSRulerTab>(mContext, mTabWell->GetTabKind(),
                                                     QSRulerPlacedObject::kOffRuler));
        return mTabs.back()->MouseDown(event);
    }
    // The pressed object is drawn on top from now on.
    mObjects.erase(hit);
    // The pointer was copied out beforehand, since the erase invalidates the iterator.
    mObjects.push_back(object);
    return object->MouseDown(event);
}

QSMouseListener* QSRuler::StartTabDrag(QSRulerTab& source) {
    return mTabDragger.Start(source);
}

QSMouseListener* QSRuler::StartMarkerDrag(QSRulerMarginMarker& source,
                                          QSRulerMarginMarker* partner) {
    return mMarkerDragger.Start(source, partner);
}

QSGenericPoint<int> QSRuler::ToRulerPoint(QSGenericPoint<int> viewPoint) {
    // Only x is shifted: with the origin at 40, view x 100 is ruler x 60. InvalidateRulerRect does
    // the reverse.
    return {viewPoint.x - GetOrigin(), viewPoint.y};
}

void QSRuler::HandleMouseDown(const QSMouseEvent& event) {
    mListener = nullptr;
    mDragging = false;
    if (IsReadOnly())
        return;
    QSMouseEvent local = event;
    local.SetLocation(ToRulerPoint(event.GetLocation()));
    mListener = MouseDown(local);
    if (!mListener)
        return;
    // The drag begins with the press itself, so even a click without movement reaches EndDrag.
    mListener->BeginDrag(local);
    mListener->MouseMoved(local);
    mDragging = true;
}

void QSRuler::HandleMouseDragged(const QSMouseEvent& event) {
    if (!mListener)
        return;
    QSMouseEvent local = event;
    local.SetLocation(ToRulerPoint(event.GetLocation()));
    if (mDragging) {
        mListener->MouseMoved(local);
    } else {
        // A listener whose drag has not begun gets BeginDrag here in place of a move.
        mListener->BeginDrag(local);
        mDragging = true;
    }
}

void QSRuler::HandleMouseUp(const QSMouseEvent& event) {
    if (mDragging && mListener) {
        QSMouseEvent local = event;
        local.SetLocation(ToRulerPoint(event.GetLocation()));
        mListener->EndDrag(local);
    }
    // Both are reset even when no drag was under way, so a stray release leaves nothing behind.
    mDragging = false;
    mListener = nullptr;
}

void QSRuler::HandleMouseExited(const QSMouseEvent& event) {
    // Leaving the ruler in mid-drag is one more move, with a point that may lie outside.
    if (mDragging)
        HandleMouseDragged(event);
}

QSGenericPoint<int> QSRuler::ExitPoint(QSGenericPoint<int> point, const QSGenericRect<int>& ruler) {
    // Points on or past an edge land one pixel outside: for a ruler from y 0 to bottom 24, y 0
    // becomes -1, 24 and 90 become 25, and 10 stays.
    if (point.y <= ruler.y)
        point.y = ruler.y - 1;
    else if (point.y >= ruler.GetBottom())
        point.y = ruler.GetBottom() + 1;
    return point;
}

double QSRuler::GetPixelsPerInch() const {
    // The scaling the text is drawn at, which on a screen finer than 72 dpi is above its zoom.
    return mClient ? QSRulerPixelsPerInch(mClient->GetBaseScaling()) : kPointsPerInch;
}

int QSRuler::InchesToPixels(double inches) const {
    // Truncates towards zero: half an inch at 75 pixels per inch is 37, and minus half an inch is
    // -37.
    return static_cast<int>(std::trunc(GetPixelsPerInch() * inches));
}

QSGenericRect<int> QSRuler::GetBand() {
    const QSGenericRect<int> rect = GetRulerRect();
    return {rect.x, rect.y + kBandTop, rect.width, rect.height - kBandTop - kBandBottom};
}

QSGenericRect<int> QSRuler::GetScaleArea() {
    if (!mClient)
        return {};
    const QSGenericRect<int> band = GetBand();
    const int half = InchesToPixels(0.5);
    // Starts half an inch in and ends at the page's width: at 72 pixels per inch, a 612-pixel page
    // gives x 36 and width 576 from the band's left edge.
    return {band.x + half, band.y, mClient->GetPageRect().width - half, band.height};
}

double QSRuler::GetUsableEnd() {
    const int pageWidth = mClient ? mClient->GetPageRect().width : 0;
    // A page of 612 pixels at 72 per inch is 8.5 inches wide, so the usable part ends at 8.0.
    return pageWidth / GetPixelsPerInch() - 0.5;
}

double QSRuler::ClampToUsable(double inches) {
    // With that end at 8.0, 0.2 gives 0.5, 3 stays 3 and 9 gives 8.0.
    if (inches < 0.5)
        return 0.5;
    return std::min(inches, GetUsableEnd());
}

void QSRuler::ShowGuide(int x) {
    if (mClient)
        mClient->ShowGuide(ToViewX(x));
}

void QSRuler::HideGuide() {
    if (mClient)
        mClient->HideGuide();
}

void QSRuler::InvalidateRulerRect(const QSGenericRect<int>& rect) {
    if (!mContext.mAlive)
        return;
    QSGenericRect<int> shifted = rect;
    shifted.x += GetOrigin();
    InvalidateRect(shifted);
}

void QSRuler::InvalidateBelowBand(int fromX, int toX) {
    const int bandBottom = GetBand().GetBottom();
    // The ends may come in either order: from 80 to 50 gives a strip at 50, 30 wide, reaching down
    // to the ruler's bottom.
    const int left = std::min(fromX, toX);
    InvalidateRulerRect(
        {left, bandBottom, std::max(fromX, toX) - left, GetRulerRect().GetBottom() - bandBottom});
}

void QSRuler::AddObject(QSRulerObject* object) {
    // The list only borrows the object, so it must be removed before it is destroyed.
    mObjects.push_back(object);
}

void QSRuler::RemoveObject(QSRulerObject* object) {
    mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), object), mObjects.end());
}

QSRulerMarginMarker& QSRuler::GetMarker(int32_t kind) {
    // Needs the markers SetClient makes; a kind other than the two named gives the right-indent
    // marker.
    switch (kind) {
    case QSRulerMarginMarker::kFirstLineIndent:
        return *mMarkers[0];
    case QSRulerMarginMarker::kLeftIndent:
        return *mMarkers[1];
    default:
        return *mMarkers[2];
    }
}
