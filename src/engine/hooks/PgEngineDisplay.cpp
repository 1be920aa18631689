#include "engine/hooks/PgEngineDisplay.h"

#include "engine/selection/PgEngineSelect.h"

void PgEngineDisplayAll(mem_reference, pg_port*, mem_reference, mem_reference, const co_ordinate*,
                        int64_t) {}

void PgEngineDisplayRange(mem_reference, int64_t, int64_t, pg_port*, mem_reference, mem_reference,
                          const co_ordinate*, int64_t) {}

void PgEngineHideSelection(rozav_rec*, bool) {}

void PgEngineShowSelection(rozav_rec*, int64_t) {}

void PgEngineDrawCaret(mem_reference record, int64_t verb) {
    PgEngineRecordLock rec(record);
    if (rec->select_count != 0 ||
        (rec->attributes & (kPgAttrHighlightInactive | kPgAttrCaretInactive)) ||
        !rec->hooks.cursor_hook)
        return;
    auto* caret = static_cast<t_select*>(PgEngineLockMemory(rec->select_list));
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 0, &rec->port, 0);
    rec->hooks.cursor_hook(rec.Get(), caret, verb);
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
    PgEngineUnlockMemory(rec->select_list);
}

void PgEngineDrawRegionBegin(rozav_rec*, const rectangle*, int64_t) {}

bool PgEngineDrawRegionNext(rozav_rec*, const rectangle*, int64_t) {
    return true;
}

void PgEngineDrawDecoration(rozav_rec*, const co_ordinate*, int64_t, style_walk*, int64_t) {}

void PgEngineEraseRect(rozav_rec*, const rectangle*, int64_t) {}
