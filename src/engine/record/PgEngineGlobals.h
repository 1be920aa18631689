// The one globals record that every document record shares: the memory globals, the
// defaults every new record copies (font, style, paragraph format, hooks, port), the
// special characters, the packed-data handlers and the measuring cache.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// A special character of one or two units; two units compare as first × 256 + second.
struct pg_char_entry {
    uint16_t count;
    uint16_t units[2];
    uint16_t reserved;
};

// The characters that play special roles, by role.
struct pg_special_chars {
    uint16_t par_char;
    uint16_t soft_line_char;
    uint16_t tab_char;
    uint16_t optional_break_char;
    uint16_t backspace_char;
    uint16_t page_break_char;
    uint16_t container_break_char;
    uint16_t left_arrow_char;
    uint16_t right_arrow_char;
    uint16_t up_arrow_char;
    uint16_t down_arrow_char;
    uint16_t delete_char;
    uint16_t escape_char;
    uint16_t null_char;
    pg_char_entry hyphen;
    pg_char_entry decimal;
    pg_char_entry further[7];
    pg_char_entry apostrophe;
    pg_char_entry double_quote;
    pg_char_entry left_single_quote;
    pg_char_entry right_single_quote;
    pg_char_entry left_double_quote;
    pg_char_entry right_double_quote;
    pg_char_entry bullet;
    pg_char_entry substitute;
};
static_assert(sizeof(pg_special_chars) == 14 * 2 + 136);

// The positions of one cached text block; free when block_begin is -1. last_use orders the
// slots by their latest use, so that the one used longest ago is measured over first.
struct measure_slot {
    mem_reference positions;
    mem_reference types;
    int64_t block_begin;
    int64_t block_end;
    int64_t record_id;
    int64_t use_count;
    uint64_t last_use;
};

constexpr int kPgMeasureSlots = 3;

// A data access procedure: the form through which packed data is read from and written
// to a memory reference or a file. 0 or an error value.
using pg_data_proc = int64_t (*)(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                                 mem_reference source);
// The unpacker and packer of one key: the record, the key, the block's bytes, its count (or the
// value a filter passes), the position the block came from, and a word of the caller's. An
// unpacker answers 1 when it applied the block, 0 when it refused it.
using pg_unpack_proc = int64_t (*)(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                                   int64_t position, int64_t* extra);
using pg_pack_proc = int64_t (*)(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                                 int64_t position, int64_t* extra);

// Data access verbs.
constexpr int64_t kPgDataCopyToBuffer = 0;
constexpr int64_t kPgDataCopyToReference = 1;
constexpr int64_t kPgDataSize = 2;
constexpr int64_t kPgDataSeek = 3;
constexpr int64_t kPgDataSetSize = 4;
constexpr int64_t kPgDataSource = 5;

// One entry of the packed-data handler table.
constexpr int16_t kPgStandardWriter = 0x0001;
constexpr int16_t kPgStandardReader = 0x0002;
struct data_handler {
    int16_t key;
    int16_t handler_flags;
    int32_t reserved;
    pg_unpack_proc read_handler;
    pg_pack_proc write_handler;
    pg_data_proc read_proc;
    pg_data_proc write_proc;
};

using pg_record_notify_proc = void (*)(mem_reference record, int64_t verb);

// What objects read from packed data are given: their callback (the embedded objects' own
// callback type), and a procedure told of each object read.
struct pg_embed_rec;
using pg_embed_read_callback = int64_t (*)(rozav_rec* rec, pg_embed_rec* object, int64_t type,
                                           int64_t message, int64_t value, void* first,
                                           void* second);
using pg_embed_read_notify = void (*)(rozav_rec* rec, mem_reference object, int64_t verb);

struct engine_globals {
    struct mem_globals* mem_globals;
    int64_t block_limit_a;
    int64_t max_block_chars;
    int64_t min_line_width;
    int64_t default_tab_spacing;
    pg_special_chars special_chars;
    font_record default_font;
    style_info default_style;
    par_info default_par;
    color_value default_bk_color;
    color_value default_text_color;
    pg_record_hooks record_hooks;
    mem_reference handlers;
    pg_port default_port;
    int16_t direct_draw;
    measure_slot measure_cache[kPgMeasureSlots];
    pg_record_notify_proc record_notify;
    pg_embed_read_callback embed_read_callback;
    pg_embed_read_notify embed_read_notify;
    mem_reference empty_shape;
};

// The platform part of the globals: limits, special characters, default style and
// paragraph format, colours and the default port.
void PgEngineInitPlatformGlobals(engine_globals* globals);
void PgEngineDisposePlatformGlobals(engine_globals* globals);

// The default text colour, set from the theme by the engine text object.
color_value PgEngineSetDefaultTextColor(mem_reference record, const color_value* color);
color_value PgEngineGetDefaultTextColor(mem_reference record);
bool PgEngineIsDefaultTextColor(const engine_globals* globals, const color_value* color);
// Compares red, green and blue only.
bool PgEngineSameRgb(const color_value* a, const color_value* b);

// The packed-data handler table.
void PgEngineInitHandlers(engine_globals* globals);
void PgEngineInitHandler(data_handler* entry, int64_t key);

// Data access over a memory reference of bytes, and over a stream file whose handle is the
// first record of the source reference.
int64_t PgEngineMemoryReadProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                               mem_reference source);
int64_t PgEngineMemoryWriteProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                                mem_reference destination);
int64_t PgEngineFileReadProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                             mem_reference source);
int64_t PgEngineFileWriteProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                              mem_reference destination);
