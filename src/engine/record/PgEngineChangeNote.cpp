#include "engine/record/PgEngineChangeNote.h"

#include "engine/record/PgEngineRecord.h"

#include <algorithm>

void PgEngineNoteChangeFrom(rozav_rec* rec, int64_t offset) {
    if (rec->holds_changes)
        rec->held_from = std::min(rec->held_from, std::max<int64_t>(0, offset));
}
