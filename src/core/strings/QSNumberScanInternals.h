// Reading a number at the start of a text the way scanf does, but always with a full stop as
// decimal point, whatever locale the program runs in. Private to the number and length code.
#pragma once

#include <cctype>
#include <charconv>
#include <system_error>

// Skips leading white space and takes an optional sign. On success stores the value, sets
// `stop` to the first character after the number and answers true. A number beyond the range of
// the type counts as unreadable.
template <class Number>
bool QSScanNumber(const char* begin, const char* end, Number& value, const char*& stop) {
    const char* p = begin;
    while (p != end && std::isspace(static_cast<unsigned char>(*p)))
        p++;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        p++;
    }
    Number parsed = 0;
    const std::from_chars_result result = std::from_chars(p, end, parsed);
    if (result.ec != std::errc())
        return false;
    value = negative ? -parsed : parsed;
    stop = result.ptr;
    return true;
}
