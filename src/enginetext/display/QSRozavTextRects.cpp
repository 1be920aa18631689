// The rectangles of an engine text: of a character, the caret, a line and a range, the page
// settings they are laid out by, and the recomputation of a range's layout. The text's own
// rectangle interfaces are defined here beside its geometry's.
#include "enginetext/text/QSRozavTextGeometry.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/tracking/PgEngineTracking.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"

QSGenericRect<int> QSRozavText::GetCharRect(bool scrolled, bool scaled,
                                            const QSPositionSpec& position) {
    rectangle rect{};
    PgEngineCharRect(GetRozavRef(), ResolvePosition(position), scrolled, scaled, &rect);
    return FromRozavRect(rect);
}

QSGenericRect<int> QSRozavText::GetCharRectAt(const QSPositionSpec& position) {
    return GetCharRect(true, true, position);
}

// The engine's caret supplies the horizontal place, the width and the bottom; the height comes
// from the font at the position. The bottom stays fixed: at 40 with a font height of 12, the caret
// starts at y 28.
QSGenericRect<int> QSRozavTextGeometry::GetCaretRect(const QSPositionSpec& position) {
    mem_reference record = mText.GetRozavRef();
    rectangle engineCaret{};
    PgEngineCaretRect(record, mText.ResolvePosition(position), &engineCaret);
    const QSGenericRect<int> caret = ScaleRozavRect(record, FromRozavRect(engineCaret));
    const QSFontDesc font = mText.GetFontSpec(QSRangeSpec(position));
    const int height = QSGraphics().GetFontMetrics(font).GetHeight();
    return {caret.x, caret.GetBottom() - height, caret.width, height};
}

// The line's rectangle is the union of the bounds of its runs, worked out in the engine's units
// and scaled only at the end.
QSGenericRect<int> QSRozavText::GetLineRect(bool pageRelative, bool scaled,
                                            const QSPositionSpec& position) {
    const int offset = ResolvePosition(position);
    rectangle line{};
    {
        // The lock is confined to this block, so it is released before the scaling below goes back
        // to the record. Everything needed later is copied into line.
        PgEngineRecordLock rec(GetRozavRef());
        const t_select point = PgEngineLocateOffset(rec.Get(), offset);
        const pg_run_place place = PgEngineRunOf(rec.Get(), &point);
        text_block block;
        PgEngineGetRecord(rec->text_blocks, place.block_index, &block);
        // Goes in as the run that holds the offset and is used afterwards as the line's first run.
        // With first 4 and three runs, the rectangle starts from run 4 and takes in 5 and 6.
        int64_t first = place.run_index;
        int64_t lineStart = 0;
        int64_t lineEnd = 0;
        const int64_t runs = PgEngineLineRuns(rec.Get(), &block, &first, &lineStart, &lineEnd);
        // Stands as the result when no runs are reported for the line; otherwise the bounds of the
        // first run replace it.
        line = place.run.bounds;
        if (runs > 0) {
            PgEngineLocked<point_start> records(block.lines);
            line = records[first].bounds;
            for (int64_t i = first + 1; i < first + runs; ++i)
                PgEngineUnionRect(&line, &records[i].bounds, &line);
        }
        // A line without height is made one unit high, so that its rectangle is not empty
        // vertically.
        if (line.bottom == line.top)
            line.bottom = line.top + 1;
        // Moves the line by the port's origin less the scroll: a top of 500 with origin 20 and
        // scroll 300 becomes 220.
        if (pageRelative)
            PgEngineOffsetRect(&line, rec->port.origin.h - rec->draw_scroll.h,
                               rec->port.origin.v - rec->draw_scroll.v);
    }
    const QSGenericRect<int> result = FromRozavRect(line);
    return scaled ? ScaleRozavRect(GetRozavRef(), result) : result;
}

// A linked text, when there is one, answers in place of this text, and the position is then
// resolved against the linked text.
QSGenericRect<int> QSRozavTextGeometry::GetEffectiveLineRect(bool pageRelative, bool scaled,
                                                             const QSPositionSpec& position) {
    if (mText.mLinkedText)
        return mText.mLinkedText->GetLineRect(pageRelative, scaled, position);
    return mText.GetLineRect(pageRelative, scaled, position);
}

QSGenericRect<int> QSRozavTextGeometry::GetTextRect(const QSRangeSpec& range, bool scrolled,
                                                    bool scaled) {
    // The end is drawn back by one only when the range is longer than one unit: 10 to 15 becomes
    // 10 to 14, while 10 to 11 stays, since it would otherwise become empty.
    const QSGenericRange<int> resolved = mText.Editing().ResolveInText(range);
    // Callers ask for one unit past the characters they mean.
    const select_pair pair{resolved.start,
                           resolved.end - resolved.start > 1 ? resolved.end - 1 : resolved.end};
    rectangle rect{};
    PgEngineTextRect(mText.GetRozavRef(), &pair, scrolled, scaled, &rect);
    return FromRozavRect(rect);
}

page_settings QSRozavTextGeometry::GetPageInfo() {
    page_settings settings{};
    PgEngineGetPageSettings(mText.GetRozavRef(), &settings);
    return settings;
}

// The member pointer picks the one field to change; the others are written back as just read. An
// equal value returns early, so the settings are not set again for nothing.
void QSRozavTextGeometry::SetPageSetting(int64_t page_settings::*field, int64_t value) {
    page_settings settings = GetPageInfo();
    if (settings.*field == value)
        return;
    settings.*field = value;
    PgEngineSetPageSettings(mText.GetRozavRef(), &settings, true, mText.RedrawMode());
}

QSGenericRect<int> QSRozavTextGeometry::ToScreenRect(const QSGenericRect<int>& rect) {
    return ScaleRozavRect(mText.GetRozavRef(), rect);
}

// The linked text is recomputed first and resolves the range for itself; this text then does the
// same with its own offsets.
void QSRozavText::RecalcRange(const QSRangeSpec& range) {
    if (mLinkedText)
        mLinkedText->RecalcRange(range);
    const QSGenericRange<int> resolved = mEditing.ResolveInText(range);
    {
        // The range is marked under the lock, which ends with the block before the layout is asked
        // for through the record's reference. Marking has to come first, as the layout call is
        // given only the range's end.
        PgEngineRecordLock rec(GetRozavRef());
        PgEngineInvalidateRange(rec.Get(), resolved.start, resolved.end);
    }
    PgEngineLayoutFrom(GetRozavRef(), resolved.end, false);
}
