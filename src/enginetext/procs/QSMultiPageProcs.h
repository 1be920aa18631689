// The engine procedures that a paged text puts into its record's procedure table: they find the
// text through the record's owner and leave records of any other owner to the engine.
#pragma once

#include "engine/record/PgEngineHooks.h"

// Page insets: the text starts below the header's room and ends above the footer's.
void QSMultiPageMarginsProc(rozav_rec* rec, int64_t page, rectangle* insets, co_ordinate* offset);

// Progress of long engine work: when an operation of kind 4 (laying the whole text out) is done,
// the text processors of the text are told that the whole text changed.
int64_t QSMultiPageProgressProc(rozav_rec* rec, int64_t verb, int64_t done, int64_t total, int64_t,
                                int64_t);

// A page of a paged text: its frame, bands and decorations (the header, the footer and what the
// text adds around them), drawn by the text; page -1 is the last page. The engine calls it for
// each page it shows on screen and for the page it prints, so a page looks the same on both.
void QSMultiPageDrawPageProc(rozav_rec* rec, const rectangle* rects, int64_t count, int64_t page,
                             const co_ordinate* offset, int64_t drawMode);

// Puts the paged text's procedures into the table.
void QSInstallMultiPageProcs(pg_record_hooks& hooks);
