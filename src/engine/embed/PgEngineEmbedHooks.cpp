// The hooks that an object's style carries in place of the text hooks: its metrics, its width
// spread over its units, character classes that keep the caret off its inside, its drawing
// through the callback, the counting of the styles that share it, the plain text typed after
// it, and the mouse.
#include "engine/embed/PgEngineEmbedInternals.h"

#include "engine/blocks/PgEnginePointStart.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineHooks.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/utility/PgEngineSmallServices.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint64_t kObjectClasses = 0x2004;
constexpr uint64_t kTextBreakClasses = 0x200A;
constexpr uint64_t kLastUnitClasses = 0x1036;
constexpr uint64_t kOtherUnitClasses = 0x0806;
// Clicks that select words: a double click.
constexpr int64_t kDoubleClickModifier = 0x0002;
// The two reasons for which PgEngineEmbedDuplicate may copy an object instead of sharing it.
constexpr int64_t kCopyReason = 5;
constexpr int64_t kPasteReason = 6;

// Sets all bits of a mask field, which marks the style's field as one to apply. Fields left at
// zero are not selected.
void SelectAll(void* field, size_t size) {
    std::memset(field, 0xFF, size);
}

// The width the object takes: its own or its minimum, and for an object without characters
// the width it keeps when empty.
int64_t UsedWidth(const pg_embed_rec* object) {
    // With a width of 20, a minimum of 30 and an empty width of 50, an object with characters
    // takes 30 and one without takes 50. Types not asked for a length below count as having one
    // character, so the empty width does not touch them.
    int64_t width = std::max(object->width, object->min_width);
    const int64_t type = PgEngineEmbedType(object);
    int64_t characters = 1;
    if (PgEngineIsTextEmbed(type) || type == 28 || type == 29 || type == kPgEmbedReference)
        characters = PgEngineEmbedTextLength(object);
    else if (type == kPgEmbedUserData)
        characters = object->data_size;
    if (characters == 0)
        width = std::max(width, object->empty_width);
    return width;
}

// Marks or clears mouse tracking in the caller's point and at both ends of the selection list, so
// the flag is found whichever of them is looked at.
void SetTracking(rozav_rec* rec, t_select* point, bool on) {
    const auto apply = [on](t_select& record) {
        if (on)
            record.flags |= kPgSelectTracksMouse;
        else
            record.flags &= uint16_t(~kPgSelectTracksMouse);
    };
    apply(*point);
    PgEngineLocked<t_select> selection(rec->select_list);
    apply(selection[0]);
    // A selection of n ranges has two entries each, so 3 ranges end at index 5. A caret has a
    // count of 0 and its one entry at index 0.
    apply(selection[rec->select_count == 0 ? 0 : rec->select_count * 2 - 1]);
}

// The start of the style run at the offset.
int64_t RunStart(rozav_rec* rec, int64_t offset) {
    int64_t index = 0;
    // The run is read through locked memory, so its start is taken out before the unlock.
    const int64_t start = PgEngineStyleRunAt(rec, offset, &index)->offset;
    PgEngineUnlockMemory(rec->style_runs);
    return start;
}

} // namespace

// Fills in the style that ties an object to its text and the mask that selects the fields to
// apply. The mask is cleared here, but the style is not: fields not set below keep what the caller
// put there. The object's share count is not raised here; PgEngineEmbedDuplicate does that.
void PgEngineBuildEmbedStyle(rozav_rec* rec, mem_reference ref, int64_t units,
                             int64_t style_sheet_id, pg_embed_proc callback, int64_t caller_value,
                             style_info* style, style_info* mask) {
    std::memset(static_cast<void*>(mask), 0, sizeof *mask);
    int64_t flags = 0;
    int64_t type = 0;
    {
        PgEngineLocked<pg_embed_rec> object(ref);
        flags = object->embed_type;
        type = PgEngineEmbedType(&*object);
        style->embed_refcon = object->refcon;
    }
    style->embed_object = reinterpret_cast<uint64_t>(ref);
    style->embed_entry =
        reinterpret_cast<int64_t>(callback ? callback : PgEngineDrawEmbedPlaceholder);
    style->embed_style_refcon = caller_value;
    // The id belongs to the style, not to the object, so an object put into the text twice is told
    // apart by it.
    style->embed_id = PgEngineNextUniqueId(rec->self);
    // Holds the units after the first: the pair "[" and "]" gives 1. PgEngineEmbedMeasure adds the
    // 1 back before dividing by it.
    style->char_bytes = int16_t(std::clamp<int64_t>(units - 1, 0, INT16_MAX));
    style->styles[kPgStyleOverlay] = int16_t(style_sheet_id);
    // A text object with neither flag keeps the class bits the style came with.
    if (!PgEngineIsTextEmbed(type) || (flags & kPgEmbedTextClasses))
        style->class_bits = kObjectClasses;
    else if (flags & kPgEmbedTextBreakClasses)
        style->class_bits = kTextBreakClasses;
    // Cleared so that PgEngineEmbedInit works out the metrics for this object; with the bit set,
    // it would leave a whole-run object's old ones in place.
    style->class_bits &= ~kPgClassEmbedMetrics;

    pg_style_hooks& procs = style->procs;
    procs.init = PgEngineEmbedInit;
    procs.measure = PgEngineEmbedMeasure;
    procs.draw = PgEngineEmbedDraw;
    procs.duplicate = PgEngineEmbedDuplicate;
    procs.delete_style = PgEngineEmbedDeleteStyle;
    procs.insert_proc = PgEngineEmbedFirstInsertProc;
    procs.track_ctl = PgEngineEmbedTrack;
    if (flags & kPgEmbedActivates)
        procs.activate_proc = PgEngineEmbedActivate;
    // The class hook knows just the two-unit form. Text objects and objects applied to a range of
    // another length keep the classes of ordinary text.
    if (units == 2 && !PgEngineIsTextEmbed(type))
        procs.char_info = PgEngineEmbedCharInfo;
    else
        procs.char_info = rec->globals->default_style.procs.char_info;

    SelectAll(&mask->embed_object, sizeof mask->embed_object);
    SelectAll(&mask->embed_entry, sizeof mask->embed_entry);
    SelectAll(&mask->embed_refcon, sizeof mask->embed_refcon);
    SelectAll(&mask->embed_style_refcon, sizeof mask->embed_style_refcon);
    SelectAll(&mask->embed_id, sizeof mask->embed_id);
    SelectAll(&mask->char_bytes, sizeof mask->char_bytes);
    SelectAll(&mask->styles[kPgStyleOverlay], sizeof mask->styles[kPgStyleOverlay]);
    SelectAll(&mask->class_bits, sizeof mask->class_bits);
    SelectAll(&mask->procs, sizeof mask->procs);
    // Ascent and descent are selected along with the hooks, as PgEngineEmbedInit replaces the
    // font's values with the object's.
    SelectAll(&mask->ascent, sizeof mask->ascent);
    SelectAll(&mask->descent, sizeof mask->descent);
}

// Gives the style the object's height in place of the font's. Without an object the style is left
// untouched.
void PgEngineEmbedInit(rozav_rec* rec, style_info* style, font_record* font) {
    const mem_reference ref = PgEngineEmbedOf(style);
    if (!ref)
        return;
    PgEngineLocked<pg_embed_rec> object(ref);
    // A whole-run object gets its metrics once; the bit set at the end marks them as done. Other
    // objects are worked out again on each call.
    if ((object->embed_type & kPgEmbedWholeRun) && (style->class_bits & kPgClassEmbedMetrics))
        return;
    // The text hook runs first, since the ascent and descent it leaves must be overwritten below.
    if (const pg_style_init_proc text_init = rec->globals->default_style.procs.init)
        text_init(rec, style, font);
    // A height of 40 with a descent of 10, insets of 2 above and 3 below and a leading of 4 gives
    // an ascent of 32 and a descent of 9. Negative results become 0.
    const int64_t ascent = object->height + object->insets[kPgInsetTop] - object->descent;
    const int64_t descent = object->descent + object->insets[kPgInsetBottom] - style->leading;
    style->ascent = int16_t(std::clamp<int64_t>(ascent, 0, INT16_MAX));
    style->descent = int16_t(std::clamp<int64_t>(descent, 0, INT16_MAX));
    style->class_bits |= kPgClassEmbedMetrics;
}

// Spreads the object's width evenly over its units. The caller supplies positions[0] and room for
// count more; types may be null.
void PgEngineEmbedMeasure(rozav_rec* rec, style_walk* walk, const uint16_t*, int64_t count, int64_t,
                          float* positions, uint16_t* types) {
    if (count <= 0)
        return;
    style_info* style = walk->cur_style;
    const mem_reference ref = PgEngineEmbedOf(style);
    double unit_width = 0;
    if (ref) {
        // For a text object the zero width is stored in the object itself. Its minimum or empty
        // width and its insets still count.
        PgEngineLocked<pg_embed_rec> object(ref);
        // The platform measures no text for text objects: their text takes no room of its own.
        if (PgEngineIsTextEmbed(PgEngineEmbedType(&*object)))
            object->width = 0;
        const int64_t frame =
            UsedWidth(&*object) + object->insets[kPgInsetLeft] + object->insets[kPgInsetRight];
        // A frame of 60 over two units gives 30 each, so from a start of 100 the positions are 130
        // and 160.
        unit_width = double(frame) / double(style->char_bytes + 1);
    }
    const float start = positions[0];
    // Each position is reckoned from the start and not from the one before, so rounding does not
    // add up along a long run.
    for (int64_t i = 1; i <= count; ++i)
        positions[i] = float(start + unit_width * double(i));
    if (types)
        std::memset(types, 0, size_t(count) * sizeof(uint16_t));
    // Called last, when the positions are filled in and the object is no longer locked.
    PgEngineCallEmbed(rec, style, kPgEmbedMeasure, 0, walk, nullptr);
}

// Tells the closing "]" from the other units, which get different classes, and answers with just
// the classes asked for in the mask. An index outside the block has none.
uint64_t PgEngineEmbedCharInfo(rozav_rec*, style_walk*, const uint16_t* block_text, int64_t,
                               int64_t, int64_t block_length, int64_t index, uint64_t mask) {
    if (index < 0 || index >= block_length)
        return 0;
    return (block_text[index] == u']' ? kLastUnitClasses : kOtherUnitClasses) & mask;
}

// Works out the object's frame in the port and leaves the drawing to the callback.
void PgEngineEmbedDraw(rozav_rec* rec, style_walk* walk, const uint16_t*, int64_t offset,
                       int64_t count, const point_start* run, const co_ordinate* position,
                       int64_t) {
    style_info* style = walk->cur_style;
    const mem_reference ref = PgEngineEmbedOf(style);
    if (!ref || count <= 0 || !run || !position)
        return;
    rectangle frame{};
    {
        PgEngineLocked<pg_embed_rec> object(ref);
        // Text objects would draw their text through primitives that draw nothing here.
        if (PgEngineIsTextEmbed(PgEngineEmbedType(&*object)))
            return;
        // Sizes and insets are kept unscaled, while the position is already in the port, so they
        // are scaled before being added to it.
        const double scale = PgEngineScaleRatio(rec->scale);
        const auto scaled = [scale](int64_t value) { return int64_t(std::lround(value * scale)); };
        frame.left = position->h + scaled(object->insets[kPgInsetLeft]);
        frame.right = frame.left + scaled(object->width);
        // A whole-run object takes the line's full height. Another stands on the baseline: at v
        // 100 with a height of 20 and a descent of 5, unscaled, it reaches from 85 to 105.
        if (object->embed_type & kPgEmbedWholeRun) {
            const rectangle line = PgEngineDocumentToPort(rec, run->bounds);
            frame.top = line.top;
            frame.bottom = line.bottom;
        } else {
            frame.bottom = position->v + scaled(object->descent);
            frame.top = frame.bottom - scaled(object->height);
        }
    }
    // The object's offset in the text: what it draws may depend on the page it stands on.
    PgEngineCallEmbed(rec, style, kPgEmbedDraw, offset, &frame, const_cast<point_start*>(run));
}

// Keeps the share count in step when a style is duplicated. The new style either shares the
// object, whose count goes up, or gets a copy of its own. A named definition takes neither a count
// nor a new id.
void PgEngineEmbedDuplicate(rozav_rec*, rozav_rec* rec, int64_t reason, style_info*,
                            style_info* style) {
    const mem_reference ref = PgEngineEmbedOf(style);
    if (!ref || reason == kPgReasonNamedDefinition)
        return;
    style->embed_id = PgEngineNextUniqueId(rec->self);
    mem_reference owner = ref;
    bool copied = false;
    {
        PgEngineLocked<pg_embed_rec> object(ref);
        if ((reason == kCopyReason || reason == kPasteReason) &&
            (object->embed_type & kPgEmbedCopyData)) {
            mem_globals* globals = PgEngineGetMemoryGlobals(ref);
            owner = PgEngineAllocMemoryWithId(globals, sizeof(pg_embed_rec), 1, 0,
                                              ++globals->last_mem_id);
            PgEngineLocked<pg_embed_rec> copy(owner);
            *copy = *object;
            // The copy starts unshared and the increment at the end makes its count 1; the
            // original's count stays as it was.
            copy->share_count = 0;
            // The chained object stays the original's alone, so that it is freed once.
            copy->next_linked = nullptr;
            copied = true;
        }
    }
    if (copied) {
        // The style must point at the copy before the message is sent, so that the callback
        // duplicates the data of the copy and not of the original.
        style->embed_object = reinterpret_cast<uint64_t>(owner);
        PgEngineCallEmbed(rec, style, kPgEmbedDuplicate, reason, nullptr, nullptr);
    }
    PgEngineLocked<pg_embed_rec> object(owner);
    ++object->share_count;
}

// Gives up one style's share of the object and frees the object with the last one.
void PgEngineEmbedDeleteStyle(rozav_rec* rec, engine_globals*, int64_t reason, style_info*,
                              style_info* style) {
    const mem_reference ref = PgEngineEmbedOf(style);
    if (!ref)
        return;
    {
        PgEngineLocked<pg_embed_rec> object(ref);
        if (--object->share_count > 0)
            return;
    }
    // The callback needs the object to release its data, so the message goes out before the memory
    // is disposed of.
    PgEngineCallEmbed(rec, style, kPgEmbedDispose, reason, nullptr, nullptr);
    PgEngineDisposeMemory(ref);
    style->embed_object = 0;
}

// Lets the first insertion keep the object's style, since that is the object's own text, and swaps
// in the hook that turns later insertions into plain text.
int64_t PgEngineEmbedFirstInsertProc(rozav_rec*, style_info* style, int64_t) {
    style->procs.insert_proc = PgEngineEmbedInsertProc;
    return 1;
}

// Strips the object from the style, so that text typed after it is measured, drawn and tracked by
// the default hooks.
int64_t PgEngineEmbedInsertProc(rozav_rec* rec, style_info* style, int64_t) {
    style->class_bits = 0;
    style->char_bytes = 0;
    style->styles[kPgStyleOverlay] = 0;
    style->embed_refcon = 0;
    style->embed_id = 0;
    style->embed_object = 0;
    style->embed_entry = 0;
    style->embed_style_refcon = 0;
    style->procs = rec->globals->default_style.procs;
    return 1;
}

// Turns a mouse event into a message for the callback, whose answer decides whether the object
// goes on tracking the mouse.
int64_t PgEngineEmbedTrack(rozav_rec* rec, style_info* style, int64_t verb, t_select* point,
                           const co_ordinate* window_point, int64_t modifiers) {
    const mem_reference ref = PgEngineEmbedOf(style);
    if (!ref || !point || !window_point)
        return 0;
    // The callback may move the selection, so it gets a copy of where the click started.
    t_select first{};
    PgEngineGetRecord(rec->select_list, 0, &first);
    pg_embed_click click{};
    click.first = &first;
    click.current = point;
    click.point = *window_point;
    click.modifiers = int16_t(modifiers);
    {
        PgEngineLocked<pg_embed_rec> object(ref);
        // The point may lie on a later unit of the object, so the rectangle is asked for at the
        // start of its run.
        PgEngineEmbedRect(rec, object.Get(), RunStart(rec, point->offset), &click.rect);
    }
    const bool inside = PgEngineRectContainsPoint(window_point, &click.rect);
    // A press is refused outside the object or with modifiers other than the double click's,
    // leaving the tracking flags alone. Moves and releases pass even outside, so a drag that
    // leaves the object can still be finished.
    if (verb == kPgMouseDown && ((modifiers != 0 && modifiers != kDoubleClickModifier) || !inside))
        return 0;
    int64_t message = kPgEmbedMouseUp;
    if (verb == kPgMouseDown)
        message = modifiers == kDoubleClickModifier ? kPgEmbedDoubleClick : kPgEmbedMouseDown;
    else if (verb == kPgMouseMoved)
        message = kPgEmbedMouseMoved;
    const int64_t answer = PgEngineCallEmbed(rec, style, message, 0, &click, nullptr);
    SetTracking(rec, point, answer != 0);
    return answer;
}

// Serves both directions: the record's attributes, not the arguments, tell whether the object is
// being activated or deactivated.
void PgEngineEmbedActivate(rozav_rec* rec, style_info* style, int64_t start, int64_t, int64_t,
                           int64_t) {
    const bool inactive = rec->attributes & (kPgAttrHighlightInactive | kPgAttrCaretInactive);
    PgEngineCallEmbed(rec, style, inactive ? kPgEmbedDeactivate : kPgEmbedActivate, start, style,
                      nullptr);
}
