// The script text's procedures in its engine record: lines that end and pages that begin where
// the pagination step asks, and the pagination step after each block is laid out. Each finds its
// script text through the record's owner and leaves any other record to the engine's own
// procedures.
// Defined with the hooks (script/hooks/QSSPTextHooks.cpp).
#pragma once

#include "engine/record/PgEngineHooks.h"

class QSSPText;

// The script text that owns the record; null for any other record.
QSSPText* QSScriptTextOf(const rozav_rec* rec);

// The segment's length, cut short at the first offset inside it where a line must end.
int64_t QSSPTextRunLengthHook(rozav_rec* rec, line_build_state* state, const uint16_t* text,
                              point_start* record, int64_t start, int64_t length);
// Before each line: the engine's pending page break becomes the first page start the
// pagination step asks for from the line on.
void QSSPTextLineStartHook(rozav_rec* rec, line_build_state* state, int64_t phase);
// After a block is laid out: the script's pagination step when its lines changed, then
// "Document was Paginated" from the script text.
void QSSPTextBlockLaidOutHook(rozav_rec* rec, text_block* block, const line_change* change,
                              int64_t from, int64_t to, int64_t kind);

// Puts the script text's procedures into the table.
void QSInstallScriptTextHooks(pg_record_hooks& hooks);
