// A streamable list of ranges kept in order of their starts: the ranges the writer chose to
// ignore, and those the idle-time text processors still have to work on.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSStreamObject.h"

#include <vector>

template <typename Range> class QSSmartRanges : public QSStreamObject {
public:
    QSSmartRanges() = default;
    // Taken as they are: neither sorted nor normalised.
    explicit QSSmartRanges(std::vector<Range> ranges) : mRanges(std::move(ranges)) {}
    QSSmartRanges(const QSSmartRanges&) = default;
    QSSmartRanges& operator=(const QSSmartRanges&) = default;
    ~QSSmartRanges() override = default;

    // The flag, a 32-bit count and each range as its start and end.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;
    // Runs after every Add; this list only drops empty ranges.
    virtual void Normalize();

    // Before the first range that starts later, then normalised.
    void Add(const Range& range);
    // Follows an edit of the text at the offset, an insertion (delta > 0) or a deletion of
    // -delta units: later ranges move, a range across the edit grows or loses the deleted part,
    // a range inside a deletion goes. An insertion at a range's start pushes the range; one at
    // its end leaves it. Then normalised.
    void AdjustForEdit(int offset, int delta);

    // Takes out the first range with the same start and end; false when there is none.
    bool Remove(const Range& range);

    const std::vector<Range>& GetRanges() const { return mRanges; }
    bool IsEmpty() const { return mRanges.empty(); }
    void Clear() { mRanges.clear(); }
    bool GetFlag() const { return mFlag; }
    void SetFlag(bool flag) { mFlag = flag; }

protected:
    std::vector<Range> mRanges;
    // An owner's option stored with the ranges; range regions keep it false.
    bool mFlag = false;
};

extern template class QSSmartRanges<QSGenericRange<int>>;
