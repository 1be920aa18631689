// A specification of one offset in a text: either a fixed offset or one end of a range
// specification, resolved when used.
#pragma once

#include "text/ranges/QSRangeSpecKinds.h"

class QSRangeSpecAccessor;

class QSPositionSpec {
public:
    // A fixed offset.
    explicit QSPositionSpec(int offset) : mOffset(offset) {}
    // Relative: one end of the range specification, which is cloned.
    explicit QSPositionSpec(const QSRangeSpecStartOrEnd& rangeEnd)
        : mRelative(true), mRangeEnd(rangeEnd) {}
    QSPositionSpec(const QSPositionSpec& other) = default;
    QSPositionSpec& operator=(const QSPositionSpec& other) = default;

    bool IsRelative() const { return mRelative; }
    const QSRangeSpecStartOrEnd& GetRangeEnd() const { return mRangeEnd; }
    int GetOffset() const { return mOffset; }

    // The offset this names in the accessor's text: the rule behind every text's
    // GetPosition.
    int Resolve(QSRangeSpecAccessor& accessor) const;

private:
    bool mRelative = false;
    QSRangeSpecStartOrEnd mRangeEnd; // consulted only while relative
    int mOffset = 0;                 // meaningful only while not relative
};
