// What the embedded-object routines share among themselves: the hooks an object's style
// carries, the building of that style, the call of an object's callback, and the object
// runs of a range.
#pragma once

#include "engine/embed/PgEngineEmbed.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Set in `class_bits` once an object's style has its metrics.
constexpr uint64_t kPgClassEmbedMetrics = 0x100000;

inline int64_t PgEngineEmbedType(const pg_embed_rec* object) {
    return object->embed_type & kPgEmbedTypeMask;
}
// Objects whose content is text of their own rather than the callback's drawing.
inline bool PgEngineIsTextEmbed(int64_t type) {
    return type == kPgEmbedText || type == kPgEmbedCountedText;
}

// The units of an object's own text: its data, or its inline units before a zero.
int64_t PgEngineEmbedTextLength(const pg_embed_rec* object);

// The callback a style names, or the default one.
pg_embed_proc PgEngineEmbedCallback(const style_info* style);
// Sends a message to the object of the style through the style's callback, with the style at
// hand in the object for the call.
int64_t PgEngineCallEmbed(rozav_rec* rec, style_info* style, int64_t message, int64_t value,
                          void* first, void* second);

// Fills an object's style over a starting style, and marks in the mask every field it set.
// The count is the units the object's one character takes.
void PgEngineBuildEmbedStyle(rozav_rec* rec, mem_reference object, int64_t units,
                             int64_t style_sheet_id, pg_embed_proc callback, int64_t caller_value,
                             style_info* style, style_info* mask);

// One style run that holds an object.
struct pg_embed_run {
    int64_t offset;
    int64_t end;
    uint16_t style_index;
};
// The object runs that meet [from, to), in text order, up to the first `limit` of them; a caret
// range meets the run it is in.
std::vector<pg_embed_run> PgEngineEmbedRuns(rozav_rec* rec, int64_t from, int64_t to,
                                            size_t limit = SIZE_MAX);

// The hooks of an object's style.
void PgEngineEmbedInit(rozav_rec* rec, style_info* style, font_record* font);
void PgEngineEmbedMeasure(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t count,
                          int64_t extra_width, float* positions, uint16_t* types);
uint64_t PgEngineEmbedCharInfo(rozav_rec* rec, style_walk* walk, const uint16_t* block_text,
                               int64_t block_begin, int64_t offset_base, int64_t block_length,
                               int64_t index, uint64_t mask);
void PgEngineEmbedDraw(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                       int64_t count, const point_start* run, const co_ordinate* position,
                       int64_t draw_mode);
void PgEngineEmbedDuplicate(rozav_rec* source, rozav_rec* rec, int64_t reason, style_info* table,
                            style_info* style);
void PgEngineEmbedDeleteStyle(rozav_rec* rec, engine_globals* globals, int64_t reason,
                              style_info* table, style_info* style);
// The first insertion in a freshly built style keeps the object; after it the style takes
// PgEngineEmbedInsertProc, so that what is typed after the object is plain text.
int64_t PgEngineEmbedFirstInsertProc(rozav_rec* rec, style_info* style, int64_t offset);
int64_t PgEngineEmbedInsertProc(rozav_rec* rec, style_info* style, int64_t offset);
int64_t PgEngineEmbedTrack(rozav_rec* rec, style_info* style, int64_t verb, t_select* point,
                           const co_ordinate* window_point, int64_t modifiers);
void PgEngineEmbedActivate(rozav_rec* rec, style_info* style, int64_t start, int64_t length,
                           int64_t highlight_state, int64_t caret_state);
