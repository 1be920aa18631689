// Getting and setting text styles and paragraph formats over the selection (or one given
// range) under a mask, and the calls built on them. The layout and the selection call them, so
// they are declared here; they are defined with the formatting above the selection, since
// setting a style lays the text out again and redraws it.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineRuns.h"

#include <cstdint>
#include <span>
#include <vector>

// The ranges of a range list, copied out (none for a null list).
std::vector<select_pair> PgEngineTakeRanges(mem_reference list);
// A new range list holding the ranges, in order.
[[nodiscard]] mem_reference PgEngineNewRangeList(mem_globals* globals,
                                                 const std::vector<select_pair>& ranges);

// The style of the selection and a mask of the words that are the same over all of it;
// with compare, the mask marks the words in which some run equals the given style.
// Answers the selection's first offset.
int64_t PgEngineGetSelectionStyle(mem_reference record, const select_pair* range, bool compare,
                                  style_info* style, style_info* mask);
// Sets the selected words of the style over the selection (the font index word excepted).
void PgEngineSetStyleInfo(mem_reference record, const select_pair* range, const style_info* style,
                          const style_info* mask, int64_t draw_mode);
// As PgEngineSetStyleInfo, with the font index among the words the mask may select.
void PgEngineSetStyleInfoWithFont(mem_reference record, const select_pair* range,
                                  const style_info* style, const style_info* mask,
                                  int64_t draw_mode);
// What setting the selected words of the style over a run in the target style makes of it,
// written into the target: for text not yet in the record, such as a buffer's.
void PgEngineRestyle(mem_reference record, style_info* target, const style_info* style,
                     const style_info* mask, bool with_font);
void PgEngineSetStyleClassBits(mem_reference record, const select_pair* range, uint64_t and_mask,
                               uint64_t or_mask, int64_t draw_mode);
// From the offset on, the first run of matching style: the offset becomes its start and
// the end runs over the matching runs after it.
bool PgEngineFindStyleRun(mem_reference record, int64_t* offset, int64_t* end,
                          const style_info* pattern, const style_info* mask,
                          const style_info* and_mask);
void PgEngineSetMatchingHooks(mem_reference record, const pg_style_hooks* hooks,
                              const style_info* pattern, const style_info* mask,
                              const style_info* and_mask, int64_t user_id, uint64_t user_data,
                              bool recompute, int64_t draw_mode);
// Ends a change of formatting: merges the runs, marks the range for layout and redraws.
// Answers the number of runs that changed.
int64_t PgEngineFinishFormatChange(rozav_rec* rec, const pg_change_state* state,
                                   mem_reference ranges, bool recompute, int64_t draw_mode);
// The same over the ranges themselves.
int64_t PgEngineFinishFormatChange(rozav_rec* rec, const pg_change_state* state,
                                   std::span<const select_pair> ranges, bool recompute,
                                   int64_t draw_mode);

// The paragraph format of the selection's paragraphs, with its uniformity mask.
int64_t PgEngineGetParInfo(mem_reference record, const select_pair* range, bool compare,
                           par_info* format, par_info* mask);
// Sets the selected words of the format on every paragraph of the selection.
void PgEngineSetParInfo(mem_reference record, const select_pair* range, const par_info* format,
                        const par_info* mask, int64_t draw_mode);
