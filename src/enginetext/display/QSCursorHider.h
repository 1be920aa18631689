// Hides a text's caret and selection highlight for the length of a scope, and gives both back
// the states they had, also when the scope is left by an exception. Neither change draws: the
// caller redraws when it is done.
#pragma once

#include <cstdint>

class QSRozavText;

class QSCursorHider {
public:
    explicit QSCursorHider(QSRozavText& text);
    ~QSCursorHider();

    QSCursorHider(const QSCursorHider&) = delete;
    QSCursorHider& operator=(const QSCursorHider&) = delete;

private:
    QSRozavText& mText;
    int64_t mHighlight = 0;
    int64_t mCaret = 0;
};
