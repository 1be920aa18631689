// Word, control-character and line bounds around an offset.
#include "engine/selection/PgEngineSelection.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

// Bounds of the run of characters around the offset that holds none of the classes.
void UnitBounds(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end, bool trim, bool left,
                uint64_t classes) {
    const int64_t length = rec->text_size;
    if (length == 0) {
        *start = *end = 0;
        return;
    }
    offset = std::clamp<int64_t>(offset, 0, length);
    // Units that continue a character never end a unit of text.
    const auto is_delimiter = [&](int64_t at) {
        const uint64_t found = PgEngineCharClassesAt(rec, at, classes | kPgCharContinuation);
        return (found & classes) != 0 && !(found & kPgCharContinuation);
    };
    int64_t from = offset;
    while (from > 0 && !is_delimiter(from - 1))
        --from;
    int64_t to = offset;
    while (to < length && !is_delimiter(to))
        ++to;
    if (left)
        while (to < length && PgEngineCharClassesAt(rec, to, kPgCharBlank))
            ++to;
    if (from == to && !trim) {
        if (to < length)
            ++to;
        else if (from > 0)
            --from;
    }
    *start = PgEngineSkipContinuation(rec, from);
    *end = PgEngineSkipContinuation(rec, to);
}

} // namespace

void PgEngineGetWordBounds(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end, bool trim,
                           bool left) {
    if (rec->text_size > 0 && offset >= 0 && offset < rec->text_size) {
        const style_info* style = PgEngineStyleAt(rec, offset);
        const int64_t group = style->char_bytes + 1;
        PgEngineUnlockMemory(rec->style_table);
        if (group > 1) {
            int64_t run_index = 0;
            const int64_t run_start = PgEngineStyleRunAt(rec, offset, &run_index)->offset;
            PgEngineUnlockMemory(rec->style_runs);
            *start = offset - (offset - run_start) % group;
            *end = std::min(*start + group, rec->text_size);
            return;
        }
    }
    UnitBounds(rec, offset, start, end, trim, left,
               kPgCharWordDelimiter | (left ? kPgCharBlank : 0));
}

void PgEngineGetWordBounds(mem_reference record, int64_t offset, int64_t* start, int64_t* end,
                           bool trim, bool left) {
    PgEngineRecordLock rec(record);
    PgEngineGetWordBounds(rec.Get(), offset, start, end, trim, left);
}

void PgEngineGetControlBounds(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end,
                              bool trim) {
    UnitBounds(rec, offset, start, end, trim, false, kPgCharControl);
}

void PgEngineGetControlBounds(mem_reference record, int64_t offset, int64_t* start, int64_t* end,
                              bool trim) {
    PgEngineRecordLock rec(record);
    PgEngineGetControlBounds(rec.Get(), offset, start, end, trim);
}
