// Showing the selection: the caret drawn and hidden through the cursor hook, the highlight
// built from the ranges and drawn through the highlight hooks, the record's active states, and
// the idle work that blinks the caret and inserts buffered keys.
// The idle work is defined with the typing (engine/editing/PgEngineIdle.cpp).
#pragma once

#include "engine/device/PgEngineDevice.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

#include <cstdint>

// A record state: while set the caret is neither drawn nor blinked (another writer's edit runs
// at that writer's selection, which must not show as the local caret; a second view of the text
// draws it without the caret that belongs to the first).
constexpr uint64_t kPgStateCaretSuppressed = 0x4000000;

// Sets kPgStateCaretSuppressed while it lives; at its end the record has the state it had before.
class PgEngineCaretSuppression {
public:
    explicit PgEngineCaretSuppression(mem_reference record);
    ~PgEngineCaretSuppression();
    PgEngineCaretSuppression(const PgEngineCaretSuppression&) = delete;
    PgEngineCaretSuppression& operator=(const PgEngineCaretSuppression&) = delete;

private:
    mem_reference mRecord;
    bool mWasSuppressed;
};

// Cursor verbs.
constexpr int64_t kPgCursorToggle = 1;
constexpr int64_t kPgCursorIdle = 2;
constexpr int64_t kPgCursorShowAfterEdit = 3;
constexpr int64_t kPgCursorHide = 4;
constexpr int64_t kPgCursorHideForRange = 5;
constexpr int64_t kPgCursorShowOnActivation = 6;
constexpr int64_t kPgCursorHideIfShown = 7;
constexpr int64_t kPgCursorShow = 8;
constexpr int64_t kPgCursorRecordPoint = 9;

// Calls the cursor hook through the port when there is a caret and neither the caret nor the
// highlight is inactive.
void PgEngineDrawCaret(mem_reference record, int64_t verb);
void PgEngineDrawCaretWith(rozav_rec* rec, int64_t verb);
bool PgEngineIsCaretShown(mem_reference record);
// The port's pixels inside the rectangle were painted over: a shown caret that reaches into it
// counts as hidden from then on, so that drawing the text neither inverts it away nor leaves it
// half drawn. True when it was forgotten; the caller then shows it again.
bool PgEngineForgetCaretWithin(mem_reference record, const pg_device_rect& painted);
// Where the caret is drawn when it shows, in the port's coordinates; false while a range is
// selected.
bool PgEngineGetCaretRect(mem_reference record, pg_device_rect* rect);
// The bounds of the ranges' highlight in the port's coordinates; false without a range.
bool PgEngineGetHighlightBounds(mem_reference record, rectangle* bounds);
// A range exists or the caret is shown.
bool PgEngineIsSelectionShown(rozav_rec* rec);
// Takes the shown selection off the screen when the flag is set and it is shown.
void PgEngineHideSelection(rozav_rec* rec, bool flag);
// Removes the shown selection: the text under the highlight is drawn again, or the caret is
// hidden; with prepare, between the port hook's calls.
void PgEngineToggleSelection(rozav_rec* rec, bool prepare);
// Draws the selection: the highlight of the ranges, or the caret with the verb.
void PgEngineShowSelection(rozav_rec* rec, int64_t verb);
// Rebuilds the highlight when a range needs locating or it is empty; none without a range.
void PgEngineRefreshHilite(rozav_rec* rec);
// The highlight shape of pairs of selection records.
void PgEngineBuildHilite(rozav_rec* rec, t_select* selections, int64_t pairs, mem_reference shape);
// Marks every selection record for locating; with hide and a caret, hides a shown caret first.
void PgEngineInvalidateSelection(rozav_rec* rec, bool hide);
// The last range's first record (record 0 for a caret).
int64_t PgEngineLastSelectPair(const rozav_rec* rec);

// States: 1 active, 2 inactive, 0 unchanged.
void PgEngineSetActiveStates(mem_reference record, int64_t highlight, int64_t caret, bool draw);
void PgEngineGetActiveStates(mem_reference record, int64_t* highlight, int64_t* caret);
// Blinks the caret and inserts buffered keys; true when buffered keys were inserted.
bool PgEngineIdle(mem_reference record);
// True, and the time is taken, when at least 34 sixtieths of a second passed since the record
// last blinked.
bool PgEngineBlinkDue(rozav_rec* rec);

// The default hooks: the caret one unit wide from the baseline less the ascent to the
// baseline plus the descent; the highlight in the highlight colours; the highlight region of
// ranges; blinking.
void PgEngineDefaultCursorHook(rozav_rec* rec, t_select* selection, int64_t verb);
void PgEngineDefaultDrawHilite(rozav_rec* rec, mem_reference shape);
void PgEngineDefaultHiliteRegion(rozav_rec* rec, t_select* selections, int64_t pairs,
                                 mem_reference shape);
void PgEngineDefaultBlinkHook(rozav_rec* rec, int64_t verb, int64_t pending_keys);

// The colours the default highlight is drawn in (PgEngineDrawingColors); the program sets the
// fill at start-up.
void PgEngineSetHighlightColors(const color_value& fill, const color_value& stroke,
                                double stroke_width);
void PgEngineGetHighlightColors(color_value* fill, color_value* stroke, double* stroke_width);
// The caret's rectangle in the port's coordinates.
pg_device_rect PgEngineCaretGeometry(rozav_rec* rec, t_select* caret);
