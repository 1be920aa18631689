/*
 * Resolves offsets against the text or the caret, which is record 0 of the selection list, and
 * flags that list's records as needing to be located again.
 */
#include "engine/record/PgEngineSelect.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"

#include <algorithm>

int64_t PgEngineClampOffset(const rozav_rec* rec, int64_t offset) {
    if (offset == -1) {
        t_select caret{};
        PgEngineGetRecord(rec->select_list, 0, &caret);
        return caret.offset;
    }
    return std::clamp<int64_t>(offset, 0, rec->text_size);
}

void PgEngineMarkSelection(rozav_rec* rec) {
    PgEngineLocked<t_select> selection(rec->select_list);
    // Without pairs the caret's record is still marked; three pairs mark records 0 to 5.
    const int64_t records = rec->select_count == 0 ? 1 : int64_t(rec->select_count) * 2;
    for (int64_t i = 0; i < records && i < selection.Count(); ++i)
        selection[i].flags |= kPgSelectRecompute;
}
