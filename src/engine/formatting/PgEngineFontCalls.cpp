/*
 * Reads and changes the character formatting of a range or of the selection. Setters build a style
 * and a mask that is zero except for the fields to change, then hand both to the style selection
 * calls. Getters ask for the selection's style or font together with a mask telling what is
 * uniform. Fonts take one more step: a style holds only an index into the record's font table, so
 * a font is first found or added there and its index is then applied as a style.
 */
#include "engine/formatting/PgEngineFontCalls.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleMasks.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "engine/utility/PgEngineUtility.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Unit 0 of a name is its length, so two names count as equal when their lengths and first 31
// characters agree.
constexpr int kComparedNameUnits = 32;
constexpr int kMostNameUnits = 63;

bool SameNameStart(const font_record& a, const font_record& b) {
    return std::memcmp(a.name, b.name, kComparedNameUnits * sizeof(uint16_t)) == 0;
}

void MarkName(uint16_t* words, bool marked) {
    std::fill(words, words + kPgFontNameUnits, marked ? 0xFFFF : 0);
}

// A negative font index stands for no font of its own and reads font 0.
font_record FontOfStyleRecord(rozav_rec* rec, const style_info& style) {
    font_record font;
    PgEngineGetRecord(rec->font_table, style.font_index < 0 ? 0 : style.font_index, &font);
    return font;
}

font_record FontOfStyle(rozav_rec* rec, uint16_t style_index) {
    style_info style;
    PgEngineGetRecord(rec->style_table, style_index, &style);
    return FontOfStyleRecord(rec, style);
}

// A font asked to go by its other name answers to that name.
void UseAltNameWhereAsked(font_record& font) {
    if (font.font_words[0] & kPgFontUseAltName)
        std::memcpy(font.name, font.alt_name, sizeof font.name);
}

// The style indexes of every run in the ranges; for an empty range the style of the text at
// its offset, and at the caret the insertion style.
std::vector<uint16_t> StylesOf(rozav_rec* rec, const select_pair* range, int64_t* first) {
    // The result may repeat an index when several runs or ranges share a style; callers only
    // compare the fonts, so repeats do no harm.
    std::vector<uint16_t> indexes;
    const PgEngineRangePairs ranges = PgEngineSelectionRangePairs(rec, range, false, true);
    if (ranges.empty() && range) {
        // The style typing would take belongs to the caret alone: an empty range elsewhere
        // (a paragraph's end, say) has the font of its own text, wherever the caret stands.
        *first = std::clamp<int64_t>(range->begin, 0, rec->text_size);
        // PgEngineFindRun leaves the run table locked behind the pointer it returns. The index is
        // copied out before the matching unlock.
        indexes.push_back(PgEngineFindRun(rec->style_runs, *first, nullptr)->index);
        PgEngineUnlockMemory(rec->style_runs);
        return indexes;
    }
    if (ranges.empty()) {
        t_select caret{};
        PgEngineGetRecord(rec->select_list, 0, &caret);
        *first = caret.offset;
        indexes.push_back(rec->insert_style);
        return indexes;
    }
    *first = ranges.front().begin;
    for (const select_pair& r : ranges) {
        // Only the run's position is wanted here, so the lock taken by the search is given back at
        // once and the loop takes its own.
        int64_t at = 0;
        PgEngineFindRun(rec->style_runs, r.begin, &at);
        PgEngineUnlockMemory(rec->style_runs);
        PgEngineLocked<run_record> runs(rec->style_runs);
        // The table's last record is not visited as a run. With runs at 0, 5 and 9, the range 5 to
        // 9 takes only the run at 5, because the one at 9 starts at the range's end. An empty
        // range at 5 would stop at once by that rule, so a run starting exactly there is let
        // through.
        for (; at < runs.Count() - 1; ++at) {
            if (runs[at].offset >= r.end && !(runs[at].offset == r.begin && r.begin == r.end))
                break;
            indexes.push_back(runs[at].index);
        }
    }
    return indexes;
}

// A mask that changes nothing; callers then set the fields they mean to apply.
style_info EmptyMask() {
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    return mask;
}

// The zeros in the rest of the style are never applied, because only one colour is set in the
// mask.
void SetColor(mem_reference record, const pg_platform_color* color, const select_pair* range,
              bool draw, bool background) {
    style_info style{};
    style_info mask = EmptyMask();
    color_value value;
    PgEngineColorFromPlatform(color, &value);
    if (background) {
        style.bk_color = value;
        std::memset(&mask.bk_color, 0xFF, sizeof mask.bk_color);
    } else {
        style.fg_color = value;
        std::memset(&mask.fg_color, 0xFF, sizeof mask.fg_color);
    }
    PgEngineSetStyleInfo(record, range, &style, &mask, draw ? 1 : 0);
}

// The colour is written even when the selection is mixed, so callers must look at the result
// before relying on it.
bool GetColor(mem_reference record, pg_platform_color* color, bool background) {
    style_info style;
    style_info mask;
    PgEngineGetSelectionStyle(record, nullptr, false, &style, &mask);
    const color_value& value = background ? style.bk_color : style.fg_color;
    const color_value& same = background ? mask.bk_color : mask.fg_color;
    PgEngineColorToPlatform(&value, color);
    return same.red == 0xFFFF && same.green == 0xFFFF && same.blue == 0xFFFF;
}

// The font record to apply: font 0 of the table with the masked words of the given font.
font_record FontToApply(rozav_rec* rec, const font_record* font, font_record mask,
                        bool explicit_name) {
    // Words the mask leaves out keep the values of font 0, which is the base of the new font.
    font_record copy;
    PgEngineGetRecord(rec->font_table, 0, &copy);
    // The length word decides for the whole name. With only some of its words masked, letters of
    // font 0's name would mix with those of the given one.
    if (mask.name[0] != 0) {
        MarkName(mask.name, true);
        if (explicit_name)
            copy.font_words[0] |= kPgFontNoSubstitution;
    } else if (!explicit_name) {
        // Without a name from the caller, font 0's name must not slip in as if it had been asked
        // for.
        MarkName(copy.name, false);
    }
    if (!explicit_name) {
        const bool alt_given = mask.alt_name[0] != 0;
        MarkName(mask.alt_name, true);
        if (!alt_given)
            MarkName(copy.alt_name, false);
    }
    PgEngineCopyUnderMask(&copy, font, &mask, sizeof(font_record));
    return copy;
}

} // namespace

// Without compare, the first run supplies the font and the mask starts full, each later run
// clearing what differs. With compare, the mask starts empty and each run adds what matches the
// caller's font.
int64_t PgEngineGetSelectionFont(mem_reference record, const select_pair* range, bool compare,
                                 font_record* font, font_record* mask) {
    PgEngineRecordLock rec(record);
    int64_t first = 0;
    const std::vector<uint16_t> styles = StylesOf(rec.Get(), range, &first);
    if (!compare) {
        PgEngineFillFont(font, 0);
        PgEngineFillFont(mask, 0xFF);
    } else {
        PgEngineFillFont(mask, 0);
    }
    for (size_t i = 0; i < styles.size(); ++i) {
        const font_record run = FontOfStyle(rec.Get(), styles[i]);
        if (compare) {
            if (SameNameStart(run, *font))
                MarkName(mask->name, true);
            PgEngineCompareUnderMask(font, &run, mask, kPgMaskFont, true);
        } else if (i == 0) {
            *font = run;
        } else {
            // Two different five-letter names share their length word, the one PgEngineGetFontName
            // tests. Clearing the whole name mask keeps them from passing as the same name.
            PgEngineCompareUnderMask(font, &run, mask, kPgMaskFont, false);
            if (!SameNameStart(run, *font))
                MarkName(mask->name, false);
        }
    }
    // This waits until after the loop so that runs are compared by the names stored in the table.
    // It applies with compare too, where the caller's own font may come back with its name
    // replaced.
    UseAltNameWhereAsked(*font);
    return first;
}

font_record PgEngineFontOfStyle(mem_reference record, const style_info& style) {
    PgEngineRecordLock rec(record);
    font_record font = FontOfStyleRecord(rec.Get(), style);
    UseAltNameWhereAsked(font);
    return font;
}

void PgEngineSetSelectionFont(mem_reference record, const select_pair* range,
                              const font_record* font, const font_record* mask, int64_t draw_mode) {
    // A negative index means there is no font to apply, and the text stays as it was.
    const int64_t index = PgEngineFindOrAddFontToApply(record, font, mask);
    if (index < 0)
        return;
    style_info style{};
    style.font_index = int16_t(index);
    style_info style_mask = EmptyMask();
    style_mask.font_index = -1;
    PgEngineSetStyleInfoWithFont(record, range, &style, &style_mask, draw_mode);
}

// Applies style and font in one call. Unlike PgEngineSetSelectionFont, it still applies the style
// when no font index is found, with the caller's own font index and mask.
void PgEngineSetStyleAndFont(mem_reference record, const select_pair* range,
                             const style_info* style, const style_info* style_mask,
                             const font_record* font, const font_record* font_mask,
                             int64_t draw_mode) {
    int64_t index = 0;
    {
        // The inner block releases the record before the style call below works on the same
        // reference.
        PgEngineRecordLock rec(record);
        font_record copy = FontToApply(rec.Get(), font, *font_mask, true);
        index = PgEngineFindOrAddFont(rec.Get(), &copy);
    }
    style_info applied = *style;
    style_info mask = *style_mask;
    if (index >= 0) {
        applied.font_index = int16_t(index);
        mask.font_index = -1;
    }
    PgEngineSetStyleInfoWithFont(record, range, &applied, &mask, draw_mode);
}

int64_t PgEngineFindOrAddFontToApply(mem_reference record, const font_record* font,
                                     const font_record* mask) {
    PgEngineRecordLock rec(record);
    font_record copy = FontToApply(rec.Get(), font, *mask, false);
    return PgEngineFindOrAddFont(rec.Get(), &copy);
}

font_record PgEngineFontNamed(const uint16_t* name) {
    font_record font;
    PgEngineFillFont(&font, 0);
    // A null name counts as empty. A name of 80 units is cut to its first 63, and the stored
    // length says 63.
    const int64_t length = std::min<int64_t>(name ? name[0] : 0, kMostNameUnits);
    font.name[0] = uint16_t(length);
    for (int64_t i = 0; i < length; ++i)
        font.name[i + 1] = name[i + 1];
    return font;
}

void PgEngineSetFontByName(mem_reference record, const uint16_t* name, const select_pair* range,
                           int64_t draw_mode) {
    const font_record font = PgEngineFontNamed(name);
    font_record mask;
    // The full mask replaces every word of the font, so nothing but the name carries over from
    // font 0.
    PgEngineFillFont(&mask, 0xFF);
    PgEngineSetSelectionFont(record, range, &font, &mask, draw_mode);
}

// The caller's buffer needs room for kPgFontNameUnits units, the length included.
bool PgEngineGetFontName(mem_reference record, uint16_t* name) {
    font_record font;
    font_record mask;
    PgEngineGetSelectionFont(record, nullptr, false, &font, &mask);
    const int64_t length = std::min<int64_t>(font.name[0], kPgFontNameUnits - 1);
    for (int64_t i = 0; i <= length; ++i)
        name[i] = font.name[i];
    return mask.name[0] == 0xFFFF;
}

void PgEngineSetTextColor(mem_reference record, const pg_platform_color* color,
                          const select_pair* range, bool draw) {
    SetColor(record, color, range, draw, false);
}

void PgEngineSetBackColor(mem_reference record, const pg_platform_color* color,
                          const select_pair* range, bool draw) {
    SetColor(record, color, range, draw, true);
}

bool PgEngineGetTextColor(mem_reference record, pg_platform_color* color) {
    return GetColor(record, color, false);
}

bool PgEngineGetBackColor(mem_reference record, pg_platform_color* color) {
    return GetColor(record, color, true);
}

void PgEngineSetStyleBits(mem_reference record, uint64_t bits, uint64_t mask_bits,
                          const select_pair* range, bool draw) {
    style_info updated{};
    style_info current;
    style_info uniform;
    // Clearing every style needs no look at the current ones.
    if (bits == 0 && mask_bits == ~uint64_t(0)) {
        std::memset(updated.styles, 0, sizeof updated.styles);
    } else {
        PgEngineGetSelectionStyle(record, range, false, &current, &uniform);
        for (int k = 0; k < kPgStyleEntryCount; ++k)
            updated.styles[k] = ((bits >> k) & 1) ? -1 : 0;
        // Capitals and lower case exclude each other.
        if (updated.styles[kPgStyleAllCaps] && current.styles[kPgStyleLowerCase] == -1) {
            // The caller's mask may not cover lower case. Adding its bit lets the zero in the
            // updated style take effect, so lower case goes off as capitals come on.
            current.styles[kPgStyleLowerCase] = 0;
            mask_bits |= uint64_t(1) << kPgStyleLowerCase;
        }
        if (updated.styles[kPgStyleLowerCase] && current.styles[kPgStyleAllCaps] == -1) {
            current.styles[kPgStyleAllCaps] = 0;
            mask_bits |= uint64_t(1) << kPgStyleAllCaps;
        }
        // Where the selection is uniform, a requested -1 becomes 0 over a current -1 and stays -1
        // over a current 0. Where it is mixed, the -1 stands and the style is set throughout.
        for (int k = 0; k < kPgStyleEntryCount; ++k)
            if (uniform.styles[k] == -1 && updated.styles[k] != 0)
                updated.styles[k] = int16_t(updated.styles[k] ^ current.styles[k]);
    }
    style_info mask = EmptyMask();
    for (int k = 0; k < kPgStyleEntryCount; ++k)
        if ((mask_bits >> k) & 1)
            mask.styles[k] = -1;
    // These two styles are never changed here, whatever the caller's mask says.
    mask.styles[20] = mask.styles[kPgStyleOverlay] = 0;
    // Small capitals, superscript and subscript are stored as 75 and 3 instead of -1; a zero stays
    // zero.
    if (updated.styles[kPgStyleSmallCaps])
        updated.styles[kPgStyleSmallCaps] = 75;
    for (int k : {kPgStyleSuperscript, kPgStyleSubscript})
        if (updated.styles[k])
            updated.styles[k] = 3;
    PgEngineSetStyleInfo(record, range, &updated, &mask, draw ? 1 : 0);
}

// Any nonzero value counts as set, so the 75 and 3 stored by PgEngineSetStyleBits read back as
// plain bits.
void PgEngineGetStyleBits(mem_reference record, uint64_t* bits, uint64_t* uniform) {
    style_info style;
    style_info mask;
    PgEngineGetSelectionStyle(record, nullptr, false, &style, &mask);
    *bits = 0;
    *uniform = 0;
    for (int k = 0; k < kPgStyleEntryCount; ++k) {
        if (style.styles[k])
            *bits |= uint64_t(1) << k;
        if (mask.styles[k] == -1)
            *uniform |= uint64_t(1) << k;
    }
}

void PgEngineSetPointSize(mem_reference record, int64_t size, const select_pair* range, bool draw) {
    style_info style{};
    // Sizes are kept in 1/65536 point: 12 becomes 786432.
    style.point = size << 16;
    style_info mask = EmptyMask();
    mask.point = -1;
    PgEngineSetStyleInfo(record, range, &style, &mask, draw ? 1 : 0);
}

bool PgEngineGetPointSize(mem_reference record, int64_t* size) {
    style_info style;
    style_info mask;
    PgEngineGetSelectionStyle(record, nullptr, false, &style, &mask);
    *size = (style.point + 0x8000) >> 16;
    return mask.point == -1;
}

// Hands out the record's own table, not a copy, and the record is no longer locked when the caller
// gets it.
mem_reference PgEngineGetFontTable(mem_reference record) {
    return PgEngineRecordLock(record)->font_table;
}

// An index below 0 reads font 0 and one past the end reads the last font. The table must hold at
// least one font, or the clamp has no valid range.
void PgEngineCopyFontRecord(mem_reference record, int64_t index, font_record* out) {
    PgEngineRecordLock rec(record);
    const int64_t count = PgEngineGetMemorySize(rec->font_table);
    PgEngineGetRecord(rec->font_table, std::clamp<int64_t>(index < 0 ? 0 : index, 0, count - 1),
                      out);
}

// Only the start of the name decides; fonts that differ in other words still match.
int64_t PgEngineFindFontIn(mem_reference record, mem_reference other, int64_t index) {
    font_record font;
    PgEngineCopyFontRecord(record, index, &font);
    PgEngineRecordLock target(other);
    PgEngineLocked<font_record> fonts(target->font_table);
    for (int64_t i = 0; i < fonts.Count(); ++i)
        if (SameNameStart(fonts[i], font))
            return i;
    return -1;
}

// The font is copied out and the source released before the target is locked, so both may be the
// same record.
int64_t PgEngineCopyFontTo(mem_reference source, mem_reference target, int64_t index) {
    font_record font;
    PgEngineCopyFontRecord(source, index, &font);
    PgEngineRecordLock rec(target);
    return PgEngineFindOrAddFont(rec.Get(), &font);
}
