// The two guards a text view's input handlers take: the engine measures and draws with the
// view's own image while the display lock is held, and the text draws nothing until the drawing
// lock ends, so that a handler's edits are drawn once.
#pragma once

#include "enginetext/text/QSRozavText.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

#include <memory>
#include <optional>

class QKDisplayLock {
public:
    explicit QKDisplayLock(QKRozavTextView& view)
        : mView(view), mLocked(view.lockFocusIfCanDraw()) {}
    ~QKDisplayLock() {
        if (mLocked && mView.isFocusView())
            mView.unlockFocus();
    }
    QKDisplayLock(const QKDisplayLock&) = delete;
    QKDisplayLock& operator=(const QKDisplayLock&) = delete;

private:
    QKRozavTextView& mView;
    bool mLocked;
};

// Nothing without a text. When it ends, the pane draws again what the handler's edits changed.
class QKDrawingLock {
public:
    explicit QKDrawingLock(QKRozavTextView& view) : mView(view), mText(view.rozavText()) {
        if (mText)
            mSuspended.emplace(*mText, true);
    }
    ~QKDrawingLock() {
        if (!mText)
            return;
        mSuspended.reset();
        if (QKRozavTextPP* pane = mView.displayPane())
            pane->RedrawChanges();
    }
    QKDrawingLock(const QKDrawingLock&) = delete;
    QKDrawingLock& operator=(const QKDrawingLock&) = delete;

private:
    QKRozavTextView& mView;
    std::shared_ptr<QSRozavText> mText;
    std::optional<StSuspendTextDrawing> mSuspended;
};
