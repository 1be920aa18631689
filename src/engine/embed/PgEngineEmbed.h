// Embedded objects: frames, pictures and blocks of the caller's data that sit in the text as
// one character of two units, "[" and "]". Each object is one record in a memory reference of
// its own, attached to the text through a style whose hooks measure, draw, track and free it;
// everything particular to an object goes through its callback, a procedure of numbered
// messages.
// Putting objects into the text is defined with the editing
// (engine/editing/PgEngineEmbedInsert.cpp).
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineEmbedRecord.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// What the callback gets with the mouse messages.
struct pg_embed_click {
    t_select* first;
    t_select* current;
    co_ordinate point;
    rectangle rect;
    int16_t modifiers;
};

// Messages of the callback: what the engine passes as value, first and second argument.
constexpr int64_t kPgEmbedReattached = 0;   // the style's refcon, &style index, the style
constexpr int64_t kPgEmbedDraw = 1;         // the offset, &frame, the line record
constexpr int64_t kPgEmbedMeasure = 2;      // -, the style walk
constexpr int64_t kPgEmbedAttached = 3;     // the caller's value, the style
constexpr int64_t kPgEmbedTextLength = 4;   // data size, the text; answers the units to draw
constexpr int64_t kPgEmbedPointInside = 5;  // -, &point, &rectangle
constexpr int64_t kPgEmbedActivate = 6;     // start, the style
constexpr int64_t kPgEmbedDeactivate = 7;   // start, the style
constexpr int64_t kPgEmbedMouseDown = 8;    // -, &click
constexpr int64_t kPgEmbedMouseMoved = 9;   // -, &click
constexpr int64_t kPgEmbedMouseUp = 10;     // -, &click
constexpr int64_t kPgEmbedDoubleClick = 11; // -, &click
constexpr int64_t kPgEmbedDispose = 12;     // the reason
constexpr int64_t kPgEmbedDuplicate = 13;   // the reason

// The callback of an object: (record, object, type, message, value, first, second). The
// answer means what the message says; 0 where it says nothing.
using pg_embed_proc = int64_t (*)(rozav_rec* rec, pg_embed_rec* object, int64_t type,
                                  int64_t message, int64_t value, void* first, void* second);

// The default callback: placeholders, the selection of an object on a click, and the release
// and copy of the data by type. Nothing in this program draws placeholders, so drawing does
// nothing.
int64_t PgEngineDrawEmbedPlaceholder(rozav_rec* rec, pg_embed_rec* object, int64_t type,
                                     int64_t message, int64_t value, void* first, void* second);

// A new object of the type with its type's data (the data size bytes for type 12). With a
// frame from the data, a baseline value (16.16) of 0 or more gives the descent as that percent
// of the height; a negative one is the descent itself. Raises -108 on failure.
[[nodiscard]] mem_reference PgEngineNewEmbedRef(mem_globals* globals, int64_t type,
                                                const void* type_data, int64_t data_size,
                                                int64_t flags, int64_t baseline, int64_t refcon,
                                                bool shared);
// Frees the object's data through the default callback, then the object.
void PgEngineDisposeEmbedRef(mem_reference object);

// Inserts the object at the offset (-1: the selection) with the caller's callback (the
// default one when null) and value; the style sheet id goes into the style's overlay entry.
int64_t PgEngineInsertEmbed(mem_reference record, mem_reference object, int64_t offset,
                            int64_t style_sheet_id, pg_embed_proc callback, int64_t caller_value,
                            int64_t draw_mode);
// Gives existing text of the range (the selection when null) the object's style, the whole
// range counting as one character.
void PgEngineApplyEmbed(mem_reference record, mem_reference object, const select_pair* range,
                        int64_t style_sheet_id, pg_embed_proc callback, int64_t caller_value,
                        int64_t draw_mode);

// The style runs holding an object in the range (the selection when null); at a caret, 1
// when the caret's style holds one.
int64_t PgEngineCountEmbeds(mem_reference record, const select_pair* range);
// The n-th object of the range (from 1) with its offset and style; null when there is none.
mem_reference PgEngineGetNthEmbed(mem_reference record, const select_pair* range, int64_t n,
                                  int64_t* offset, style_info* style);
// The first object at or after the offset whose style's caller value ANDed with the mask is
// the value (any object for mask 0); the offset becomes its run's start, or the text size when
// there is none.
mem_reference PgEngineNextEmbed(mem_reference record, int64_t* offset, int64_t value, int64_t mask);
// The object whose rectangle holds the window point; with notify, message 5 tells it.
mem_reference PgEngineEmbedAtPoint(mem_reference record, const co_ordinate* point, int64_t* offset,
                                   style_info* style, bool notify);
// The object's rectangle at the offset in window coordinates.
void PgEngineGetEmbedRect(mem_reference record, mem_reference object, int64_t offset,
                          rectangle* out);
void PgEngineEmbedRect(rozav_rec* rec, const pg_embed_rec* object, int64_t offset, rectangle* out);
// The offset of the n-th object of the range with its rectangle, descent and the port origin
// less the scroll position; -1 when there is no such object.
int64_t PgEngineGetEmbedInfo(mem_reference record, int64_t n, const select_pair* range,
                             rectangle* rect, int64_t* descent, co_ordinate* scroll);
// New width and height (from the rectangle) and descent; what changed is laid out again and,
// with a draw mode, drawn.
void PgEngineSetEmbedSize(mem_reference record, mem_reference object, int64_t offset,
                          const rectangle* rect, const int64_t* descent, int64_t draw_mode);
void PgEngineSetNthEmbedSize(mem_reference record, int64_t n, const select_pair* range,
                             const rectangle* rect, const int64_t* descent, int64_t draw_mode);
// The object of the first style with that caller's value, or that embed id.
mem_reference PgEngineFindEmbedByRefcon(mem_reference record, int64_t refcon);
mem_reference PgEngineFindEmbedById(mem_reference record, int64_t id);
// The number of object runs from the start up to and including the style's.
int64_t PgEngineEmbedIndex(mem_reference record, const style_info* style);
// A border round the object, which widens its insets; the width counts four times for pen
// kind 1.
void PgEngineSetEmbedBorder(mem_reference object, int16_t kind, int16_t pen_kind,
                            const int64_t* pen_value, int16_t width);
