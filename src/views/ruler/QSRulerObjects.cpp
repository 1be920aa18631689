/*
 * Places, draws and answers presses for the ruler's tabs, indent markers and tab well. An object
 * joins the ruler's list when built and leaves it when destroyed. For tabs and markers,
 * SetPosition turns inches into a rectangle through RectAt and repaints the old and new places;
 * drawing and press handling then work from that rectangle. Their presses go to the ruler, which
 * answers with the listener that runs the drag, while the well handles its own.
 */
#include "views/ruler/QSRulerObjects.h"

#include "core/events/QSMouseEvent.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"
#include "views/ruler/QSRuler.h"
#include "views/ruler/QSRulerSymbols.h"

namespace {

constexpr int kTabWidth = 8;
constexpr int kTabHeight = 6;
constexpr int kMarkerWidth = 9;
constexpr int kMarkerHeight = 8;
constexpr int kLeftMarkerHeight = 14;
constexpr int kTabWellWidth = 14;

} // namespace

QSRulerObject::QSRulerObject(QSRulerContext& context, QSRulerObjectState state)
    : mContext(context), mHighlighted(state.highlighted), mVisible(state.visible) {
    // The derived part is not built yet, so AddObject must not call Draw or MouseDown on the
    // object.
    mContext.mRuler->AddObject(this);
}

QSRulerObject::~QSRulerObject() {
    // Runs even when the ruler is no longer alive, so the object list must outlast the objects.
    // QSRuler ensures this by declaring mObjects and mContext before the members that own them.
    mContext.mRuler->RemoveObject(this);
}

void QSRulerObject::InvalidateSelf() const {
    if (IsRulerAlive())
        Ruler().InvalidateRulerRect(mRect);
}

void QSRulerPlacedObject::SetPosition(double position) {
    InvalidateSelf();
    mPosition = position;
    SetRect(position == kOffRuler ? QSGenericRect<int>() : RectAt(position));
    InvalidateSelf();
}

QSRulerTab::QSRulerTab(QSRulerContext& context, int32_t kind, double position)
    : QSRulerPlacedObject(context), mKind(kind) {
    SetPosition(position);
}

QSRulerTab::QSRulerTab(QSRulerContext& context, const QSRulerTab& source)
    : QSRulerPlacedObject(context, source.GetState()), mKind(source.mKind) {
    SetPosition(source.GetPosition());
}

QSMouseListener* QSRulerTab::MouseDown(const QSMouseEvent&) {
    return Ruler().StartTabDrag(*this);
}

void QSRulerTab::Draw(QSGraphics& graphics) {
    if (!IsVisible() || GetPosition() == kOffRuler)
        return;
    const QSGenericRect<int>& rect = GetRect();
    QSRulerDrawTabSymbol(graphics, mKind, {rect.x + kTabWidth / 2, rect.y},
                         IsHighlighted() ? QSRulerHighlightColor() : QSColor::Black());
}

QSGenericRect<int> QSRulerTab::RectAt(double position) const {
    // Centred on the position: a tab at pixel 200 covers 196 to 203, and Draw adds the 4 back for
    // its symbol.
    const int x = Ruler().InchesToPixels(position) - kTabWidth / 2;
    return {x, Ruler().GetScaleArea().GetBottom() - kTabHeight, kTabWidth, kTabHeight};
}

// Stays off the ruler, with an empty rectangle, until SetPosition is called.
QSRulerMarginMarker::QSRulerMarginMarker(QSRulerContext& context, int32_t kind,
                                         QSRulerMarginMarker* firstMarker)
    : QSRulerPlacedObject(context), mKind(kind), mFirstMarker(firstMarker) {}

QSRulerMarginMarker::QSRulerMarginMarker(QSRulerContext& context, const QSRulerMarginMarker& source)
    : QSRulerPlacedObject(context, source.GetState()), mKind(source.mKind),
      mFirstMarker(source.mFirstMarker) {
    SetPosition(source.GetPosition());
}

QSMouseListener* QSRulerMarginMarker::MouseDown(const QSMouseEvent& event) {
    // Below its upper part a left marker is pressed by its handle, which moves the first line too.
    const bool onHandle =
        mKind == kLeftIndent && event.GetLocation().y >= GetRect().y + kMarkerHeight;
    return Ruler().StartMarkerDrag(*this, onHandle ? mFirstMarker : nullptr);
}

void QSRulerMarginMarker::Draw(QSGraphics& graphics) {
    if (!IsVisible() || GetPosition() == kOffRuler)
        return;
    QSRulerDrawMarker(graphics, mKind, {GetRect().x, GetRect().y}, IsHighlighted());
}

// The left and right indents bound the default tab marks under the band, so that strip is
// repainted too. The old x must be read before the base call replaces the rectangle. A move left
// from 200 to 100 passes 200 and 109, so the first x can be the larger.
void QSRulerMarginMarker::SetPosition(double position) {
    const int oldX = GetRect().x;
    QSRulerPlacedObject::SetPosition(position);
    if (mKind != kFirstLineIndent && IsRulerAlive())
        Ruler().InvalidateBelowBand(oldX, GetRect().x + kMarkerWidth);
}

// Half the tab width, 4, also centres the 9 pixel markers, with 4 columns on each side. With the
// scale's bottom at 20, a left marker spans y 14 to 28 and its handle starts at 22.
QSGenericRect<int> QSRulerMarginMarker::RectAt(double position) const {
    const int x = Ruler().InchesToPixels(position) - kTabWidth / 2;
    const QSGenericRect<int> scale = Ruler().GetScaleArea();
    switch (mKind) {
    case kFirstLineIndent:
        return {x, scale.y + 5 - kMarkerHeight, kMarkerWidth, kMarkerHeight};
    case kLeftIndent:
        return {x, scale.GetBottom() + 2 - kMarkerHeight, kMarkerWidth, kLeftMarkerHeight};
    default:
        return {x, scale.GetBottom() + 2 - kMarkerHeight, kMarkerWidth, kMarkerHeight};
    }
}

QSRulerTabWell::QSRulerTabWell(QSRulerContext& context) : QSRulerObject(context) {
    Place();
}

QSMouseListener* QSRulerTabWell::MouseDown(const QSMouseEvent&) {
    // Cycles 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 = 1.
    mKind = mKind % 4 + 1;
    InvalidateSelf();
    return nullptr;
}

void QSRulerTabWell::Draw(QSGraphics& graphics) {
    const QSGenericRect<int>& r = GetRect();
    if (!IsVisible() || r.IsEmpty())
        return;
    const int right = r.GetRight() - 1;
    const int bottom = r.GetBottom() - 1;
    graphics.FillRect(r, QSColor::GrayEC());
    // Lit from the top left.
    const QSPen light(QSColor::White(), QSPen::kSolid);
    const QSPen shade(QSColor::Gray88(), QSPen::kSolid);
    graphics.DrawLine({r.x, r.y}, {right, r.y}, light);
    graphics.DrawLine({r.x, r.y}, {r.x, bottom}, light);
    // The shade is drawn last, so it takes the two corners it shares with the light edges.
    graphics.DrawLine({r.x, bottom}, {right, bottom}, shade);
    graphics.DrawLine({right, r.y}, {right, bottom}, shade);
    constexpr int kSymbolHeight = 8;
    QSRulerDrawTabSymbol(graphics, mKind, {r.x + r.width / 2, r.y + (r.height - kSymbolHeight) / 2},
                         QSColor::Black());
}

void QSRulerTabWell::Place() {
    const QSGenericRect<int> scale = Ruler().GetScaleArea();
    SetRect({4, scale.y, kTabWellWidth, scale.height});
}
