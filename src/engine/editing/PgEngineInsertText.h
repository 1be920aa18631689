// The engine's editing entry points for characters: inserting text, typing keys (buffered,
// with control keys that move the caret and delete, and smart quotes), deleting the
// selection, and the caret steps that typing uses.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

struct engine_globals;

// Insertion modes.
constexpr int64_t kPgInsertKey = 0;
constexpr int64_t kPgInsertBufferedKey = 1;
constexpr int64_t kPgInsertData = 2;
constexpr int64_t kPgInsertFlushedKeys = 3;

// Key modifiers.
constexpr int64_t kPgKeyByUnit = 0x0001;
constexpr int64_t kPgKeyExtends = 0x0200;
constexpr int64_t kPgKeyHandledByEngine = 0x4000;

// Inserts count units at the offset (-1: the selection) as keys or as data; answers 1 when
// something was drawn for a draw mode, or the result of inserting the keys that were pending,
// and 0 for keys refused or buffered.
int64_t PgEngineInsertText(mem_reference record, const uint16_t* characters, int64_t count,
                           int64_t offset, int64_t mode, int64_t modifiers, int64_t draw_mode);
// Inserts the buffered keys with their draw mode; 0 when nothing was pending.
int64_t PgEngineFlushKeys(mem_reference record);
// Deletes every range (the selection's when null) and leaves a caret at the first's start.
void PgEngineDeleteSelection(mem_reference record, mem_reference ranges, int64_t draw_mode);
// Between the two, the run offsets beyond each deletion made from the last to the first wait
// and move once, at the end (see pg_deferred_run_shifts). Batches do not nest.
void PgEngineBeginDeletionsFromLast(mem_reference record);
void PgEngineEndDeletionsFromLast(mem_reference record);
// Deletes one range as the selection would be deleted.
void PgEngineDeleteRange(mem_reference record, const select_pair* range, int64_t draw_mode);
// Deletes [start, end) block by block, the record locked; answers the offset from which the
// display must be refreshed.
int64_t PgEngineDeleteText(rozav_rec* rec, int64_t start, int64_t end);

int64_t PgEngineSelectionStart(const rozav_rec* rec);
// Inserts a run of characters that are not control keys at the selection.
void PgEngineInsertTyped(rozav_rec* rec, const uint16_t* characters, int64_t first, int64_t count,
                         int64_t draw_mode);
// Handles one control key: deletion backward or forward, or caret movement.
void PgEngineHandleControlKey(rozav_rec* rec, const uint16_t* characters, int64_t index,
                              int64_t modifiers, int64_t draw_mode);
// The next caret stop before (-1) or after (+1) the selection; with set, the caret moves there.
int64_t PgEngineStepCaret(rozav_rec* rec, int64_t direction, int64_t modifiers, bool set);
// The caret to the line above (-1) or below (+1), at the horizontal place it came from.
void PgEngineMoveCaretVertically(rozav_rec* rec, int64_t modifiers, int64_t direction);
bool PgEngineIsControlKey(const engine_globals* globals, uint16_t character);
void PgEngineShowCaret(rozav_rec* rec);
// Two null characters inserted as keys store nothing; with redraw the lines they reach are
// drawn again.
void PgEngineInsertNullPair(rozav_rec* rec, int64_t offset, bool redraw);
// The default smart-quote hook: the opening form of a straight quote at the start of a block
// or after a blank, else the closing form.
int64_t PgEngineDefaultSmartQuote(rozav_rec* rec, int64_t offset, uint64_t class_bits,
                                  uint16_t* character, int64_t* count);
