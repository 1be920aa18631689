/*
 * Draws visible marks over a run that has its place already. The run's text is measured again in
 * its composite style, and each character that has a mark gets it at its own left edge. The mark
 * colour is shared by the whole process and read once for each run.
 */
#include "engine/device/PgEngineInvisibles.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/device/PgEngineDrawingColors.h"
#include "engine/record/PgEngineGlobals.h"

#include <vector>

namespace {

constexpr char16_t kMarksFamily[] = u"Helvetica";
constexpr double kMarksSize = 12;
constexpr uint16_t kParagraphMark = 0x00B6;
constexpr uint16_t kLineBreakMark = 0x00AC;
constexpr uint16_t kTabMark = 0x2192;
constexpr uint16_t kContainerMark = 0x00A7;
constexpr uint16_t kTextEndMark = 0x00A4;
constexpr uint16_t kBlankMark = 0x00B7;

// Returns 0 for a character without a mark. The tests run in order, so if two special characters
// share a unit, the earlier test decides.
uint16_t MarkFor(const pg_special_chars& chars, uint16_t unit) {
    if (unit == chars.par_char)
        return kParagraphMark;
    if (unit == chars.soft_line_char)
        return kLineBreakMark;
    if (unit == chars.tab_char)
        return kTabMark;
    if (unit == chars.container_break_char || unit == chars.page_break_char)
        return kContainerMark;
    if (unit == ' ' || unit == 0x00A0)
        return kBlankMark;
    return 0;
}

} // namespace

void PgEngineSetMarkColor(const color_value& color) {
    QSAbstractSingleton<PgEngineDrawingColors>::The().mMarkColor = color;
}

color_value PgEngineGetMarkColor() {
    return QSAbstractSingleton<PgEngineDrawingColors>::The().mMarkColor;
}

void PgEngineDrawInvisibles(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                            int64_t count, const point_start* run, const co_ordinate* position,
                            int64_t) {
    PgEngineDevice* device = PgEngineDrawingDevice(rec);
    if (!device || !walk)
        return;
    const double scale = PgEngineScaleRatio(rec->scale);
    // Measured at scale 1; the positions are multiplied by the scale when a mark is placed, while
    // the marks' font is asked for at its scaled size.
    const pg_font_request text_font =
        PgEngineFontRequest(&walk->composite_style, walk->cur_font, 1);
    // Zeroed and one longer than the run, so an empty run still has a position 0 for the end mark.
    std::vector<float> positions(size_t(count + 1), 0.0f);
    if (count > 0)
        device->MeasureRun(text_font, text, count, positions.data());
    pg_font_request marks;
    marks.name = reinterpret_cast<const uint16_t*>(kMarksFamily);
    // The array's terminating zero is not part of the name: 10 units give a length of 9.
    marks.name_length = int64_t(sizeof kMarksFamily / sizeof kMarksFamily[0]) - 1;
    marks.size = kMarksSize * scale;
    const pg_special_chars& chars = rec->globals->special_chars;
    const color_value color = PgEngineGetMarkColor();
    // Every mark is a run of one character at position 0, moved right by h from the run's left
    // edge.
    const auto draw_mark = [&](uint16_t mark, double h) {
        const float at[2] = {0, 0};
        device->DrawRun(marks, color, &mark, 1, at, {double(position->h) + h, double(position->v)});
    };
    for (int64_t i = 0; i < count; ++i) {
        const uint16_t mark = MarkFor(chars, text[i]);
        if (mark)
            draw_mark(mark, positions[size_t(i)] * scale);
    }
    // The end mark goes at the right edge of the run that reaches the end of the text, provided it
    // closes its line without a break. Without a run record there is no end mark.
    const bool line_end = run && (run->flags & kPgRunEndsLine) && !(run->flags & kPgRunEndsInBreak);
    if (line_end && offset + count >= rec->text_size)
        draw_mark(kTextEndMark, positions[size_t(count)] * scale);
}
