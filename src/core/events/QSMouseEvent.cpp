#include "core/events/QSMouseEvent.h"

#include <array>

namespace {
const std::array<std::string, 6> kButtonNames = {
    "LeftButton", "RightButton", "MiddleButton", "ScrollUp", "ScrollDown", "ContextualMenu",
};
} // namespace

std::string QSMouseButtonToString(int32_t button) {
    if (button < 0 || button >= static_cast<int32_t>(kButtonNames.size()))
        return std::string();
    return kButtonNames[static_cast<size_t>(button)];
}

int32_t QSMouseButtonFromString(const std::string& name) {
    for (size_t i = 0; i < kButtonNames.size(); ++i)
        if (kButtonNames[i] == name)
            return static_cast<int32_t>(i);
    return 0;
}

QSMouseEvent::QSMouseEvent() {
    SetLastEventKind(kMouseEvent);
}

QSMouseEvent::QSMouseEvent(bool commandDown, bool altDown, bool shiftDown, uint64_t clock,
                           int32_t clickCount, QSGenericPoint<int> point, int32_t button)
    : QSEvent(commandDown, altDown, shiftDown, clock, std::string(), false),
      mClickCount(clickCount), mPoint(point), mButton(button) {
    SetLastEventKind(kMouseEvent);
}
