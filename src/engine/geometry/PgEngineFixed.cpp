#include "engine/geometry/PgEngineFixed.h"

int64_t PgEngineFixedMul(int64_t a, int64_t b) {
    // Through 128 bits, so that two large 16.16 values cannot overflow the product.
    const __int128 product = __int128(a) * b + 0x8000;
    return int64_t(product >> 16);
}

int64_t PgEngineFixedDiv(int64_t a, int64_t b) {
    if (b == 0)
        b = 1;
    const __int128 dividend = __int128(a) * kPgFixedOne + b / 2;
    return int64_t(dividend / b);
}

int64_t PgEngineFixedRatio(int64_t a, int64_t b) {
    if ((b & 0xFFFF) == 0)
        b = 1;
    return int64_t(double(a) / double(b) * double(kPgFixedOne) + 0.5);
}
