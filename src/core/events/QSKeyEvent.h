// A key press handed to the core's key handlers.
#pragma once

#include "core/events/QSEvent.h"
#include "core/events/QSKey.h"

class QSKeyEvent : public QSEvent {
public:
    QSKeyEvent(bool commandDown, bool altDown, bool shiftDown, uint64_t clock, const QSKey& key,
               std::string writerUuid, bool macControlDown);
    // Local input now, without modifiers.
    explicit QSKeyEvent(const QSKey& key);
    // A copy counts as new input, like the original did.
    QSKeyEvent(const QSKeyEvent& other);
    QSKeyEvent& operator=(const QSKeyEvent& other) = default;

    QSKey GetKey() const { return mKey; }
    // Key handlers may turn the key into another before it is typed, as a capital.
    void SetKey(const QSKey& key) { mKey = key; }

private:
    QSKey mKey;
};
