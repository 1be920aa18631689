// The timed redraw of a script text, as the text's RedrawTimer(): when it comes due, the text's
// paint surface is drawn again. It is taken off the schedule when the text goes.
#pragma once

#include "core/events/QSTimeHandler.h"

#include <cstdint>

class QSSPText;

class QSSPTextRedrawTimer : public QSTimeHandler {
public:
    explicit QSSPTextRedrawTimer(QSSPText& text) : mText(text) {}

    // Once, at or after the due clock tick.
    void RedrawAt(uint64_t due) { AddTimeHandler(this, due); }
    void OnTime() override;

private:
    QSSPText& mText; // owns this
};
