// The view of a text pane as windows see it, without its platform: which text and display it
// shows, and the notifications through which it follows them.
#pragma once

#include "core/notify/QSObserver.h"
#include "views/wrappers/QSView.h"

class QSMultiPageText;
class QSTextDisplay;

// Registrations are made against the text and the display the view has at the time; one that
// is missing then is made with no subject. The platform's view classes derive from this and
// from their own base over the same QSView, which is therefore a virtual base.
class QSTextView : public virtual QSView, public QSObserver {
public:
    // Removes every registration of the view.
    ~QSTextView() override;

    QSDisplayPane* GetDisplayPane() const override;
    // The pane's text display; null when the view has no pane.
    virtual QSTextDisplay* GetTextDisplay() const = 0;
    // The text the view shows when it is a paged text, else null.
    virtual QSMultiPageText* GetMultiPageText() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsRichTextView() const = 0;

    // "Scroll Position Changed" about the text, then "Switch Document Pane" about the pane.
    virtual void RegisterObservers();
    // "Switch Document Pane" takes the focus; every other notification is ignored.
    void Notify(const QSNotification& notification) override;
};
