/*
 * Keeps the style, paragraph-format and font tables free of needless duplicates by searching for
 * an equal record before appending one. A style is first completed with hooks and metrics, then
 * compared; a miss appends it, after its small-caps companion if it needs one, lets its hook
 * finish the new record and settles its id and use count. Records are named by table index, and
 * styles carry use counts that retain and release move together with the companion's. Functions
 * taking a rozav_rec work on a record the caller has locked, while those taking a mem_reference to
 * a record lock it themselves.
 */
#include "engine/styles/PgEngineStyleTable.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/utility/PgEngineSmallServices.h"

#include <cstddef>
#include <cstring>

namespace {

bool IsDefinition(int64_t maintenance) {
    return (maintenance & kPgMaintenanceDefinition) != 0;
}

// The comparison form of a candidate: a plain record derived from a named one carries the
// negative id.
template <typename T> T ComparisonForm(const T& record) {
    T form = record;
    // A plain candidate with id 7 is compared as -7, the form in which derived records are stored,
    // so it cannot match definition 7 itself. Ids that are zero or already negative stay as they
    // are.
    if (!IsDefinition(form.maintenance) && form.style_sheet_id > 0)
        form.style_sheet_id = -form.style_sheet_id;
    return form;
}

// 1 + the index of the first record from first_index equal to the form over its compared
// bytes, or 0. A table holds a handful of records for each style sheet, most of them alike
// over their first few hundred bytes (unused tab stops, default fields): records of another
// sheet are passed over on their id before the whole records are compared.
template <typename T>
int64_t FindEqualForm(const T* records, const T& form, int64_t first_index, int64_t count) {
    // The comparison ends where the maintenance word begins, so records differing only from there
    // on count as equal.
    for (int64_t i = first_index; i < count; ++i)
        if (records[i].style_sheet_id == form.style_sheet_id &&
            PgEngineSameWords(&records[i], &form, offsetof(T, maintenance)))
            return i + 1;
    return 0;
}

bool HooksEmpty(const pg_style_hooks& hooks) {
    static const pg_style_hooks none{};
    return std::memcmp(&hooks, &none, sizeof hooks) == 0;
}

// After appending: a named definition holds itself, a plain record keeps the negative id
// and only the top bits of its maintenance word.
template <typename T> void SettleAppended(T& record, bool definition) {
    // The count of 1 keeps a definition in use even when no run refers to it.
    if (definition)
        record.used_ctr = 1;
    else if (record.style_sheet_id > 0)
        record.style_sheet_id = -record.style_sheet_id;
    record.maintenance &= kPgMaintenanceKept;
}

// Names come in two forms: ended by a zero unit, or with their length in the first unit. A stored
// length is capped at one less than the array, since the count takes a unit itself; a name without
// a terminator ends with the array.
int64_t NameLength(const uint16_t* name, bool zero_terminated) {
    if (!zero_terminated)
        return name[0] > kPgFontNameUnits - 1 ? kPgFontNameUnits - 1 : name[0];
    int64_t length = 0;
    while (length < kPgFontNameUnits && name[length])
        ++length;
    return length;
}

const uint16_t* NameUnits(const uint16_t* name, bool zero_terminated) {
    return zero_terminated ? name : name + 1;
}

// The two names may be stored in different forms: a counted 2, A, b equals a zero-terminated A, b.
// Units are compared exactly, so case matters.
bool SameName(const uint16_t* a, bool a_zero, const uint16_t* b, bool b_zero) {
    const int64_t length = NameLength(a, a_zero);
    if (length != NameLength(b, b_zero))
        return false;
    return std::memcmp(NameUnits(a, a_zero), NameUnits(b, b_zero), size_t(length) * 2) == 0;
}

bool NameZero(const font_record* font) {
    return (font->font_words[0] & kPgFontNameZeroTerminated) != 0;
}

bool AltNameZero(const font_record* font) {
    return (font->font_words[0] & kPgFontAltNameZeroTerminated) != 0;
}

// A font index that is negative or beyond the table falls back to font 0. The font table stays
// locked while the hook runs, because the hook gets a pointer into it.
void InitStyle(rozav_rec* rec, style_info* style) {
    if (!style->procs.init)
        return;
    PgEngineLocked<font_record> fonts(rec->font_table);
    const int64_t font = style->font_index < 0 ? 0 : style->font_index;
    style->procs.init(rec, style, &fonts[font < fonts.Count() ? font : 0]);
}

} // namespace

// The result is one-based so that 0 can mean not found; callers subtract 1. Only the two typed
// branches, chosen when both the compared length and the record size fit, turn a derived
// candidate's id negative. Any other combination compares the bytes as they stand.
int64_t PgEngineFindEqualRecord(mem_reference table, const void* candidate, int64_t first_index,
                                int64_t compare_bytes) {
    const int64_t rec_size = PgEngineGetRecordSize(table);
    const auto* base = static_cast<const uint8_t*>(PgEngineLockMemory(table));
    const int64_t count = PgEngineGetMemorySize(table);
    int64_t found = 0;
    if (compare_bytes == kPgStyleCompareBytes && rec_size == sizeof(style_info)) {
        const style_info form = ComparisonForm(*static_cast<const style_info*>(candidate));
        found = FindEqualForm(static_cast<const style_info*>(static_cast<const void*>(base)), form,
                              first_index, count);
    } else if (compare_bytes == kPgParCompareBytes && rec_size == sizeof(par_info)) {
        const par_info form = ComparisonForm(*static_cast<const par_info*>(candidate));
        found = FindEqualForm(static_cast<const par_info*>(static_cast<const void*>(base)), form,
                              first_index, count);
    } else {
        for (int64_t i = first_index; i < count && !found; ++i)
            if (PgEngineSameWords(base + i * rec_size, candidate, compare_bytes))
                found = i + 1;
    }
    PgEngineUnlockMemory(table);
    return found;
}

// Changes the caller's style: it may receive the default hooks, and the init hook may fill it in.
// Both must come before the search, since stored styles went through the same steps and would not
// match an uncompleted one.
int64_t PgEngineFindStyle(rozav_rec* rec, style_info* style) {
    // A style that has never been given hooks takes the engine's defaults.
    if (HooksEmpty(style->procs))
        style->procs = rec->globals->default_style.procs;
    InitStyle(rec, style);
    return PgEngineFindEqualRecord(rec->style_table, style, 0, kPgStyleCompareBytes) - 1;
}

int64_t PgEngineFindOrAddStyle(rozav_rec* rec, rozav_rec* source, int64_t reason,
                               style_info* style) {
    // A style that is found is returned with its use count unchanged; the caller records its own
    // hold with PgEngineRetainStyle.
    if (const int64_t found = PgEngineFindStyle(rec, style); found >= 0)
        return found;
    style_info candidate = *style;

    const bool definition = IsDefinition(candidate.maintenance);
    // The companion goes in first because it may be appended to this same table. Its own
    // small-caps entry is 0, so the recursion ends after one level.
    if (candidate.styles[kPgStyleSmallCaps]) {
        const int64_t index = PgEngineFindOrAddSmallCaps(rec, source, reason, &candidate);
        candidate.small_caps_index = index;
        // A definition counts as its own user, so it holds its companion as well.
        if (definition) {
            PgEngineLocked<style_info> styles(rec->style_table);
            ++styles[index].used_ctr;
        }
    }

    candidate.used_ctr = 0;
    auto* added = static_cast<style_info*>(PgEngineAppendMemory(rec->style_table, 1, false));
    *added = candidate;
    const int64_t index = PgEngineGetMemorySize(rec->style_table) - 1;
    // The hook sees the new record at its place in the table, still with its positive id; the id
    // is negated only when the record is settled afterwards.
    if (added->procs.duplicate)
        added->procs.duplicate(
            source, rec, reason,
            static_cast<style_info*>(PgEngineGetRecordPtr(rec->style_table, 0, false)), added);
    SettleAppended(*added, definition);
    PgEngineUnlockMemory(rec->style_table);
    return index;
}

// Masking the low 16 bits drops the fraction. At 75 percent, 12 points give 9, and 10 points give
// 7.5, cut to 7.
int64_t PgEngineSmallCapsPoint(const style_info& style) {
    const int64_t percent =
        style.styles[kPgStyleSmallCaps] == -1 ? 75 : style.styles[kPgStyleSmallCaps];
    return (style.point * percent / 100) & ~int64_t(0xFFFF);
}

// Clearing the ids and the maintenance word makes the companion a plain style that styles with
// different names can share. Its smaller point size is set before find-or-add, so the init hook
// works from that size.
int64_t PgEngineFindOrAddSmallCaps(rozav_rec* rec, rozav_rec* source, int64_t reason,
                                   const style_info* base) {
    style_info companion = *base;
    companion.styles[kPgStyleAllCaps] = 0;
    companion.styles[kPgStyleLowerCase] = 0;
    companion.styles[kPgStyleSmallCaps] = 0;
    companion.user_id = 0;
    companion.style_sheet_id = 0;
    companion.used_ctr = 0;
    companion.maintenance = 0;
    companion.small_caps_index = 0;
    companion.point = PgEngineSmallCapsPoint(*base);
    return PgEngineFindOrAddStyle(rec, source, reason, &companion);
}

int64_t PgEngineFindOrAddParInfo(rozav_rec* rec, rozav_rec* source, int64_t reason,
                                 par_info* format) {
    par_info candidate = *format;
    // The search uses the format as given; the limits on the indents below apply only to a record
    // about to be appended, and the caller's format is not changed.
    if (const int64_t found =
            PgEngineFindEqualRecord(rec->par_table, &candidate, 0, kPgParCompareBytes))
        return found - 1;
    const bool definition = IsDefinition(candidate.maintenance);
    candidate.used_ctr = 0;
    if (candidate.left_indent < 0)
        candidate.left_indent = 0;
    if (candidate.right_indent < 0)
        candidate.right_indent = 0;
    // The first line's indent counts from the left indent and may not reach past zero: with a left
    // indent of 10, a first indent of -30 becomes -10.
    if (candidate.left_indent + candidate.first_indent < 0)
        candidate.first_indent = -candidate.left_indent;
    auto* added = static_cast<par_info*>(PgEngineAppendMemory(rec->par_table, 1, false));
    *added = candidate;
    const int64_t index = PgEngineGetMemorySize(rec->par_table) - 1;
    if (added->procs.format_added)
        added->procs.format_added(
            source, rec, reason,
            static_cast<par_info*>(PgEngineGetRecordPtr(rec->par_table, 0, false)), added);
    SettleAppended(*added, definition);
    PgEngineUnlockMemory(rec->par_table);
    return index;
}

// The hook runs first because it may change the names that decide the match. Fonts are matched on
// their two names alone, so a font that differs in other fields still gets the index of the
// existing record.
int64_t PgEngineFindOrAddFont(rozav_rec* rec, font_record* font) {
    if (rec->hooks.font_hook)
        rec->hooks.font_hook(rec, font);
    if (NameLength(font->name, NameZero(font)) == 0 &&
        NameLength(font->alt_name, AltNameZero(font)) == 0)
        return -1;
    {
        PgEngineLocked<font_record> fonts(rec->font_table);
        for (int64_t i = 0; i < fonts.Count(); ++i)
            if (PgEngineSameFontNames(&fonts[i], font))
                return i;
    }
    auto* added = static_cast<font_record*>(PgEngineAppendMemory(rec->font_table, 1, false));
    *added = *font;
    PgEngineUnlockMemory(rec->font_table);
    return PgEngineGetMemorySize(rec->font_table) - 1;
}

// Byte 0 gives an empty record or a mask that selects nothing, 0xFF a mask that selects every
// word. The same holds for the two fills below.
void PgEngineFillStyle(style_info* style, uint8_t byte) {
    std::memset(static_cast<void*>(style), byte, sizeof *style);
}

void PgEngineFillParInfo(par_info* format, uint8_t byte) {
    std::memset(static_cast<void*>(format), byte, sizeof *format);
}

void PgEngineFillFont(font_record* font, uint8_t byte) {
    std::memset(static_cast<void*>(font), byte, sizeof *font);
}

uint64_t PgEngineGetClassBitsAt(mem_reference record, int64_t offset, select_pair* run_range) {
    PgEngineRecordLock rec(record);
    int64_t index = 0;
    run_record* run = PgEngineStyleRunAt(rec.Get(), offset, &index);
    // The index is taken out while the runs are still locked, as the run pointer must not be used
    // after the unlock below.
    const uint16_t style = run->index;
    if (run_range) {
        const int64_t count = PgEngineGetMemorySize(rec->style_runs);
        // The last run has no follower and ends with the text; an end beyond the text is cut back
        // to it. The range therefore excludes its end offset.
        const int64_t end = index + 1 < count ? run[1].offset : rec->text_size;
        *run_range = {run->offset, end < rec->text_size ? end : rec->text_size};
    }
    PgEngineUnlockMemory(rec->style_runs);
    PgEngineLocked<style_info> styles(rec->style_table);
    return styles[style].class_bits;
}

// The id is matched with its sign, so a positive id passes over plain records derived from that
// style, which carry the negative one. The caller must unlock the table after a hit, once it is
// done with the pointer.
style_info* PgEngineFindStyleById(rozav_rec* rec, int64_t id) {
    auto* styles = static_cast<style_info*>(PgEngineLockMemory(rec->style_table));
    const int64_t count = PgEngineGetMemorySize(rec->style_table);
    for (int64_t i = 0; i < count; ++i)
        if (styles[i].style_sheet_id == id)
            return &styles[i];
    PgEngineUnlockMemory(rec->style_table);
    return nullptr;
}

par_info* PgEngineFindParById(rozav_rec* rec, int64_t id) {
    auto* pars = static_cast<par_info*>(PgEngineLockMemory(rec->par_table));
    const int64_t count = PgEngineGetMemorySize(rec->par_table);
    for (int64_t i = 0; i < count; ++i)
        if (pars[i].style_sheet_id == id)
            return &pars[i];
    PgEngineUnlockMemory(rec->par_table);
    return nullptr;
}

void PgEngineGetFontRecord(mem_reference record, int64_t index, font_record* out) {
    PgEngineRecordLock rec(record);
    PgEngineGetRecord(rec->font_table, index, out);
}

bool PgEngineSameFontNames(const font_record* a, const font_record* b) {
    return SameName(a->name, NameZero(a), b->name, NameZero(b)) &&
           SameName(a->alt_name, AltNameZero(a), b->alt_name, AltNameZero(b));
}

// An index outside the table is ignored. The companion is followed only when the small-caps entry
// is set, since its index means nothing otherwise. The record stays in the table even at count 0,
// so the indices of other styles do not shift.
void PgEngineReleaseStyle(rozav_rec* rec, int64_t index) {
    PgEngineLocked<style_info> styles(rec->style_table);
    if (index < 0 || index >= styles.Count())
        return;
    --styles[index].used_ctr;
    const int64_t companion = styles[index].small_caps_index;
    if (styles[index].styles[kPgStyleSmallCaps] && companion >= 0 && companion < styles.Count() &&
        companion != index)
        --styles[companion].used_ctr;
}

// Must mirror PgEngineReleaseStyle condition for condition, or the companion's count would drift
// from its users. Plain styles are appended with count 0, so a new holder has to call this.
void PgEngineRetainStyle(rozav_rec* rec, int64_t index) {
    PgEngineLocked<style_info> styles(rec->style_table);
    if (index < 0 || index >= styles.Count())
        return;
    ++styles[index].used_ctr;
    const int64_t companion = styles[index].small_caps_index;
    if (styles[index].styles[kPgStyleSmallCaps] && companion >= 0 && companion < styles.Count() &&
        companion != index)
        ++styles[companion].used_ctr;
}
