// The scroll settings of a record and its scroll-bar values.
#include "engine/display/PgEngineScroll.h"

#include "engine/blocks/PgEnginePages.h"
#include "engine/geometry/PgEngineFixed.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/memory/PgEngineLocked.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kLargestValue = 0x3FFFFFFC;

// The smallest power of two that brings the far edge within the largest value.
int64_t DivisorFor(int64_t far_edge) {
    int64_t divisor = 1;
    while (far_edge / divisor > kLargestValue)
        divisor *= 2;
    return divisor;
}

// Recovers the shift a granularity mask was built with: -1 << 3 has three low zeros. The stop at
// 62 ends the loop for a mask of 0.
int64_t TrailingZeros(int64_t mask) {
    int64_t zeros = 0;
    while (zeros < 62 && !((mask >> zeros) & 1))
        ++zeros;
    return zeros;
}

struct Values {
    int64_t h_divisor;
    int64_t v_divisor;
    int64_t max_h;
    int64_t max_v;
};

// The figures hold only for the extent at the time of the call, so PgEngineSetScrollValues takes
// them afresh after each block it lays out.
Values ValuesOf(rozav_rec* rec) {
    rectangle extent;
    PgEngineGetDocumentExtent(rec, &extent);
    Values values{DivisorFor(extent.right), DivisorFor(extent.bottom), 0, 0};
    PgEngineGetMaxScroll(rec, &values.max_h, &values.max_v);
    return values;
}

int64_t ValueOf(int64_t position, int64_t maximum, int64_t divisor) {
    return position == maximum ? maximum / divisor : position / divisor;
}

// ValueOf drops the remainder, so the last value has to lead back to the true maximum: with a
// maximum of 1003 and a divisor of 4, value 250 gives 1003 and not 1000, while 249 gives 996.
int64_t TargetOf(int64_t value, int64_t maximum, int64_t divisor) {
    return value == maximum / divisor ? maximum : value * std::max<int64_t>(divisor, 1);
}

} // namespace

void PgEngineSetScrollParams(mem_reference record, int16_t h_unit, int16_t v_unit, int16_t h_extra,
                             int16_t v_extra) {
    PgEngineRecordLock rec(record);
    rec->scroll_units[0] = h_unit;
    rec->scroll_units[1] = v_unit;
    rec->scroll_units[2] = h_extra;
    rec->scroll_units[3] = v_extra;
}

void PgEngineGetScrollParams(mem_reference record, int16_t* h_unit, int16_t* v_unit,
                             int16_t* h_extra, int16_t* v_extra) {
    PgEngineRecordLock rec(record);
    if (h_unit)
        *h_unit = rec->scroll_units[0];
    if (v_unit)
        *v_unit = rec->scroll_units[1];
    if (h_extra)
        *h_extra = rec->scroll_units[2];
    if (v_extra)
        *v_extra = rec->scroll_units[3];
}

// Bits of 4 give a mask with three low zeros, for multiples of 8. Bits of 1 or less leave the
// axis's mask as it was.
void PgEngineSetScrollGranularity(mem_reference record, int64_t h_bits, int64_t v_bits) {
    PgEngineRecordLock rec(record);
    if (h_bits > 1)
        rec->scroll_masks[0] = int64_t(-1) << (h_bits - 1);
    if (v_bits > 1)
        rec->scroll_masks[1] = int64_t(-1) << (v_bits - 1);
}

void PgEngineGetScrollGranularity(mem_reference record, int64_t* h_bits, int64_t* v_bits) {
    PgEngineRecordLock rec(record);
    if (h_bits)
        *h_bits = 1 + TrailingZeros(rec->scroll_masks[0]);
    if (v_bits)
        *v_bits = 1 + TrailingZeros(rec->scroll_masks[1]);
}

void PgEngineGetScrollPosition(mem_reference record, co_ordinate* out) {
    *out = PgEngineRecordLock(record)->scroll;
}

// The sign agrees with the scroll amounts: going from 100 to 60 gives 40, a move towards the
// start.
void PgEngineGetScrollDelta(mem_reference record, int64_t* h, int64_t* v) {
    PgEngineRecordLock rec(record);
    if (h)
        *h = rec->prev_scroll.h - rec->scroll.h;
    if (v)
        *v = rec->prev_scroll.v - rec->scroll.v;
}

bool PgEngineGetScrollValues(mem_reference record, int64_t* h_value, int64_t* v_value,
                             int64_t* h_max, int64_t* v_max) {
    PgEngineRecordLock rec(record);
    const Values values = ValuesOf(rec.Get());
    const int64_t reported[4] = {ValueOf(rec->scroll.h, values.max_h, values.h_divisor),
                                 ValueOf(rec->scroll.v, values.max_v, values.v_divisor),
                                 values.max_h / values.h_divisor, values.max_v / values.v_divisor};
    int64_t* outs[4] = {h_value, v_value, h_max, v_max};
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        // A value that was not asked for keeps its remembered entry, so a change in it is still
        // reported when a later call asks.
        if (!outs[i])
            continue;
        *outs[i] = reported[i];
        changed = changed || rec->scroll_values[i] != reported[i];
        rec->scroll_values[i] = reported[i];
    }
    return changed;
}

// Leaves scroll_values alone, so asking here does not hide a change from PgEngineGetScrollValues.
int64_t PgEngineScrollValueAt(mem_reference record, int64_t v_position) {
    PgEngineRecordLock rec(record);
    const Values values = ValuesOf(rec.Get());
    return ValueOf(v_position, values.max_v, values.v_divisor);
}

void PgEngineSetScrollValues(mem_reference record, int64_t h_value, int64_t v_value,
                             bool line_align, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    rec->prev_scroll = rec->scroll;
    Values values = ValuesOf(rec.Get());
    int64_t v_target = TargetOf(v_value, values.max_v, values.v_divisor);
    if (v_value != 0) {
        // Blocks are laid out until the one the target shows, the target following the
        // maximum as the document grows, so that the thumb keeps its relative place.
        const int64_t fraction =
            values.max_v == 0 ? 0 : PgEngineFixedRatio(v_value, values.max_v / values.v_divisor);
        int64_t last_max = values.max_v;
        rectangle visible;
        PgEngineGetShapeBounds(rec->visible_area, &visible);
        const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
        bool waited = false;
        for (int64_t b = 0; b < count; ++b) {
            rectangle bounds;
            {
                PgEngineLocked<text_block> blocks(rec->text_blocks);
                const bool pending = (blocks[b].flags & 0x0003) != 0;
                // Progress starts with the first pending block that is not the last. From then on
                // later blocks report too, pending or not, and the call after the loop closes the
                // series with count of count.
                if (pending && b + 1 < count && rec->hooks.wait_hook) {
                    rec->hooks.wait_hook(rec.Get(), 0, b + 1, count, 0, 0);
                    waited = true;
                } else if (waited && rec->hooks.wait_hook) {
                    rec->hooks.wait_hook(rec.Get(), 0, b + 1, count, 0, 0);
                }
                PgEngineLayOutBlock(rec.Get(), &blocks[b], nullptr, 0);
                bounds = blocks[b].bounds;
            }
            values = ValuesOf(rec.Get());
            // Until the maximum changes, the exact target from TargetOf stands. With a divisor of
            // 1, value 500 of a maximum of 1000 is half, so when layout raises the maximum to 1200
            // the target becomes 600.
            if (values.max_v != last_max) {
                last_max = values.max_v;
                v_target = int64_t(std::llround(double(values.max_v / values.v_divisor) *
                                                double(fraction) / double(kPgFixedOne))) *
                           std::max<int64_t>(values.v_divisor, 1);
            }
            // Block bounds are in document positions, so they are shifted by the target before
            // being compared with the visible area.
            PgEngineOffsetRect(&bounds, 0, -v_target);
            if (bounds.bottom > visible.top && bounds.top < visible.bottom)
                break;
        }
        if (waited && rec->hooks.wait_hook)
            rec->hooks.wait_hook(rec.Get(), 0, count, count, 0, 0);
        values = ValuesOf(rec.Get());
    }
    const int64_t h_target = TargetOf(h_value, values.max_h, values.h_divisor);
    // Positive amounts move towards the start, hence position less target: from 300 to 500 is
    // -200.
    int64_t h = rec->scroll.h - h_target;
    int64_t v = rec->scroll.v - std::min(v_target, values.max_v);
    PgEngineScrollCore(rec.Get(), &h, &v, h_target >= values.max_h, v_target >= values.max_v, false,
                       0);
    const bool moved = h != 0 || v != 0;
    // A move towards the end goes on by the line cut at the bottom edge, any other by the line cut
    // at the top. A target at the maximum is left alone, since it has to stay exactly at the end.
    if (line_align && moved && v_target < values.max_v) {
        int64_t more = v < 0 ? -PgEngineEdgeLineDistance(rec.Get(), true, false)
                             : PgEngineEdgeLineDistance(rec.Get(), false, false);
        if (v > 0 && more == 0)
            more = 16;
        int64_t none = 0;
        PgEngineScrollCore(rec.Get(), &none, &more, false, false, false, 0);
    }
    // Both steps above ran with a draw mode of 0, so the screen is brought up to date once, for
    // the whole change.
    if (draw_mode != 0 && moved)
        PgEngineScrollDisplay(rec.Get(), true, draw_mode);
}
