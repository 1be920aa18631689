#include "core/events/QSPeriodicAction.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSEvent.h"
#include "core/events/QSInputActivity.h"

bool QSPeriodicAction::TakeTurn() {
    if (!RunsWhileTyping() && (IsUserTyping() || !AreActionsEnabled()))
        return false;
    Perform();
    return true;
}

bool QSPeriodicAction::IsUserTyping() {
    // Kind first: the idle test adds to the idle sum, which only matters after a key.
    return QSEvent::GetLastEventKind() == QSEvent::kKeyEvent && !QSEvent::IsIdle();
}

void QSPeriodicAction::SetActionsEnabled(bool enabled) {
    QSAbstractSingleton<QSInputActivity>::The().mPeriodicActionsEnabled = enabled;
}

bool QSPeriodicAction::AreActionsEnabled() {
    return QSAbstractSingleton<QSInputActivity>::The().mPeriodicActionsEnabled;
}
