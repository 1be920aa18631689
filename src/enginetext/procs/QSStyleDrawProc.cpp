#include "enginetext/procs/QSStyleDrawProc.h"

#include "core/base/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "engine/device/PgEngineStyleProcs.h"
#include "engine/styles/PgEngineRunTypes.h"
#include "engine/styles/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "enginetext/text/QSRozavText.h"

namespace {

QSColor WriterColor(QSChangeTracker* tracker, int16_t number) {
    QSWriterManager* writers = tracker ? tracker->GetWriterManager() : nullptr;
    if (!writers || number < 1 || static_cast<uint32_t>(number) > writers->GetWriterCount())
        return QSWriter::GetDefaultColor();
    return writers->GetWriterAt(static_cast<uint32_t>(number - 1)).GetColor();
}

} // namespace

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
    QSShowTrackedMarks(walk->composite_style, owner->GetChangeTracker());
    PgEngineStyleDraw(rec, walk, text, offset, count, run, position, drawMode);
    walk->composite_style = measured;
}
