// Small services of the engine's interface: word comparison of records, the test for an 8-bit
// character code, and unique numbers for embedded objects.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <cstdint>

// True when the first length ÷ 2 16-bit words are equal.
bool PgEngineSameWords(const void* a, const void* b, int64_t length);
// True when (value AND 0x0FFFFF00) is 0.
bool PgEngineIsByteValue(int64_t value);
// A new number from the last record of the chain of linked records.
int64_t PgEngineNextUniqueId(mem_reference record);
