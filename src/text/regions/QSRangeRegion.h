// A sorted set of disjoint text ranges that still need work; ranges that overlap or
// touch merge as they are added.
#pragma once

#include "text/regions/QSSmartRanges.h"

class QSRangeRegion : public QSSmartRanges<QSGenericRange<int>> {
public:
    QSRangeRegion() = default;
    // Taken as they are: neither sorted nor merged.
    explicit QSRangeRegion(std::vector<QSGenericRange<int>> ranges)
        : QSSmartRanges(std::move(ranges)) {}

    // Drops empty ranges and merges those that overlap or touch; merged ranges and the
    // first range lose their flag.
    void Normalize() override;

    // Touching does not count.
    bool Intersects(const QSGenericRange<int>& range) const;
    // The parts of the ranges inside the range, flag off.
    QSRangeRegion Intersection(const QSGenericRange<int>& range) const;
    // Takes the range out: ranges across its ends are cut back to it, ranges over it split in
    // two, ranges inside it go.
    void Subtract(const QSGenericRange<int>& range);
};
