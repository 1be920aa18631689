/*
 * Pairs one SuspendDrawing with one ResumeDrawing: the constructor suspends, then Release or else
 * the destructor resumes, and mReleased keeps it from happening twice.
 */
#include "text/textinterface/StSuspendTextDrawing.h"

#include "text/textinterface/QSTextInterface.h"

StSuspendTextDrawing::StSuspendTextDrawing(QSTextInterface& text, bool redraw)
    : mText(text), mRedraw(redraw) {
    mText.SuspendDrawing();
}

StSuspendTextDrawing::~StSuspendTextDrawing() {
    if (!mReleased)
        mText.ResumeDrawing(mRedraw);
}

void StSuspendTextDrawing::Release(bool redraw) {
    if (mReleased)
        return;
    mReleased = true;
    mText.ResumeDrawing(redraw);
}
