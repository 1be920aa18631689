// The items of each key in stream order, written once for both directions: a coder either
// packs a field or unpacks into it, so the writer and the reader cannot drift apart. The
// reader's coder also answers the format-version questions; the writer's always writes the
// current version.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/packed/PgEngineValueReader.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

constexpr int64_t kPgPackedVersion = 0x30001;
// From this version on the styles key may end with one scale per style (see the packer).
constexpr int64_t kPgScalesVersion = 0x30001;
constexpr int64_t kPgPackedSignature = 0x77AA;
constexpr int64_t kPgFontNameBytes = 128;
constexpr int64_t kPgNamedStyleNameBytes = 128;

struct PgPackCoder {
    pg_pack_state* state;

    template <typename T> void S(T& field) { PgEnginePackShort(state, int64_t(field)); }
    template <typename T> void L(T& field) { PgEnginePackLong(state, int64_t(field)); }
    void Rect(rectangle& rect) { PgEnginePackRect(state, rect); }
    void Point(co_ordinate& point) { PgEnginePackPoint(state, point); }
    void Color(color_value& color) {
        const uint16_t words[4] = {color.red, color.green, color.blue, color.alpha};
        PgEnginePackFourShorts(state, words);
    }
    // A place that holds nothing of this record: written as 0, skipped when read.
    void ReservedS() { PgEnginePackShort(state, 0); }
    void ReservedL() { PgEnginePackLong(state, 0); }
    bool From(int64_t) const { return true; }
    bool UpTo(int64_t version) const { return kPgPackedVersion <= version; }
};

struct PgUnpackCoder {
    pg_value_stream* stream;
    int64_t version;

    template <typename T> void S(T& field) { field = T(PgEngineUnpackValue(stream)); }
    template <typename T> void L(T& field) { field = T(PgEngineUnpackValue(stream)); }
    void Rect(rectangle& rect) { PgEngineUnpackRect(stream, &rect); }
    void Point(co_ordinate& point) { PgEngineUnpackPoint(stream, &point); }
    void Color(color_value& color) {
        uint16_t words[4];
        PgEngineUnpackColor(stream, words);
        color = {words[0], words[1], words[2], words[3]};
    }
    void ReservedS() { PgEngineUnpackValue(stream); }
    void ReservedL() { PgEngineUnpackValue(stream); }
    bool From(int64_t at_least) const { return version >= at_least; }
    bool UpTo(int64_t at_most) const { return version <= at_most; }
};

// Key 0 after its version: the record's settings. bk_color and what follows it are optional
// for the reader, which codes them only when the stream goes on.
template <typename Coder> void PgCodeSettingsHead(Coder& c, rozav_rec& rec) {
    c.L(rec.text_code);
    c.L(rec.attributes);
    if (c.From(0x1000B))
        c.L(rec.state_flags);
    if (c.From(0x10010)) {
        c.L(rec.saved_value_2);
        c.L(rec.saved_value_8);
        c.L(rec.saved_value_9);
    }
    c.L(rec.port_resolution);
    c.L(rec.saved_value_3);
    c.L(rec.saved_value_4);
    c.L(rec.saved_value_5);
    for (int16_t& unit : rec.scroll_units)
        c.S(unit);
    for (int64_t& mask : rec.scroll_masks)
        c.L(mask);
    for (int64_t& word : rec.anchor_words)
        c.L(word);
    c.Point(rec.scroll);
    c.Point(rec.scale_origin);
    c.L(rec.scale);
    c.Rect(rec.document_extent);
}

// The owner reference is this process's own and never travels: a reserved value stands in it.
template <typename Coder> void PgCodeSettingsTail(Coder& c, rozav_rec& rec) {
    c.Color(rec.bk_color);
    c.Point(rec.port.origin);
    c.L(rec.text_direction);
    c.ReservedL();
    c.L(rec.saved_value_7);
    c.L(rec.saved_value_6);
    c.Point(rec.visible_origin);
    c.L(rec.anchor_offset);
    if (c.UpTo(0x10016))
        c.ReservedL();
    c.S(rec.named_style);
}

// Key 1, one block without its text. The stored file value has no meaning here: reserved.
template <typename Coder> void PgCodeBlock(Coder& c, text_block& block) {
    c.L(block.begin);
    c.L(block.end);
    c.S(block.flags);
    c.L(block.first_line);
    c.S(block.line_count);
    c.L(block.first_par);
    c.S(block.par_count);
    c.ReservedL();
    c.Rect(block.bounds);
    point_start& line = block.end_record;
    c.S(line.offset);
    c.S(line.extra);
    c.S(line.baseline);
    c.S(line.flags);
    c.S(line.page_rect_index);
    c.Rect(line.bounds);
    if (c.From(0x10012))
        c.ReservedL();
}

// Key 6, one style. The callback and the object are coded by the key itself: the one never
// travels, the other travels as an identifier; the scales follow the last style.
template <typename Coder> void PgCodeStyle(Coder& c, style_info& style) {
    c.S(style.font_index);
    c.S(style.char_bytes);
    c.S(style.max_chars);
    c.S(style.ascent);
    c.S(style.descent);
    c.S(style.leading);
    c.S(style.shift_verb);
    c.L(style.class_bits);
    c.L(style.style_sheet_id);
    c.Color(style.fg_color);
    c.Color(style.bk_color);
    if (c.UpTo(0x1000A))
        c.L(style.machine_var);
    c.L(style.char_width);
    c.L(style.point);
    c.L(style.left_overhang);
    c.L(style.right_overhang);
    c.L(style.top_extra);
    c.L(style.bot_extra);
    c.L(style.space_extra);
    c.L(style.char_extra);
    c.L(style.user_id);
    c.L(style.user_data);
    c.L(style.user_data2);
    if (c.UpTo(0x1000A))
        c.L(style.class_bits);
    if (c.From(0x1000F))
        c.L(style.time_stamp);
    c.L(style.user_var.refcon);
    c.L(style.used_ctr);
    for (int64_t& word : style.future)
        c.L(word);
    c.ReservedL();
    c.L(style.embed_style_refcon);
    c.L(style.embed_refcon);
    c.L(style.embed_id);
    c.L(style.embed_object);
    const int entries = c.UpTo(0x100) ? 16 : kPgStyleEntryCount;
    for (int i = 0; i < entries; ++i)
        c.S(style.styles[i]);
    if (c.From(0x10000))
        c.L(style.small_caps_index);
    if (c.From(0x10010)) {
        c.L(style.key_equiv);
        c.S(style.style_num);
        c.S(style.style_basedon);
        c.S(style.rtf_reserved);
    }
    if (c.From(0x10013))
        c.L(style.named_style_index);
    if (c.From(0x20000)) {
        c.L(style.tracked_addition_timestamp);
        c.L(style.tracked_deletion_timestamp);
    }
}

// Key 7 up to its tab count.
template <typename Coder> void PgCodeParHead(Coder& c, par_info& par) {
    c.S(par.justification);
    c.S(par.par_word_a);
    c.S(par.style_sheet_id);
    c.L(par.left_indent);
    c.L(par.right_indent);
    c.L(par.first_indent);
    c.L(par.spacing);
    c.L(par.spacing_values[0]);
    c.L(par.spacing_values[1]);
    if (c.From(0x1000B))
        c.L(par.spacing_values[2]);
    c.L(par.space_before);
    c.L(par.space_after);
    for (int i = 0; i < 6; ++i)
        c.L(par.par_values[i]);
    if (c.From(0x10010))
        c.S(par.par_words[2]);
    c.L(par.par_values[15]);
    c.L(par.used_ctr);
    for (int i = 7; i < 15; ++i)
        c.L(par.par_values[i]);
}

template <typename Coder> void PgCodeTab(Coder& c, tab_record& tab) {
    c.L(tab.position);
    c.L(tab.kind);
    c.L(tab.info);
    c.L(tab.refcon);
}

// Key 7 after its tabs.
template <typename Coder> void PgCodeParTail(Coder& c, par_info& par) {
    if (c.From(8))
        c.L(par.default_tab_spacing);
    if (c.From(0x1000C))
        c.S(par.par_flags);
    if (c.From(0x10010)) {
        c.L(par.par_values[6]);
        c.S(par.direction);
        c.S(par.par_words[0]);
        c.S(par.par_words[1]);
    }
    if (c.From(0x10013))
        c.L(par.named_style_index);
}

// Key 8 after the two names.
template <typename Coder> void PgCodeFontWords(Coder& c, font_record& font) {
    c.S(font.font_words[0]);
    c.S(font.font_words[1]);
    c.S(font.font_words[2]);
    c.ReservedS();
    if (c.From(0x10010))
        c.L(font.font_words[5]);
    c.L(font.platform[1]);
    c.L(font.platform[10]);
    for (int i = 2; i < 10; ++i)
        c.L(font.platform[i]);
    if (c.From(0x100)) {
        c.L(font.platform[0]);
        c.S(font.font_words[3]);
    }
}

// Key 12, one selection record.
template <typename Coder> void PgCodeSelection(Coder& c, t_select& select) {
    c.L(select.offset);
    c.L(select.word_begin);
    c.L(select.word_end);
    c.Point(select.end_point);
    c.S(select.line_run);
    c.L(select.caret_h);
    if (c.From(10))
        c.L(select.saved_caret_h);
    c.S(select.flags);
}

// Key 15 up to its colour slots, which are byte strings.
template <typename Coder> void PgCodePageSettings(Coder& c, page_settings& page) {
    c.L(page.page_flags);
    c.S(page.page_short_a);
    c.L(page.page_value_b);
    c.L(page.page_gap_v);
    c.L(page.page_gap_h);
    c.Rect(page.page_rect_a);
    c.Rect(page.page_rect_b);
    c.S(page.page_short_d);
    c.L(page.page_value_e);
    for (int64_t& value : page.values_e)
        c.L(value);
    c.L(page.page_value_c);
    c.S(page.min_lines_before_break);
    c.S(page.min_lines_after_break);
    if (c.From(0x10010)) {
        c.L(page.page_value_a);
        c.S(page.page_short_b);
        c.S(page.page_short_c);
        c.Rect(page.page_rect_c);
        c.ReservedL();
        for (int16_t& value : page.kept_shorts_after_value_c)
            c.S(value);
        for (int64_t& value : page.values_a)
            c.L(value);
        for (int16_t& value : page.kept_shorts_after_values_a)
            c.S(value);
        for (int64_t& value : page.values_b)
            c.L(value);
        for (int16_t& value : page.kept_shorts_after_values_b)
            c.S(value);
        for (int64_t& value : page.values_c)
            c.L(value);
        for (auto& pair : page.pairs) {
            c.L(pair[0]);
            c.L(pair[1]);
        }
    }
    if (c.From(0x10011)) {
        c.L(page.page_value_d);
        for (int64_t& value : page.values_d)
            c.L(value);
    }
}

// Key 19, the single special characters.
template <typename Coder> void PgCodeSpecialChars(Coder& c, pg_special_chars& chars) {
    uint16_t* singles = &chars.par_char;
    for (int i = 0; i < 14; ++i)
        c.S(singles[i]);
}
