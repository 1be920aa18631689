// The hexadecimal numbers of the packed format's text: upper-case digits, an optional minus
// sign before a value.
#pragma once

#include <cstdint>

// 0-9 for "0"-"9", 10-15 for "A"-"F", -1 for any other character.
inline int PgEngineHexDigitValue(uint8_t character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// The characters of the number at the start of the text, looking at no more than length of
// them: an optional "-", then the digits; 0 when no digit follows. The value (negated after
// "-") goes to value when it is given. Callers check the count against the field's width.
int64_t PgEngineParseHexNumber(const uint8_t* text, int64_t length, int64_t* value);
