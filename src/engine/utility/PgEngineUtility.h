// Small routines that the engine, its platform layer and the engine text share: a clock,
// character classes, 16-bit strings and font names, conversions between 8-bit and 16-bit
// text, the style-entry bit set and small style queries.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineRunTypes.h"
#include "engine/styles/PgEngineStyles.h"

#include <cstdint>

struct engine_globals;

// Whole seconds of the monotonic clock.
int64_t PgEngineSeconds();
// The locale's space and punctuation classes.
bool PgEngineIsSpaceChar(uint16_t unit);
bool PgEngineIsPunctChar(uint16_t unit);
// Dashes and curly quotes, and the locale's graphic class.
bool PgEngineIsVisibleChar(uint16_t unit);

// Units before the 0 unit; 0 for null.
int64_t PgEngineStringLength(const uint16_t* string);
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
// The small code the platform picks a font face by.
int64_t PgEngineFontTraitCode(const style_info* style);
// Whole points to draw a style at.
int64_t PgEngineDrawPointSize(const rozav_rec* rec, const style_info* style);
// The record's `word_list_b` holding the units in the style's case, or null when the
// style transforms no case.
mem_reference PgEngineCaseTransform(rozav_rec* rec, const style_info* style, const uint16_t* units,
                                    int64_t count);
// Leading units whose character information (mask 0x100000) equals the first unit's.
int64_t PgEngineSameInfoRun(rozav_rec* rec, style_walk* walk, const uint16_t* units, int64_t count,
                            uint64_t* first_info);
int64_t PgEngineCountChar(const text_block* block, uint16_t unit);
// Draws the decoration under the word spans of a run.
void PgEngineDrawWordDecoration(rozav_rec* rec, style_walk* walk, int64_t flags,
                                const uint16_t* units, int64_t first, int64_t count,
                                const float* positions, const co_ordinate* origin);

// 16-bit rectangles: top, left, bottom, right.
struct short_rectangle {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};
void PgEngineRectToShort(const rectangle* rect, const co_ordinate* offset, short_rectangle* out);
void PgEngineShortToRect(const short_rectangle* rect, rectangle* out);

// The defaults the platform initialisation gives the globals' style and paragraph format.
void PgEngineInitDefaultStyle(engine_globals* globals);
void PgEngineInitDefaultPar(engine_globals* globals);
// Every unit from 128 to 255 through the table; an entry of 0 gives the substitute.
void PgEngineMapHighChars(const engine_globals* globals, uint16_t* units, int64_t count,
                          const uint16_t* table);
