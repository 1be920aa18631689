// Putting objects into the text, declared with the embedded objects: a new object character at
// an offset, inserted as typing inserts, or an object's style over existing text.
#include "engine/embed/PgEngineEmbed.h"

#include "engine/editing/PgEngineInsertText.h"
#include "engine/embed/PgEngineEmbedInternals.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"

#include <algorithm>
#include <cstring>

namespace {

// The two units stored in the text for an inserted object; their number must match the 2 given to
// PgEngineBuildEmbedStyle and the step over the object at the end of PgEngineInsertEmbed.
constexpr uint16_t kObjectUnits[] = {u'[', u']'};
constexpr int64_t kInlineCompareBytes = 44;

// An object already in the styles that the new one equals, so that the new one can go.
mem_reference FindEqualObject(rozav_rec* rec, mem_reference fresh, int64_t style_sheet_id) {
    pg_embed_rec wanted;
    PgEngineGetRecord(fresh, 0, &wanted);
    const int64_t type = PgEngineEmbedType(&wanted);
    PgEngineLocked<style_info> styles(rec->style_table);
    for (int64_t i = 0; i < styles.Count(); ++i) {
        const mem_reference ref = PgEngineEmbedOf(&styles[i]);
        if (!ref || ref == fresh || styles[i].styles[kPgStyleOverlay] != style_sheet_id)
            continue;
        pg_embed_rec other;
        PgEngineGetRecord(ref, 0, &other);
        // Width and height count only for objects that are not text embeds.
        const bool same_size = PgEngineIsTextEmbed(type) ||
                               (other.width == wanted.width && other.height == wanted.height);
        if (PgEngineEmbedType(&other) == type && other.refcon == wanted.refcon &&
            other.data_size == wanted.data_size && same_size &&
            std::memcmp(other.inline_data, wanted.inline_data, kInlineCompareBytes) == 0)
            return ref;
    }
    return nullptr;
}

// Where an offset lands once the selected range before it is gone.
int64_t AfterDeletingSelection(mem_reference record, int64_t offset) {
    // With 10 to 14 selected, offset 20 becomes 16, offset 12 falls to 10 and offset 5 stays. A
    // negative offset passes through unchanged, so the caller can still read it as the caret.
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(record, &first, &last, nullptr, nullptr);
    if (first == last)
        return offset;
    PgEngineDeleteSelection(record, nullptr, 0);
    if (offset >= last)
        return offset - (last - first);
    return offset > first ? first : offset;
}

} // namespace

int64_t PgEngineInsertEmbed(mem_reference record, mem_reference object, int64_t offset,
                            int64_t style_sheet_id, pg_embed_proc callback, int64_t caller_value,
                            int64_t draw_mode) {
    // Deleting comes first because it shortens the text: the clamp below must see the new
    // text_size.
    offset = AfterDeletingSelection(record, offset);
    PgEngineRecordLock rec(record);
    if (offset < 0)
        offset = PgEngineSelectionStart(rec.Get());
    offset = std::clamp<int64_t>(offset, 0, rec->text_size);
    PgEngineSetSelection(record, offset, offset, 0, false);

    style_info style;
    style_info mask;
    PgEngineGetRecord(rec->style_table, rec->insert_style, &style);
    PgEngineBuildEmbedStyle(rec.Get(), object, 2, style_sheet_id, callback, caller_value, &style,
                            &mask);
    PgEngineCallEmbed(rec.Get(), &style, kPgEmbedAttached, caller_value, &style, nullptr);

    bool reuses = false;
    {
        // The lock ends with this block, before the object may be disposed of below.
        PgEngineLocked<pg_embed_rec> fresh(object);
        reuses = fresh->embed_type & kPgEmbedReuseEqual;
    }
    if (reuses) {
        // The style of the equal object is found again by value, so it counts no new user.
        if (const mem_reference equal = FindEqualObject(rec.Get(), object, style_sheet_id)) {
            // From here the caller's object is gone and the equal one stands in for it, so a
            // caller that sets kPgEmbedReuseEqual must not use its reference afterwards.
            PgEngineDisposeEmbedRef(object);
            style_info* existing = nullptr;
            PgEngineLocked<style_info> styles(rec->style_table);
            for (int64_t i = 0; i < styles.Count() && !existing; ++i)
                if (PgEngineEmbedOf(&styles[i]) == equal)
                    existing = &styles[i];
            if (existing) {
                // The whole style is taken over except insert_proc, because a style that
                // PgEngineApplyEmbed made carries PgEngineEmbedInsertProc instead.
                style = *existing;
                style.procs.insert_proc = PgEngineEmbedFirstInsertProc;
            }
        }
    }

    // Set before the units go in, and with draw mode 0, since the insertion below does the
    // drawing.
    PgEngineSetStyleInfo(record, nullptr, &style, &mask, 0);
    PgEngineDiscardRecordSlots(rec.Get());
    // Data mode passes by key buffering, control keys and smart quotes, so both units arrive as
    // they are.
    const int64_t result =
        PgEngineInsertText(record, kObjectUnits, 2, offset, kPgInsertData, 0, draw_mode);
    // What is typed after the object is plain text.
    PgEngineSetSelection(record, offset + 2, offset + 2, 0, false);
    return result;
}

void PgEngineApplyEmbed(mem_reference record, mem_reference object, const select_pair* range,
                        int64_t style_sheet_id, pg_embed_proc callback, int64_t caller_value,
                        int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    select_pair target{};
    if (range) {
        target = *range;
    } else {
        PgEngineGetSelection(record, &target.begin, &target.end, nullptr, nullptr);
    }
    // Sorted, then clamped, so that the difference below is a true length: a range of 30 to 12 in
    // a text of 20 units becomes 12 to 20, a length of 8.
    PgEngineSortPair(&target.begin, &target.end);
    target.begin = std::clamp<int64_t>(target.begin, 0, rec->text_size);
    target.end = std::clamp<int64_t>(target.end, 0, rec->text_size);
    // An empty range leaves the text, the styles and the object untouched, and the callback is not
    // called.
    if (target.begin == target.end)
        return;
    style_info style;
    style_info mask;
    PgEngineGetRecord(rec->style_table, rec->insert_style, &style);
    PgEngineBuildEmbedStyle(rec.Get(), object, target.end - target.begin, style_sheet_id, callback,
                            caller_value, &style, &mask);
    // The existing text is the object's character already.
    style.procs.insert_proc = PgEngineEmbedInsertProc;
    PgEngineCallEmbed(rec.Get(), &style, kPgEmbedAttached, caller_value, &style, nullptr);
    PgEngineDiscardRecordSlots(rec.Get());
    PgEngineSetStyleInfo(record, &target, &style, &mask, draw_mode);
}
