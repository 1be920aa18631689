// The effective style of a run with its named style laid over it, and the scaling of
// styles and paragraph formats by a ratio.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// The style as drawn and measured: the definition of the overlay id (the style's own
// overlay entry when 0) laid over a copy, completed by its init hook.
void PgEngineApplyOverlay(rozav_rec* rec, const style_info* style, style_info* out,
                          font_record* font_out, int64_t overlay_id);
// Multiplies every measurement by numerator ÷ denominator; horizontal positions about the
// record's horizontal origin, the others about 0.
void PgEngineScaleParInfo(const rozav_rec* rec, par_info* format, int64_t numerator,
                          int64_t denominator);
void PgEngineScaleStyle(const rozav_rec* rec, style_info* style, int64_t numerator,
                        int64_t denominator);
// The object's width, height, descent and insets by the same ratio, about 0.
void PgEngineScaleEmbed(mem_reference object, int64_t numerator, int64_t denominator);
