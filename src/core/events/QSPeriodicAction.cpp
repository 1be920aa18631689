#include "core/events/QSPeriodicAction.h"

#include "core/events/QSEvent.h"

namespace {
// Main thread only, like the key events that flip it.
bool gActionsEnabled = true;
} // namespace

bool QSPeriodicAction::TakeTurn() {
    if (!RunsWhileTyping() && (IsUserTyping() || !gActionsEnabled))
        return false;
    Perform();
    return true;
}

bool QSPeriodicAction::IsUserTyping() {
    // Kind first: the idle test adds to the idle sum, which only matters after a key.
    return QSEvent::GetLastEventKind() == QSEvent::kKeyEvent && !QSEvent::IsIdle();
}

void QSPeriodicAction::SetActionsEnabled(bool enabled) {
    gActionsEnabled = enabled;
}

bool QSPeriodicAction::AreActionsEnabled() {
    return gActionsEnabled;
}
