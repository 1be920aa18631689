// How areas are filled: a colour, or nothing for a hollow brush.
#pragma once

#include "core/prefs/QSColor.h"

class QSBrush {
public:
    constexpr QSBrush(const QSColor& color, int pattern) : mColor(color), mPattern(pattern) {}
    // Black.
    constexpr QSBrush(bool hollow, int pattern)
        : mColor(0, 0, 0), mHollow(hollow), mPattern(pattern) {}

    const QSColor& GetColor() const { return mColor; }
    bool IsHollow() const { return mHollow; }
    void SetHollow(bool hollow) { mHollow = hollow; }
    // Kept for the callers that set it; the drawing never reads it.
    int GetPattern() const { return mPattern; }
    void SetPattern(int pattern) { mPattern = pattern; }

private:
    QSColor mColor;
    bool mHollow = false;
    int mPattern;
};

// The brush of drawing that strokes an outline only; constant-initialised, so other units may
// use it in their own static initialisers.
inline constexpr QSBrush kHollowBrush(true, 0);
