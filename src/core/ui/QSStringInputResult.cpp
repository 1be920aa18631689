/*
 * Parses by hand so that numbers beyond int saturate.
 */
#include "core/ui/QSStringInputResult.h"

#include <cctype>
#include <climits>

int32_t QSStringInputResult::GetInt() const {
    size_t index = 0;
    // The cast matters because isspace and isdigit are undefined for negative char values.
    while (index < text.size() && std::isspace(static_cast<unsigned char>(text[index])))
        ++index;
    bool negative = false;
    if (index < text.size() && (text[index] == '+' || text[index] == '-'))
        negative = text[index++] == '-';
    // Counted in the negative range, which holds INT_MIN.
    int64_t value = 0;
    for (; index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])); ++index) {
        value = value * 10 - (text[index] - '0');
        // Stopping here also keeps the 64-bit value from overflowing on long digit strings.
        if (value < INT_MIN)
            return negative ? INT_MIN : INT_MAX;
    }
    if (negative)
        return static_cast<int32_t>(value);
    // For "2147483648" value is -2147483648, whose negation exceeds int, so INT_MAX is answered.
    return value < -INT_MAX ? INT_MAX : static_cast<int32_t>(-value);
}
