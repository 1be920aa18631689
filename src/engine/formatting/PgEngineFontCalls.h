// Convenience calls over the selection's formatting: its font, text and background colours,
// style bits and point size read and set directly, and a few queries on the font table.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"
#include "engine/utility/PgEnginePlatformServices.h"

#include <cstdint>

// The font of the ranges (the selection's when null) with a mask of the words that are the
// same over all of them; with compare, the mask marks the words in which some run's font
// equals the given one. Answers the first offset.
int64_t PgEngineGetSelectionFont(mem_reference record, const select_pair* range, bool compare,
                                 font_record* font, font_record* mask);
// The font of a style record of the text, as the font of a range in that style comes from
// PgEngineGetSelectionFont.
font_record PgEngineFontOfStyle(mem_reference record, const style_info& style);
void PgEngineSetSelectionFont(mem_reference record, const select_pair* range,
                              const font_record* font, const font_record* mask, int64_t draw_mode);
void PgEngineSetStyleAndFont(mem_reference record, const select_pair* range,
                             const style_info* style, const style_info* style_mask,
                             const font_record* font, const font_record* font_mask,
                             int64_t draw_mode);
// The index of the font PgEngineSetSelectionFont gives the ranges, found or added; -1 for a
// font without names.
int64_t PgEngineFindOrAddFontToApply(mem_reference record, const font_record* font,
                                     const font_record* mask);
// A font of nothing but the length-prefixed name, at most 63 units of it taken.
font_record PgEngineFontNamed(const uint16_t* name);
// A length-prefixed name, at most 63 units of it taken.
void PgEngineSetFontByName(mem_reference record, const uint16_t* name, const select_pair* range,
                           int64_t draw_mode);
// The selection's font name, length first; true when it is the same over the selection.
bool PgEngineGetFontName(mem_reference record, uint16_t* name);

void PgEngineSetTextColor(mem_reference record, const pg_platform_color* color,
                          const select_pair* range, bool draw);
void PgEngineSetBackColor(mem_reference record, const pg_platform_color* color,
                          const select_pair* range, bool draw);
// True when red, green and blue are each the same over the selection.
bool PgEngineGetTextColor(mem_reference record, pg_platform_color* color);
bool PgEngineGetBackColor(mem_reference record, pg_platform_color* color);

// Bit k stands for `styles`[k]: set bits are switched, or set where only part of the
// selection has them; mask bits say which styles change.
void PgEngineSetStyleBits(mem_reference record, uint64_t bits, uint64_t mask_bits,
                          const select_pair* range, bool draw);
void PgEngineGetStyleBits(mem_reference record, uint64_t* bits, uint64_t* uniform);
void PgEngineSetPointSize(mem_reference record, int64_t size, const select_pair* range, bool draw);
// The selection's size in whole points; true when it is the same over the selection.
bool PgEngineGetPointSize(mem_reference record, int64_t* size);

mem_reference PgEngineGetFontTable(mem_reference record);
void PgEngineCopyFontRecord(mem_reference record, int64_t index, font_record* out);
// The index in the other record's fonts of the first font whose first 32 name units equal
// those of this record's font at the index; -1 when none.
int64_t PgEngineFindFontIn(mem_reference record, mem_reference other, int64_t index);
// The source's font found or added in the target's table; its index there.
int64_t PgEngineCopyFontTo(mem_reference source, mem_reference target, int64_t index);
