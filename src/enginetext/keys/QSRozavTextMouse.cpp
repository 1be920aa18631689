// Selecting with the mouse: the engine tracks the press, the drag and the release at view
// points, and the text's mouse listener holds what an embedded object asks to run at the
// release.
#include "enginetext/text/QSRozavText.h"

#include "engine/tracking/PgEngineTracking.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/typing/QSRozavMouseListener.h"

void QSRozavText::ClickSelect(const QSGenericPoint<int>& point) {
    if (mLinkedText)
        mLinkedText->ClickSelect(point);
    const co_ordinate where = ToRozavPoint(point);
    PgEngineTrackClick(GetRozavRef(), &where, kPgMouseDown, 0, 0, false);
    PgEngineTrackClick(GetRozavRef(), &where, kPgMouseUp, 0, 0, false);
}

void QSRozavText::TrackMouseSelection(const QSGenericPoint<int>& point, int verb,
                                      int64_t modifiers) {
    const co_ordinate where = ToRozavPoint(point);
    // Only a drag scrolls when it leaves the view.
    PgEngineTrackClick(GetRozavRef(), &where, verb, modifiers, 0, verb == kPgMouseMoved);
    if (mLinkedText)
        mLinkedText->SetSelectionRange(QSRangeSpec(GetSelection()), false);
}

void QSRozavText::SetOmittedSceneAction(std::function<void()> action) {
    if (mMouseListener)
        mMouseListener->SetOmittedSceneAction(std::move(action));
}

void QSRozavText::SetMouseClickHandler(std::function<void(const QSMouseEvent&)> handler) {
    if (mMouseListener)
        mMouseListener->SetMouseClickHandler(std::move(handler));
}

void QSRozavText::SetMouseDoubleClickHandler(std::function<void(const QSMouseEvent&)> handler) {
    if (mMouseListener)
        mMouseListener->SetMouseDoubleClickHandler(std::move(handler));
}
