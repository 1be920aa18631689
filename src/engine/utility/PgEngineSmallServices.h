// Small services of the engine's interface: record fields, the text blocks, unique numbers
// for embedded objects, word comparison, unit conversion and the recognition of RTF input.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineGlobals.h"

#include <cstdint>

// True when the first length ÷ 2 16-bit words are equal.
bool PgEngineSameWords(const void* a, const void* b, int64_t length);
// True when (value AND 0x0FFFFF00) is 0.
bool PgEngineIsByteValue(int64_t value);
int64_t PgEngineCountBlocks(mem_reference record);
// The index of the block that holds the offset (-1 meaning the caret), with the block
// copied out; its text is loaded, and laid out when asked.
int64_t PgEngineCopyBlock(mem_reference record, int64_t offset, text_block* out, bool build);
void* PgEngineGetTextSource(mem_reference record);
void PgEngineSetPortWord(mem_reference record, const int64_t* value);
void PgEngineGetPortWord(mem_reference record, int64_t* out);
// A new number from the last record of the chain of linked records.
int64_t PgEngineNextUniqueId(mem_reference record);
// Whole numbers between 72 units per inch and the record's device resolution.
int64_t PgEngineToDeviceUnits(const rozav_rec* rec, int64_t value);
int64_t PgEngineFromDeviceUnits(const rozav_rec* rec, int64_t value);
// 0 when the source begins with "{\rtf", else 769; the read procedure is then reset.
int64_t PgEngineIsRtf(mem_reference source, pg_data_proc read, int64_t position);
// 0 when the text does not match the pattern, else the index after the matched part: "["
// ends a pattern (the text may end there), "*" accepts the rest of the text.
int64_t PgEngineMatchControlWord(const char* text, const char* pattern);
