/*
 * Lays a named style over a run's style, and multiplies style, paragraph and object measurements
 * by a ratio. The overlay is built in a local copy: the definition's set fields replace the
 * copy's, then the font is looked up and the init hook completes the merged style. The scalers
 * change their argument in place through one rounding helper, so repeated scaling adds up rounding
 * errors.
 */
#include "engine/styles/PgEngineStyleScaling.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineEmbedRecord.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <limits>

namespace {

// A zero denominator leaves the value alone. The product is taken in 128 bits so that it cannot
// overflow before the division. With 3/2 about origin 100, 105 gives (15 + 1) / 2 = 8 and so 108,
// while 95 gives 92.
void Scale(int64_t numerator, int64_t denominator, int64_t origin, int64_t* value) {
    if (denominator == 0 || numerator == denominator)
        return;
    // Rounded to nearest, away from the origin on halves.
    const __int128 distance = __int128(*value - origin) * numerator;
    const __int128 half = denominator / 2;
    const __int128 scaled =
        distance >= 0 ? (distance + half) / denominator : (distance - half) / denominator;
    *value = origin + int64_t(scaled);
}

bool AnyColor(const color_value& color) {
    return color.red || color.green || color.blue || color.alpha;
}

} // namespace

void PgEngineApplyOverlay(rozav_rec* rec, const style_info* style, style_info* out,
                          font_record* font_out, int64_t overlay_id) {
    style_info copy = *style;
    const int64_t id = overlay_id ? overlay_id : style->styles[kPgStyleOverlay];
    if (id > 0) {
        // A hit leaves the style table locked, so the definition is copied out before that lock is
        // given up.
        if (const style_info* found = PgEngineFindStyleById(rec, id)) {
            const style_info definition = *found;
            PgEngineUnlockMemory(rec->style_table);
            // Zero in a definition means not set, here and for the measurements below, so the
            // run's own value stays.
            if (definition.font_index)
                copy.font_index = definition.font_index;
            for (int i = 0; i < kPgStyleEntryCount; ++i) {
                if (i == kPgStyleOverlay || !definition.styles[i])
                    continue;
                // -1 inverts the entry: 0 becomes -1 and -1 becomes 0, so a toggling overlay takes
                // the property away from a run that already has it.
                copy.styles[i] =
                    definition.styles[i] == -1 ? int16_t(~copy.styles[i]) : definition.styles[i];
            }
            for (int64_t style_info::*field :
                 {&style_info::point, &style_info::char_width, &style_info::top_extra,
                  &style_info::bot_extra, &style_info::space_extra, &style_info::char_extra})
                if (definition.*field)
                    copy.*field = definition.*field;
            if (AnyColor(definition.fg_color))
                copy.fg_color = definition.fg_color;
            if (AnyColor(definition.bk_color))
                copy.bk_color = definition.bk_color;
        }
    }
    // The overlay is merged in by now, and the small-caps index belonged to the style as it was
    // before merging.
    copy.styles[kPgStyleOverlay] = 0;
    copy.small_caps_index = 0;
    if (copy.font_index == -1)
        copy.font_index = 0;
    font_record font{};
    PgEngineGetRecord(rec->font_table, copy.font_index, &font);
    // The hook works on the merged style and a copy of the font; both are handed out only
    // afterwards, so what it changes reaches the caller but not the font table.
    if (copy.procs.init)
        copy.procs.init(rec, &copy, &font);
    if (font_out)
        *font_out = font;
    *out = copy;
}

void PgEngineScaleParInfo(const rozav_rec* rec, par_info* format, int64_t numerator,
                          int64_t denominator) {
    const int64_t origin = rec->scale_origin.h;
    Scale(numerator, denominator, origin, &format->left_indent);
    Scale(numerator, denominator, origin, &format->right_indent);
    Scale(numerator, denominator, origin, &format->first_indent);
    // The second bound keeps the loop inside the array if the count is larger than it.
    for (int i = 0; i < format->tab_count && i < kPgMaxTabs; ++i)
        Scale(numerator, denominator, origin, &format->tabs[i].position);
    Scale(numerator, denominator, 0, &format->default_tab_spacing);
    for (int64_t& value : format->spacing_values)
        Scale(numerator, denominator, 0, &value);
    Scale(numerator, denominator, 0, &format->space_before);
    Scale(numerator, denominator, 0, &format->space_after);
    Scale(numerator, denominator, 0, &format->par_values[0]);
    Scale(numerator, denominator, 0, &format->par_values[1]);
}

void PgEngineScaleStyle(const rozav_rec*, style_info* style, int64_t numerator,
                        int64_t denominator) {
    for (int64_t style_info::*field : {&style_info::top_extra, &style_info::bot_extra,
                                       &style_info::left_overhang, &style_info::right_overhang})
        Scale(numerator, denominator, 0, &(style->*field));
}

void PgEngineScaleEmbed(mem_reference object, int64_t numerator, int64_t denominator) {
    if (!object)
        return;
    PgEngineLocked<pg_embed_rec> embed(object);
    for (int64_t* value : {&embed->width, &embed->height, &embed->descent})
        Scale(numerator, denominator, 0, value);
    for (int16_t& inset : embed->insets) {
        // Scaled in 64 bits and then limited to the field: an inset of 20000 doubled is stored as
        // 32767 instead of wrapping to a negative one.
        int64_t value = inset;
        Scale(numerator, denominator, 0, &value);
        inset = int16_t(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                            std::numeric_limits<int16_t>::max()));
    }
}
