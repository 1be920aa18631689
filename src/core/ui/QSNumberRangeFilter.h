// An input filter for whole numbers within a range.
#pragma once

#include "core/ui/QSInputFilter.h"

class NumberRangeFilter : public Filter {
public:
    NumberRangeFilter(int minimum, int maximum)
        : Filter(kNumber), mMinimum(minimum), mMaximum(maximum) {}

    // Reads the leading whole number of the text; one outside the range (also one beyond int),
    // or none, is refused
    // with the alert "Please enter a value between <minimum> and <maximum>.". An empty field
    // holds nothing to check and is accepted: the caller then changes nothing.
    bool AcceptEntry(const std::string& text) const override;

private:
    int mMinimum;
    int mMaximum;
};
