/*
 * Passes a press, its drags and its release to the text's selection tracking, then runs at most
 * one follow-up action. The text is held weakly, so events after its end do nothing. Drags and
 * releases count only after a press.
 */
#include "enginetext/typing/QSRozavMouseListener.h"

#include "core/events/QSMouseEvent.h"
#include "engine/tracking/PgEngineTracking.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"

QSRozavMouseListener::QSRozavMouseListener(const std::shared_ptr<QSRozavText>& text) : mText(text) {
    if (text)
        text->SetMouseListener(this);
}

QSRozavMouseListener::~QSRozavMouseListener() {
    // Withdraws only while still registered, so a listener installed later stays in place.
    if (std::shared_ptr<QSRozavText> text = mText.lock())
        if (text->GetInput().GetMouseListener() == this)
            text->SetMouseListener(nullptr);
}

bool QSRozavMouseListener::MouseDown(const QSMouseEvent& event) {
    std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text)
        return false;
    // What an earlier press left undone belongs to that press.
    mOmittedSceneAction = nullptr;
    mClickHandler = nullptr;
    mDoubleClickHandler = nullptr;
    mClickCount = event.GetClickCount();
    // The press's modifiers serve the whole gesture, whatever keys change during the drag.
    mModifiers = ToRozavModifiers(event);
    mTracking = true;
    text->GetInput().TrackMouseSelection(event.GetLocation(), kPgMouseDown, mModifiers);
    return true;
}

void QSRozavMouseListener::MouseDragged(const QSMouseEvent& event) {
    std::shared_ptr<QSRozavText> text = mText.lock();
    if (text && mTracking)
        text->GetInput().TrackMouseSelection(event.GetLocation(), kPgMouseMoved, mModifiers);
}

void QSRozavMouseListener::MouseUp(const QSMouseEvent& event) {
    std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text || !mTracking)
        return;
    // Cleared before the calls below, so a second release does nothing.
    mTracking = false;
    text->GetInput().TrackMouseSelection(event.GetLocation(), kPgMouseUp, mModifiers);
    // Taken out first: an action may press again or replace the handlers.
    std::function<void()> action = std::move(mOmittedSceneAction);
    Handler click = std::move(mClickHandler);
    Handler doubleClick = std::move(mDoubleClickHandler);
    // Moved-from functions have no specified state, so they are emptied explicitly. The scene
    // action takes precedence over both click handlers, and a triple click runs neither of them.
    mOmittedSceneAction = nullptr;
    mClickHandler = nullptr;
    mDoubleClickHandler = nullptr;
    if (action)
        action();
    else if (mClickCount == 1 && click)
        click(event);
    else if (mClickCount == 2 && doubleClick)
        doubleClick(event);
}
