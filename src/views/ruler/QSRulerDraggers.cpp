/*
 * Runs both ruler drags on copies, so the pressed object keeps its old position until release.
 * Start takes the source, BeginDrag clones and highlights it, and MouseMoved moves only the
 * clones. EndDrag compares clone and source, writes a difference to the client's selection and
 * calls Cancel, which destroys the clones. A client that is also a QSUndoable gets that write as
 * one undo step. Positions are in inches, the client's indents in points, 72 to the inch.
 */
#include "views/ruler/QSRulerDraggers.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"
#include "core/events/QSMouseEvent.h"
#include "core/strings/QSMeasurement.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSRulerClient.h"
#include "views/ruler/QSRuler.h"
#include "views/ruler/QSRulerUndo.h"
#include "views/ruler/QSRulerUnits.h"

#include <algorithm>
#include <cmath>

using qs::textinterface::range::SELECTION;

namespace {

constexpr double kPointsPerInch = 72.0;

// Everything a ruler writes is one undo step of the pane's, when the pane records undo.
template <typename Write> void WriteRecorded(QSRulerClient& client, int32_t actionId, Write write) {
    // The step is declared before the recording, so it still exists when the scope closes. Both
    // paths run the write before returning, which lets callers capture locals by reference.
    auto* undoable = dynamic_cast<QSUndoable*>(&client);
    if (!undoable) {
        write();
        return;
    }
    std::unique_ptr<QSUndoObject> step = QSRulerUndo::Make(*undoable, actionId);
    QSUndoRecordingScope recording(*undoable, step);
    write();
}

QSTabstop MakeTabStop(double inches, int32_t kind) {
    return QSTabstop(QSInchesToPoints(inches), kind, true);
}

} // namespace

QSMouseListener* QSTabDragger::Start(QSRulerTab& source) {
    Cancel();
    mSource = &source;
    return this;
}

// Destroying the copy also takes it out of the ruler's object list. The source is not owned and
// keeps its highlight, so EndDrag clears that first, while the pointer is still set.
void QSTabDragger::Cancel() {
    mCopy.reset();
    mSource = nullptr;
}

void QSTabDragger::BeginDrag(const QSMouseEvent&) {
    if (!mSource)
        return;
    QSRuler& ruler = *mContext.mRuler;
    // Copied before the highlight is set, since the copy takes over the source's state and should
    // not look highlighted too.
    mCopy = std::make_unique<QSRulerTab>(mContext, *mSource);
    mSource->SetHighlighted(true);
    ruler.ShowGuide(ruler.InchesToPixels(mCopy->GetPosition()));
}

void QSTabDragger::MouseMoved(const QSMouseEvent& event) {
    if (!mCopy)
        return;
    QSRuler& ruler = *mContext.mRuler;
    const QSGenericPoint<int> point = event.GetLocation();
    const QSGenericRect<int> rect = ruler.GetRulerRect();
    // Only y decides whether the tab is off, and both bounds still count as on. The off position
    // is an exact constant, so comparing doubles for equality is reliable here. Coming back
    // changes the position from −1, which shows the guide again.
    if (point.y < rect.y || point.y > rect.GetBottom()) {
        if (mCopy->GetPosition() != QSRulerPlacedObject::kOffRuler)
            ruler.HideGuide();
        mCopy->SetPosition(QSRulerPlacedObject::kOffRuler);
    } else {
        const double position = ruler.ClampToUsable(QSRulerSnap(point.x, ruler.GetPixelsPerInch()));
        if (position != mCopy->GetPosition()) {
            mCopy->SetPosition(position);
            ruler.Redraw();
            ruler.ShowGuide(ruler.InchesToPixels(position));
        }
    }
    ruler.Redraw();
}

void QSTabDragger::EndDrag(const QSMouseEvent&) {
    if (!mCopy)
        return;
    QSRuler& ruler = *mContext.mRuler;
    ruler.HideGuide();
    const double oldPosition = mSource->GetPosition();
    const double newPosition = mCopy->GetPosition();
    // Equal positions write nothing: a tab put back where it was, or a new one released off the
    // ruler.
    if (oldPosition != newPosition && ruler.GetClient())
        WriteTabStops(oldPosition, newPosition);
    mSource->SetHighlighted(false);
    Cancel();
}

void QSTabDragger::WriteTabStops(double oldPosition, double newPosition) {
    QSRuler& ruler = *mContext.mRuler;
    QSRulerClient& client = *ruler.GetClient();
    const int32_t kind = mCopy->GetKind();
    int32_t actionId = kQSRulerMoveTab;
    if (newPosition == QSRulerPlacedObject::kOffRuler)
        actionId = kQSRulerRemoveTab;
    else if (oldPosition == QSRulerPlacedObject::kOffRuler)
        actionId = kQSRulerAddTab;
    // The tab stops are written inside the recording, so that one Undo puts them back.
    WriteRecorded(client, actionId, [&] {
        // Kind 0 clears the stop at the old place. It goes first, because if both places came to
        // the same point it would otherwise wipe the new stop. Moving a tab from 1 to 2 inches
        // writes kind 0 at 1, then the tab's kind at 2.
        if (oldPosition != QSRulerPlacedObject::kOffRuler)
            client.SetTabStop(MakeTabStop(oldPosition, 0), SELECTION);
        if (newPosition != QSRulerPlacedObject::kOffRuler)
            client.SetTabStop(MakeTabStop(newPosition, kind), SELECTION);
        mSource->SetPosition(newPosition);
        const QSGenericRect<int> rect = ruler.GetRulerRect();
        ruler.InvalidateBelowBand(rect.x, rect.GetRight());
    });
}

QSMouseListener* QSMarginMarkerDragger::Start(QSRulerMarginMarker& source,
                                              QSRulerMarginMarker* partner) {
    Cancel();
    mSource = &source;
    mPartner = partner;
    mMoveBoth = partner != nullptr;
    return this;
}

void QSMarginMarkerDragger::Cancel() {
    mCopy.reset();
    mPartnerCopy.reset();
    mSource = nullptr;
    mPartner = nullptr;
    mMoveBoth = false;
}

void QSMarginMarkerDragger::BeginDrag(const QSMouseEvent&) {
    if (!mSource)
        return;
    QSRuler& ruler = *mContext.mRuler;
    mCopy = std::make_unique<QSRulerMarginMarker>(mContext, *mSource);
    mSource->SetHighlighted(true);
    if (mMoveBoth) {
        mPartnerCopy = std::make_unique<QSRulerMarginMarker>(mContext, *mPartner);
        mPartner->SetHighlighted(true);
    }
    ruler.ShowGuide(ruler.InchesToPixels(mCopy->GetPosition()));
    if (QSRulerClient* client = ruler.GetClient())
        mDesc = client->GetParagraphDesc(SELECTION);
}

// Holds the dragged marker an inch clear of the opposite indent, using the indents read when the
// drag began. The first indent counts from the left one: with left 72, first 36 and right 432
// points, the first line stops at 5 inches and the right indent at max(2, 2.5) = 2.5. The left
// marker stops at 5 alone, or at 4.5 when it takes the first line along. MouseMoved clamps to the
// page afterwards, so the page's range has the last word.
double QSMarginMarkerDragger::Limit(double snapped) const {
    const double left = mDesc.GetLeftIndent() / kPointsPerInch;
    const double right = mDesc.GetRightIndent() / kPointsPerInch;
    const double first = mDesc.GetFirstIndent() / kPointsPerInch;
    switch (mSource->GetKind()) {
    case QSRulerMarginMarker::kFirstLineIndent:
        return std::min(snapped, right - 1);
    case QSRulerMarginMarker::kRightIndent:
        return std::max({snapped, left + 1, left + first + 1});
    default: {
        double limit = right - 1;
        if (mMoveBoth && mDesc.GetFirstIndent() >= 1)
            limit -= first;
        return std::min(snapped, limit);
    }
    }
}

void QSMarginMarkerDragger::MouseMoved(const QSMouseEvent& event) {
    if (!mCopy)
        return;
    QSRuler& ruler = *mContext.mRuler;
    const double snapped = QSRulerSnap(event.GetLocation().x, ruler.GetPixelsPerInch());
    const double position = ruler.ClampToUsable(Limit(snapped));
    if (position != mCopy->GetPosition()) {
        const double distance = position - mCopy->GetPosition();
        mCopy->SetPosition(position);
        // The partner moves by the same distance and is not clamped itself, which keeps the first
        // indent unchanged: left 1 to 1.5 takes the first line from 1.5 to 2.
        if (mPartnerCopy)
            mPartnerCopy->SetPosition(mPartnerCopy->GetPosition() + distance);
        ruler.Redraw();
        ruler.ShowGuide(ruler.InchesToPixels(position));
        return;
    }
    ruler.Redraw();
}

// Needs a client, and must run before EndDrag moves the source, whose position still gives the old
// left indent.
QSParagraphDesc QSMarginMarkerDragger::ChangedIndents() const {
    const QSParagraphDesc current = mContext.mRuler->GetClient()->GetParagraphDesc(SELECTION);
    const double copy = mCopy->GetPosition();
    switch (mSource->GetKind()) {
    case QSRulerMarginMarker::kRightIndent:
        return QSParagraphDesc::MakeRightIndent(QSInchesToPoints(copy));
    case QSRulerMarginMarker::kFirstLineIndent:
        return QSParagraphDesc::MakeFirstIndent(QSInchesToPoints(copy) - current.GetLeftIndent());
    default: {
        QSParagraphDesc desc = QSParagraphDesc::MakeLeftIndent(QSInchesToPoints(copy));
        if (mMoveBoth) {
            desc.SetFirstIndent(QSInchesToPoints(mPartnerCopy->GetPosition() - copy));
        } else {
            // Moving the left indent alone keeps the first line where it is on the page.
            const auto truncated = [](double inches) {
                return static_cast<int32_t>(std::trunc(kPointsPerInch * inches));
            };
            // With a first indent of 36 points and the marker going from 1 to 1.5 inches, this
            // gives 36 + 72 - 108 = 0: the first line stays 108 points from the page's edge.
            desc.SetFirstIndent(current.GetFirstIndent() + truncated(mSource->GetPosition()) -
                                truncated(copy));
        }
        return desc;
    }
    }
}

void QSMarginMarkerDragger::EndDrag(const QSMouseEvent&) {
    if (!mCopy)
        return;
    QSRuler& ruler = *mContext.mRuler;
    ruler.HideGuide();
    if (mCopy->GetPosition() != mSource->GetPosition() && ruler.GetClient()) {
        const QSParagraphDesc desc = ChangedIndents();
        mSource->SetPosition(mCopy->GetPosition());
        if (mPartnerCopy)
            mPartner->SetPosition(mPartnerCopy->GetPosition());
        QSRulerClient& client = *ruler.GetClient();
        WriteRecorded(client, kQSRulerSetIndents,
                      [&] { client.SetParagraphDesc(desc, SELECTION); });
    }
    mSource->SetHighlighted(false);
    if (mPartner)
        mPartner->SetHighlighted(false);
    Cancel();
}
