// The end of every packed read, finished or failed: the record is made current and, whatever
// the data said, keeps the engine's invariants. Blocks cover the text without gaps and hold
// exactly their text, runs are ordered within the text and name records of their tables,
// selections, links and ranges lie inside the text, and no style names an object that the
// read did not attach.
#include "engine/packed/PgEngineReadPackedInternals.h"

#include "engine/blocks/PgEngineAreas.h"
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/packed/PgEnginePackedFields.h"
#include "engine/packed/PgEnginePackedInternals.h"
#include "engine/record/PgEngineHandlers.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/record/PgEngineStyles.h"
#include "engine/utility/PgEngineSmallServices.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int64_t kThisPlatform = 0x10000001;
constexpr uint16_t kFontForeign = 0x0100;

void AppendEmptyBlock(rozav_rec* rec, int64_t begin) {
    auto* block = static_cast<text_block*>(PgEngineAppendMemory(rec->text_blocks, 1, true));
    PgEngineInitBlock(rec, begin, nullptr, block, false);
    PgEngineUnlockMemory(rec->text_blocks);
}

// Keeps the blocks up to the first that does not follow on from the one before or whose text
// is not its length, and answers whether one is longer than blocks may be.
bool CheckBlocks(rozav_rec* rec) {
    int64_t keep = 0;
    int64_t expected = 0;
    bool oversize = false;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (; keep < blocks.Count(); ++keep) {
            text_block& block = blocks[keep];
            const int64_t length = block.text ? PgEngineGetMemorySize(block.text) : -1;
            if (block.begin != expected || block.end - block.begin != length || !block.lines)
                break;
            block.flags |= kPgBlockLinesInvalid;
            oversize = oversize || length > rec->globals->max_block_chars;
            expected = block.end;
        }
        for (int64_t i = keep; i < blocks.Count(); ++i)
            PgEngineDisposeBlock(&blocks[i]);
    }
    PgEngineSetMemorySize(rec->text_blocks, keep);
    if (keep == 0)
        AppendEmptyBlock(rec, 0);
    rec->block_cursor = rec->text_blocks;
    rec->text_size = expected;
    return oversize;
}

// A run list starts at 0, rises, stays inside the text and ends with the run at the text's
// length + 2; its indices name records of the table.
void CheckRuns(rozav_rec* rec, mem_reference runs, mem_reference table) {
    const int64_t records = PgEngineGetMemorySize(table);
    const int64_t end = rec->text_size + 2;
    int64_t keep = 0;
    {
        PgEngineLocked<run_record> list(runs);
        int64_t previous = 0;
        for (; keep + 1 < list.Count(); ++keep) {
            run_record& run = list[keep];
            if (keep == 0)
                run.offset = 0;
            if (run.offset < previous || run.offset >= end)
                break;
            previous = run.offset;
        }
    }
    const int64_t had = PgEngineGetMemorySize(runs);
    PgEngineSetMemorySize(runs, std::max<int64_t>(keep, 1) + 1);
    PgEngineLocked<run_record> list(runs);
    for (int64_t i = had; i < list.Count(); ++i)
        list[i] = run_record{};
    list[0].offset = 0;
    list[list.Count() - 1].offset = end;
    for (int64_t i = 0; i < list.Count(); ++i)
        if (list[i].index >= records)
            list[i].index = 0;
}

// A record that runs name is in use, whatever its count says.
template <typename T> void CheckUseCounts(mem_reference runs, mem_reference table) {
    PgEngineLocked<T> records(table);
    std::vector<int64_t> uses(size_t(records.Count()), 0);
    {
        PgEngineLocked<run_record> list(runs);
        for (int64_t i = 0; i + 1 < list.Count(); ++i)
            ++uses[list[i].index];
    }
    for (int64_t i = 0; i < records.Count(); ++i)
        if (records[i].used_ctr < uses[size_t(i)])
            records[i].used_ctr = uses[size_t(i)];
}

// Tables are never empty: a table the data emptied gets the globals' default record.
void CheckTables(rozav_rec* rec) {
    engine_globals* globals = rec->globals;
    if (PgEngineGetMemorySize(rec->font_table) == 0) {
        *static_cast<font_record*>(PgEngineAppendMemory(rec->font_table, 1, false)) =
            globals->default_font;
        PgEngineUnlockMemory(rec->font_table);
    }
    if (PgEngineGetMemorySize(rec->style_table) == 0) {
        *static_cast<style_info*>(PgEngineAppendMemory(rec->style_table, 1, false)) =
            globals->default_style;
        PgEngineUnlockMemory(rec->style_table);
    }
    if (PgEngineGetMemorySize(rec->par_table) == 0) {
        *static_cast<par_info*>(PgEngineAppendMemory(rec->par_table, 1, false)) =
            globals->default_par;
        PgEngineUnlockMemory(rec->par_table);
    }
    if (rec->insert_style >= PgEngineGetMemorySize(rec->style_table))
        rec->insert_style = 0;
}

int64_t Clamp(int64_t value, int64_t size) {
    return std::clamp<int64_t>(value, 0, size);
}

void CheckSelection(rozav_rec* rec) {
    const int64_t count = PgEngineGetMemorySize(rec->select_list);
    if (count < 2)
        PgEngineSetMemorySize(rec->select_list, 2);
    const int64_t pairs = (PgEngineGetMemorySize(rec->select_list) - 2) / 2;
    if (rec->select_count > pairs)
        rec->select_count = uint16_t(pairs);
    PgEngineLocked<t_select> selection(rec->select_list);
    for (int64_t i = 0; i < selection.Count(); ++i) {
        t_select& select = selection[i];
        if (i >= count)
            select = t_select{};
        select.offset = Clamp(select.offset, rec->text_size);
        select.word_begin = Clamp(select.word_begin, rec->text_size);
        select.word_end = Clamp(select.word_end, rec->text_size);
        select.flags |= kPgSelectRecompute;
    }
}

void CheckRanges(rozav_rec* rec) {
    const int64_t size = rec->text_size;
    for (mem_reference links : {rec->link_sources, rec->link_targets}) {
        if (PgEngineGetMemorySize(links) == 0)
            PgEngineSetMemorySize(links, 1);
        PgEngineLocked<link_record> list(links);
        for (int64_t i = 0; i + 1 < list.Count(); ++i) {
            list[i].begin = Clamp(list[i].begin, size);
            list[i].end = std::clamp<int64_t>(list[i].end, list[i].begin, size);
        }
        list[list.Count() - 1].begin = list[list.Count() - 1].end = size + 2;
    }
    if (rec->copied_ranges) {
        PgEngineLocked<select_pair> pairs(rec->copied_ranges);
        for (int64_t i = 0; i < pairs.Count(); ++i) {
            pairs[i].begin = Clamp(pairs[i].begin, size);
            pairs[i].end = std::clamp<int64_t>(pairs[i].end, pairs[i].begin, size);
        }
    }
    PgEngineLocked<exclusion_anchor> anchors(rec->exclusion_anchors);
    for (int64_t i = 0; i < anchors.Count(); ++i)
        anchors[i].offset = Clamp(anchors[i].offset, size);
}

// An object that no block of this read attached is dropped from its style, which is text again;
// every style names a font of the table.
void CheckStyles(rozav_rec* rec) {
    const int64_t fonts = PgEngineGetMemorySize(rec->font_table);
    PgEngineLocked<style_info> styles(rec->style_table);
    for (int64_t i = 0; i < styles.Count(); ++i) {
        style_info& style = styles[i];
        if (!(style.class_bits & kPgClassReattached)) {
            style.embed_object = 0;
            style.embed_entry = 0;
            style.char_bytes = 0;
        }
        style.class_bits &= ~kPgClassReattached;
        if (style.font_index < 0)
            style.font_index = 0;
        if (style.font_index >= fonts)
            style.font_index = int16_t(fonts - 1);
    }
}

// A substitute chosen on another platform is chosen again on this one, by the fix-up; one chosen
// here (the fix-up makes the font this platform's) stays in use, so that every save keeps it.
void MarkForeignFonts(rozav_rec* rec) {
    PgEngineLocked<font_record> fonts(rec->font_table);
    for (int64_t i = 0; i < fonts.Count(); ++i) {
        font_record& font = fonts[i];
        if (!PgEngineIsByteValue(int64_t(font.platform[0]))) {
            font.font_words[0] &= uint16_t(~kPgFontUseAltName);
            font.platform[6] = font.platform[1];
            font.font_words[0] |= kFontForeign;
        }
    }
}

// The key-24 handler of the read, told of every font, style and format in turn.
void CallFixup(rozav_rec* rec, mem_reference handlers) {
    data_handler* entry = PgEngineFindHandler(handlers, kPgKeyFixup, nullptr);
    if (!entry)
        return;
    const pg_unpack_proc fixup = entry->read_handler;
    PgEngineUnlockMemory(handlers);
    if (!fixup)
        return;
    const auto call = [&](int64_t phase, int64_t index, void* item) {
        int64_t count = phase;
        fixup(rec, kPgKeyFixup, nullptr, &count, index, static_cast<int64_t*>(item));
    };
    call(kPgFixupStart, 0, nullptr);
    for (int64_t i = 0; i < PgEngineGetMemorySize(rec->font_table); ++i) {
        PgEngineLocked<font_record> fonts(rec->font_table);
        call(kPgFixupFont, i, &fonts[i]);
    }
    for (int64_t i = 0; i < PgEngineGetMemorySize(rec->style_table); ++i) {
        PgEngineLocked<style_info> styles(rec->style_table);
        call(kPgFixupStyle, i, &styles[i]);
    }
    for (int64_t i = 0; i < PgEngineGetMemorySize(rec->par_table); ++i) {
        PgEngineLocked<par_info> pars(rec->par_table);
        call(kPgFixupPar, i, &pars[i]);
    }
    call(kPgFixupEnd, 0, nullptr);
}

// Fonts and styles made ready for measuring.
void InitFormats(rozav_rec* rec) {
    PgEngineLocked<font_record> fonts(rec->font_table);
    PgEngineLocked<style_info> styles(rec->style_table);
    if (rec->hooks.font_hook)
        for (int64_t i = 0; i < fonts.Count(); ++i)
            rec->hooks.font_hook(rec, &fonts[i]);
    for (int64_t i = 0; i < styles.Count(); ++i) {
        style_info& style = styles[i];
        style.machine_var = style.machine_var2 = 0;
        // Completing a style from its font must not change the font as it was read.
        font_record font = fonts[style.font_index];
        if (style.procs.init)
            style.procs.init(rec, &style, &font);
    }
}

} // namespace

void PgEngineFinishUnpack(rozav_rec* rec, mem_reference handlers) {
    rec->cached_caret_point = {};
    // Blocks read from storage are looked at whole.
    rec->normalise_limit = 0;
    if (CheckBlocks(rec))
        PgEngineNormaliseBlocks(rec);
    CheckTables(rec);
    CheckRuns(rec, rec->style_runs, rec->style_table);
    CheckRuns(rec, rec->par_runs, rec->par_table);
    CheckUseCounts<style_info>(rec->style_runs, rec->style_table);
    CheckUseCounts<par_info>(rec->par_runs, rec->par_table);
    CheckSelection(rec);
    CheckRanges(rec);
    // Before a change of resolution scales the styles' objects: until then a style that no
    // block attached still holds the identifier read from the file, not an object.
    CheckStyles(rec);
    const int64_t port_resolution = rec->port.resolution;
    if (rec->port_resolution == 0)
        rec->port_resolution = port_resolution;
    if (port_resolution && (rec->port_resolution >> 16) != (port_resolution >> 16))
        PgEngineChangeResolution(rec, rec->port_resolution, port_resolution, false);
    rec->port_resolution = port_resolution ? port_resolution : rec->port_resolution;
    if (!rec->no_style_init)
        MarkForeignFonts(rec);
    CallFixup(rec, handlers);
    if (!rec->no_style_init)
        InitFormats(rec);
    rec->version = kPgPackedVersion;
    rec->state_flags |= kPgStateCreated;
    if (!rec->no_style_init)
        rec->text_code = kThisPlatform;
    rec->attributes &= ~kPgAttrReading;
    rec->port.port_changes |= kPgPortPageArea | kPgPortVisibleArea | kPgPortExclusionArea;
}
