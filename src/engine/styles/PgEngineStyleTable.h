// Find-or-add over the record's style, paragraph-format and font tables: whoever wants a
// record hands a complete one over and gets the index of an identical one.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// The index of a style equal to the given one once it has the hooks and metrics find-or-add
// gives it, or -1. The record is locked by the caller.
int64_t PgEngineFindStyle(rozav_rec* rec, style_info* style);
// The index of a style equal to the given one, appended (with its small-caps companion)
// when there is none. The record is locked by the caller.
int64_t PgEngineFindOrAddStyle(rozav_rec* rec, rozav_rec* source, int64_t reason,
                               style_info* style);
// The point size (16.16, whole points) of the smaller capitals of a small-caps style: the
// percent its small-caps entry gives, -1 standing for 75.
int64_t PgEngineSmallCapsPoint(const style_info& style);
// The small-caps companion of a style: found or added, its index answered.
int64_t PgEngineFindOrAddSmallCaps(rozav_rec* rec, rozav_rec* source, int64_t reason,
                                   const style_info* base);
int64_t PgEngineFindOrAddParInfo(rozav_rec* rec, rozav_rec* source, int64_t reason,
                                 par_info* format);
// -1 for a font without names.
int64_t PgEngineFindOrAddFont(rozav_rec* rec, font_record* font);
// 1 + the index of the first record from first_index whose first compare_bytes equal the
// candidate's, or 0. A candidate that is not a named definition is compared with a
// positive style-sheet id negated.
int64_t PgEngineFindEqualRecord(mem_reference table, const void* candidate, int64_t first_index,
                                int64_t compare_bytes);

void PgEngineFillStyle(style_info* style, uint8_t byte);
void PgEngineFillParInfo(par_info* format, uint8_t byte);
void PgEngineFillFont(font_record* font, uint8_t byte);

// The class bits of the style at the offset, with its run's range limited to the text.
uint64_t PgEngineGetClassBitsAt(mem_reference record, int64_t offset, select_pair* run_range);
// The record with that style-sheet id, its table left locked; null (and unlocked) when
// there is none.
style_info* PgEngineFindStyleById(rozav_rec* rec, int64_t id);
par_info* PgEngineFindParById(rozav_rec* rec, int64_t id);
void PgEngineGetFontRecord(mem_reference record, int64_t index, font_record* out);
bool PgEngineSameFontNames(const font_record* a, const font_record* b);
// Lowers a style's use count, and its small-caps companion's with it.
void PgEngineReleaseStyle(rozav_rec* rec, int64_t index);
void PgEngineRetainStyle(rozav_rec* rec, int64_t index);
