// The style procedure that draws each run of an engine text: the text may add to the run's look
// (colours and style bits that are drawn, never measured), and tracked changes show in their
// writer's colour, insertions underlined and deletions struck through; black text shows in the
// night colour of black at night; on screen a misspelt word gets a red wave under it.
#pragma once

#include "engine/record/PgEngineHooks.h"

class QSChangeTracker;
struct style_info;

// The look of a tracked run: the colour of the writer who deleted it, else of the one who added
// it (a number outside the writer list takes the default writer colour), an insertion
// underlined, a deletion struck through. Runs without marks are left as they are.
void QSShowTrackedMarks(style_info& style, QSChangeTracker* tracker);

// Black text in the colour the current theme shows black in: white at night, black otherwise.
void QSShowThemedText(style_info& style);

// The engine's drawing of the run in the look its text gives it; the run's own record is left
// as it was.
void QSDrawStyleProc(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                     int64_t count, const point_start* run, const co_ordinate* position,
                     int64_t drawMode);
