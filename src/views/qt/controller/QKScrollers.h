// How a text view controller drives its two scroll bars from the text's scroll position and
// limit, and what a scroll bar's action asks of the text.
#pragma once

class QScrollBar;

struct QKScrollerSetting {
    // A text that cannot scroll along the axis hides the scroll bar altogether.
    bool shown = false;
    // The range runs from 0 to the text's maximum scroll position, and the page step is the
    // view's extent, so that the knob covers extent / (maximum + extent) of the track.
    int maximum = 0;
    int pageStep = 0;
    int value = 0;

    bool operator==(const QKScrollerSetting&) const = default;
};

// The setting for a text that scrolls from 0 to maximum, now at position, in a view of the
// extent along the axis. A position outside the range is shown at its nearer end.
QKScrollerSetting QKScrollerSettingOf(int maximum, int position, int extent);

// Shows, hides and sets the scroll bar without its signals reporting a move.
void QKApplyScrollerSetting(QScrollBar& scroller, const QKScrollerSetting& setting);

// What a scroll bar's action (QAbstractSlider::SliderAction) asks: the text's scroll verb, 1
// and 2 a line forward and back, 3 and 4 a page forward and back, 0 nothing; or
// kQKScrollToKnob, the position of the knob.
inline constexpr int kQKScrollToKnob = -1;
int QKScrollUnitOfAction(int action);
