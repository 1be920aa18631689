// Converts between numbers and Roman numerals: title pages are numbered with them, and imported
// pages may carry them.
#pragma once

#include <cstdint>
#include <string>

class QSRomanNumeral {
public:
    // Upper case: as many "M" as there are thousands, then the hundreds, tens and ones; 0 gives
    // the empty text.
    static std::string ToString(uint32_t value);
    // Lower case, "iv" for 4. A number below 1 has no numeral and keeps its decimal digits.
    static std::string FormatPageNumber(int pageNumber);
    // Upper or lower case, a run of "M" and then at most one symbol each of the hundreds, tens
    // and ones, each the longest that fits, and nothing else; -1 for any other text and for a
    // value beyond the range of int.
    static int Parse(const std::string& text);
};

// The same as QSRomanNumeral::Parse, for callers that only read numerals.
int QSRomanNumeralToInt(const std::string& text);
