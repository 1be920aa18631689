#include "engine/setup/PgEngineRecordLife.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEnginePort.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/record/PgEngineSelect.h"

namespace {

int64_t NextMemoryId(mem_globals* memory) {
    memory->current_mem_id = ++memory->last_mem_id;
    return memory->current_mem_id;
}

mem_reference AreaFrom(mem_globals* memory, mem_reference given) {
    return given ? PgEngineDuplicateMemory(given) : PgEngineNewShape(memory, nullptr);
}

template <typename T>
mem_reference Table(mem_globals* memory, int64_t count, int64_t spare, bool zero) {
    return PgEngineAllocMemory(memory, sizeof(T), count, spare, zero);
}

void BuildReferences(engine_globals* globals, rozav_rec* rec, mem_reference visible,
                     mem_reference page, mem_reference exclusion) {
    mem_globals* memory = globals->mem_globals;
    rec->select_list = Table<t_select>(memory, 2, 4, true);
    rec->visible_area = AreaFrom(memory, visible);
    rec->page_area = AreaFrom(memory, page);
    rec->exclusion_area = AreaFrom(memory, exclusion);
    rectangle bounds;
    PgEngineGetShapeBounds(rec->visible_area, &bounds);
    rec->visible_origin = {bounds.top, bounds.left};
    rec->text_blocks = Table<text_block>(memory, 1, 1, false);
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        PgEngineInitBlock(rec, 0, nullptr, &blocks[0], false);
    }
    rec->block_cursor = rec->text_blocks;
    rec->highlight = PgEngineNewShape(memory, nullptr);
    rec->prev_highlight = PgEngineNewShape(memory, nullptr);
    rec->style_table = Table<style_info>(memory, 1, 1, true);
    rec->par_table = Table<par_info>(memory, 1, 1, true);
    rec->font_table = Table<font_record>(memory, 1, 1, true);
    rec->style_runs = Table<run_record>(memory, 2, 4, true);
    rec->par_runs = Table<run_record>(memory, 2, 4, true);
    rec->exclusion_anchors = Table<exclusion_anchor>(memory, 0, 2, true);
    rec->key_buffer = Table<uint16_t>(memory, 0, 16, false);
    rec->value_list_b = Table<int64_t>(memory, 0, 4, false);
    rec->page_values = Table<int64_t>(memory, 0, 4, false);
    rec->word_list_b = Table<uint16_t>(memory, 0, 24, false);
    rec->named_styles = Table<named_style>(memory, 0, 0, false);
    rec->link_sources = Table<link_record>(memory, 1, 2, true);
    rec->link_targets = Table<link_record>(memory, 1, 2, true);
}

void InstallDefaults(engine_globals* globals, rozav_rec* rec) {
    PgEngineLocked<font_record> fonts(rec->font_table);
    fonts[0] = globals->default_font;
    if (rec->hooks.font_hook)
        rec->hooks.font_hook(rec, &fonts[0]);

    PgEngineLocked<style_info> styles(rec->style_table);
    styles[0] = globals->default_style;
    if (styles[0].procs.init)
        styles[0].procs.init(rec, &styles[0], &fonts[0]);
    if (styles[0].procs.duplicate)
        styles[0].procs.duplicate(nullptr, rec, kPgReasonDefaults, styles.Get(), &styles[0]);
    styles[0].used_ctr = 2;

    PgEngineLocked<par_info> pars(rec->par_table);
    pars[0] = globals->default_par;
    if (pars[0].procs.format_added)
        pars[0].procs.format_added(nullptr, rec, kPgReasonDefaults, pars.Get(), &pars[0]);
    pars[0].used_ctr = 2;

    // An empty text: the first run and the end run at text length + 2.
    for (mem_reference runs : {rec->style_runs, rec->par_runs}) {
        PgEngineLocked<run_record> list(runs);
        list[1].offset = 2;
    }
    for (mem_reference links : {rec->link_sources, rec->link_targets}) {
        PgEngineLocked<link_record> list(links);
        list[0].begin = 2;
        list[0].end = 2;
    }
}

void ReleaseStyleResources(rozav_rec* rec) {
    if (rec->share_flags & kPgShareStyles)
        return;
    if (!rec->style_table || !rec->par_table || !rec->style_runs || !rec->par_runs)
        return;
    PgEngineNotifyFormats(rec, 11);
}

void DisposeRecordOf(mem_reference record, bool linked) {
    if (!record)
        return;
    rozav_rec* rec = static_cast<rozav_rec*>(PgEngineLockMemory(record));
    engine_globals* globals = rec->globals;
    if (!linked && globals->record_notify)
        globals->record_notify(record, 2);
    for (mem_reference& sub : rec->linked) {
        PgEngineDisposeLinkedRecord(sub);
        sub = nullptr;
    }
    ReleaseStyleResources(rec);
    if (rec->child) {
        PgEngineDisposeRecord(rec->child);
        rec->child = nullptr;
    }
    PgEngineDisposeIfAny(rec->copied_ranges);
    PgEngineDisposeIfAny(rec->extra_ref);
    rec->copied_ranges = rec->extra_ref = nullptr;
    if (!(rec->attributes & kPgAttrBorrowedPort) && !(rec->share_flags & kPgSharePort))
        PgEngineDisposePort(globals, &rec->port);
    // Everything the record owns carries its identifier, the record itself included.
    PgEngineDisposeMemoryById(globals->mem_globals, rec->record_id);
}

} // namespace

mem_reference PgEngineNewRecord(engine_globals* globals, intptr_t port, mem_reference visible,
                                mem_reference page, mem_reference exclusion, uint64_t attributes) {
    mem_globals* memory = globals->mem_globals;
    mem_reference record = nullptr;
    bool port_made = false;
    mem_reference made = PgEngineGuard(
        memory,
        [&]() -> mem_reference {
            const int64_t id = NextMemoryId(memory);
            record = PgEngineAllocMemory(memory, sizeof(rozav_rec), 1, 0, true);
            rozav_rec* rec = static_cast<rozav_rec*>(PgEngineLockMemory(record));
            rec->record_id = id;
            rec->globals = globals;
            rec->version = 0x30001;
            rec->text_code = 0x10000001;
            rec->text_owner = rec->self = record;
            rec->attributes = attributes & ~uint64_t(kPgAttrBorrowedPort);
            if (attributes & kPgAttrLazyLayout)
                rec->attributes |= kPgAttrNoWrap | kPgAttrSoftBreakNoStop;
            rec->state_flags = kPgStateCreated;
            rec->scroll_masks[0] = rec->scroll_masks[1] = -1;
            rec->page_settings.page_short_d = 1;
            rec->text_direction = PgEngineSystemDirection();
            rec->bk_color = globals->default_bk_color;
            rec->hooks = globals->record_hooks;
            rec->undo_hook = PgEngineDefaultUndoHook;
            rec->scroll_hook_arg = 9;
            rec->tab_origin = 0;
            rec->pages_drawn = 1;

            if (port == kPgDefaultPort) {
                rec->port = globals->default_port;
                rec->attributes |= kPgAttrBorrowedPort;
            } else {
                PgEngineNewPort(globals, reinterpret_cast<void*>(port), &rec->port);
                port_made = true;
            }
            rec->port_resolution = rec->port.resolution;
            PgEngineRefreshPort(rec);

            BuildReferences(globals, rec, visible, page, exclusion);
            InstallDefaults(globals, rec);
            PgEngineResetBounds(rec);
            for (mem_reference ref :
                 {rec->visible_area, rec->select_list, rec->highlight, rec->text_blocks, record})
                PgEngineSetPurgeInfo(ref, kPgNeverPurge, false);
            PgEngineSetPurgeInfo(rec->style_runs, 160, false);
            PgEngineSetPurgeInfo(rec->par_runs, 160, false);

            NextMemoryId(memory);
            rec->page_settings.page_flags = kPgPageFlagsDefault;
            rec->pending_caret = -1;
            PgEngineUnlockMemory(record);
            return record;
        },
        [&](int64_t) -> mem_reference {
            if (record) {
                rozav_rec* rec = static_cast<rozav_rec*>(PgEngineGetRecordPtr(record, 0, true));
                if (!port_made)
                    rec->attributes |= kPgAttrBorrowedPort;
                DisposeRecordOf(record, true);
            }
            NextMemoryId(memory);
            return nullptr;
        });
    if (made && globals->record_notify)
        globals->record_notify(made, 1);
    return made;
}

mem_reference PgEngineNewDefaultRecord(engine_globals* globals) {
    return PgEngineNewRecord(globals, kPgDefaultPort, nullptr, nullptr, nullptr, 0);
}

mem_reference PgEngineNewLinkedRecord(mem_reference source, bool port_given, mem_reference visible,
                                      mem_reference page, mem_reference exclusion,
                                      uint64_t attributes) {
    engine_globals* globals = PgEngineGetRecordGlobals(source);
    mem_reference record =
        PgEngineNewRecord(globals, kPgDefaultPort, visible, page, exclusion, attributes);
    if (!record)
        PgEngineRaise(globals->mem_globals, globals->mem_globals->last_error, nullptr);
    uint64_t flags = 0;
    if (!port_given)
        flags |= kPgSharePort;
    if (!visible)
        flags |= kPgShareVisibleArea;
    if (!page)
        flags |= kPgSharePageArea;
    if (!exclusion)
        flags |= kPgShareExclusionArea;
    PgEngineShareRecord(record, source, flags);
    return record;
}

void PgEngineShareRecord(mem_reference record, mem_reference source, uint64_t flags) {
    PgEngineRecordLock rec(record);
    PgEngineRecordLock from(source);
    {
        PgEngineLocked<style_info> styles(from->style_table);
        ++styles[0].used_ctr;
        PgEngineLocked<par_info> pars(from->par_table);
        ++pars[0].used_ctr;
    }
    rec->linked_from = source;
    const uint64_t shared_before = rec->share_flags;
    rec->share_flags = flags | kPgShareStyles;
    for (mem_reference* own :
         {&rec->style_table, &rec->par_table, &rec->font_table, &rec->named_styles}) {
        PgEngineDisposeMemory(*own);
    }
    rec->style_table = from->style_table;
    rec->par_table = from->par_table;
    rec->font_table = from->font_table;
    rec->named_styles = from->named_styles;
    if (flags & kPgSharePort) {
        if (!(shared_before & kPgSharePort) && !(rec->attributes & kPgAttrBorrowedPort))
            PgEngineDisposePort(rec->globals, &rec->port);
        rec->port = from->port;
        rec->attributes = (rec->attributes & ~uint64_t(kPgAttrBorrowedPort)) |
                          (from->attributes & kPgAttrBorrowedPort);
    }
    const struct {
        uint64_t flag;
        mem_reference rozav_rec::*area;
    } areas[] = {{kPgShareVisibleArea, &rozav_rec::visible_area},
                 {kPgSharePageArea, &rozav_rec::page_area},
                 {kPgShareExclusionArea, &rozav_rec::exclusion_area}};
    for (const auto& area : areas) {
        if (flags & area.flag) {
            PgEngineDisposeShape(rec.Get()->*area.area);
            rec.Get()->*area.area = from.Get()->*area.area;
        }
    }
}

mem_reference PgEngineDuplicateRecord(mem_reference record) {
    PgEngineRecordLock rec(record);
    engine_globals* globals = rec->globals;
    mem_globals* memory = globals->mem_globals;
    mem_reference copy = nullptr;
    return PgEngineGuardRaise(
        memory,
        [&] {
            copy = PgEngineNewRecord(globals, kPgDefaultPort, rec->visible_area, rec->page_area,
                                     rec->exclusion_area, rec->attributes);
            if (!copy)
                PgEngineRaise(memory, memory->last_error, nullptr);
            PgEngineRecordLock duplicate(copy);
            duplicate->page_settings = rec->page_settings;
            // The colour slots are arrays of the source: the copy gets its own, so that
            // disposing either record leaves the other's settings whole.
            const int64_t current = memory->current_mem_id;
            memory->current_mem_id = duplicate->record_id;
            for (mem_reference& color : duplicate->page_settings.colors)
                if (color)
                    color = PgEngineDuplicateMemory(color);
            memory->current_mem_id = current;
            duplicate->state_flags = rec->state_flags;
            return copy;
        },
        [&](int64_t) {
            if (copy)
                PgEngineDisposeRecord(copy);
        });
}

void PgEngineDisposeRecord(mem_reference record) {
    DisposeRecordOf(record, false);
}

void PgEngineDisposeLinkedRecord(mem_reference record) {
    DisposeRecordOf(record, true);
}

void PgEngineNotifyFormats(rozav_rec* rec, int64_t verb) {
    PgEngineLocked<style_info> styles(rec->style_table);
    for (int64_t i = 0; i < styles.Count(); ++i)
        if (styles[i].procs.delete_style)
            styles[i].procs.delete_style(rec, rec->globals, verb, styles.Get(), &styles[i]);
    PgEngineLocked<par_info> pars(rec->par_table);
    for (int64_t i = 0; i < pars.Count(); ++i)
        if (pars[i].procs.format_removed)
            pars[i].procs.format_removed(rec, verb, pars.Get(), &pars[i]);
}

void PgEngineDefaultUndoHook(mem_reference, mem_reference, void*, int64_t) {}
