// The script text's style and paragraph-format procedures in its engine record: typed text takes
// the style of the element it is typed into, the text hears of each paragraph style set, and a
// paragraph's own space before keeps its count of lines when its element's font changes.
#pragma once

#include "engine/record/PgEngineHooks.h"

// The insertion style's style sheet and font become those of the element of the paragraph at
// the offset when they belong to another element; non-zero when the style changed. Any other
// record gets the engine's own procedure.
int64_t QSStyleFollowsElementProc(rozav_rec* rec, style_info* style, int64_t offset);

// A paragraph format was set: the script text learns the paragraph's named style id.
void QSParagraphStyleNoticeProc(rozav_rec* rec, par_info* oldFormat, par_info* newFormat,
                                int64_t count, int64_t changed);

// A named paragraph format changes: a derived format whose space before is its own, and so not
// copied from the definition, is rescaled from the old line height to the new one that the
// definition carries. A whole number of old lines becomes as many new lines; anything else takes
// the definition's space.
void QSSpaceBeforeScaleProc(rozav_rec* rec, par_info* definition, par_info* derived,
                            par_info* mask);
