/*
 * Holds the default style procedures, through which runs are installed, measured and drawn.
 * Installing a run fills the walk's composite style, which measuring and drawing then read, so it
 * has to come first. Both take the shown units from the case transform, measure them in pieces of
 * one size and share extra width among the spaces. Measuring works at scale 1; drawing multiplies
 * those distances by the record's scale and asks for fonts at the scaled size.
 */
#include "engine/device/PgEngineStyleProcs.h"

#include "engine/blocks/PgEnginePointStart.h"
#include "engine/geometry/PgEngineFixed.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineStyleScaling.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "engine/utility/PgEnginePlatformServices.h"
#include "engine/utility/PgEngineUtility.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Halves round away from zero, so 2.5 becomes 3.
int64_t Rounded(double value) {
    return int64_t(std::lround(value));
}

// The shift of a superscript or subscript entry: points, or percent of the height.
int64_t ShiftOf(const style_info* style, int entry, int64_t height) {
    // Percentages are cut to whole units: 30 percent of a height of 15 is 4. Without the verb the
    // entry itself is the shift, whatever the height.
    const int64_t value = style->styles[entry];
    if (value == 0)
        return 0;
    return style->shift_verb ? height * value / 100 : value;
}

// Ordinary text gives 0, and other procedures here rely on that to tell it from blanks and
// controls. Units from 0x20 up leave early, so the special characters are compared only for units
// below 0x20 or for the delete character.
uint16_t QuickClass(const pg_special_chars& chars, uint16_t unit) {
    if (unit == ' ')
        return 0x0001;
    if (unit >= 0x20 && unit != chars.delete_char)
        return 0;
    if (unit == chars.par_char)
        return 0x0140;
    if (unit == chars.soft_line_char)
        return 0x0240;
    if (unit == chars.tab_char)
        return 0x0440;
    if (unit == chars.container_break_char)
        return 0x4040;
    if (unit == chars.page_break_char)
        return 0x8040;
    if (unit == chars.optional_break_char)
        return 0x0048;
    return 0x0040;
}

// The units a run shows: in the case its style asks for, else as they are.
const uint16_t* ShownUnits(rozav_rec* rec, const style_info* style, const uint16_t* text,
                           int64_t count, mem_reference* transformed) {
    *transformed = PgEngineCaseTransform(rec, style, text, count);
    // With no transform the caller's own text is returned and nothing is locked. Otherwise the
    // units stay readable until the caller passes the reference to ReleaseUnits.
    if (!*transformed)
        return text;
    return static_cast<const uint16_t*>(PgEngineLockMemory(*transformed));
}

void ReleaseUnits(mem_reference transformed) {
    if (transformed)
        PgEngineUnlockMemory(transformed);
}

// Digits, punctuation and blanks have no other upper-case form, so they count as capitals here.
bool IsLowerCase(uint16_t unit) {
    return PgEngineUpperChar(unit) != unit;
}

// Calls visit (start, count, style) for each piece of a run that is measured and drawn in one
// size: the whole run, except in small capitals, whose lower-case letters (in the text as
// typed) are capitals of the smaller size and the rest capitals of the style's own.
template <typename Visit>
void ForEachSizePiece(const style_info* style, const uint16_t* typed, int64_t count,
                      Visit&& visit) {
    if (!style->styles[kPgStyleSmallCaps] || (style->class_bits & kPgClassNoCaseTransform)) {
        visit(0, count, *style);
        return;
    }
    // In small capitals "Ab1c" makes four pieces: A and 1 in the full size, b and c in the
    // smaller. The smaller style is a local copy, so a visitor must not keep a reference to it.
    style_info smaller = *style;
    smaller.point = PgEngineSmallCapsPoint(*style);
    int64_t start = 0;
    while (start < count) {
        const bool lower = IsLowerCase(typed[start]);
        int64_t end = start + 1;
        while (end < count && IsLowerCase(typed[end]) == lower)
            ++end;
        visit(start, end - start, lower ? smaller : *style);
        start = end;
    }
}

// Measures each piece of the run in its size, each piece's positions following the last's.
void MeasurePieces(PgEngineDevice& device, const style_info* style, const font_record* font,
                   const uint16_t* typed, const uint16_t* units, int64_t count,
                   float* positions) {
    // Pieces are found in the typed text but measured in the shown units by the same indexes, so
    // the two must match one for one.
    positions[0] = 0;
    std::vector<float> piece;
    ForEachSizePiece(style, typed, count,
                     [&](int64_t start, int64_t length, const style_info& size) {
                         // A run in one piece is measured straight into the caller's array.
                         if (start == 0 && length == count) {
                             device.MeasureRun(PgEngineFontRequest(&size, font, 1), units, count,
                                               positions);
                             return;
                         }
                         piece.assign(size_t(length + 1), 0.0f);
                         device.MeasureRun(PgEngineFontRequest(&size, font, 1), units + start,
                                           length, piece.data());
                         // The last piece's right edge is this piece's left edge. Entry 0 of the
                         // piece would only repeat it, so the copying starts at 1.
                         const float left = positions[start];
                         for (int64_t i = 1; i <= length; ++i)
                             positions[start + i] = left + piece[size_t(i)];
                     });
}

// Word underline leaves the spaces between words bare: one line under each stretch of
// characters that are not blanks.
void DrawWordUnderlines(rozav_rec* rec, const pg_device_point& origin, const uint16_t* units,
                        int64_t count, const std::vector<float>& positions,
                        const style_info* style) {
    // Blank here means any unit with a non-zero class, so tabs and breaks interrupt the line as
    // spaces do. For "ab cd" one line spans positions 0 to 2 and another 3 to 5. The positions
    // must already be scaled.
    const pg_special_chars& chars = rec->globals->special_chars;
    int64_t start = 0;
    while (start < count) {
        while (start < count && QuickClass(chars, units[start]) != 0)
            ++start;
        int64_t end = start;
        while (end < count && QuickClass(chars, units[end]) == 0)
            ++end;
        if (end > start)
            PgEngineDrawUnderline(rec, {origin.h + positions[size_t(start)], origin.v},
                                  positions[size_t(end)] - positions[size_t(start)], style, 0);
        start = end;
    }
}

// Shares extra width among the spaces of a run: each position moves by the extra given to
// the spaces before it.
void SpreadOverSpaces(const uint16_t* units, int64_t count, double extra, float* positions) {
    if (extra == 0)
        return;
    // For "a b c" and an extra of 6, each space gets 3: positions 0 and 1 stay, 2 and 3 move by 3,
    // and 4 and the run's width move by 6. A negative extra narrows the spaces, and a run without
    // spaces takes none of it.
    int64_t spaces = 0;
    for (int64_t i = 0; i < count; ++i)
        spaces += units[i] == ' ';
    if (spaces == 0)
        return;
    const double per_space = extra / double(spaces);
    double given = 0;
    for (int64_t i = 0; i < count; ++i) {
        positions[i] += float(given);
        if (units[i] == ' ')
            given += per_space;
    }
    positions[count] += float(given);
}

} // namespace

// Without an install procedure the composite is a plain copy of the current style.
void PgEngineInstallRun(rozav_rec* rec, style_walk* walk) {
    style_info* style = walk->cur_style;
    if (style->procs.install)
        style->procs.install(rec, style, walk->cur_font, &walk->composite_style,
                             walk->overlay_style_id, 0);
    else
        walk->composite_style = *style;
}

// Fills in the style's ascent, descent and leading from the device, unscaled. Without a device, or
// for a style that is not text, the style keeps the values it has.
void PgEngineStyleMetrics(rozav_rec* rec, style_info* style, font_record* font) {
    PgEngineDevice* device = PgEngineMeasuringDevice(rec);
    if (!device || (style->class_bits & kPgClassNotText))
        return;
    const pg_font_metrics metrics = device->GetFontMetrics(PgEngineFontRequest(style, font, 1));
    int64_t ascent = Rounded(metrics.ascent);
    int64_t descent = Rounded(metrics.descent);
    const int64_t leading =
        rec && (rec->attributes & kPgAttrNoLeading) ? 0 : Rounded(metrics.leading);
    // The bit is cleared as well as set, since the style may carry it from an earlier font.
    if (metrics.right_to_left)
        style->class_bits |= kPgClassRightToLeft;
    else
        style->class_bits &= ~kPgClassRightToLeft;
    style->left_overhang = 0;
    // Taken before either shift, so both are a percentage of the plain height. With ascent 9,
    // descent 3 and a superscript of 25 percent, the ascent grows by 3 to 12.
    const int64_t height = ascent + descent;
    ascent += ShiftOf(style, kPgStyleSuperscript, height);
    descent += ShiftOf(style, kPgStyleSubscript, height);
    // The style keeps these in 16 bits; the clamp stops larger values from wrapping and negative
    // ones from getting through.
    style->ascent = int16_t(std::clamp<int64_t>(ascent, 0, INT16_MAX));
    style->descent = int16_t(std::clamp<int64_t>(descent, 0, INT16_MAX));
    style->leading = int16_t(std::clamp<int64_t>(leading, 0, INT16_MAX));
}

void PgEngineStyleSetFont(rozav_rec* rec, style_info* style, font_record*, style_info* composite,
                          int64_t overlay_id, int64_t) {
    // An overlay given by the caller or named by the style itself is merged into the composite.
    if (overlay_id > 0 || style->styles[kPgStyleOverlay] > 0)
        PgEngineApplyOverlay(rec, style, composite, nullptr, overlay_id);
    else
        *composite = *style;
}

// Every position takes the value of the first, which the caller must have set. The positions hold
// count + 1 entries and the types count.
void PgEngineZeroWidths(float* positions, uint16_t* types, int64_t count) {
    for (int64_t i = 1; i <= count; ++i)
        positions[i] = positions[0];
    if (types)
        std::memset(types, 0, size_t(count) * sizeof(uint16_t));
}

// On entry positions[0] holds the run's left edge; on return all count + 1 positions are measured
// from there. The types are optional and describe the characters as typed, not as shown.
void PgEngineStyleMeasure(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t count,
                          int64_t extra_width, float* positions, uint16_t* types) {
    if (count <= 0)
        return;
    const style_info* style = &walk->composite_style;
    // Saved now because the measuring below starts again from 0; it is added back to every
    // position afterwards.
    const float start = positions[0];
    if (style->class_bits & kPgClassNotText) {
        PgEngineZeroWidths(positions, types, count);
        return;
    }
    PgEngineDevice* device = PgEngineMeasuringDevice(rec);
    mem_reference transformed = nullptr;
    const uint16_t* units = ShownUnits(rec, style, text, count, &transformed);
    if (device) {
        MeasurePieces(*device, style, walk->cur_font, text, units, count, positions);
    } else {
        // Without a device the characters have no width, and only the extra for spaces can move
        // the positions.
        for (int64_t i = 0; i <= count; ++i)
            positions[i] = 0;
    }
    // The style's own space extra is fixed-point, so it is converted and added once to the run's
    // extra; the sum is then shared among the spaces.
    SpreadOverSpaces(units, count, double(extra_width) + double(style->space_extra) / kPgFixedOne,
                     positions);
    // The shown units are not read after this; the classes below come from the typed text.
    ReleaseUnits(transformed);
    for (int64_t i = 0; i <= count; ++i)
        positions[i] += start;
    const pg_special_chars& chars = rec->globals->special_chars;
    for (int64_t i = count - 1; i >= 0; --i) {
        const uint16_t type = QuickClass(chars, text[i]);
        if (types)
            types[i] = type;
        if (text[i] != chars.optional_break_char)
            continue;
        // An optional break takes no room.
        const float width = positions[i + 1] - positions[i];
        // With positions 0, 5, 8, 12 and the break as the second character, its width of 3 comes
        // off all that follows, leaving 0, 5, 5, 9.
        for (int64_t j = i + 1; j <= count; ++j)
            positions[j] -= width;
    }
}

// Fills a tab's room with its leader character by way of the style's own measure and draw
// procedures. It draws nothing if the tab has no leader, there is no room or either procedure is
// missing.
void PgEngineDrawTabLeader(rozav_rec* rec, style_walk* walk, const tab_record* tab, int64_t width,
                           int64_t offset, const point_start* run, const co_ordinate* position,
                           int64_t draw_mode) {
    const auto leader = uint16_t(tab->info);
    const pg_measure_proc measure = walk->cur_style->procs.measure;
    const pg_draw_proc draw = walk->cur_style->procs.draw;
    if (leader == 0 || width <= 0 || !measure || !draw)
        return;
    std::vector<uint16_t> leaders(4, leader);
    std::vector<float> positions(5, 0.0f);
    measure(rec, walk, leaders.data(), 4, 0, positions.data(), nullptr);
    // The average of four leaders, cut to a whole unit and at least 1 so that the division below
    // is valid. Four leaders 14 wide give 3; a room of 40 then makes a first count of 15, and at
    // 3.5 each the loop brings it down to 11.
    const int64_t one = std::max<int64_t>(1, int64_t((positions[4] - positions[0]) / 4));
    // Two more than the room seems to hold, measured once: the positions of the first leaders
    // are the widths of fewer of them, and the most that fit are drawn.
    int64_t count = width / one + 2;
    leaders.assign(size_t(count), leader);
    // Zeroed again because the measure procedure reads positions[0] as the left edge.
    positions.assign(size_t(count + 1), 0.0f);
    measure(rec, walk, leaders.data(), count, 0, positions.data(), nullptr);
    while (count > 0 && positions[size_t(count)] - positions[0] > float(width))
        --count;
    if (count == 0)
        return;
    // The leaders spread no justification of their own.
    point_start leader_run = *run;
    leader_run.extra = 0;
    draw(rec, walk, leaders.data(), offset, count, &leader_run, position, draw_mode);
}

void PgEngineStyleDraw(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t,
                       int64_t count, const point_start* run, const co_ordinate* position,
                       int64_t) {
    const style_info* style = &walk->composite_style;
    PgEngineDevice* device = PgEngineDrawingDevice(rec);
    // Nothing is locked yet, so leaving here needs no release.
    if (!device || count <= 0 || (style->class_bits & kPgClassNotText))
        return;
    const double scale = PgEngineScaleRatio(rec->scale);
    mem_reference transformed = nullptr;
    const uint16_t* units = ShownUnits(rec, style, text, count, &transformed);
    std::vector<float> positions(size_t(count + 1), 0.0f);
    MeasurePieces(*device, style, walk->cur_font, text, units, count, positions.data());
    SpreadOverSpaces(units, count,
                     double(run ? PgEngineRunExtraWidth(run) : 0) +
                         double(style->space_extra) / kPgFixedOne,
                     positions.data());
    // Scaled after the extra is shared out, so the spaces grow in proportion with the characters.
    for (float& p : positions)
        p = float(p * scale);
    const double width = positions[size_t(count)] - positions[0];
    const pg_device_point origin{double(position->h), double(position->v)};
    const double ascent = style->ascent * scale;

    // A run in the engine's default background has no highlight: it shows the page, whatever
    // colour the page has (a dark one at night).
    if (!(rec->attributes & kPgAttrDrawFrozen) &&
        !PgEngineSameRgb(&style->bk_color, &rec->bk_color) &&
        !PgEngineSameRgb(&style->bk_color, &rec->globals->default_bk_color)) {
        // The box reaches from the ascent above the baseline down through descent and leading, and
        // starts half the left overhang before the text. It is filled before the characters are
        // drawn, or it would cover them.
        const double height = (style->ascent + style->descent + style->leading) * scale;
        const double left = origin.h - double(style->left_overhang) * scale / 2;
        device->FillRect({left, origin.v - ascent, left + width, origin.v - ascent + height},
                         style->bk_color);
    }
    std::vector<float> piece;
    ForEachSizePiece(
        style, text, count, [&](int64_t start, int64_t length, const style_info& size) {
            // Each piece is drawn from its own left edge. A piece whose left edge is +0, as the
            // one piece of most runs is, is drawn at the run's own positions, which taking it
            // off would leave as they are.
            const float left = positions[size_t(start)];
            const float* drawn = positions.data() + start;
            if (left != 0.0f || std::signbit(left)) {
                piece.assign(positions.begin() + start, positions.begin() + start + length + 1);
                for (float& p : piece)
                    p -= left;
                drawn = piece.data();
            }
            device->DrawRun(PgEngineFontRequest(&size, walk->cur_font, scale), style->fg_color,
                            units + start, length, drawn, {origin.h + left, origin.v});
        });
    // This still reads the shown units, so it comes before their release; the lines drawn after
    // that need only the run's width.
    if (style->styles[kPgStyleWordUnderline])
        DrawWordUnderlines(rec, origin, units, count, positions, style);
    ReleaseUnits(transformed);

    if (style->styles[kPgStyleUnderline] || style->styles[kPgStyleDoubleUnderline] ||
        style->styles[kPgStyleDottedUnderline]) {
        // The two bits combine: a style both double and dotted gets two dashed lines.
        int64_t kind = 0;
        if (style->styles[kPgStyleDoubleUnderline])
            kind |= kPgUnderlineDouble;
        if (style->styles[kPgStyleDottedUnderline])
            kind |= kPgUnderlineDashed;
        PgEngineDrawUnderline(rec, origin, width, style, kind);
    }
    if (style->styles[kPgStyleStrikeout]) {
        // The line lies a third of the ascent above the baseline, cut to a whole unit before
        // scaling: an ascent of 14 at scale 2 puts it 8 up.
        const double v = origin.v - double(int64_t(style->ascent / 3)) * scale;
        device->DrawLine({origin.h, v}, {origin.h + width, v}, style->fg_color, 1, false);
    }
}

// The point and length come already scaled; only the vertical distances are scaled here, and the
// line stays 1 wide at any scale.
void PgEngineDrawUnderline(rozav_rec* rec, const pg_device_point& point, double length,
                           const style_info* style, int64_t kind) {
    PgEngineDevice* device = PgEngineDrawingDevice(rec);
    if (!device)
        return;
    const double scale = PgEngineScaleRatio(rec->scale);
    double v = point.v + double(int64_t(style->ascent / 3) + 1 - 2) * scale;
    if (kind & kPgUnderlineRaised)
        v -= (style->ascent + 1) * scale;
    const bool dashed = (kind & kPgUnderlineDashed) != 0;
    device->DrawLine({point.h, v}, {point.h + length, v}, style->fg_color, 1, dashed);
    // The second line runs 3 scaled units below the first, dashed if the first is.
    if (kind & kPgUnderlineDouble)
        device->DrawLine({point.h, v + 3 * scale}, {point.h + length, v + 3 * scale},
                         style->fg_color, 1, dashed);
}

void PgEngineInitFontRecord(rozav_rec*, font_record* font) {
    // The names are normalised first, since the code below takes name[0] as a length. A record
    // with an empty name is left with no further changes.
    PgEngineNormaliseFontNames(font);
    if (font->name[0] == 0)
        return;
    font->name[0] = std::min<uint16_t>(font->name[0], 63);
    // Clears what lies behind the name, so no units of a longer earlier name remain in the field.
    for (int64_t i = font->name[0] + 1; i < kPgFontNameUnits; ++i)
        font->name[i] = 0;
    font->font_words[kPgFontKindWord] = 0;
    // A value already set is kept; only 0 is replaced.
    if (font->font_words[kPgFontValueWord] == 0)
        font->font_words[kPgFontValueWord] = 3;
    // Added with an or, because the same word holds the flags that tell how the names are stored.
    font->font_words[0] |= kPgFontNoSubstitution;
}

int64_t PgEngineRunExtraWidth(const point_start* run) {
    // Either of the bits 0x8000 and 0x2000 means no extra width. Otherwise the low 13 bits are the
    // amount, up to 8191, and 0x4000 makes it negative: 0x4005 gives -5, and 0x2005 gives 0.
    if (run->extra & 0xA000)
        return 0;
    const int64_t amount = run->extra & 0x1FFF;
    return (run->extra & 0x4000) ? -amount : amount;
}
