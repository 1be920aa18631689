/*
 * Turns a text's scroll limit and position into scroll bar state, puts that state into a Qt scroll
 * bar, and maps the bar's actions back to the text's scroll verbs.
 */
#include "views/qt/controller/QKScrollers.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

QKScrollerSetting QKScrollerSettingOf(int maximum, int position, int extent) {
    if (maximum <= 0)
        return {};
    return {true, maximum, std::max(extent, 0), std::clamp(position, 0, maximum)};
}

void QKApplyScrollerSetting(QScrollBar& scroller, const QKScrollerSetting& setting) {
    const QSignalBlocker blocked(scroller);
    scroller.setEnabled(setting.shown);
    scroller.setVisible(setting.shown);
    // The range goes in before the value because the slider clamps a value to its current range:
    // with 0 to 100 still in force, a value of 250 would end up as 100.
    scroller.setRange(0, setting.maximum);
    scroller.setPageStep(setting.pageStep);
    scroller.setValue(setting.value);
}

int QKScrollUnitOfAction(int action) {
    switch (action) {
    case QAbstractSlider::SliderNoAction:
        return 0;
    case QAbstractSlider::SliderSingleStepAdd:
        return 1;
    case QAbstractSlider::SliderSingleStepSub:
        return 2;
    case QAbstractSlider::SliderPageStepAdd:
        return 3;
    case QAbstractSlider::SliderPageStepSub:
        return 4;
    default:
        // A drag of the knob, a wheel over the bar, or a jump to either end.
        return kQKScrollToKnob;
    }
}
