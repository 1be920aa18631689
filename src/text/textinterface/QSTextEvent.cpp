#include "text/textinterface/QSTextEvent.h"

#include "core/events/QSClock.h"

// Like every event, this one counts as input for the idle measure.
QSTextEvent::QSTextEvent(int32_t reasons)
    : QSEvent(false, false, false, QSClock(), std::string(), false), mReasons(reasons) {}
