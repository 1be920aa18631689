// The text runs of a range of an engine text with their tag numbers, for the tag code's walks.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <vector>

class QSRozavText;

struct QSTagTextRun {
    QSGenericRange<int> range;
    std::uint16_t number = 0;
};

// The non-empty runs of the range in order, each clipped to it; embedded objects are left out.
std::vector<QSTagTextRun> QSListTagTextRuns(QSRozavText& text, const QSGenericRange<int>& range);
