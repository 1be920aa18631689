// Engine undo: before an edit the caller asks for an undo record of a kind; performing the
// record puts the text back and answers a record that redoes the edit. Keystrokes at the same
// place accumulate in one record.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// The kinds of undo record.
constexpr int16_t kPgUndoTyping = 1;
constexpr int16_t kPgUndoBackspace = 2;
constexpr int16_t kPgUndoDelete = 3;
constexpr int16_t kPgUndoFwdDelete = 4;
constexpr int16_t kPgUndoPaste = 5;
constexpr int16_t kPgUndoFormat = 6;
constexpr int16_t kPgUndoInsert = 7;
constexpr int16_t kPgUndoPageArea = 8;
constexpr int16_t kPgUndoVisibleArea = 9;
constexpr int16_t kPgUndoExclusionArea = 10;
constexpr int16_t kPgUndoPageSettings = 11;
constexpr int16_t kPgUndoInsertPair = 12;
constexpr int16_t kPgUndoInsertAt = 13;

// A character a backspace or forward delete removed, with the style and paragraph format it
// had (indexes into the record's `key_styles` and `key_pars`).
struct undo_key_char {
    uint16_t character;
    uint16_t reserved;
    uint16_t style_index;
    uint16_t par_index;
};

struct undo_rec {
    // The kind the caller asked for; a redo record holds the negated kind of the one undone.
    int16_t verb;
    // What performing the record carries out; negative values are the reverse forms.
    int16_t action;
    int32_t reserved;
    // The text the edit removes or replaces.
    mem_reference scrap;
    engine_globals* globals;
    mem_reference key_chars;
    mem_reference key_styles;
    mem_reference key_pars;
    // The selection's ranges when the record was prepared; for reverse forms, the text that
    // performing removes.
    mem_reference ranges;
    mem_reference saved_area;
    mem_reference saved_area_list;
    mem_reference saved_settings;
    // The style table, paragraph-format table, style runs and paragraph runs of a format change.
    mem_reference saved_formats[4];
    int64_t begin;
    int64_t end;
    int64_t inserted_begin;
    int64_t inserted_end;
    uint64_t refcon;
};

// The undo record for an edit of the kind about to happen. The extra argument: kinds 1, 2 and
// 4 the previous keystroke's record, continued when the key follows it at the caret; 3 a
// select_pair or null for the selection; 5 the scrap to be pasted; 7 the length (int64_t);
// 12 the offset; 13 the offset followed by the length. A keystroke that records nothing
// answers the record passed in; a failure answers null.
[[nodiscard]] mem_reference PgEnginePrepareUndo(mem_reference record, int64_t kind, void* extra);
// Puts the record's edit back; with make_redo, answers the record that redoes it (else null).
// A record that no longer fits the text, or any failure on the way, is raised to the caller's
// frame (a PgEngineFailure out of the engine) once what was built is released.
[[nodiscard]] mem_reference PgEnginePerformUndo(mem_reference record, mem_reference undo,
                                                bool make_redo, int64_t draw_mode);
void PgEngineDisposeUndo(mem_reference undo);
int64_t PgEngineGetUndoVerb(mem_reference undo);
void PgEngineSetUndoRefcon(mem_reference undo, uint64_t refcon);
uint64_t PgEngineGetUndoRefcon(mem_reference undo);
// Grows a typing record's typed range by further units of one key, so that a character of
// several units is undone whole.
void PgEngineExtendUndoTyping(mem_reference undo, int64_t units);
