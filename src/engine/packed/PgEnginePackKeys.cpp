// The standard packer: the items of every key, taken from the engine record.
#include "engine/packed/PgEnginePacked.h"

#include "engine/editing/PgEngineLinks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePackedFields.h"
#include "engine/packed/PgEnginePackedInternals.h"

#include <cstring>
#include <string>

namespace {

// Works on a copy of the record, so the Unicode flag is set in the stored settings while the live
// record keeps its own flags. The version goes first, ahead of the head and the tail, and this
// order is part of the stored form.
void PackSettings(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    rozav_rec copy = *rec;
    copy.state_flags |= kPgStateUnicodeText;
    int64_t version = kPgPackedVersion;
    coder.L(version);
    PgCodeSettingsHead(coder, copy);
    PgCodeSettingsTail(coder, copy);
}

int64_t PackBlocks(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    // A record still flagged as created has its blocks stored with their lines marked invalid. The
    // flag goes into the copy of each block, so saving does not disturb the live table.
    const bool invalidate = (rec->state_flags & kPgStateCreated) != 0;
    for (int64_t i = 0; i < blocks.Count(); ++i) {
        text_block block = blocks[i];
        if (invalidate)
            block.flags |= kPgBlockLinesInvalid;
        PgCodeBlock(coder, block);
    }
    return blocks.Count();
}

// The text of one block; nothing for an empty one.
void PackText(pg_pack_state* state, rozav_rec* rec, int64_t index, int64_t* count) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    // An index outside the table, or a block without text, leaves the state empty and the count at
    // the 0 that PackKey put there. Otherwise the count carries the block's first offset, not a
    // number of records.
    if (index < 0 || index >= blocks.Count() || !blocks[index].text)
        return;
    *count = blocks[index].begin;
    PgEngineLocked<uint16_t> units(blocks[index].text);
    // The length is in bytes: 5 units make 10 bytes, and with the order mark the byte string's
    // length is 12, written as "C".
    PgEnginePackBytes(state, units.Get(), units.Count() * 2);
}

int64_t PackStyles(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    PgEnginePackShort(state, rec->insert_style);
    PgEngineLocked<style_info> styles(rec->style_table);
    for (int64_t i = 0; i < styles.Count(); ++i) {
        style_info copy = styles[i];
        // The hook gets the copy, so what it changes there reaches the stream and not the style
        // table. It runs before the embed identifier is set, which therefore replaces whatever the
        // hook left in that field.
        if (copy.procs.save_style)
            copy.procs.save_style(rec, &copy);
        // The identifier is worked out from the live table, because finding styles that share an
        // object means comparing the original values of the earlier entries.
        copy.embed_object = uint64_t(PgEngineEmbedIdentifier(styles.Get(), i));
        PgCodeStyle(coder, copy);
    }
    // The scales follow all the styles, and only when one of them has one: readers that do not
    // know them stop before them, and data without them stays as it always was.
    bool scaled = false;
    for (int64_t i = 0; i < styles.Count() && !scaled; ++i)
        scaled = styles[i].scale != 0;
    // Once one style has a scale, a value is written for each style, zeros included, so that
    // position ties a scale to its style. Scales of 0, 0, 5 write three values; 0, 0, 0 write
    // none.
    for (int64_t i = 0; scaled && i < styles.Count(); ++i)
        PgEnginePackShort(state, styles[i].scale);
    return styles.Count();
}

int64_t PackPars(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    PgEngineLocked<par_info> pars(rec->par_table);
    for (int64_t i = 0; i < pars.Count(); ++i) {
        par_info copy = pars[i];
        PgCodeParHead(coder, copy);
        // The tab count is capped at the size of the tab array and written before the tabs, so the
        // number stored matches the tabs that follow it. The fields of the tail come only after
        // the last tab.
        const int64_t tabs = copy.tab_count < kPgMaxTabs ? copy.tab_count : kPgMaxTabs;
        PgEnginePackShort(state, tabs);
        for (int64_t t = 0; t < tabs; ++t)
            PgCodeTab(coder, copy.tabs[t]);
        PgCodeParTail(coder, copy);
    }
    return pars.Count();
}

int64_t PackFonts(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    PgEngineLocked<font_record> fonts(rec->font_table);
    for (int64_t i = 0; i < fonts.Count(); ++i) {
        font_record copy = fonts[i];
        // Both names are written at their full fixed width, whatever the length of the name
        // inside, each as a byte string with an order mark.
        PgEnginePackBytes(state, copy.name, kPgFontNameBytes);
        PgEnginePackBytes(state, copy.alt_name, kPgFontNameBytes);
        PgCodeFontWords(coder, copy);
    }
    return fonts.Count();
}

// One record for a caret, both ends of every pair for a selection.
int64_t PackSelection(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    PgEngineLocked<t_select> selection(rec->select_list);
    int64_t count = rec->select_count == 0 ? 1 : int64_t(rec->select_count) * 2;
    // The list may hold fewer records than the count asks for, and reading stops at its end: a
    // select_count of 3 asks for 6 records, but a list of 4 gives 4, and 4 is the count answered.
    if (count > selection.Count())
        count = selection.Count();
    for (int64_t i = 0; i < count; ++i) {
        t_select copy = selection[i];
        PgCodeSelection(coder, copy);
    }
    return count;
}

int64_t PackPairs(pg_pack_state* state, mem_reference pairs) {
    // A null list still counts as a written key: PackKey answers true, so the stream is just the
    // end byte and the count is 0.
    if (!pairs)
        return 0;
    PgEngineLocked<select_pair> list(pairs);
    for (int64_t i = 0; i < list.Count(); ++i) {
        PgEnginePackLong(state, list[i].begin);
        PgEnginePackLong(state, list[i].end);
    }
    return list.Count();
}

// Every colour slot is written, an empty one as an empty byte string, so that the reader
// finds each slot in its place.
void PackPageSettings(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    page_settings copy = rec->page_settings;
    PgCodePageSettings(coder, copy);
    for (mem_reference slot : copy.colors) {
        if (slot && PgEngineGetByteSize(slot) > 0) {
            PgEngineLocked<uint8_t> bytes(slot);
            PgEnginePackRawBytes(state, bytes.Get(),
                                 PgEngineGetMemorySize(slot) * PgEngineGetRecordSize(slot));
        } else {
            // PgEnginePackRawBytes would write nothing at all for a length of 0, and each later
            // slot would then be read one place too early. This call writes an explicit item of
            // length 0 instead.
            PgEnginePackEmptyBytes(state);
        }
    }
}

int64_t PackValues(pg_pack_state* state, mem_reference values) {
    PgEngineLocked<int64_t> list(values);
    for (int64_t i = 0; i < list.Count(); ++i)
        PgEnginePackLong(state, list[i]);
    return list.Count();
}

void PackGlobals(pg_pack_state* state, rozav_rec* rec) {
    PgPackCoder coder{state};
    engine_globals* globals = rec->globals;
    pg_special_chars chars = globals->special_chars;
    PgCodeSpecialChars(coder, chars);
    // Everything from hyphen to the end of the structure goes out as one block of memory, in the
    // host's byte order. Moving, adding or resizing a member in that part changes the stored form.
    PgEnginePackRawBytes(state, &chars.hyphen, sizeof chars - offsetof(pg_special_chars, hyphen));
    coder.Color(globals->default_bk_color);
    coder.Color(globals->default_text_color);
}

int64_t PackNamedStyles(pg_pack_state* state, rozav_rec* rec) {
    PgEngineLocked<named_style> entries(rec->named_styles);
    for (int64_t i = 0; i < entries.Count(); ++i) {
        // The whole fixed-width name field is written, not just the part in use, so each entry has
        // the same three items.
        PgEnginePackBytes(state, entries[i].name, kPgNamedStyleNameBytes);
        PgEnginePackShort(state, entries[i].style_id);
        PgEnginePackShort(state, entries[i].par_id);
    }
    return entries.Count();
}

int64_t PackAnchors(pg_pack_state* state, rozav_rec* rec) {
    PgEngineLocked<exclusion_anchor> anchors(rec->exclusion_anchors);
    for (int64_t i = 0; i < anchors.Count(); ++i) {
        PgEnginePackLong(state, anchors[i].offset);
        PgEnginePackShort(state, anchors[i].rect_number);
    }
    return anchors.Count();
}

// Every link with the sentinel: its range, its styles, and its name's length and units.
int64_t PackLinks(pg_pack_state* state, mem_reference links) {
    PgEngineLocked<link_record> list(links);
    for (int64_t i = 0; i < list.Count(); ++i) {
        const link_record& link = list[i];
        PgEnginePackLong(state, link.begin);
        PgEnginePackLong(state, link.end);
        PgEnginePackShort(state, link.style_id);
        for (int16_t style : link.state_styles)
            PgEnginePackShort(state, style);
        const std::u16string name = PgEngineLinkName(link);
        // The length counts 16-bit units while the byte string counts bytes: a name of 4 units
        // writes the value 4 and then a string of 8 bytes, without an order mark. An empty name
        // writes only the 0.
        PgEnginePackLong(state, int64_t(name.size()));
        if (!name.empty())
            PgEnginePackRawBytes(state, name.data(), int64_t(name.size()) * 2);
    }
    return list.Count();
}

// Whether the key writes anything, and how many records into count.
bool PackKey(pg_pack_state* state, rozav_rec* rec, int64_t key, int64_t index, int64_t* count) {
    // Key 0 keeps the caller's count; every other key counts its own records.
    if (key != kPgKeySettings)
        *count = 0;
    switch (key) {
    case kPgKeySettings:
        PackSettings(state, rec);
        return true;
    case kPgKeyBlocks:
        *count = PackBlocks(state, rec);
        return true;
    case kPgKeyText:
        PackText(state, rec, index, count);
        // The one key whose answer depends on what was written: with no bytes there is no stream,
        // not even an end byte, and PgEnginePackData empties the data.
        return !state->bytes.empty();
    case kPgKeyStyleRuns:
        *count = PgEnginePackRunList(state, rec->style_runs);
        return true;
    case kPgKeyParRuns:
        *count = PgEnginePackRunList(state, rec->par_runs);
        return true;
    case kPgKeyStyles:
        *count = PackStyles(state, rec);
        return true;
    case kPgKeyPars:
        *count = PackPars(state, rec);
        return true;
    case kPgKeyFonts:
        *count = PackFonts(state, rec);
        return true;
    case kPgKeyVisibleArea:
        *count = PgEnginePackRectList(state, rec->visible_area);
        return true;
    case kPgKeyPageArea:
        *count = PgEnginePackRectList(state, rec->page_area);
        return true;
    case kPgKeyExclusionArea:
        *count = PgEnginePackRectList(state, rec->exclusion_area);
        return true;
    case kPgKeySelection:
        *count = PackSelection(state, rec);
        return true;
    case kPgKeyCopiedRanges:
        *count = PackPairs(state, rec->copied_ranges);
        return true;
    case kPgKeyPageSettings:
        PackPageSettings(state, rec);
        return true;
    case kPgKeyPageValues:
        *count = PackValues(state, rec->page_values);
        return true;
    case kPgKeyValueList:
        *count = PackValues(state, rec->value_list_b);
        return true;
    case kPgKeyGlobals:
        PackGlobals(state, rec);
        return true;
    case kPgKeyNamedStyles:
        *count = PackNamedStyles(state, rec);
        return true;
    case kPgKeyAnchors:
        *count = PackAnchors(state, rec);
        return true;
    case kPgKeyLinkSources:
        *count = PackLinks(state, rec->link_sources);
        return true;
    case kPgKeyLinkTargets:
        *count = PackLinks(state, rec->link_targets);
        return true;
    default:
        return false;
    }
}

} // namespace

// Replaces an object value by a number that keeps its meaning in the stored form: one plus the
// index of the first style with the same object, or 0 for no object. Objects A, none, A, B give 1,
// 0, 1, 4, so styles that share an object share a number, and the numbers may have gaps.
int64_t PgEngineEmbedIdentifier(const style_info* styles, int64_t index) {
    const uint64_t object = styles[index].embed_object;
    if (object == 0)
        return 0;
    for (int64_t i = 0; i < index; ++i)
        if (styles[i].embed_object == object)
            return i + 1;
    return index + 1;
}

// Packs one key into data, replacing what it held. The count must point to a value for every key
// but the settings key, since PackKey clears it first; extra may be null. The result is 1 even for
// an unknown key, so an empty data reference is the only sign that nothing was written.
int64_t PgEnginePackData(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                         int64_t position, int64_t* extra) {
    if (extra)
        *extra = 0;
    // Each call starts with a fresh state, so no repeat byte can refer to a value in another key's
    // stream.
    pg_pack_state state;
    if (PackKey(&state, rec, key, position, count)) {
        PgEngineFinishPack(&state, data);
    } else {
        PgEngineSetMemorySize(data, 0);
    }
    return 1;
}
