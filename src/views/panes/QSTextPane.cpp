/*
 * Connects a pane to the text it shows: idle turns, selection and scrolling are passed on to
 * whatever GetTextInterface and GetScrollable answer at that moment. Both may answer null, so each
 * call asks again and keeps no pointer. Mouse drags take another way, through the installed
 * listener or a shared one that ignores them.
 */
#include "views/panes/QSTextPane.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/spelling/QSSpellingParts.h"
#include "editing/keys/QSKeyHandlerFactory.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/text/QSScrollable.h"
#include "text/textinterface/QSTextInterface.h"

namespace {

constexpr double kTurnsPerSecond = 2.0;

// Takes nothing and ignores every notification; made on first use and kept to the end.
QSMouseListener& DefaultMouseListener() {
    // Allocated and never deleted, so the reference stays valid for a pane that outlives other
    // static objects.
    static QSMouseListener* const listener = new QSMouseListener();
    return *listener;
}

} // namespace

// The periodic action receives the pane before its derived class is built, and Perform calls a
// pure virtual method, so no turn may run until construction has ended.
QSTextPane::QSTextPane()
    : mSpelling(QSAbstractSingleton<QSSpellingParts>::Instance() != nullptr
                    ? QSAbstractSingleton<QSSpellingParts>::Instance()->MakePaneSpelling()
                    : nullptr),
      mPeriodicAction(QSAbstractSingleton<QSPeriodicActionFactory>::The().CreatePeriodicAction(
          *this, kTurnsPerSecond)) {}

QSTextPane::~QSTextPane() {
    // The listener goes first, then the idle turns, then the key handlers; the spelling part
    // follows as the last member destroyed.
    mMouseListener.reset();
    mPeriodicAction.reset();
    mKeyHandlerFactory.reset();
}

void QSTextPane::Perform() {
    if (QSTextInterface* text = GetTextInterface())
        text->Idle();
}

QSRozavText* QSTextPane::GetRozavText() {
    // The cast answers null both for a missing text and for a text of another kind.
    return dynamic_cast<QSRozavText*>(GetTextInterface());
}

void QSTextPane::SetSelection(const QSRangeSpec& range, bool draw) {
    if (QSTextInterface* text = GetTextInterface())
        text->SetSelectionRange(range, draw);
}

void QSTextPane::SetScrollPosition(const QSGenericPoint<int>& position) {
    if (QSScrollable* scrollable = GetScrollable())
        scrollable->ScrollTo(position);
}

void QSTextPane::ScrollBy(int horizontal, int vertical) {
    if (QSScrollable* scrollable = GetScrollable())
        scrollable->ScrollByUnits(horizontal, vertical);
}

void QSTextPane::MouseDragged(const QSMouseEvent& event) {
    QSMouseListener& listener = GetMouseListener();
    // The pane is itself a mouse listener and may be installed as its own; forwarding to itself
    // would recurse without end.
    if (&listener != this)
        listener.MouseDragged(event);
}

QSMouseListener& QSTextPane::GetMouseListener() const {
    return mMouseListener ? *mMouseListener : DefaultMouseListener();
}

void QSTextPane::SetMouseListener(std::shared_ptr<QSMouseListener> listener) {
    mMouseListener = std::move(listener);
}

std::shared_ptr<QSMouseListener>
QSTextPane::ExchangeMouseListener(std::shared_ptr<QSMouseListener> listener) {
    std::swap(mMouseListener, listener);
    return listener;
}

void QSTextPane::ScrollSelectionIntoView() {
    if (QSScrollable* scrollable = GetScrollable())
        scrollable->ScrollToSelection();
}

void QSTextPane::SetKeyHandlerFactory(std::unique_ptr<QSKeyHandlerFactory> factory) {
    mKeyHandlerFactory = std::move(factory);
}
