// The default `line_adjust` hook: a laid-out line's space before and after, its line spacing,
// and its alignment and justification within the line's right edge.
#pragma once

#include "engine/blocks/PgEnginePointStart.h"
#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

void PgEngineDefaultLineAdjust(rozav_rec* rec, const line_info* line, point_start* first_run,
                               int64_t run_count, line_totals* totals, par_info* format);
// Whether line spacing skips the first line of a paragraph: never in this program.
bool PgEngineGetSpacingSwitch();
