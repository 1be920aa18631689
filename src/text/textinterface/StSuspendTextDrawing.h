// Suspends a text's drawing for a scope and resumes it at the end, redrawing when asked, so
// that a batch of edits draws once.
#pragma once

class QSTextInterface;

class StSuspendTextDrawing {
public:
    StSuspendTextDrawing(QSTextInterface& text, bool redraw);
    // Resumes unless Release already did.
    ~StSuspendTextDrawing();
    StSuspendTextDrawing(const StSuspendTextDrawing&) = delete;
    StSuspendTextDrawing& operator=(const StSuspendTextDrawing&) = delete;

    // Resumes now, once.
    void Release(bool redraw);

private:
    QSTextInterface& mText;
    bool mRedraw;
    bool mReleased = false;
};
