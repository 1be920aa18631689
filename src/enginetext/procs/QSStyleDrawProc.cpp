/*
 * Draws a run in a look that is laid over its composite style for the length of one call. The
 * drawing procedure keeps a copy of the style, lets the owning text adjust it, adds the tracked
 * marks and the theme's black, has the engine draw, and puts the copy back. The order counts,
 * since the later steps may replace the text colour that earlier ones set. Runs of a record
 * without an owning text go to the engine unchanged.
 */
#include "enginetext/procs/QSStyleDrawProc.h"

#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/prefs/QSColor.h"
#include "engine/device/PgEngineStyleProcs.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "enginetext/text/QSRozavText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr color_value kMisspellingColor{0xFFFF, 0x0000, 0x0000, 0xFFFF};
// The wave's half period and height, in unscaled units.
constexpr double kWaveStep = 2;
constexpr double kWaveHeight = 1.5;

// A red wave under the run's glyphs, a little below the baseline.
void DrawMisspellingMark(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t count,
                         const point_start* run, const co_ordinate* position) {
    PgEngineDevice* device = PgEngineDrawingDevice(rec);
    if (device == nullptr || count <= 0)
        return;
    // One entry more than there are characters: the last less the first is the width of the run.
    std::vector<float> positions(static_cast<size_t>(count + 1), 0.0f);
    PgEngineStyleMeasure(rec, walk, text, count, run ? PgEngineRunExtraWidth(run) : 0,
                         positions.data(), nullptr);
    const double scale = PgEngineScaleRatio(rec->scale);
    const double left = double(position->h);
    // The measured width is unscaled while the position is taken as it is, so the scale applies to
    // the width alone: from 100, a width of 40 at scale 2 ends at 180.
    const double right = left + (positions[static_cast<size_t>(count)] - positions[0]) * scale;
    const double step = kWaveStep * scale;
    // Half the descent below the baseline, but at least one unscaled unit: a descent of 6 gives 3,
    // a descent of 0 gives 1.
    const double base =
        double(position->v) + std::max(1.0, walk->composite_style.descent / 2.0) * scale;
    const double high = base - kWaveHeight * scale / 2;
    const double low = base + kWaveHeight * scale / 2;
    bool up = true;
    // The last stroke is cut off at the run's end: from 0 to 5 at scale 1 the strokes end at 2, 4
    // and 5.
    for (double h = left; h < right; h += step, up = !up) {
        const double next = std::min(h + step, right);
        device->DrawLine({h, up ? low : high}, {next, up ? high : low}, kMisspellingColor, 1,
                         false);
    }
}

// Writer numbers start at 1 and the list's indexes at 0, so writer 1 is found at index 0. Without
// a tracker or a writer list the default colour serves as well.
QSColor WriterColor(QSChangeTracker* tracker, int16_t number) {
    QSWriterManager* writers = tracker ? tracker->GetWriterManager() : nullptr;
    if (!writers || number < 1 || static_cast<uint32_t>(number) > writers->GetWriterCount())
        return QSWriter::GetDefaultColor();
    return writers->GetWriterAt(static_cast<uint32_t>(number - 1)).GetColor();
}

} // namespace

// Both entries hold a writer's number, with 0 for no mark. A run added by writer 2 and deleted by
// writer 3 gets both lines, in the colour of writer 3.
void QSShowTrackedMarks(style_info& style, QSChangeTracker* tracker) {
    const int16_t added = style.styles[QSStyleEntries::kTrackedAddition];
    const int16_t deleted = style.styles[QSStyleEntries::kTrackedDeletion];
    if (added != 0)
        style.styles[kPgStyleUnderline] = 1;
    if (deleted != 0)
        style.styles[kPgStyleStrikeout] = 1;
    if (added != 0 || deleted != 0)
        style.fg_color = ToRozavColor(WriterColor(tracker, deleted != 0 ? deleted : added));
}

void QSShowThemedText(style_info& style) {
    // The fixed black is converted once and kept; the themed one is asked for at every call, so a
    // change of theme shows at the next drawing.
    static const color_value kDayBlack = ToRozavColor(QSColor::kBlack);
    if (PgEngineSameRgb(&style.fg_color, &kDayBlack))
        style.fg_color = ToRozavColor(QSColor::kBlack.GetThemedColor());
}

void QSDrawStyleProc(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                     int64_t count, const point_start* run, const co_ordinate* position,
                     int64_t drawMode) {
    QSRozavText* owner = QSRozavText::OwnerOf(rec);
    if (!owner || !walk) {
        PgEngineStyleDraw(rec, walk, text, offset, count, run, position, drawMode);
        return;
    }
    const style_info measured = walk->composite_style;
    owner->AdjustDrawnRun(walk->composite_style, offset);
    QSShowTrackedMarks(walk->composite_style, owner->Changes().GetChangeTracker());
    QSShowThemedText(walk->composite_style);
    PgEngineStyleDraw(rec, walk, text, offset, count, run, position, drawMode);
    // The adornment is read from the saved copy, so nothing laid on for drawing can add or hide a
    // wave.
    if (measured.styles[QSStyleEntries::kAdornmentStyle] == QSStyleEntries::kMisspelledAdornment &&
        owner->ShowsMisspellings())
        DrawMisspellingMark(rec, walk, text, count, run, position);
    // The walk belongs to the caller; left changed, the drawn look would reach whatever reads its
    // style next.
    walk->composite_style = measured;
}
