// A streamable list of ranges kept in order of their starts, which the spelling checker
// and the idle-time text processors fill with the ranges that still need work.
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

    const std::vector<Range>& GetRanges() const { return mRanges; }
    bool IsEmpty() const { return mRanges.empty(); }
    void Clear() { mRanges.clear(); }

protected:
    std::vector<Range> mRanges;
    // Stored with the ranges; range regions keep it false.
    bool mFlag = false;
};

extern template class QSSmartRanges<QSGenericRange<int>>;
