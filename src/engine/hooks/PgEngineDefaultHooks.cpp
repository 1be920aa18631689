/*
 * Fills the globals' default style, default paragraph and record hooks with the engine's own
 * procedures. It also holds the code for line breaking, keeping paragraph lines together, leaving
 * hidden styles on insertion, erasing or redrawing an area, and turning block text into bytes and
 * back. Line breaking asks each character's style for its classes through ClassesOf, which moves
 * the caller's style walk. The keep-together hook works on lines already built and may have the
 * block built again through build_line_hook. Both text conversions go run by run, so that each run
 * uses its own style's converter and font.
 */
#include "engine/hooks/PgEngineDefaultHooks.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/device/PgEngineInvisibles.h"
#include "engine/device/PgEngineStyleProcs.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineScroll.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/hooks/PgEngineClassifyChar.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineLineAdjust.h"
#include "engine/layout/PgEngineLineFlow.h"
#include "engine/layout/PgEngineMeasureLine.h"
#include "engine/layout/PgEngineTabs.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/styles/PgEngineParagraphBounds.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleWalk.h"
#include "engine/tracking/PgEngineTracking.h"
#include "engine/utility/PgEngineUtility.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int64_t MergeNothing(rozav_rec*, style_info*, style_info*) {
    return 0;
}

int64_t Nothing(rozav_rec*, int64_t, int64_t, int64_t, int64_t, int64_t) {
    return 0;
}

int64_t KeyGoesIn(rozav_rec*, const uint16_t*, int64_t, int64_t, int64_t, int64_t, int64_t,
                  int64_t) {
    return 1;
}

int64_t WholeLength(rozav_rec*, line_build_state*, const uint16_t*, point_start*, int64_t,
                    int64_t length) {
    return length;
}

int64_t KeysGoInAtOnce(rozav_rec*, const uint16_t*, int64_t, int64_t) {
    return 0;
}

uint64_t ClassesUnchanged(rozav_rec*, uint16_t, int64_t, style_info*, font_record*,
                          uint64_t class_bits) {
    return class_bits;
}

// Both index and text count from the block's begin. The call moves the walk, so afterwards
// cur_style belongs to the character last asked about. A style without char_info gives no classes.
uint64_t ClassesOf(rozav_rec* rec, style_walk* walk, const select_pair* block, const uint16_t* text,
                   int64_t index, uint64_t mask) {
    PgEngineWalkTo(walk, block->begin + index);
    const pg_char_info_proc char_info = walk->cur_style->procs.char_info;
    return char_info ? char_info(rec, walk, text, block->begin, block->begin,
                                 block->end - block->begin, index, mask)
                     : 0;
}

uint64_t StyleClassBits(style_walk* walk, const select_pair* block, int64_t index) {
    PgEngineWalkTo(walk, block->begin + index);
    return walk->cur_style->class_bits;
}

} // namespace

void PgEngineInstallDefaultHooks(engine_globals* globals) {
    pg_style_hooks& style = globals->default_style.procs;
    style.init = PgEngineStyleMetrics;
    style.install = PgEngineStyleSetFont;
    style.measure = PgEngineStyleMeasure;
    style.char_info = PgEngineClassifyChar;
    style.draw = PgEngineStyleDraw;
    style.merge = MergeNothing;
    style.insert_proc = PgEngineDefaultInsertProc;
    style.bytes_to_unicode = PgEngineBytesToUnicode;
    style.unicode_to_bytes = PgEngineUnicodeToBytes;

    globals->default_par.procs.tab_proc = PgEngineDefaultTabHook;

    pg_record_hooks& hooks = globals->record_hooks;
    hooks.build_line_hook = PgEngineBuildLine;
    hooks.line_adjust_hook = PgEngineFinishLine;
    hooks.line_measure_hook = PgEngineMeasureLine;
    hooks.line_value_hook = WholeLength;
    hooks.accept_line_hook = PgEngineFitLine;
    hooks.class_override_hook = ClassesUnchanged;
    hooks.font_hook = PgEngineInitFontRecord;
    hooks.hilite_region_hook = PgEngineDefaultHiliteRegion;
    hooks.draw_hilite_hook = PgEngineDefaultDrawHilite;
    hooks.cursor_hook = PgEngineDefaultCursorHook;
    hooks.blink_hook = PgEngineDefaultBlinkHook;
    hooks.point_to_select_hook = PgEngineDefaultPointToSelect;
    hooks.invisibles_hook = PgEngineDrawInvisibles;
    hooks.auto_scroll_hook = PgEngineDefaultAutoScroll;
    hooks.smart_quote_hook = PgEngineDefaultSmartQuote;
    hooks.port_hook = PgEngineDefaultPortHook;
    hooks.key_insert_hook = KeysGoInAtOnce;
    hooks.line_break_hook = PgEngineDefaultLineBreak;
    hooks.load_block_text = PgEngineDefaultLoadBlockText;
    hooks.block_split_point = PgEngineDefaultSplitPoint;
    hooks.wait_hook = Nothing;
    hooks.hook_22 = Nothing;
    hooks.insert_text_hook = KeyGoesIn;
    hooks.par_boundary_hook = PgEngineDefaultParBoundary;
    hooks.shape_draw_hook = PgEngineRegionRefresh;
    hooks.keep_together_hook = PgEngineDefaultKeepTogether;
}

// Searches back from *break_index, the caller's limit, to line_start for a place to break and
// writes the chosen index back. That index can lie beyond the limit when blanks or continuing
// units follow. Returns 1 if a kPgCharBreakAfter character ended the line, otherwise 0.
int64_t PgEngineDefaultLineBreak(rozav_rec* rec, const select_pair* block_range, style_walk* walk,
                                 const uint16_t* text, int64_t line_start, int64_t* break_index,
                                 const float* positions, int64_t* width, int64_t force) {
    const int64_t a = *break_index;
    const int64_t length = block_range->end - block_range->begin;
    const bool break_after_allowed = !(rec->attributes & kPgAttrNoBreakAfter);
    const auto classes = [&](int64_t i, uint64_t mask) {
        return ClassesOf(rec, walk, block_range, text, i, mask);
    };
    const auto skip_continuation = [&](int64_t i) {
        while (i < length && classes(i, kPgCharContinuation))
            ++i;
        return i;
    };
    const uint64_t last_bits = a > line_start ? StyleClassBits(walk, block_range, a - 1) : 0;
    int64_t result = -1;
    bool ended_after = false;
    for (int64_t i = a - 1; i >= line_start; --i) {
        const uint64_t bits = StyleClassBits(walk, block_range, i);
        if (bits & kPgClassLineBreakSkips)
            continue;
        // Characters of such a run are not looked at one by one. If the line's last character
        // lacks this class, the break goes straight after the run; otherwise the search walks back
        // to the run's start and gives up there, which leaves the break at the limit.
        if (bits & kPgClassBreakAtRunEdges) {
            PgEngineWalkTo(walk, block_range->begin + i);
            if (walk->style_run->offset == block_range->begin + i)
                break;
            if (!(last_bits & kPgClassBreakAtRunEdges)) {
                result = i + 1;
                break;
            }
            continue;
        }
        const uint64_t c = classes(i, 0x3301B);
        if (c & kPgCharContinuation)
            continue;
        const bool candidate =
            (c & kPgCharWordBreak) || ((c & kPgCharBreakAfter) && break_after_allowed);
        if (!candidate)
            continue;
        // By default the breaking character starts the next line. Blanks stay behind instead: with
        // blanks at 7 and 8 and the limit at 8, i is 7 and split becomes 9, so the next line does
        // not start with a blank.
        int64_t split = i;
        if (c & kPgCharBlank) {
            split = i + 1;
            while (split < length && classes(split, kPgCharBlank))
                ++split;
        } else if ((c & (kPgCharBreakAfter | kPgCharBreakAfterThis)) &&
                   !(c & (kPgCharNoLineEnd | kPgCharNoLineStart))) {
            split = i + 1;
            ended_after = (c & kPgCharBreakAfter) != 0;
        }
        result = skip_continuation(split);
        break;
    }
    // No place was found. The line is cut at the limit if something fits or the caller forces it;
    // otherwise it takes its first character with the units that continue it, so that layout moves
    // forward.
    if (result < 0) {
        if (force || a > line_start)
            result = a;
        else
            result = skip_continuation(line_start + 1);
    }
    // Moves the break back until the character before it may end a line and the one after it may
    // start one. With line_start 0 and a break at 2 before a character that may not start a line,
    // the break goes to 1 and the previous character moves down too. The loop stops at line_start
    // + 1, so it never empties the line.
    while (result > line_start) {
        if (classes(result - 1, kPgCharNoLineEnd) && result - 1 > line_start) {
            --result;
            continue;
        }
        if (result < length && classes(result, kPgCharNoLineStart) && result - 1 > line_start) {
            --result;
            continue;
        }
        break;
    }
    *break_index = result;
    // The positions are running widths: 40.0 before the character and 46.5 after it give 6, the
    // fraction being cut off.
    if (width && ended_after && result > 0 && positions)
        *width = int64_t(positions[result] - positions[result - 1]);
    return ended_after ? 1 : 0;
}

void PgEngineDefaultKeepTogether(rozav_rec* rec, text_block* block, const line_change*, int64_t,
                                 int64_t, int64_t) {
    if (block->flags & kPgBlockSkipped)
        return;
    struct Line {
        int64_t offset;
        int64_t rect;
        bool starts_paragraph;
        bool keep;
        int64_t bottom;
    };
    std::vector<Line> lines;
    {
        // What is needed from each line is copied, and these locks end with the scope, before
        // break_before has the lines built anew.
        PgEngineLocked<point_start> runs(block->lines);
        PgEngineParFormatWalk formats(rec, block->begin);
        for (int64_t i = 0; i < runs.Count() && runs[i].flags != kPgRunTerminator; ++i) {
            if (!(runs[i].flags & kPgRunStartsLine))
                continue;
            const int64_t offset = block->begin + runs[i].offset;
            const bool keep = (formats.At(offset).par_flags & kPgParKeepTogether) != 0;
            lines.push_back({offset, runs[i].page_rect_index,
                             (runs[i].flags & kPgRunFirstParLine) != 0, keep,
                             runs[i].bounds.bottom});
        }
    }
    if (!(rec->page_settings.page_flags & kPgPageRepeatVertical)) {
        if ((rec->state_flags & kPgStateOverflow) &&
            (rec->page_settings.page_flags & kPgPageFlagsExact) && rec->text_size > 0) {
            rectangle bounds;
            PgEngineGetShapeBounds(rec->page_area, &bounds);
            rec->overflow_size = 0;
            for (const Line& line : lines) {
                if (line.bottom > bounds.bottom) {
                    // Measures from the first line past the page's bottom: a text size of 500 and
                    // a line at 420 give 80. A last line starting at 500 would give 0, the value
                    // for no overflow, so -1 stands for it.
                    rec->overflow_size =
                        line.offset == rec->text_size ? -1 : rec->text_size - line.offset;
                    break;
                }
            }
        }
        return;
    }
    // The paragraph that breaks a rule starts again after a break before its first line.
    const auto break_before = [&](int64_t offset) {
        // The offset is set only while the build hook runs and goes back to 0 afterwards, so it
        // does not carry over into later layouts.
        rec->break_before = offset;
        block->flags |= kPgBlockNeedsLayout;
        if (rec->hooks.build_line_hook)
            rec->hooks.build_line_hook(rec, block, nullptr, 0);
        rec->break_before = 0;
    };
    const int64_t before_min = rec->page_settings.min_lines_before_break;
    const int64_t after_min = rec->page_settings.min_lines_after_break;
    // The rectangle of the line before the block's first, to tell whether that line starts
    // its rectangle.
    int64_t rect_before = -1;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        // The block has to be an element of text_blocks, since its index is its distance from the
        // first one. For the first block rect_before stays -1, so a line in rectangle 0 counts as
        // starting its rectangle.
        const int64_t index = block - blocks.Get();
        if (index > 0 && index < blocks.Count())
            rect_before = blocks[index - 1].end_record.page_rect_index;
    }
    for (size_t first = 0; first < lines.size();) {
        size_t last = first + 1;
        while (last < lines.size() && !lines[last].starts_paragraph)
            ++last;
        // A paragraph that already starts its rectangle would gain nothing by moving on:
        // it stays, and no layout goes round for ever trying.
        const bool at_top =
            first == 0 ? lines[0].rect != rect_before : lines[first].rect != lines[first - 1].rect;
        for (size_t i = first + 1; i < last && !at_top; ++i) {
            if (lines[i].rect == lines[i - 1].rect)
                continue;
            // A paragraph of five lines that changes rectangle at its fifth keeps 4 and moves 1;
            // with after_min 2 the whole paragraph moves on. A minimum of 0 switches its test off.
            const int64_t kept_before = int64_t(i - first);
            const int64_t moved_after = int64_t(last - i);
            if (lines[first].keep || (after_min && moved_after < after_min) ||
                (before_min && kept_before < before_min)) {
                // After the rebuild the collected lines describe the old layout, so the loop
                // cannot go on.
                break_before(lines[first].offset);
                return;
            }
        }
        first = last;
    }
}

int64_t PgEngineDefaultInsertProc(rozav_rec* rec, style_info* style, int64_t) {
    // A hidden style matters only while the record hides it. It is then switched off in the given
    // style, and 1 is returned for a changed style.
    if ((rec->attributes & kPgAttrHideHidden) && style->styles[kPgStyleHidden]) {
        style->styles[kPgStyleHidden] = 0;
        return 1;
    }
    if ((rec->attributes & kPgAttrHideHiddenSecond) && style->styles[kPgStyleHiddenSecond]) {
        style->styles[kPgStyleHiddenSecond] = 0;
        return 1;
    }
    return 0;
}

void PgEngineRegionRefresh(rozav_rec* rec, int64_t, const rectangle* rect, int64_t draw_mode,
                           int64_t, int64_t phase, int64_t*) {
    if (phase != 2 || !rect || PgEngineIsEmptyRect(rect))
        return;
    // The direct erase takes the rectangle unscaled; the region path below scales it and clips it
    // to the visible bounds first.
    if (!(rec->attributes & 0x100000) || rec->globals->direct_draw != 0) {
        PgEngineEraseRect(rec, rect, draw_mode);
        return;
    }
    rectangle area = *rect;
    const scale_factor scale{rec->scale_origin, rec->scale};
    PgEngineScaleRect(&scale, nullptr, &area);
    rectangle visible;
    PgEngineGetShapeBounds(rec->visible_area, &visible);
    if (!PgEngineSectRect(&area, &visible, &area))
        return;
    PgEngineDrawRegionBegin(rec, &area, draw_mode);
    // The work is done in the condition: PgEngineDrawRegionNext is called until it returns
    // nonzero.
    while (!PgEngineDrawRegionNext(rec, &area, draw_mode))
        ;
}

void PgEngineBytesToBlockText(rozav_rec* rec, text_block* block, mem_reference bytes) {
    const int64_t count = PgEngineGetMemorySize(bytes);
    // One unit per byte is room enough as long as a converter makes at most one unit from each
    // byte; the excess is cut off below.
    mem_reference units = PgEngineAllocMemoryWithId(rec->globals->mem_globals, sizeof(uint16_t),
                                                    count, 32, rec->record_id);
    int64_t produced = 0;
    {
        PgEngineLocked<uint8_t> from(bytes);
        PgEngineLocked<uint16_t> to(units);
        uint16_t mark = 0;
        if (count >= 2)
            std::memcpy(&mark, from.Get(), sizeof mark);
        // A byte order mark in either order means the bytes are UTF-16 already, so they are copied
        // whole and the style converters are not used. An odd count goes run by run, as does a
        // single byte, for which mark stays 0.
        if (count % 2 == 0 && (mark == 0xFEFF || mark == 0xFFFE)) {
            std::memcpy(to.Get(), from.Get(), size_t(count));
            produced = PgEngineNormaliseUnicode(to.Get(), count / 2, false);
        } else {
            // Run by run: each style converts its own bytes with its own font.
            PgEngineLocked<run_record> runs(rec->style_runs);
            PgEngineLocked<style_info> styles(rec->style_table);
            PgEngineLocked<font_record> fonts(rec->font_table);
            for (int64_t i = 0; i + 1 < runs.Count(); ++i) {
                // Clips the run to the block and makes it relative: for a block from 100 to 200, a
                // run from 150 to 260 gives 50 to 100. The last run record only supplies an end
                // offset.
                const int64_t begin = std::max(runs[i].offset, block->begin) - block->begin;
                const int64_t end =
                    std::min(std::min(runs[i + 1].offset, block->end) - block->begin, count);
                if (begin >= end)
                    continue;
                style_info& style = styles[runs[i].index];
                font_record& font = fonts[style.font_index < 0 ? 0 : style.font_index];
                const pg_bytes_to_unicode_proc convert = style.procs.bytes_to_unicode
                                                             ? style.procs.bytes_to_unicode
                                                             : PgEngineBytesToUnicode;
                produced += convert(from.Get() + begin, to.Get() + produced, &font, end - begin,
                                    rec, &style);
            }
        }
    }
    PgEngineSetMemorySize(units, produced);
    // The old text goes only now, so a failure while converting leaves it in place. The source
    // bytes are not disposed of here.
    PgEngineDisposeIfAny(block->text);
    block->text = units;
}

// Overwrites the block's text memory with bytes and returns their number. The memory is not
// resized here, so the caller has to go by the count.
int64_t PgEngineBlockTextToBytes(rozav_rec* rec, text_block* block) {
    if (!block->text)
        return 0;
    PgEngineLocked<uint16_t> text(block->text);
    auto* bytes = reinterpret_cast<uint8_t*>(text.Get());
    PgEngineLocked<run_record> runs(rec->style_runs);
    PgEngineLocked<style_info> styles(rec->style_table);
    PgEngineLocked<font_record> fonts(rec->font_table);
    int64_t written = 0;
    for (int64_t i = 0; i + 1 < runs.Count(); ++i) {
        // Here begin counts units while written counts bytes: with one byte per unit, a run
        // starting at unit 4 is read from byte 8 and written at byte 4.
        const int64_t begin = std::max(runs[i].offset, block->begin) - block->begin;
        const int64_t end =
            std::min(std::min(runs[i + 1].offset, block->end) - block->begin, text.Count());
        if (begin >= end)
            continue;
        style_info& style = styles[runs[i].index];
        font_record& font = fonts[style.font_index < 0 ? 0 : style.font_index];
        const pg_unicode_to_bytes_proc convert =
            style.procs.unicode_to_bytes ? style.procs.unicode_to_bytes : PgEngineUnicodeToBytes;
        // Each byte lands at or before the unit it comes from, so the conversion can run
        // in place.
        written += convert(text.Get() + begin, bytes + written, &font, end - begin, rec, &style);
    }
    return written;
}
