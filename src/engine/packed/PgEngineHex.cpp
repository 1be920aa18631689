/*
 * Collects digits into an unsigned magnitude until the first character that is not one, and
 * applies the sign only at the end.
 */
#include "engine/packed/PgEngineHex.h"

int64_t PgEngineParseHexNumber(const uint8_t* text, int64_t length, int64_t* value) {
    int64_t taken = 0;
    const bool negative = length > 0 && text[0] == '-';
    if (negative)
        ++taken;
    uint64_t magnitude = 0;
    const int64_t first_digit = taken;
    for (; taken < length; ++taken) {
        const int digit = PgEngineHexDigitValue(text[taken]);
        if (digit < 0)
            break;
        magnitude = magnitude << 4 | uint64_t(digit);
    }
    if (taken == first_digit)
        return 0;
    // Negated while still unsigned: "-1A" gives -26 with three characters taken.
    if (value)
        *value = int64_t(negative ? ~magnitude + 1 : magnitude);
    return taken;
}
