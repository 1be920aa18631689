/*
 * Fits line heights, the colour of invisible marks, the page background and edit notices to the
 * text that owns a record. The hooks look that text up on every call; without one, line heights
 * and marks stay as the engine makes them and edits go unreported, while the background is painted
 * from the record alone. Both line height hooks run the same adjustment and differ in whether dual
 * dialogue space is counted; the installer takes the one that leaves it out.
 */
#include "enginetext/text/QSRozavTextProcs.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/device/PgEngineInvisibles.h"
#include "engine/layout/PgEngineLineState.h"
#include "engine/layout/PgEngineMeasureLine.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/procs/QSInsertTextProc.h"
#include "enginetext/procs/StGatherTextChanges.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSPen.h"
#include "text/regions/QSRegion.h"

namespace {

// The points the document leading adds to each line.
int LeadingAdjustment(int code) {
    switch (code) {
    case 2: // Loose
        return 1;
    case 0: // Tight
        return -1;
    case -1: // Very tight
        return -2;
    default: // Normal, and codes no leading has
        return 0;
    }
}

// The engine finishes the line first, because the change is added to the bottoms it has worked
// out. The parts are summed and the one sum goes into the bottom of every start and of the line,
// so that they stay in step. An extra leading of -3, a page break height of 10 and tight leading
// (-1) move them all down by 6.
void AdjustLineHeight(rozav_rec* rec, line_build_state* state, point_start* first, int64_t count,
                      rectangle* line, par_info* format, bool withDualDialogue) {
    PgEngineFinishLine(rec, state, first, count, line, format);
    QSRozavText* text = QSRozavText::OwnerOf(rec);
    if (!text)
        return;
    int64_t change = 0;
    // Line measuring never lets the leading fall below 0; a negative extra leading is taken here.
    if (format && format->spacing_values[kPgParExtraLeading] < 0)
        change = QSClampToInt(format->spacing_values[kPgParExtraLeading]);
    QSMultiPageText* paged = text->AsMultiPageText();
    if (paged && first) {
        for (int64_t i = 0; i < count; ++i) {
            // The starts count from the beginning of the block being built, the paged text from
            // the beginning of the text: a start at 20 in a block that begins at 500 asks for
            // position 520.
            const int offset = QSClampToInt(state->block_begin + first[i].offset);
            change += paged->GetPageBreakHeightAt(offset);
            if (withDualDialogue)
                change += paged->GetDualDialogueEditSpace(offset);
        }
    }
    change += LeadingAdjustment(text->Appearance().GetLineHeightAdjustment());
    if (change == 0)
        return;
    for (int64_t i = 0; first && i < count; ++i)
        first[i].bounds.bottom += change;
    if (line)
        line->bottom += change;
}

// The record's state flag under which it paints no page background.
constexpr uint64_t kNoPageBackground = 0x20;

// The bounds of the page's rectangles, moved to the page and scaled as the record shows them.
QSGenericRect<int> PageBounds(rozav_rec* rec, const rectangle* rects, int64_t count,
                              const co_ordinate* offset) {
    // The first rectangle is read without a check, so the caller must have made sure that there is
    // at least one. The offset is added before the scaling and therefore counts in unscaled units.
    rectangle bounds = rects[0];
    for (int64_t i = 1; i < count; ++i)
        PgEngineUnionRect(&bounds, &rects[i], &bounds);
    if (offset)
        PgEngineOffsetRect(&bounds, offset->h, offset->v);
    return ScaleRozavRect(rec->self, FromRozavRect(bounds));
}

} // namespace

void QSDrawInvisiblesProc(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                          int64_t count, const point_start* run, const co_ordinate* position,
                          int64_t drawMode) {
    QSRozavText* owner = QSRozavText::OwnerOf(rec);
    if (!owner) {
        PgEngineDrawInvisibles(rec, walk, text, offset, count, run, position, drawMode);
        return;
    }
    // The engine's device takes its colour with every mark it draws, so the engine's mark
    // colour is all there is to set.
    const color_value saved = PgEngineGetMarkColor();
    PgEngineSetMarkColor(ToRozavColor(owner->Appearance().GetInvisiblesColor()));
    PgEngineDrawInvisibles(rec, walk, text, offset, count, run, position, drawMode);
    // The mark colour is set without naming a record, so left in place it would also colour the
    // marks of records drawn later.
    PgEngineSetMarkColor(saved);
}

void QSDrawPageBackgroundProc(rozav_rec* rec, const rectangle* rects, int64_t count, int64_t,
                              const co_ordinate* offset, int64_t) {
    if (!rec || (rec->state_flags & kNoPageBackground))
        return;
    QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance();
    if (!factory)
        return;
    QSGraphics graphics(std::shared_ptr<QSGraphicsImp>(factory->NewRozavGraphics(rec->self)));
    graphics.SetScale(1000);
    const QSColor background = FromRozavColor(rec->bk_color);
    const QSShape visible = QSShapeFromRozavShape(rec->visible_area);
    QSRegion region;
    for (const QSGenericRect<int>& rect : visible.GetRects())
        region.AddRect(rect);
    // What remains is the visible area around the page: if 0 to 100 is visible and the page covers
    // 20 to 80, the strips 0 to 20 and 80 to 100 are painted. Without rectangles the whole visible
    // area is.
    if (rects && count > 0)
        region.SubtractRect(QSGenericRect<int>::Intersection(PageBounds(rec, rects, count, offset),
                                                             visible.GetBounds()));
    if (region.GetRectCount() == 0)
        return;
    graphics.DrawRegion(region, QSPen(background, QSPen::kSolid), QSBrush(background, 0));
}

void QSLineHeightProc(rozav_rec* rec, line_build_state* state, point_start* first, int64_t count,
                      rectangle* line, par_info* format) {
    AdjustLineHeight(rec, state, first, count, line, format, false);
}

void QSLineHeightWithDualDialogueProc(rozav_rec* rec, line_build_state* state, point_start* first,
                                      int64_t count, rectangle* line, par_info* format) {
    AdjustLineHeight(rec, state, first, count, line, format, true);
}

void QSTextChangedProc(rozav_rec* rec, int64_t offset, int64_t delta, int64_t) {
    QSRozavText* text = QSRozavText::OwnerOf(rec);
    if (!text)
        return;
    const int position = QSClampToInt(offset);
    const int change = QSClampToInt(delta);
    // The text takes in the edit before anyone else hears of it. A change of length 0 also comes
    // through here and is reported below; the edit watchers alone are spared it.
    text->InsertDelete(position, change, text->GetRozavRef());
    if (change != 0)
        text->Observers().TellEditWatchers(position, change);
    StGatherTextChanges::Report(*text, position, change);
}

// Writes these five entries and leaves the rest of the table as the caller filled it. The paged
// text's installer sets the page frame entry too, so the one that runs last decides who draws the
// page.
void QSInstallRozavTextProcs(pg_record_hooks& hooks) {
    hooks.line_adjust_hook = QSLineHeightProc;
    hooks.invisibles_hook = QSDrawInvisiblesProc;
    hooks.page_frame_hook = QSDrawPageBackgroundProc;
    hooks.text_change_hook = QSTextChangedProc;
    hooks.insert_text_hook = QSInsertTextProc;
}
