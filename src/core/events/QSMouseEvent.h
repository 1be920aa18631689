// A mouse action handed to panes, boards and the ruler, and the names of the mouse buttons.
#pragma once

#include "core/events/QSEvent.h"
#include "core/geometry/QSGenericPoint.h"

#include <cstdint>
#include <string>

enum class QSMouseButton : int32_t {
    kLeftButton = 0,
    kRightButton = 1,
    kMiddleButton = 2,
    kScrollUp = 3,
    kScrollDown = 4,
    kContextualMenu = 5,
};

// The button's name ("LeftButton" ...); empty for a value that names no button.
std::string QSMouseButtonToString(int32_t button);
// The value whose name is exactly the text; 0 (the left button) for any other text.
int32_t QSMouseButtonFromString(const std::string& name);

// The Control key never shows on a mouse event: the platform turns a click with Control held
// into a right-button event.
class QSMouseEvent : public QSEvent {
public:
    QSMouseEvent();
    QSMouseEvent(bool commandDown, bool altDown, bool shiftDown, uint64_t clock, int32_t clickCount,
                 QSGenericPoint<int> point, int32_t button);

    int32_t GetClickCount() const { return mClickCount; }
    void SetClickCount(int32_t clickCount) { mClickCount = clickCount; }
    // In the view's coordinates.
    QSGenericPoint<int> GetLocation() const { return mPoint; }
    void SetLocation(QSGenericPoint<int> point) { mPoint = point; }
    int32_t GetButton() const { return mButton; }

private:
    int32_t mClickCount = 0;
    QSGenericPoint<int> mPoint;
    int32_t mButton = 0;
};
