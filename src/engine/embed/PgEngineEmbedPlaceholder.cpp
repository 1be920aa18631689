// The default callback of embedded objects: clicks that select an object, the length of a
// counted text, and the release and copy of an object's data by its type. The drawing
// primitives of this engine only record outlines, so a polygon or drawing list "draws" into the
// port's open outline, and every other placeholder draws nothing.
#include "engine/embed/PgEngineEmbed.h"

#include "engine/embed/PgEngineEmbedInternals.h"
#include "engine/embed/PgEnginePicture.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

// Types whose `data` is a memory reference the object owns.
bool OwnsDataReference(int64_t type) {
    switch (type) {
    case kPgEmbedPolygon:
    case kPgEmbedDrawingList:
    case kPgEmbedText:
    case kPgEmbedUserData:
    case kPgEmbedCountedText:
    case kPgEmbedPictureRef:
    case kPgEmbedReference:
        return true;
    default:
        return false;
    }
}

// Types a click selects before answering.
bool ClickSelects(int64_t type) {
    return (type >= 0 && type <= 3) || type == 5 || type == 6 || (type >= 8 && type <= 11) ||
           type == 13 || (type >= 15 && type <= 26) || type == 32;
}

bool ClickAnswersOnly(int64_t type) {
    return type == 4 || type == 28 || type == 29;
}

void SelectObject(rozav_rec* rec, const pg_embed_click* click) {
    if (!rec || !click || !click->current)
        return;
    int64_t index = 0;
    const int64_t start = PgEngineStyleRunAt(rec, click->current->offset, &index)->offset;
    int64_t end = rec->text_size;
    {
        PgEngineLocked<run_record> runs(rec->style_runs);
        if (index + 1 < runs.Count())
            end = std::min(end, runs[index + 1].offset);
    }
    PgEngineUnlockMemory(rec->style_runs);
    PgEngineSetSelection(rec->self, start, end, 0, true);
}

} // namespace

int64_t PgEngineDrawEmbedPlaceholder(rozav_rec* rec, pg_embed_rec* object, int64_t type,
                                     int64_t message, int64_t value, void* first, void*) {
    const int64_t id = object->cur_style ? object->cur_style->embed_id : 0;
    switch (message) {
    case kPgEmbedDraw:
        if (rec && first && type == kPgEmbedPolygon)
            PgEngineDrawPolygonInFrame(&rec->port, static_cast<mem_reference>(object->data),
                                       static_cast<const rectangle*>(first));
        else if (rec && first && type == kPgEmbedDrawingList)
            PgEngineDrawDrawingList(&rec->port, static_cast<mem_reference>(object->data),
                                    static_cast<const rectangle*>(first), true, true, false);
        return 0;
    case kPgEmbedTextLength:
        return std::min(value, PgEngineEmbedTextLength(object));
    case kPgEmbedMouseDown:
        if (ClickSelects(type)) {
            SelectObject(rec, static_cast<const pg_embed_click*>(first));
            return id;
        }
        return ClickAnswersOnly(type) ? id : 0;
    case kPgEmbedMouseMoved:
    case kPgEmbedMouseUp:
    case kPgEmbedDoubleClick:
        return id;
    case kPgEmbedDispose:
        if (type == kPgEmbedPixelMap)
            PgEngineDisposeAttachedData(static_cast<mem_reference>(object->data));
        else if (OwnsDataReference(type))
            PgEngineDisposeIfAny(static_cast<mem_reference>(object->data));
        object->data = nullptr;
        PgEngineDisposeIfAny(object->data2);
        object->data2 = nullptr;
        PgEngineDisposeEmbedRef(object->next_linked);
        object->next_linked = nullptr;
        return 0;
    case kPgEmbedDuplicate:
        if (type == kPgEmbedPixelMap && object->data)
            object->data = PgEngineDuplicateAttachedData(static_cast<mem_reference>(object->data));
        else if (OwnsDataReference(type) && object->data)
            object->data = PgEngineDuplicateMemory(static_cast<mem_reference>(object->data));
        if (object->data2)
            object->data2 = PgEngineDuplicateMemory(object->data2);
        return 0;
    default:
        return 0;
    }
}
