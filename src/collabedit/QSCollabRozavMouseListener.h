// The mouse listener of the shared script's pane during a session: while the local writer
// presses and drags, the other writers' commands wait, so that a drag never selects in a text
// that changes under it. Every event goes on to the listener the pane had.
#pragma once

#include "core/events/QSMouseListener.h"

#include <memory>

class QSRozavText;
class QSSPText;
class QSSPTextCommandDelegate;

class QSCollabRozavMouseListener : public QSMouseListener {
public:
    // Watches the text without keeping it; once it is gone events only go on.
    explicit QSCollabRozavMouseListener(QSSPText& text);

    // The text's command delegate hears of the press first, then the pane's listener has it.
    bool MouseDown(const QSMouseEvent& event) override;
    // The pane's listener ends the drag, then the text's command delegate hears of it.
    void MouseUp(const QSMouseEvent& event) override;
    void BeginDrag(const QSMouseEvent& event) override;
    void MouseMoved(const QSMouseEvent& event) override;
    void EndDrag(const QSMouseEvent& event) override;
    void MouseDragged(const QSMouseEvent& event) override;

    // The listener the pane had, which has every event too; may be null.
    void SetPaneListener(std::shared_ptr<QSMouseListener> listener) {
        mPaneListener = std::move(listener);
    }
    const std::shared_ptr<QSMouseListener>& GetPaneListener() const { return mPaneListener; }

private:
    // The text's command delegate; null once the text is gone.
    QSSPTextCommandDelegate* TextDelegate() const;

    std::weak_ptr<QSRozavText> mText;
    std::shared_ptr<QSMouseListener> mPaneListener;
};
