// Selecting with the mouse: the engine tracks the press, the drag and the release at view
// points, and the text's mouse listener holds what an embedded object asks to run at the
// release.
#include "enginetext/text/QSRozavTextInput.h"

#include "engine/tracking/PgEngineTracking.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/typing/QSRozavMouseListener.h"

#include <memory>

void QSRozavTextInput::ClickSelect(const QSGenericPoint<int>& point) {
    if (const std::shared_ptr<QSRozavText>& linked = mText.GetLinkedText())
        linked->GetInput().ClickSelect(point);
    const co_ordinate where = ToRozavPoint(point);
    PgEngineTrackClick(mText.GetRozavRef(), &where, kPgMouseDown, 0, 0, false);
    PgEngineTrackClick(mText.GetRozavRef(), &where, kPgMouseUp, 0, 0, false);
}

void QSRozavTextInput::TrackMouseSelection(const QSGenericPoint<int>& point, int verb,
                                           int64_t modifiers) {
    const co_ordinate where = ToRozavPoint(point);
    // Only a drag scrolls when it leaves the view.
    PgEngineTrackClick(mText.GetRozavRef(), &where, verb, modifiers, 0, verb == kPgMouseMoved);
    if (const std::shared_ptr<QSRozavText>& linked = mText.GetLinkedText())
        linked->SetSelectionRange(QSRangeSpec(mText.GetSelection()), false);
}

void QSRozavTextInput::SetOmittedSceneAction(std::function<void()> action) {
    if (mMouseListener)
        mMouseListener->SetOmittedSceneAction(std::move(action));
}

void QSRozavTextInput::SetMouseClickHandler(std::function<void(const QSMouseEvent&)> handler) {
    if (mMouseListener)
        mMouseListener->SetMouseClickHandler(std::move(handler));
}

void QSRozavTextInput::SetMouseDoubleClickHandler(
    std::function<void(const QSMouseEvent&)> handler) {
    if (mMouseListener)
        mMouseListener->SetMouseDoubleClickHandler(std::move(handler));
}
