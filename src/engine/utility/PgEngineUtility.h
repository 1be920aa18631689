// Small routines that the engine, its platform layer and the engine text share: 16-bit strings
// and font names, conversions between 8-bit and 16-bit text, the style-entry bit set and the
// case a style draws in.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

struct engine_globals;

// Copies at most min(count, capacity - 1) units, stopping after a 0 unit, and always
// terminates.
void PgEngineCopyString(uint16_t* destination, int64_t capacity, const uint16_t* source,
                        int64_t count);
// Turns zero-terminated font names into the length-prefixed form.
void PgEngineNormaliseFontNames(font_record* font);

// One unit per byte through the record's character set.
void PgEngineEightBitToUnicode(const uint8_t* bytes, uint16_t* units, int64_t length,
                               const rozav_rec* rec);
// The default `bytes_to_unicode` hook: one unit per byte through the record's character
// set, or the bytes as they are when they are 16-bit text with a byte-order mark.
int64_t PgEngineBytesToUnicode(const uint8_t* bytes, uint16_t* units, font_record* font,
                               int64_t length, rozav_rec* rec, style_info* style);
// The default `unicode_to_bytes` hook: one byte per unit after a leading mark.
int64_t PgEngineUnicodeToBytes(const uint16_t* units, uint8_t* bytes, font_record* font,
                               int64_t length, rozav_rec* rec, style_info* style);
// Removes a leading byte-order mark and byte-swaps where the mark (or the flag) asks.
int64_t PgEngineNormaliseUnicode(uint16_t* units, int64_t count, bool force_swap);

uint64_t PgEngineStyleEntriesToBits(const style_info* style);
void PgEngineBitsToStyleEntries(uint64_t bits, style_info* style);
// The record's `word_list_b` holding the units in the style's case, or null when the
// style transforms no case.
mem_reference PgEngineCaseTransform(rozav_rec* rec, const style_info* style, const uint16_t* units,
                                    int64_t count);

// Every unit from 128 to 255 through the table; an entry of 0 gives the substitute.
void PgEngineMapHighChars(const engine_globals* globals, uint16_t* units, int64_t count,
                          const uint16_t* table);
