// The default style procedures: a style's metrics from its font, the run prepared for
// measuring and drawing, the character positions of a run, and the drawing of a run with
// its background, underline and strikethrough, all through the drawing device.
#pragma once

#include "engine/device/PgEngineDevice.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// The default `init` hook: ascent, descent and leading from the font, each rounded to a
// whole unit, with the style's superscript and subscript added.
void PgEngineStyleMetrics(rozav_rec* rec, style_info* style, font_record* font);
// The default `install` hook: the composite style a run is measured and drawn in, with a
// named style laid over it when the walk asks for one.
void PgEngineStyleSetFont(rozav_rec* rec, style_info* style, font_record* font,
                          style_info* composite, int64_t overlay_id, int64_t flags);
// The default `measure` hook: count + 1 positions from positions[0] on, and the quick classes
// of the characters.
void PgEngineStyleMeasure(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t count,
                          int64_t extra_width, float* positions, uint16_t* types);
// count + 1 positions all equal to the first and the types cleared: text that is hidden.
void PgEngineZeroWidths(float* positions, uint16_t* types, int64_t count);
// The default `draw` hook: the run with its left edge and baseline at the position (in the
// port's units, already scaled), at the positions it was measured at.
void PgEngineStyleDraw(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                       int64_t count, const point_start* run, const co_ordinate* position,
                       int64_t draw_mode);
// Fills a tab's space with the tab's leader character, nothing for a tab without one: as many
// leaders as fit between the left edge of the space, on the baseline at the position (in the
// port's units), and its width (in the text's units), measured and drawn through the walk's
// style hooks as the tab's own text at the offset.
void PgEngineDrawTabLeader(rozav_rec* rec, style_walk* walk, const tab_record* tab, int64_t width,
                           int64_t offset, const point_start* run, const co_ordinate* position,
                           int64_t draw_mode);
// The default `font_hook`: a named font record gets its value, its name trimmed to 63 units
// and padded with zeros, and the flag that it is not substituted.
void PgEngineInitFontRecord(rozav_rec* rec, font_record* font);

// Prepares the walk's run: its composite style through the style's `install` hook.
void PgEngineInstallRun(rozav_rec* rec, style_walk* walk);
// The signed extra width kept in a line record's second word.
int64_t PgEngineRunExtraWidth(const point_start* run);

// Underline kinds.
constexpr int64_t kPgUnderlineDouble = 0x01;
constexpr int64_t kPgUnderlineDashed = 0x02;
constexpr int64_t kPgUnderlineRaised = 0x10;
// A line under length units of text from the point on its baseline, in the style's colour.
void PgEngineDrawUnderline(rozav_rec* rec, const pg_device_point& point, double length,
                           const style_info* style, int64_t kind);
