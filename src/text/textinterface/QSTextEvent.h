// The event a text sends its listener when it has been invalidated, carrying the
// reasons it gathered since it last reported.
#pragma once

#include "core/events/QSEvent.h"

#include <cstdint>

class QSTextEvent : public QSEvent {
public:
    // Bit 0: the text's content changed, so its document is now modified.
    static constexpr int32_t kContentChanged = 1;

    explicit QSTextEvent(int32_t reasons);

    int32_t GetReasons() const { return mReasons; }
    bool IsContentChanged() const { return (mReasons & kContentChanged) != 0; }

private:
    int32_t mReasons;
};
