// The base of every pane that shows an engine text, whatever it looks like: it lets the text do
// its idle work twice a second, owns the key-handler factory through which typed keys reach the
// text and the mouse listener that mouse events are handed to, and forwards selection and
// scrolling to the text. It holds the spelling part that the installed spelling parts make for
// it.
#pragma once

#include "core/events/QSMouseListener.h"
#include "core/events/QSPeriodicAction.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "editing/QSEditingPane.h"

#include <memory>

class QSKeyHandlerFactory;
class QSPeriodicActionInvoker;
class QSRangeSpec;
class QSScrollable;
class QSTextInterface;
class QSTextPaneSpelling;

// Main thread only. Operations that need the text or its scrollable do nothing while the pane
// has none.
class QSTextPane : public QSPeriodicAction, public QSMouseListener, public QSEditingPane {
public:
    // Starts the pane's periodic action, two turns a second, and takes a spelling part when the
    // spelling parts are installed; throws when no periodic-action factory is installed.
    QSTextPane();
    ~QSTextPane() override;

    QSTextPane(const QSTextPane&) = delete;
    QSTextPane& operator=(const QSTextPane&) = delete;

    // Lets the text idle: its caret blinks and its deferred drawing goes on while the user
    // types.
    void Perform() override;
    bool RunsWhileTyping() const override { return true; }

    // The text the pane shows; null before one is attached.
    virtual QSTextInterface* GetTextInterface() = 0;
    // The pane's text when it is an engine text.
    QSRozavText* GetRozavText() override;
    // In pane coordinates.
    virtual QSGenericRect<int> GetBounds() = 0;
    virtual void SetSelection(const QSRangeSpec& range, bool draw);
    virtual void SetScrollPosition(const QSGenericPoint<int>& position);
    // Unit codes per axis, those of QSScrollable::ScrollByUnits.
    virtual void ScrollBy(int horizontal, int vertical);
    virtual QSScrollable* GetScrollable() = 0;
    void KeyDown(QSKeyEvent&) override {}
    virtual void BoundsChanged() = 0;
    // The rectangle of the text in a rectangle given to the pane.
    virtual QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) = 0;

    // Hands the drag to the installed listener.
    void MouseDragged(const QSMouseEvent& event) override;

    // The installed listener, or a listener that takes nothing; never null.
    QSMouseListener& GetMouseListener() const;
    // Replaces the listener; others may share it and keep it alive after the pane.
    void SetMouseListener(std::shared_ptr<QSMouseListener> listener);
    // Replaces the listener and answers the one installed before (null when there was none).
    std::shared_ptr<QSMouseListener>
    ExchangeMouseListener(std::shared_ptr<QSMouseListener> listener);
    void ScrollSelectionIntoView() override;

    // Null when no spelling parts were installed as the pane was made.
    QSTextPaneSpelling* GetSpelling() override { return mSpelling.get(); }

    QSKeyHandlerFactory* GetKeyHandlerFactory() const { return mKeyHandlerFactory.get(); }
    // Deletes the factory the pane had.
    void SetKeyHandlerFactory(std::unique_ptr<QSKeyHandlerFactory> factory);

private:
    // Declared first, so that it goes after the pane's other parts.
    std::unique_ptr<QSTextPaneSpelling> mSpelling;
    std::unique_ptr<QSKeyHandlerFactory> mKeyHandlerFactory;
    std::unique_ptr<QSPeriodicActionInvoker> mPeriodicAction;
    std::shared_ptr<QSMouseListener> mMouseListener;
};
