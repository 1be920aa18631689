// Named entries: a name that pairs a named text style with a named paragraph format.
#include "engine/styles/PgEngineNamedStyles.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "engine/utility/PgEngineUtility.h"

#include <cstring>

namespace {

// The whole field is cleared first, so no units of a longer old name remain after the new one. One
// unit is kept back for the terminator.
void CopyName(uint16_t* destination, const uint16_t* name) {
    std::memset(destination, 0, sizeof(named_style::name));
    PgEngineCopyString(destination, kPgNamedStyleNameUnits, name, kPgNamedStyleNameUnits - 1);
}

// Compares unit by unit, so case matters. Units after the terminator are ignored, and names that
// fill the field without one are equal when all units are.
bool SameName(const uint16_t* a, const uint16_t* b) {
    for (int64_t i = 0; i < kPgNamedStyleNameUnits; ++i) {
        if (a[i] != b[i])
            return false;
        if (!a[i])
            return true;
    }
    return true;
}

int64_t EntryCount(const rozav_rec* rec) {
    return PgEngineGetMemorySize(rec->named_styles);
}

// Entry numbers start at 1 and array indexes at 0, so callers use number - 1 once this has passed.
bool ValidNumber(const rozav_rec* rec, int64_t number) {
    return number >= 1 && number <= EntryCount(rec);
}

// Changes the use of a definition by the entry and marks it with the entry's number.
template <typename Record>
void MarkDefinition(mem_reference table, int64_t id, int64_t delta, int64_t number) {
    // Only positive ids belong to definitions; 0 means that the entry lacks this half.
    if (id <= 0)
        return;
    PgEngineLocked<Record> records(table);
    for (int64_t i = 0; i < records.Count(); ++i) {
        if (records[i].style_sheet_id != id)
            continue;
        records[i].used_ctr += delta;
        // A number of -1 changes the use count only, as when an entry gives up a definition.
        if (number >= 0)
            records[i].named_style_index = number;
        return;
    }
}

// Answers the entry's number, or 0 when there is none. Where two entries have the same name, the
// lower number wins.
int64_t FindByName(const rozav_rec* rec, const uint16_t* name) {
    PgEngineLocked<named_style> entries(rec->named_styles);
    for (int64_t i = 0; i < entries.Count(); ++i)
        if (SameName(entries[i].name, name))
            return i + 1;
    return 0;
}

} // namespace

// A null style or format gives id 0, which leaves that half of the entry out.
int64_t PgEngineAddNamedEntry(mem_reference record, const uint16_t* name, const style_info* style,
                              font_record* font, const par_info* format) {
    const int64_t style_id = style ? PgEngineAddNamedStyle(record, style, font) : 0;
    const int64_t par_id = format ? PgEngineAddNamedParInfo(record, format) : 0;
    return PgEngineSetNamedEntry(record, name, style_id, par_id);
}

// Replaces the ids of the entry with this name, or appends a new entry, and answers its number
// either way.
int64_t PgEngineSetNamedEntry(mem_reference record, const uint16_t* name, int64_t style_id,
                              int64_t par_id) {
    PgEngineRecordLock rec(record);
    int64_t number = FindByName(rec.Get(), name);
    if (number == 0) {
        // Appending leaves the array locked for the returned pointer, hence the unlock once the
        // name is in.
        auto* added = static_cast<named_style*>(PgEngineAppendMemory(rec->named_styles, 1, true));
        CopyName(added->name, name);
        PgEngineUnlockMemory(rec->named_styles);
        // The new entry is the last one, so its number equals the new count.
        number = EntryCount(rec.Get());
    }
    named_style entry;
    PgEngineGetRecord(rec->named_styles, number - 1, &entry);
    // The old definitions are given up before the new ones are taken. Setting the same id again
    // takes its count from 2 to 1 and back to 2.
    MarkDefinition<style_info>(rec->style_table, entry.style_id, -1, -1);
    MarkDefinition<par_info>(rec->par_table, entry.par_id, -1, -1);
    {
        PgEngineLocked<named_style> entries(rec->named_styles);
        entries[number - 1].style_id = int16_t(style_id);
        entries[number - 1].par_id = int16_t(par_id);
    }
    MarkDefinition<style_info>(rec->style_table, style_id, 1, number);
    MarkDefinition<par_info>(rec->par_table, par_id, 1, number);
    return number;
}

// Without a name, the selection's text style is asked first and its paragraph format second. The
// answer is 0 when neither gives one entry for the whole selection.
int64_t PgEngineFindNamedEntry(mem_reference record, const uint16_t* name) {
    if (name)
        return FindByName(PgEngineRecordLock(record).Get(), name);
    style_info style;
    style_info style_mask;
    PgEngineGetSelectionStyle(record, nullptr, false, &style, &style_mask);
    // A mask of -1 means that the field is the same all over the selection; an index of 0 means
    // that the style belongs to no entry.
    if (style_mask.named_style_index == -1 && style.named_style_index != 0)
        return style.named_style_index;
    par_info format;
    par_info par_mask;
    PgEngineGetParInfo(record, nullptr, false, &format, &par_mask);
    return par_mask.named_style_index == -1 ? format.named_style_index : 0;
}

void PgEngineApplyNamedEntryByName(mem_reference record, const select_pair* range,
                                   const uint16_t* name, int64_t draw_mode) {
    // An unknown name gives 0 and leaves the text unchanged.
    const int64_t number = PgEngineFindNamedEntry(record, name);
    if (number != 0)
        PgEngineApplyNamedEntry(record, range, number, draw_mode);
}

void PgEngineApplyNamedEntry(mem_reference record, const select_pair* range, int64_t number,
                             int64_t draw_mode) {
    named_style entry;
    // A number out of range applies nothing.
    if (!PgEngineGetNamedEntry(record, number, &entry))
        return;
    // The paragraph part redraws for both when there is one.
    if (entry.style_id)
        PgEngineApplyNamedStyle(record, range, entry.style_id, entry.par_id ? 0 : draw_mode);
    // An entry without this half has already been drawn by the style call, which then got the real
    // draw mode.
    if (entry.par_id)
        PgEngineApplyNamedParInfo(record, range, entry.par_id, draw_mode);
}

// On false, `out` is left untouched.
bool PgEngineGetNamedEntry(mem_reference record, int64_t number, named_style* out) {
    PgEngineRecordLock rec(record);
    if (!ValidNumber(rec.Get(), number))
        return false;
    PgEngineGetRecord(rec->named_styles, number - 1, out);
    return true;
}

int64_t PgEngineCountNamedEntries(mem_reference record) {
    return EntryCount(PgEngineRecordLock(record).Get());
}

// Any of the three outputs may be null. True tells only that the entry exists, not that both its
// halves do.
bool PgEngineGetNamedEntryFormats(mem_reference record, int64_t number, style_info* style,
                                  font_record* font, par_info* format) {
    named_style entry;
    if (!PgEngineGetNamedEntry(record, number, &entry))
        return false;
    // The font is found through the style, so it is filled only when a style is asked for and
    // found. A negative font index reads font 0.
    if (style && PgEngineGetNamedStyle(record, entry.style_id, style) && font)
        PgEngineGetFontRecord(record, style->font_index < 0 ? 0 : style->font_index, font);
    if (format)
        PgEngineGetNamedParInfo(record, entry.par_id, format);
    return true;
}

bool PgEngineRenameNamedEntry(mem_reference record, int64_t number, const uint16_t* name) {
    PgEngineRecordLock rec(record);
    if (!ValidNumber(rec.Get(), number))
        return false;
    PgEngineLocked<named_style> entries(rec->named_styles);
    CopyName(entries[number - 1].name, name);
    return true;
}

// Later entries move down, so their numbers drop by one.
bool PgEngineDeleteNamedEntry(mem_reference record, int64_t number) {
    PgEngineRecordLock rec(record);
    if (!ValidNumber(rec.Get(), number))
        return false;
    PgEngineDeleteMemory(rec->named_styles, number - 1, 1);
    // `named_style` counts from 0 and `number` from 1, so this holds just when the deleted entry
    // stood before the current one. With 4 stored (entry 5), deleting entry 3 leaves 3 (entry 4),
    // which is the same entry under its new number.
    if (rec->named_style >= number)
        --rec->named_style;
    return true;
}

// Stored counting from 0: entry 3 is kept as 2, and 0, for no entry, as -1, which the getter turns
// back into 0.
void PgEngineSetCurrentNamedEntry(mem_reference record, int64_t number) {
    PgEngineRecordLock(record)->named_style = number - 1;
}

int64_t PgEngineGetCurrentNamedEntry(mem_reference record) {
    return PgEngineRecordLock(record)->named_style + 1;
}

// The buffer must hold `kPgNamedStyleNameUnits` units. It is emptied first, so it reads as an
// empty name when the answer is false.
bool PgEngineSelectionEntryName(mem_reference record, uint16_t* name) {
    name[0] = 0;
    int64_t style_id = 0;
    int64_t par_id = 0;
    PgEngineGetSelectionStyleId(record, nullptr, &style_id);
    PgEngineGetSelectionParId(record, nullptr, &par_id);
    PgEngineRecordLock rec(record);
    PgEngineLocked<named_style> entries(rec->named_styles);
    for (int64_t i = 0; i < entries.Count(); ++i) {
        // Both ids must match, so an entry that shares only the text style is passed over. The
        // first match wins.
        if (entries[i].style_id == style_id && entries[i].par_id == par_id) {
            PgEngineCopyString(name, kPgNamedStyleNameUnits, entries[i].name,
                               kPgNamedStyleNameUnits);
            return true;
        }
    }
    return false;
}
