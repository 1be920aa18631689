/*
 * Wraps a pane's own mouse listener and tells the text's command delegate when mouse tracking
 * begins and ends. A press and its release bracket the drag between them; the other events are
 * passed straight on.
 */
#include "collabedit/QSCollabRozavMouseListener.h"

#include "script/text/QSSPText.h"
#include "script/text/QSSPTextCommandDelegate.h"

// The text must already be owned by a shared_ptr; otherwise the weak pointer is empty and no
// delegate is ever found.
QSCollabRozavMouseListener::QSCollabRozavMouseListener(QSSPText& text)
    : mText(text.weak_from_this()) {}

QSSPTextCommandDelegate* QSCollabRozavMouseListener::TextDelegate() const {
    // The lock keeps the text alive during this lookup alone, so callers use the plain pointer at
    // once and do not store it.
    const std::shared_ptr<QSRozavText> text = mText.lock();
    const auto* script = dynamic_cast<const QSSPText*>(text.get());
    return script != nullptr ? script->GetCommandDelegate() : nullptr;
}

bool QSCollabRozavMouseListener::MouseDown(const QSMouseEvent& event) {
    if (QSSPTextCommandDelegate* delegate = TextDelegate())
        delegate->WillTrackMouse();
    // Without a pane listener the press is reported as not handled.
    return mPaneListener && mPaneListener->MouseDown(event);
}

void QSCollabRozavMouseListener::MouseUp(const QSMouseEvent& event) {
    // The pane finishes first, so its last selection change still falls within the tracking.
    if (mPaneListener)
        mPaneListener->MouseUp(event);
    if (QSSPTextCommandDelegate* delegate = TextDelegate())
        delegate->DidTrackMouse();
}

void QSCollabRozavMouseListener::BeginDrag(const QSMouseEvent& event) {
    if (mPaneListener)
        mPaneListener->BeginDrag(event);
}

void QSCollabRozavMouseListener::MouseMoved(const QSMouseEvent& event) {
    if (mPaneListener)
        mPaneListener->MouseMoved(event);
}

void QSCollabRozavMouseListener::EndDrag(const QSMouseEvent& event) {
    if (mPaneListener)
        mPaneListener->EndDrag(event);
}

void QSCollabRozavMouseListener::MouseDragged(const QSMouseEvent& event) {
    if (mPaneListener)
        mPaneListener->MouseDragged(event);
}
