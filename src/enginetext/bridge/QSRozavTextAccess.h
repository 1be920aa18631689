// The characters of an engine record as the engine text reads them: one unit at an offset,
// or a range copied block by block.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <cstdint>
#include <string>

// The UTF-16 unit at the offset; 0 where the record holds no text.
uint16_t GetRozavCharAt(mem_reference record, int64_t offset);
// Appends the units of [start, end), clamped to the text, to out.
void CopyRozavText(mem_reference record, int64_t start, int64_t end, std::u16string& out);
