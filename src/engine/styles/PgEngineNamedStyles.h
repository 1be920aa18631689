// Named text styles and paragraph formats (style sheets): definitions kept in the tables
// under a positive id, the styles derived from them, and the named entries that pair a
// text style with a paragraph format under a name.
// Defined with the formatting (engine/formatting/PgEngineNamedStyles.cpp).
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Definitions. Each answers 0 (or false) for an id that does not exist.
int64_t PgEngineAddNamedStyle(mem_reference record, const style_info* style, font_record* font);
int64_t PgEngineAddNamedParInfo(mem_reference record, const par_info* format);
// The id of a definition equal to the style, added when there is none.
int64_t PgEngineFindOrAddNamedStyle(mem_reference record, const style_info* style);
// The id of the first definition whose words selected by the mask equal the pattern's; 0 when
// there is none.
int64_t PgEngineFindNamedStyleMatching(mem_reference record, const style_info* pattern,
                                       const style_info* mask);
void PgEngineRemoveNamedStyle(mem_reference record, int64_t id);
void PgEngineRemoveNamedParInfo(mem_reference record, int64_t id);
int64_t PgEngineCountNamedStyles(mem_reference record);
int64_t PgEngineCountNamedParInfos(mem_reference record);
int64_t PgEngineHighestNamedStyle(mem_reference record);
int64_t PgEngineHighestNamedParInfo(mem_reference record);
// n counts definitions only, from 0; the answer is the id.
int64_t PgEngineGetNthNamedStyle(mem_reference record, int64_t n, style_info* out);
int64_t PgEngineGetNthNamedParInfo(mem_reference record, int64_t n, par_info* out);
bool PgEngineGetNamedStyle(mem_reference record, int64_t id, style_info* out);
bool PgEngineGetNamedParInfo(mem_reference record, int64_t id, par_info* out);
// Every style derived from the definition follows the change in the words in which it
// still equals the old definition.
void PgEngineChangeNamedStyle(mem_reference record, int64_t id, const style_info* definition,
                              font_record* font, int64_t draw_mode);
void PgEngineChangeNamedParInfo(mem_reference record, int64_t id, const par_info* definition,
                                int64_t draw_mode);
void PgEngineApplyNamedStyle(mem_reference record, const select_pair* range, int64_t id,
                             int64_t draw_mode);
void PgEngineApplyNamedParInfo(mem_reference record, const select_pair* range, int64_t id,
                               int64_t draw_mode);
// The smallest range holding every run whose record carries the id or its negative.
bool PgEngineNamedStyleRange(rozav_rec* rec, bool paragraphs, int64_t id, select_pair* range);
// True when the selection's style (or format) id is the same all over; the id is positive.
bool PgEngineGetSelectionStyleId(mem_reference record, const select_pair* range, int64_t* id);
bool PgEngineGetSelectionParId(mem_reference record, const select_pair* range, int64_t* id);

// Named entries, numbered from 1. Names are zero-terminated, at most 63 units.
int64_t PgEngineAddNamedEntry(mem_reference record, const uint16_t* name, const style_info* style,
                              font_record* font, const par_info* format);
int64_t PgEngineSetNamedEntry(mem_reference record, const uint16_t* name, int64_t style_id,
                              int64_t par_id);
// By name; with no name, the entry of the selection.
int64_t PgEngineFindNamedEntry(mem_reference record, const uint16_t* name);
void PgEngineApplyNamedEntryByName(mem_reference record, const select_pair* range,
                                   const uint16_t* name, int64_t draw_mode);
void PgEngineApplyNamedEntry(mem_reference record, const select_pair* range, int64_t number,
                             int64_t draw_mode);
bool PgEngineGetNamedEntry(mem_reference record, int64_t number, named_style* out);
int64_t PgEngineCountNamedEntries(mem_reference record);
bool PgEngineGetNamedEntryFormats(mem_reference record, int64_t number, style_info* style,
                                  font_record* font, par_info* format);
bool PgEngineRenameNamedEntry(mem_reference record, int64_t number, const uint16_t* name);
bool PgEngineDeleteNamedEntry(mem_reference record, int64_t number);
void PgEngineSetCurrentNamedEntry(mem_reference record, int64_t number);
int64_t PgEngineGetCurrentNamedEntry(mem_reference record);
// The name of the entry whose ids are the selection's; empty and false when none.
bool PgEngineSelectionEntryName(mem_reference record, uint16_t* name);
