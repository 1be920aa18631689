// The vertical measures of a font at its size, in whole points.
#pragma once

class QSFontMetrics {
public:
    QSFontMetrics(int ascent, int descent, int leading, int adjustment)
        : mAscent(ascent), mDescent(descent), mLeading(leading), mAdjustment(adjustment) {}

    int GetAscent() const { return mAscent; }
    int GetDescent() const { return mDescent; }
    int GetLeading() const { return mLeading; }
    // 0 on every platform of this system.
    int GetAdjustment() const { return mAdjustment; }
    // The line height that layout uses.
    int GetHeight() const { return mAscent + mDescent - mAdjustment; }

private:
    int mAscent;
    int mDescent;
    int mLeading;
    int mAdjustment;
};
