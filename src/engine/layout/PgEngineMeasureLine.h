// Measuring one line: where it ends (word wrap, break characters, tabs), the records it is
// cut into at style runs and tabs, its height and baseline from the styles it holds, and the
// hooks that let the program shorten and finish it.
#pragma once

#include "engine/layout/PgEngineLineState.h"

#include <cstdint>

// The default `MeasureHook`: measures the line that starts at the state's line start into
// records from the state's line_first on, and finishes it through `FinishLineHook`.
void PgEngineMeasureLine(rozav_rec* rec, line_build_state* state);
// The default `FinishLineHook`: the engine's own line adjustment (space before and after,
// line spacing, alignment and justification), the line rectangle grown with the line.
void PgEngineFinishLine(rozav_rec* rec, line_build_state* state, point_start* first, int64_t count,
                        rectangle* line, par_info* format);
// Narrows a line rectangle by the paragraph's indents: the right always, the left (with the
// first-line indent when the line starts a paragraph) unless the line continues a row.
void PgEngineApplyIndents(const style_walk* walk, rectangle* rect, bool starts_paragraph,
                          bool apply_left);
// The special record at an offset, inserted in order when there is none; extra receives its
// extra width less its natural width (0 for a new one).
special_char_record* PgEngineFindSpecialChar(std::vector<special_char_record>& list, int64_t offset,
                                             float* extra);
// Takes the measured line's records back, to measure it again.
void PgEngineRewindLine(line_build_state* state);
// The classes of a character of the block through its style's `char_info` hook.
uint64_t PgEngineBlockCharClasses(rozav_rec* rec, line_build_state* state, int64_t index,
                                  uint64_t mask);
