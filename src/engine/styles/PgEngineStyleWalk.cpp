/*
 * Keeps a cursor over the style runs, paragraph runs and links of a record, so that code moving
 * through the text has the current style, font, format and overlay at hand. Preparing a walk locks
 * the tables and places the cursor by binary search; later moves step from the current run and
 * refresh the derived pointers when something changed. The pointers hold only until the walk is
 * released by a prepare call without a walk, which the scoped class makes in its destructor.
 */
#include "engine/styles/PgEngineStyleWalk.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineRuns.h"

#include <cstring>

namespace {

// For an empty block last equals first. The lock stays in place after the return, since the walk
// keeps pointers into the block.
template <typename T> T* Locked(mem_reference ref, T** last) {
    auto* first = static_cast<T*>(PgEngineLockMemory(ref));
    const int64_t count = PgEngineGetMemorySize(ref);
    *last = first + (count > 0 ? count - 1 : 0);
    return first;
}

// The run that applies at the offset, between first and the last real run.
run_record* RunAt(run_record* first, run_record* last, int64_t offset) {
    // The table's last record only marks the end, so the search stops one before it. The middle is
    // rounded up so that low always advances. With runs at 0, 10 and 20 and offset 15, the middle
    // is first 10, then 20, and the run at 10 remains.
    run_record* low = first;
    run_record* high = last > first ? last - 1 : first;
    while (low < high) {
        run_record* middle = low + (high - low + 1) / 2;
        if (middle->offset <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void Refresh(style_walk* walk) {
    walk->cur_style = walk->style_base + walk->style_run->index;
    if (walk->par_base)
        walk->cur_par = walk->par_base + walk->par_run->index;
    int64_t font = walk->cur_style->font_index;
    if (font < 0)
        font = 0;
    // The font pointer is renewed only when the index changes; the starting value of -3 matches no
    // index, so the first refresh sets it.
    if (font != walk->font_index) {
        walk->font_index = font;
        walk->cur_font = walk->font_base + font;
    }
    // Later assignments win: the style's own overlay gives way to a target link at the offset, and
    // that to a source link. The state flag switches off the target links' styles only.
    walk->overlay_style_id = uint16_t(walk->cur_style->styles[kPgStyleOverlay]);
    const int64_t at = walk->offset;
    if (!(walk->record_flags & kPgStateNoTargetLinkStyles) && walk->target_link->begin <= at &&
        at < walk->target_link->end)
        walk->overlay_style_id = uint16_t(walk->target_link->style_id);
    if (walk->source_link->begin <= at && at < walk->source_link->end)
        walk->overlay_style_id = uint16_t(walk->source_link->style_id);
}

// Steps the current run to the one that applies at the offset; true when it moved.
bool StepRuns(run_record** run, run_record** next, run_record* first, run_record* last,
              int64_t offset) {
    // The current run and the next move as a pair, one record apart. Going forward stops once next
    // is the end marker, so the marker never becomes the current run, even for offsets beyond the
    // text.
    bool moved = false;
    if (offset >= (*next)->offset) {
        while (*next < last && (*next)->offset <= offset) {
            ++*run;
            ++*next;
            moved = true;
        }
    } else if (offset < (*run)->offset) {
        while (*run > first && (*run)->offset > offset) {
            --*run;
            --*next;
            moved = true;
        }
    }
    return moved;
}

// Restarts a hyperlink list at its first record when the offset left the current one.
bool StepLinks(link_record** link, link_record* first, link_record* last, int64_t offset) {
    // Answers true throughout a link, even when the link record stays the same, so a true result
    // does not prove that the style changed.
    if ((*link)->begin <= offset && offset < (*link)->end)
        return true;
    // Takes the first link that ends after the offset, which relies on the links being in text
    // order. The offset may still lie in the gap before it, so users of the link check its range
    // again.
    link_record* found = first;
    while (found < last && offset >= found->end)
        ++found;
    const bool changed = found != *link;
    *link = found;
    return changed || (found->begin <= offset && offset < found->end);
}

} // namespace

void PgEnginePrepareStyleWalk(rozav_rec* rec, int64_t offset, style_walk* walk, bool paragraphs) {
    // Without a walk this is the release half: it undoes the locks taken below. The paragraphs
    // argument must be the same in both calls, or the paragraph tables' locks would not balance.
    if (!walk) {
        PgEngineUnlockMemory(rec->style_table);
        PgEngineUnlockMemory(rec->font_table);
        PgEngineUnlockMemory(rec->style_runs);
        PgEngineUnlockMemory(rec->link_sources);
        PgEngineUnlockMemory(rec->link_targets);
        if (paragraphs) {
            PgEngineUnlockMemory(rec->par_table);
            PgEngineUnlockMemory(rec->par_runs);
        }
        return;
    }
    // The zeros matter: a null par_base is how the other functions recognize a walk without
    // paragraphs.
    std::memset(static_cast<void*>(walk), 0, sizeof *walk);
    font_record* last_font = nullptr;
    style_info* last_style = nullptr;
    walk->style_base = Locked(rec->style_table, &last_style);
    walk->font_base = Locked(rec->font_table, &last_font);
    walk->first_style_run = Locked(rec->style_runs, &walk->last_style_run);
    walk->first_source_link = Locked(rec->link_sources, &walk->last_source_link);
    walk->first_target_link = Locked(rec->link_targets, &walk->last_target_link);
    walk->offset = offset < 0 ? 0 : offset;
    walk->style_run = RunAt(walk->first_style_run, walk->last_style_run, walk->offset);
    // With a single record there is nothing to step to, so next stays on the current run.
    walk->next_style_run = walk->style_run + (walk->style_run < walk->last_style_run ? 1 : 0);
    if (paragraphs) {
        par_info* last_par = nullptr;
        walk->par_base = Locked(rec->par_table, &last_par);
        walk->first_par_run = Locked(rec->par_runs, &walk->last_par_run);
        walk->par_run = RunAt(walk->first_par_run, walk->last_par_run, walk->offset);
        walk->next_par_run = walk->par_run + (walk->par_run < walk->last_par_run ? 1 : 0);
    }
    walk->source_link = walk->first_source_link;
    walk->target_link = walk->first_target_link;
    StepLinks(&walk->source_link, walk->first_source_link, walk->last_source_link, walk->offset);
    StepLinks(&walk->target_link, walk->first_target_link, walk->last_target_link, walk->offset);
    walk->font_index = -3;
    // Text size and flags are copied, so a walk does not notice later changes to the record and
    // has to be prepared again after them.
    walk->text_size = rec->text_size;
    walk->record_flags = rec->state_flags;
    Refresh(walk);
}

bool PgEngineWalkStyles(style_walk* walk, int64_t delta) {
    int64_t offset = walk->offset + delta;
    if (offset < 0)
        offset = 0;
    walk->offset = offset;
    bool changed = StepRuns(&walk->style_run, &walk->next_style_run, walk->first_style_run,
                            walk->last_style_run, offset);
    // The stepping calls stand on the right of the combined assignment so that they run even when
    // a change is already known; otherwise the link cursors would fall behind the offset.
    changed |=
        StepLinks(&walk->source_link, walk->first_source_link, walk->last_source_link, offset);
    changed |=
        StepLinks(&walk->target_link, walk->first_target_link, walk->last_target_link, offset);
    if (walk->par_base && StepRuns(&walk->par_run, &walk->next_par_run, walk->first_par_run,
                                   walk->last_par_run, offset))
        changed = true;
    if (changed)
        Refresh(walk);
    return changed;
}

// The offset is stored first and then walked by 0, which also raises a negative offset to 0.
bool PgEngineWalkTo(style_walk* walk, int64_t offset) {
    if (offset == walk->offset)
        return false;
    walk->offset = offset;
    return PgEngineWalkStyles(walk, 0);
}

// Answers 0 when the next run begins after the text. Otherwise the offset moves to that run's
// start and the answer is 1, whatever the walk itself reports.
int64_t PgEngineWalkNextStyle(style_walk* walk) {
    if (walk->next_style_run->offset > walk->text_size || walk->style_run == walk->last_style_run)
        return 0;
    PgEngineWalkTo(walk, walk->next_style_run->offset);
    return 1;
}

int64_t PgEngineWalkNextPar(style_walk* walk) {
    if (!walk->par_base || walk->next_par_run->offset > walk->text_size ||
        walk->par_run == walk->last_par_run)
        return 0;
    PgEngineWalkTo(walk, walk->next_par_run->offset);
    return 1;
}

// Goes to the offset just before the current run, so the walk lands at the end of the previous run
// and not at its start.
int64_t PgEngineWalkPreviousStyle(style_walk* walk) {
    if (walk->style_run->offset == 0)
        return 0;
    return PgEngineWalkTo(walk, walk->style_run->offset - 1) ? 1 : 0;
}

int64_t PgEngineWalkPreviousPar(style_walk* walk) {
    if (!walk->par_base || walk->par_run->offset == 0)
        return 0;
    return PgEngineWalkTo(walk, walk->par_run->offset - 1) ? 1 : 0;
}

bool PgEngineIsHiddenStyle(const rozav_rec* rec, const style_info* style) {
    return (style->styles[kPgStyleHidden] && (rec->attributes & kPgAttrHideHidden)) ||
           (style->styles[kPgStyleHiddenSecond] && (rec->attributes & kPgAttrHideHiddenSecond));
}

// Adjacent hidden runs are passed in one call. The loop also stops at the end of the text, so the
// current style can still be hidden afterwards.
bool PgEngineWalkSkipHidden(const rozav_rec* rec, style_walk* walk) {
    bool moved = false;
    while (PgEngineIsHiddenStyle(rec, walk->cur_style) && walk->style_run != walk->last_style_run &&
           walk->next_style_run->offset <= walk->text_size) {
        PgEngineWalkTo(walk, walk->next_style_run->offset);
        moved = true;
    }
    return moved;
}

PgEngineScopedWalk::PgEngineScopedWalk(rozav_rec* rec, int64_t offset, bool paragraphs)
    : mRec(rec), mParagraphs(paragraphs) {
    PgEnginePrepareStyleWalk(rec, offset, &mWalk, paragraphs);
}

// Uses the stored paragraphs flag so that exactly the tables locked by the constructor are
// unlocked; the record must outlive this object.
PgEngineScopedWalk::~PgEngineScopedWalk() {
    PgEnginePrepareStyleWalk(mRec, 0, nullptr, mParagraphs);
}
