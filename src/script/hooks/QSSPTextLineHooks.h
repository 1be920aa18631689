// The script text's per-line drawing in its engine record: what a script draws beside the
// characters of a line.
#pragma once

#include "engine/record/PgEngineHooks.h"

// After a line is drawn: the mark of the newest revision set shown on it in the margin; on
// screen, the first line of a paragraph with a run gets the run's controls in the margins; a
// character cue that the automatic continueds found to continue the speaker before it gets its
// CONT'D mark after its last line, unless the writer typed the mark into the cue; a numbered
// scene heading gets its number in the margins the scene-number options show, beside its first
// line; the first line of a paragraph that holds notes gets their marker, unless notes are
// hidden. Lines of any other record are left alone.
void DrawCharacterContinued(rozav_rec* rec, style_walk* walk, int64_t offset, int64_t length,
                            text_block* block, point_start* firstRun, point_start* lastRun,
                            point_start* previousLine, point_start* lineStart,
                            const co_ordinate* point, const rectangle* rect, int64_t flag);
