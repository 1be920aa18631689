#include "core/events/QSKeyEvent.h"

QSKeyEvent::QSKeyEvent(bool commandDown, bool altDown, bool shiftDown, uint64_t clock,
                       const QSKey& key, std::string writerUuid, bool macControlDown)
    : QSEvent(commandDown, altDown, shiftDown, clock, std::move(writerUuid), macControlDown),
      mKey(key) {
    SetLastEventKind(kKeyEvent);
}

QSKeyEvent::QSKeyEvent(const QSKey& key) : mKey(key) {
    SetLastEventKind(kKeyEvent);
}

QSKeyEvent::QSKeyEvent(const QSKeyEvent& other)
    : QSEvent(other.IsCommandDown(), other.IsAltDown(), other.IsShiftDown(), other.GetClock(),
              other.GetWriterUuid(), other.IsMacControlDown()),
      mKey(other.mKey) {
    SetEaten(other.WasEaten());
    SetLastEventKind(kKeyEvent);
}
