// The standard unpacker: the items of every key, applied to the engine record. Counts are
// checked against what the block can still feed before anything is allocated; what the
// items mean for the record's invariants is checked when the read finishes.
#include "engine/packed/PgEnginePacked.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineLinks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePackedFields.h"
#include "engine/packed/PgEnginePackedInternals.h"
#include "engine/utility/PgEngineUtility.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// These three bits decide, table by table, whether read records are added to those the record has
// or replace them.
constexpr uint64_t kPgStateAppendStyles = 0x200;
constexpr uint64_t kPgStateAppendPars = 0x400;
constexpr uint64_t kPgStateAppendFonts = 0x800;
constexpr uint64_t kPgStateAppendTables =
    kPgStateAppendStyles | kPgStateAppendPars | kPgStateAppendFonts;
// Attribute bits that are cleared after the settings are read, whatever the data says about them.
constexpr uint64_t kPgAttrsNotRead = 0x800000 | 0x200000 | 0x40000 | 0x10000;
// A ceiling for counts that no tighter limit covers, 16,777,216 records, applied besides the check
// against what the stream still holds.
constexpr int64_t kMaxRecords = int64_t(1) << 24;
// Values of one record of each kind, for the count checks.
constexpr int64_t kBlockValues = 19;
constexpr int64_t kStyleValues = 70;
constexpr int64_t kParValues = 30;
constexpr int64_t kFontValues = 17;
constexpr int64_t kSelectValues = 9;
constexpr int64_t kLinkValues = 7;

// The list's records become the read ones, then empty records up to the size. A list takes
// its records only once the block gave them all: one refused part way leaves the list as it
// was, rather than sized for records that were never read.
template <typename T>
void StoreRecords(mem_reference list, const std::vector<T>& read, int64_t size) {
    // The size may be larger than the number read. An area without rectangles passes size 2 and
    // gets two empty ones, and a selection list asks for two records beyond those it read.
    PgEngineSetMemorySize(list, size);
    PgEngineLocked<T> records(list);
    for (int64_t i = 0; i < size; ++i)
        records[i] = i < int64_t(read.size()) ? read[size_t(i)] : T{};
}

// Each bit leaves out one group of keys: 0 the blocks and text, 1 the style runs, styles and
// fonts, 2 the paragraph runs and records, 3 the page settings, 4 the page values, 10 the named
// styles. The page area is left out by either 3 or 4.
bool IsExcluded(const rozav_rec* rec, int bit) {
    return (rec->load_exclusions >> bit) & 1;
}

// The kind of text of the record's character code: 3 and 2 for two foreign codes, else 1.
int64_t TextKindOf(int64_t code) {
    // The low byte and the top four bits do not matter for the kind: 0x104 reduces to 0x100 and
    // gives 2, while 0x1004 reduces to 0x1000 and gives 1.
    const int64_t bits = code & 0x0FFFFF00;
    return bits == 0x100000 ? 3 : bits == 0x100 ? 2 : 1;
}

bool UnicodeText(const rozav_rec* rec) {
    return (rec->state_flags & (kPgStateUnicodeText | kPgStateWideText)) != 0;
}

// The settings that are the record's own business rather than the data's, put back once the
// settings are read, and also when damaged data stops the read half-way, so that what was read
// of them writes the same again.
class OwnSettingsKept {
public:
    explicit OwnSettingsKept(rozav_rec* rec)
        : mRec(rec), mAttributes(rec->attributes),
          mAppending(rec->state_flags & kPgStateAppendTables) {}
    OwnSettingsKept(const OwnSettingsKept&) = delete;
    OwnSettingsKept& operator=(const OwnSettingsKept&) = delete;
    ~OwnSettingsKept() {
        // Whether the tables read join the record's own is the reading caller's choice, never
        // the data's: taken from the data, it would add the record's records to the stored ones
        // at every read, and the text would grow at each save.
        mRec->state_flags = (mRec->state_flags & ~kPgStateAppendTables) | mAppending;
        // Whether the port is borrowed is this record's own business, not the data's.
        mRec->attributes =
            (mRec->attributes & ~kPgAttrsNotRead) | (mAttributes & kPgAttrBorrowedPort);
    }

private:
    rozav_rec* mRec;
    uint64_t mAttributes;
    uint64_t mAppending;
};

// The version is the first value of the block because the coder needs it for all that follows. The
// unpackers of the other keys take it from the record too, along with the state flags, so the
// settings have to be read before them.
void UnpackSettings(rozav_rec* rec, pg_value_stream* stream) {
    rec->version = PgEngineUnpackValue(stream);
    PgUnpackCoder coder{stream, rec->version};
    {
        // The scope ends right after the head, so the record's own bits are back in place before
        // the attributes are changed and tested below.
        OwnSettingsKept kept(rec);
        PgCodeSettingsHead(coder, *rec);
    }
    rec->attributes |= kPgAttrReading;
    // The drawn scroll position follows the one just read, unless the attributes ask for scrolling
    // to be ignored.
    if (!(rec->attributes & kPgAttrIgnoreScroll))
        rec->draw_scroll = rec->scroll;
    rec->scale_as_set = rec->scale;
    // The tail is optional. Data that ends after the head, or goes on with something other than a
    // value, leaves the tail's fields as they were.
    if (stream->remaining >= 2 && PgEngineNextIsValue(stream))
        PgCodeSettingsTail(coder, *rec);
}

// Releases what the blocks hold but leaves the list at its size, so the caller has to empty the
// list straight afterwards, before anything uses those blocks again.
void DisposeBlocks(rozav_rec* rec) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    for (int64_t i = 0; i < blocks.Count(); ++i)
        PgEngineDisposeBlock(&blocks[i]);
}

void UnpackBlocks(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    // Checked before the old blocks go, so a count that is refused here costs the record nothing.
    PgEngineCheckCount(stream, count, kBlockValues, kMaxRecords);
    PgUnpackCoder coder{stream, rec->version};
    DisposeBlocks(rec);
    PgEngineSetMemorySize(rec->text_blocks, 0);
    rec->block_cursor = rec->text_blocks;
    // The size is built up again from the blocks as they come: blocks 0 to 400 and 400 to 650 make
    // 650.
    rec->text_size = 0;
    rec->normalise_limit = 0;
    for (int64_t i = 0; i < count; ++i) {
        // All values of a block are read before the list grows, so data refused part way through a
        // block adds no half-filled one.
        text_block read{};
        PgCodeBlock(coder, read);
        // The appended record comes back locked, and the unlock at the end of the round pairs with
        // it.
        auto* block = static_cast<text_block*>(PgEngineAppendMemory(rec->text_blocks, 1, true));
        PgEngineInitBlock(rec, read.begin, nullptr, block, false);
        PgEngineSetPurgeInfo(block->lines, 64, false);
        // The block's text and line memory were just made by PgEngineInitBlock. They are set aside
        // because copying the read values over the block would overwrite both references, and are
        // put back after it. The text itself arrives later through its own key, where UnpackText
        // finds the block by its begin offset.
        const mem_reference text = block->text;
        const mem_reference lines = block->lines;
        *block = read;
        block->text = text;
        block->lines = lines;
        // These fields describe the block in memory, not the data, so they start afresh whatever
        // was read. The kind of text follows the record's character code in the same way.
        block->extra_ref = nullptr;
        block->source_pos = 0;
        block->load_state = 0;
        block->text_kind = TextKindOf(rec->text_code);
        PgEngineUnlockMemory(rec->text_blocks);
        rec->text_size += read.end - read.begin;
    }
}

// Text for the block that begins at the offset: a block key 1 gave, or one after the last.
// Text written before the engine kept 16-bit text holds one byte a character, in the record's
// character set.
void UnpackText(rozav_rec* rec, pg_value_stream* stream, int64_t offset) {
    int64_t length = 0;
    const uint8_t* bytes = PgEngineUnpackByteString(stream, &length);
    // Declared outside the branch because the byte pointer may refer to this buffer until the text
    // is copied at the end.
    std::vector<uint16_t> converted;
    if (UnicodeText(rec)) {
        // A byte order mark at the start, in either order, is not part of the text and is skipped.
        if (length >= 2 && ((bytes[0] == 0xFE && bytes[1] == 0xFF) ||
                            (bytes[0] == 0xFF && bytes[1] == 0xFE))) {
            bytes += 2;
            length -= 2;
        }
        // Half a 16-bit unit cannot be stored, so an odd number of bytes is refused.
        if (length % 2 != 0)
            PgEngineRefuseStream(stream);
    } else if (length > 0) {
        // Each byte becomes one 16-bit unit, so the byte length doubles: 5 bytes give 5 units in
        // 10 bytes. From here on both kinds of text are handled alike.
        converted.resize(size_t(length));
        PgEngineEightBitToUnicode(bytes, converted.data(), length, rec);
        bytes = reinterpret_cast<const uint8_t*>(converted.data());
        length *= 2;
    }
    const int64_t units = length / 2;
    int64_t index = -1;
    {
        // The scope releases the list before it may have to grow below.
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count() && index < 0; ++i)
            if (blocks[i].begin == offset)
                index = i;
        // With blocks 0 to 400 and 400 to 650, offset 400 finds the second block, 650 starts a new
        // one and 500 is refused, since it would leave a gap or an overlap. Without any blocks
        // only offset 0 is accepted.
        const int64_t last_end = blocks.Count() ? blocks[blocks.Count() - 1].end : 0;
        if (index < 0 && offset != last_end)
            PgEngineRefuseStream(stream);
    }
    if (index < 0) {
        auto* block = static_cast<text_block*>(PgEngineAppendMemory(rec->text_blocks, 1, true));
        PgEngineInitBlock(rec, offset, nullptr, block, false);
        // A new block ends exactly where its text does, and its units join the text size here. The
        // check at the end of the function then finds nothing more to add.
        block->end = offset + units;
        PgEngineUnlockMemory(rec->text_blocks);
        index = PgEngineGetMemorySize(rec->text_blocks) - 1;
        rec->text_size += units;
    }
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    text_block& block = blocks[index];
    // Text already in the block stays and the new text goes behind it, so several text blocks for
    // one offset add up.
    const int64_t had = PgEngineGetMemorySize(block.text);
    // Empty text has nothing to copy, but a block made for it above remains.
    if (units == 0)
        return;
    void* to = PgEngineAppendMemory(block.text, units, false);
    std::memcpy(to, bytes, size_t(length));
    PgEngineUnlockMemory(block.text);
    // Text longer than its block extends the block, and the text size grows only by the excess. A
    // block from 400 to 650 that gets 300 units now ends at 700, and the size grows by 50. Shorter
    // text leaves the end alone here.
    if (block.begin + had + units > block.end) {
        rec->text_size += block.begin + had + units - block.end;
        block.end = block.begin + had + units;
    }
}

// A run is two values, an offset and an index kept to 16 bits. The list gets exactly the number of
// runs in the data; nothing is added at its end.
void UnpackRuns(pg_value_stream* stream, mem_reference runs, int64_t count) {
    PgEngineCheckCount(stream, count, 2, kMaxRecords);
    std::vector<run_record> read(static_cast<size_t>(count));
    for (run_record& run : read) {
        run.offset = PgEngineUnpackValue(stream);
        run.index = uint16_t(PgEngineUnpackValue(stream));
    }
    StoreRecords(runs, read, count);
}

// Tables are replaced unless the record's state asks that read records be appended.
void PrepareTable(mem_reference table, bool append) {
    if (!append)
        PgEngineSetMemorySize(table, 0);
}

void UnpackStyles(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    // This value stands before the records and is there even when the count is 0, so it is read
    // before the early return.
    rec->insert_style = uint16_t(PgEngineUnpackValue(stream));
    if (count == 0)
        return;
    PgEngineCheckCount(stream, count, kStyleValues, kPgMaxTableRecords);
    PgUnpackCoder coder{stream, rec->version};
    PrepareTable(rec->style_table, rec->state_flags & kPgStateAppendStyles);
    // Where the read records begin. When they are appended to a table of 3, this is 3, and the
    // steps after the loop leave the older records alone.
    const int64_t first = PgEngineGetMemorySize(rec->style_table);
    for (int64_t i = 0; i < count; ++i) {
        style_info style{};
        PgCodeStyle(coder, style);
        // The callback never travels; an object comes back only through its own block.
        style.embed_entry = 0;
        style.class_bits &= ~kPgClassReattached;
        // Procedures belong to the running process, so they come from the default style of the
        // globals and not from the data.
        style.procs = rec->globals->default_style.procs;
        *static_cast<style_info*>(PgEngineAppendMemory(rec->style_table, 1, false)) = style;
        PgEngineUnlockMemory(rec->style_table);
    }
    PgEngineLocked<style_info> styles(rec->style_table);
    // The scales are not part of the style records: they follow as one run, a value for each style
    // just read, and only in data new enough to have them. The test for a value lets a block that
    // ends after the records pass.
    if (rec->version >= kPgScalesVersion && PgEngineNextIsValue(stream))
        for (int64_t i = 0; i < count; ++i)
            styles[first + i].scale = int16_t(PgEngineUnpackValue(stream));
    // In data of these versions the first style read counts one more use. The return on a count of
    // 0 above makes sure that this record exists.
    if (rec->version <= 0x10010)
        ++styles[first].used_ctr;
}

void UnpackPars(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    PgEngineCheckCount(stream, count, kParValues, kPgMaxTableRecords);
    if (count == 0)
        return;
    PgUnpackCoder coder{stream, rec->version};
    PrepareTable(rec->par_table, rec->state_flags & kPgStateAppendPars);
    const int64_t first = PgEngineGetMemorySize(rec->par_table);
    for (int64_t i = 0; i < count; ++i) {
        par_info par{};
        PgCodeParHead(coder, par);
        // The number of tabs varies, so a paragraph record is read in three parts: head, tabs and
        // tail.
        const int64_t tabs = PgEngineUnpackValue(stream);
        PgEngineCheckCount(stream, tabs, 1, kMaxRecords);
        // The stored count is cut to the room there is, but the loops below still go through all
        // the tabs. With 40 of them, 32 are kept and 8 values are skipped, which leaves the stream
        // at the start of the tail. Without the skipping, the tail would be read from tab values.
        par.tab_count = uint16_t(std::min<int64_t>(tabs, kPgMaxTabs));
        for (int64_t t = 0; t < par.tab_count; ++t)
            PgCodeTab(coder, par.tabs[t]);
        // Only 32 tabs have room; each one beyond is a single value.
        for (int64_t t = kPgMaxTabs; t < tabs; ++t)
            PgEngineUnpackValue(stream);
        PgCodeParTail(coder, par);
        // As with styles, the procedures come from the globals and not from the data.
        par.procs = rec->globals->default_par.procs;
        *static_cast<par_info*>(PgEngineAppendMemory(rec->par_table, 1, false)) = par;
        PgEngineUnlockMemory(rec->par_table);
    }
    // The same extra use as for styles, given to the first paragraph record read and not to one
    // that was there before.
    if (rec->version <= 0x10010) {
        PgEngineLocked<par_info> pars(rec->par_table);
        ++pars[first].used_ctr;
    }
}

// A font name: 16-bit text, or, in data written before the engine kept 16-bit text, one byte
// a character in the record's character set (a length byte below 0x80 keeps its value).
void UnpackFontName(rozav_rec* rec, pg_value_stream* stream, uint16_t (&name)[kPgFontNameUnits]) {
    if (UnicodeText(rec)) {
        PgEngineUnpackBytes(stream, name, kPgFontNameBytes, true);
        return;
    }
    // One byte less than the buffer is read and converted, so the last byte stays zero and the
    // last unit of the name is left untouched.
    uint8_t bytes[kPgFontNameUnits] = {};
    PgEngineUnpackBytes(stream, bytes, kPgFontNameUnits - 1, false);
    PgEngineEightBitToUnicode(bytes, name, kPgFontNameUnits - 1, rec);
}

void UnpackFonts(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    PgEngineCheckCount(stream, count, kFontValues, kPgMaxTableRecords);
    if (count == 0)
        return;
    PgUnpackCoder coder{stream, rec->version};
    PrepareTable(rec->font_table, rec->state_flags & kPgStateAppendFonts);
    for (int64_t i = 0; i < count; ++i) {
        font_record font{};
        // The names come before the words in the data, and whether a name is zero-terminated is
        // known only from the words. They are therefore held here until the words are read, and
        // checked further down.
        uint16_t name[kPgFontNameUnits] = {};
        uint16_t alt_name[kPgFontNameUnits] = {};
        UnpackFontName(rec, stream, name);
        // Older data has no alternative name, so it stays empty and nothing may be read for it.
        if (rec->version >= 0x1000E)
            UnpackFontName(rec, stream, alt_name);
        PgCodeFontWords(coder, font);
        std::memcpy(font.name, name, sizeof name);
        std::memcpy(font.alt_name, alt_name, sizeof alt_name);
        font.font_words[4] = 0;
        // Data this old gets a fixed platform value and has these font words cleared, whatever was
        // read for them. That platform value also meets the next test: shifted right by 8 and
        // masked it is 0, so only the low byte of the second platform value is kept.
        if (rec->version <= 0xFF) {
            font.platform[0] = 0x10000001;
            font.font_words[0] &= uint16_t(~0x2);
            font.font_words[3] = 0;
        }
        if (rec->version <= 0x10011 && ((font.platform[0] >> 8) & 0xFFFFF) == 0)
            font.platform[1] &= 0xFF;
        PgEngineNormaliseFontNames(&font);
        // A name that is not zero-terminated has its length in the first unit. The length is held
        // to the units that follow it, so that nothing using it reads past the name.
        const uint16_t limit = kPgFontNameBytes / 2 - 1;
        if (!(font.font_words[0] & kPgFontNameZeroTerminated) && font.name[0] > limit)
            font.name[0] = limit;
        if (!(font.font_words[0] & kPgFontAltNameZeroTerminated) && font.alt_name[0] > limit)
            font.alt_name[0] = limit;
        // The last unit is zeroed for both forms of name, so that a zero-terminated one ends
        // within its array.
        font.name[kPgFontNameUnits - 1] = font.alt_name[kPgFontNameUnits - 1] = 0;
        *static_cast<font_record*>(PgEngineAppendMemory(rec->font_table, 1, false)) = font;
        PgEngineUnlockMemory(rec->font_table);
    }
}

// An area always keeps its bounds and at least one rectangle.
void UnpackShape(pg_value_stream* stream, mem_reference shape, int64_t count) {
    PgEngineCheckCount(stream, count, 4, kMaxRecords);
    std::vector<rectangle> read(static_cast<size_t>(count));
    for (rectangle& rect : read)
        PgEngineUnpackRect(stream, &rect);
    // No rectangles in the data give two empty ones, one gives itself and an empty one, and from
    // two on the list is as long as the data.
    StoreRecords(shape, read, std::max<int64_t>(count, 2));
}

// Two records make one selection, so the count of selections is half the count of records. The
// list gets two empty records more than were read: a count of 4 gives 6 records and 2 selections.
// The limit of 0xFFFF keeps the halved count within its 16 bits.
void UnpackSelection(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    PgEngineCheckCount(stream, count, kSelectValues, 0xFFFF);
    PgUnpackCoder coder{stream, rec->version};
    std::vector<t_select> read(static_cast<size_t>(count));
    for (t_select& selection : read) {
        PgCodeSelection(coder, selection);
        // For data of these versions the saved caret position is taken from the caret position.
        if (rec->version < 10)
            selection.saved_caret_h = selection.caret_h;
    }
    StoreRecords(rec->select_list, read, count + 2);
    rec->select_count = uint16_t(count / 2);
}

void UnpackCopiedRanges(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    PgEngineCheckCount(stream, count, 2, kMaxRecords);
    // A record without copied ranges has no list at all, not an empty one, so a count of 0
    // disposes of it and clears the reference.
    if (count == 0) {
        PgEngineDisposeIfAny(rec->copied_ranges);
        rec->copied_ranges = nullptr;
        return;
    }
    std::vector<select_pair> read(static_cast<size_t>(count));
    for (select_pair& pair : read) {
        pair.begin = PgEngineUnpackValue(stream);
        pair.end = PgEngineUnpackValue(stream);
    }
    // The list is made only when it is first needed, and after all pairs are read, so refused data
    // does not leave an empty list behind.
    if (!rec->copied_ranges)
        rec->copied_ranges = PgEngineAllocMemoryWithId(rec->globals->mem_globals,
                                                       sizeof(select_pair), 0, 4, rec->record_id);
    StoreRecords(rec->copied_ranges, read, count);
}

void UnpackPageSettings(rozav_rec* rec, pg_value_stream* stream) {
    PgUnpackCoder coder{stream, rec->version};
    // Reading starts from a copy of the current settings and the record gets the result in one
    // step at the end. Data refused on the way leaves the record's page settings unchanged.
    page_settings page = rec->page_settings;
    PgCodePageSettings(coder, page);
    // Up to seven byte strings may follow. The first item that is not one ends them, and the slots
    // after it stay null.
    mem_reference colors[7] = {};
    if (rec->version >= 0x10011) {
        for (mem_reference& slot : colors) {
            if (!PgEngineNextIsBytes(stream))
                break;
            slot = PgEngineUnpackBytesRef(stream, rec->record_id);
        }
    }
    // The copy made above still holds the old references, so each slot has to be replaced as its
    // old memory is disposed of; otherwise the record would keep references to memory that is
    // gone. This waits until all new colors are read.
    for (int i = 0; i < 7; ++i) {
        PgEngineDisposeIfAny(rec->page_settings.colors[i]);
        page.colors[i] = colors[i];
    }
    rec->page_settings = page;
}

void UnpackValues(pg_value_stream* stream, mem_reference values, int64_t count) {
    // Only the low 16 bits of the count matter, taken as a signed number: 0x10005 counts as 5.
    count = int16_t(count);
    PgEngineCheckCount(stream, count, 1, INT16_MAX);
    std::vector<int64_t> read(static_cast<size_t>(count));
    for (int64_t& value : read)
        value = PgEngineUnpackValue(stream);
    StoreRecords(values, read, count);
}

// The globals are the process's own: the copy is read whole and then left, as the standard
// filter accepts globals that differ.
void UnpackGlobals(rozav_rec* rec, pg_value_stream* stream) {
    PgUnpackCoder coder{stream, rec->version};
    pg_special_chars chars{};
    PgCodeSpecialChars(coder, chars);
    // The characters from the hyphen to the end of the structure are stored as one byte string,
    // not as single values.
    PgEngineUnpackBytes(stream, &chars.hyphen, sizeof chars - offsetof(pg_special_chars, hyphen),
                        false);
    color_value background{}, text{};
    coder.Color(background);
    coder.Color(text);
}

void UnpackNamedStyles(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    PgEngineCheckCount(stream, count, 2, kPgMaxTableRecords);
    // Named styles have no state bit of their own and follow the one for styles. When they are not
    // appended, a count of 0 empties the list.
    if (!(rec->state_flags & kPgStateAppendStyles))
        PgEngineSetMemorySize(rec->named_styles, 0);
    for (int64_t i = 0; i < count; ++i) {
        named_style entry{};
        PgEngineUnpackBytes(stream, entry.name, kPgNamedStyleNameBytes, true);
        // The unit behind the longest possible name is set to zero, so the name ends even when the
        // data fills it completely.
        entry.name[kPgNamedStyleNameUnits] = 0;
        entry.style_id = int16_t(PgEngineUnpackValue(stream));
        entry.par_id = int16_t(PgEngineUnpackValue(stream));
        *static_cast<named_style*>(PgEngineAppendMemory(rec->named_styles, 1, false)) = entry;
        PgEngineUnlockMemory(rec->named_styles);
    }
}

// Both values of an anchor are read for the whole list before the record's own anchors are
// replaced.
void UnpackAnchors(rozav_rec* rec, pg_value_stream* stream, int64_t count) {
    PgEngineCheckCount(stream, count, 2, kMaxRecords);
    std::vector<exclusion_anchor> read(static_cast<size_t>(count));
    for (exclusion_anchor& anchor : read) {
        anchor.offset = PgEngineUnpackValue(stream);
        anchor.rect_number = uint16_t(PgEngineUnpackValue(stream));
    }
    StoreRecords(rec->exclusion_anchors, read, count);
}

// The links of a list with the sentinel, each given the action. A name's length is checked
// against the bytes of its string before anything is made for it.
void UnpackLinks(pg_value_stream* stream, mem_reference links, pg_link_action action,
                 int64_t count) {
    PgEngineCheckCount(stream, count, kLinkValues, kMaxRecords);
    {
        // The old links hold memory for their names. It is released first, because setting the
        // list to a new size would drop the references to it.
        PgEngineLocked<link_record> old(links);
        for (int64_t i = 0; i < old.Count(); ++i)
            PgEngineDisposeLinkName(&old[i]);
    }
    // The sentinel is part of the count, and a list never goes below one record: a count of 0
    // leaves a single empty link.
    PgEngineSetMemorySize(links, std::max<int64_t>(count, 1));
    PgEngineLocked<link_record> list(links);
    // All empty before any is read: a stream refused half-way leaves no link unmade.
    for (int64_t i = 0; i < list.Count(); ++i)
        list[i] = link_record{};
    for (int64_t i = 0; i < count; ++i) {
        link_record& link = list[i];
        link.begin = PgEngineUnpackValue(stream);
        link.end = PgEngineUnpackValue(stream);
        link.style_id = int16_t(PgEngineUnpackValue(stream));
        for (int16_t& style : link.state_styles)
            style = int16_t(PgEngineUnpackValue(stream));
        // The action is a procedure of this process, so it is given by the caller and never read
        // from the data.
        link.action = action;
        const int64_t length = PgEngineUnpackValue(stream);
        // The length is in 16-bit units while the remainder of the stream is in bytes, so this is
        // a first, rough limit. The exact comparison follows once the string is known.
        if (length < 0 || length > stream->remaining)
            PgEngineRefuseStream(stream);
        // A link without a name has no string behind its length, and reading one would take an
        // item of the next link.
        if (length == 0)
            continue;
        int64_t bytes = 0;
        const uint8_t* units = PgEngineUnpackByteString(stream, &bytes);
        // The string has to match the length given before it exactly: 6 units need 12 bytes.
        if (bytes != length * 2)
            PgEngineRefuseStream(stream);
        // The units are copied out because the bytes in the stream need not be aligned for 16-bit
        // access.
        std::vector<uint16_t> name(static_cast<size_t>(length));
        std::memcpy(name.data(), units, static_cast<size_t>(bytes));
        PgEngineSetLinkName(&link, links, name.data(), length);
    }
}

// Applies one block to the record. The result is 0 only for a wrong signature value. Keys that are
// excluded, shared or unknown return 1 with their data unread, which disturbs nothing because each
// block has a stream of its own. The count is the one from the block's header, and its meaning
// depends on the key: a number of records, a version or a text offset.
int64_t UnpackKey(rozav_rec* rec, int64_t key, pg_value_stream* stream, int64_t* count) {
    switch (key) {
    case kPgKeySignature:
        if (PgEngineUnpackValue(stream) != kPgPackedSignature)
            return 0;
        // The version of the signature block is used only when the record shares some of its
        // parts. Otherwise it is set when the settings are read.
        if (rec->share_flags)
            rec->version = *count;
        return 1;
    case kPgKeySettings:
        UnpackSettings(rec, stream);
        return 1;
    case kPgKeyBlocks:
        // Blocks and text share one exclusion bit, since the text has to find the blocks it
        // belongs to.
        if (!IsExcluded(rec, 0))
            UnpackBlocks(rec, stream, *count);
        return 1;
    case kPgKeyText:
        if (!IsExcluded(rec, 0))
            UnpackText(rec, stream, *count);
        return 1;
    case kPgKeyStyleRuns:
        if (!IsExcluded(rec, 1))
            UnpackRuns(stream, rec->style_runs, *count);
        return 1;
    case kPgKeyParRuns:
        if (!IsExcluded(rec, 2))
            UnpackRuns(stream, rec->par_runs, *count);
        return 1;
    case kPgKeyStyles:
        // Shared tables are not this record's to fill, so the one sharing flag stops styles,
        // paragraph records, fonts and named styles alike.
        if (!IsExcluded(rec, 1) && !(rec->share_flags & kPgShareStyles))
            UnpackStyles(rec, stream, *count);
        return 1;
    case kPgKeyPars:
        if (!IsExcluded(rec, 2) && !(rec->share_flags & kPgShareStyles))
            UnpackPars(rec, stream, *count);
        return 1;
    case kPgKeyFonts:
        if (!IsExcluded(rec, 1) && !(rec->share_flags & kPgShareStyles))
            UnpackFonts(rec, stream, *count);
        return 1;
    case kPgKeyPageArea:
        if (!IsExcluded(rec, 3) && !IsExcluded(rec, 4) && !(rec->share_flags & kPgSharePageArea))
            UnpackShape(stream, rec->page_area, *count);
        return 1;
    case kPgKeyExclusionArea:
        if (!(rec->share_flags & kPgShareExclusionArea))
            UnpackShape(stream, rec->exclusion_area, *count);
        return 1;
    case kPgKeySelection:
        UnpackSelection(rec, stream, *count);
        return 1;
    case kPgKeyCopiedRanges:
        UnpackCopiedRanges(rec, stream, *count);
        return 1;
    case kPgKeyPageSettings:
        if (!IsExcluded(rec, 3))
            UnpackPageSettings(rec, stream);
        return 1;
    case kPgKeyPageValues:
        if (!IsExcluded(rec, 4))
            UnpackValues(stream, rec->page_values, *count);
        return 1;
    case kPgKeyValueList:
        UnpackValues(stream, rec->value_list_b, *count);
        return 1;
    case kPgKeyGlobals:
        UnpackGlobals(rec, stream);
        return 1;
    case kPgKeyFilter:
        // For these two kinds of filter question the count is set to 0 as the answer; any other
        // count goes back to the caller unchanged. No stream is used, and it is null here.
        if (*count == kPgFilterGlobals || *count == kPgFilterNoHandler)
            *count = 0;
        return 1;
    case kPgKeyNamedStyles:
        if (!IsExcluded(rec, 10) && !(rec->share_flags & kPgShareStyles))
            UnpackNamedStyles(rec, stream, *count);
        return 1;
    case kPgKeyAnchors:
        if (rec->version >= 0x10017)
            UnpackAnchors(rec, stream, *count);
        return 1;
    case kPgKeyLinkSources:
        // Sources get the default action and targets none; apart from that, both lists are read in
        // the same way.
        UnpackLinks(stream, rec->link_sources, PgEngineDefaultLinkAction, *count);
        return 1;
    case kPgKeyLinkTargets:
        UnpackLinks(stream, rec->link_targets, nullptr, *count);
        return 1;
    default:
        return 1;
    }
}

} // namespace

int64_t PgEngineUnpackKey(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count, int64_t,
                          int64_t* extra) {
    (void)extra;
    // The filter key is answered before the data is touched, because it needs only the count.
    if (key == kPgKeyFilter)
        return UnpackKey(rec, key, nullptr, count);
    // The data stays locked until the key is applied, as the strings taken from the stream are
    // pointers to bytes and not copies.
    PgEngineLocked<uint8_t> bytes(data);
    pg_value_stream stream;
    PgEngineInitValueStream(&stream, data, 0);
    return UnpackKey(rec, key, &stream, count);
}
