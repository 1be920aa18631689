#include "engine/record/PgEngineGlobals.h"

#include "engine/geometry/PgEngineShape.h"

#include <cstring>

namespace {

// The defaults the platform initialisation gives the globals' style and paragraph format.
void PgEngineInitDefaultStyle(engine_globals* globals) {
    style_info& style = globals->default_style;
    style.bk_color = {0xFFFF, 0xFFFF, 0xFFFF, 0};
    style.char_width = 0;
    style.point = 0xC0000;
    style.machine_var = 0;
}

void PgEngineInitDefaultPar(engine_globals* globals) {
    globals->default_par.default_tab_spacing = globals->default_tab_spacing;
}

pg_char_entry Entry(uint16_t unit) {
    return {1, {unit, 0}, 0};
}

pg_char_entry Entry(uint16_t first, uint16_t second) {
    return {2, {first, second}, 0};
}

void InitSpecialChars(pg_special_chars* chars) {
    chars->par_char = 0x000D;
    chars->soft_line_char = 0x000A;
    chars->tab_char = 0x0009;
    chars->optional_break_char = 0x001F;
    chars->backspace_char = 0x0008;
    chars->page_break_char = 0x000C;
    chars->container_break_char = 0x000E;
    chars->left_arrow_char = 0x001C;
    chars->right_arrow_char = 0x001D;
    chars->up_arrow_char = 0x001E;
    chars->down_arrow_char = 0x001F;
    chars->delete_char = 0x007F;
    chars->escape_char = 0x001B;
    chars->null_char = 0x0000;
    chars->hyphen = Entry('-');
    chars->decimal = Entry('.');
    const pg_char_entry further[7] = {Entry(0x0088),        Entry(0x009B),         Entry(0x2022),
                                      Entry(0x0092),        Entry(0x00AD, 0x00AD), Entry(0x0011),
                                      Entry(0x00C9, 0x00C9)};
    std::memcpy(chars->further, further, sizeof further);
    chars->apostrophe = Entry(0x0027);
    chars->double_quote = Entry(0x0022);
    chars->left_single_quote = Entry(0x2018);
    chars->right_single_quote = Entry(0x2019);
    chars->left_double_quote = Entry(0x201C);
    chars->right_double_quote = Entry(0x201D);
    chars->bullet = Entry(0x2022);
    chars->substitute = Entry(0xFFFD);
}

} // namespace

void PgEngineInitPlatformGlobals(engine_globals* globals) {
    globals->block_limit_a = 48000;
    globals->max_block_chars = 10240;
    globals->min_line_width = 16;
    globals->default_tab_spacing = 24;
    InitSpecialChars(&globals->special_chars);
    globals->default_font.font_words[0] = 0x0004;
    globals->default_font.font_words[1] = 3;
    PgEngineInitDefaultStyle(globals);
    PgEngineInitDefaultPar(globals);
    globals->default_bk_color = {0xFFFF, 0xFFFF, 0xFFFF, 0};
    globals->default_text_color = globals->default_bk_color;
    globals->default_port = pg_port{};
    globals->default_port.resolution = 0x00480048;
    globals->empty_shape = PgEngineNewShape(globals->mem_globals, nullptr);
}

void PgEngineDisposePlatformGlobals(engine_globals* globals) {
    if (globals->empty_shape) {
        PgEngineDisposeShape(globals->empty_shape);
        globals->empty_shape = nullptr;
    }
    globals->default_port = pg_port{};
}

color_value PgEngineSetDefaultTextColor(mem_reference record, const color_value* color) {
    PgEngineRecordLock rec(record);
    const color_value previous = rec->globals->default_text_color;
    rec->globals->default_text_color = *color;
    return previous;
}

color_value PgEngineGetDefaultTextColor(mem_reference record) {
    PgEngineRecordLock rec(record);
    return rec->globals->default_text_color;
}

bool PgEngineIsDefaultTextColor(const engine_globals* globals, const color_value* color) {
    return PgEngineSameRgb(&globals->default_text_color, color);
}

bool PgEngineSameRgb(const color_value* a, const color_value* b) {
    return a->red == b->red && a->green == b->green && a->blue == b->blue;
}
