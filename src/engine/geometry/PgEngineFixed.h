// The engine's 16.16 fixed-point arithmetic.
#pragma once

#include <cstdint>

constexpr int64_t kPgFixedOne = 0x10000;

// (a × b + 0x8000) ÷ 65536: a product of 16.16 values, rounded.
int64_t PgEngineFixedMul(int64_t a, int64_t b);
// (a × 65536 + b ÷ 2) ÷ b: the quotient as a 16.16 value, rounded; b of 0 counts as 1.
int64_t PgEngineFixedDiv(int64_t a, int64_t b);
// a ÷ b as a 16.16 value, rounded to nearest; b counts as 1 when its low 16 bits are 0.
int64_t PgEngineFixedRatio(int64_t a, int64_t b);
