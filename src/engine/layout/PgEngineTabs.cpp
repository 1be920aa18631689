/*
 * Decides where text continues after a tab. The default hook takes the nearest stop beyond the
 * tab, lets the paragraph's indent win if it comes sooner, and falls back on evenly spaced default
 * stops. Stops are measured from the tab base, and the text that follows is measured only for
 * centre, right and decimal stops.
 */
#include "engine/layout/PgEngineTabs.h"

#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineCharClasses.h"

#include <algorithm>

namespace {

// The width of the text after a tab up to the next tab or control character, or (for a
// decimal stop) up to its decimal point.
double TextAfterTab(rozav_rec* rec, int64_t offset_after, int64_t chars_left,
                    const float* positions, bool decimal) {
    const uint64_t stops = kPgCharTab | kPgCharControl | (decimal ? kPgCharDecimal : 0);
    int64_t count = 0;
    // When no stop character is met, count reaches chars_left, so positions must hold one entry
    // more than that.
    while (count < chars_left && !PgEngineCharClassesAt(rec, offset_after + count, stops))
        ++count;
    return double(positions[count] - positions[0]);
}

} // namespace

int64_t PgEngineResolveTabBase(const rozav_rec* rec, int64_t line_left) {
    if (rec->tab_origin >= 0)
        return rec->tab_origin;
    if (rec->tab_origin == -1) {
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        return bounds.left;
    }
    return line_left;
}

void PgEngineSetTabBase(mem_reference record, int64_t value) {
    PgEngineRecordLock(record)->tab_origin = value;
}

int64_t PgEngineGetTabBase(mem_reference record) {
    return PgEngineRecordLock(record)->tab_origin;
}

int64_t PgEngineDefaultTabHook(rozav_rec* rec, style_walk* walk, int64_t p, int64_t offset_after,
                               int64_t line_left, int64_t chars_left, const float* positions,
                               int64_t* tab_index) {
    const par_info* format = walk->cur_par;
    if (tab_index)
        *tab_index = 0;
    const int64_t spacing =
        format ? format->default_tab_spacing : rec->globals->default_tab_spacing;
    if ((rec->attributes & kPgAttrFixedTabs) || !format)
        return p + spacing;
    const int64_t b = PgEngineResolveTabBase(rec, line_left);
    // A negative first-line indent is left out, so the indent stop is then the left indent alone.
    const int64_t indent =
        b + format->left_indent + (format->first_indent >= 0 ? format->first_indent : 0);
    int64_t stop = -1;
    for (int64_t i = 0; i < format->tab_count && i < kPgMaxTabs; ++i) {
        // Measuring from p + 1 passes over a stop there: with base 0 and p at 71, a stop at 72 is
        // skipped.
        const int64_t distance = b + format->tabs[i].position - (p + 1);
        if (distance > 0 && (stop < 0 || distance < b + format->tabs[stop].position - (p + 1)))
            stop = i;
    }
    if (stop >= 0 && indent > 0 && indent > p + 1 && indent < b + format->tabs[stop].position)
        return indent;
    if (stop < 0) {
        if (indent > 0 && indent > p + 1)
            return indent;
        const int64_t step = spacing == 0 ? 1 : spacing;
        int64_t multiple = (p + 1 - b) / step;
        // Division cuts toward zero, so a position left of the base is stepped down to get the
        // floor: with step 36, -9 gives -1, and the next stop is the base.
        if (p + 1 - b < 0 && (p + 1 - b) % step != 0)
            --multiple;
        return b + int64_t(uint16_t(multiple + 1)) * step;
    }
    if (tab_index)
        *tab_index = stop + kPgTabExplicit;
    const tab_record& tab = format->tabs[stop];
    const int64_t kind = PgEngineTabKind(tab);
    if (kind == kPgTabLeft || kind == 0 || kind > kPgTabDecimal || !positions)
        return b + tab.position;
    double width = TextAfterTab(rec, offset_after, chars_left, positions, kind == kPgTabDecimal);
    if (kind == kPgTabCentre)
        width /= 2;
    // Text wider than the gap starts at the tab itself instead of moving backwards. A right stop
    // at 200 with 50.7 of text starts it at 150.
    return std::max(p, b + tab.position - int64_t(width));
}
