/*
 * Holds helpers for 16-bit strings, font names, style entries and drawing case. Most of them
 * rewrite buffers the caller supplies; the case transform instead fills a list owned by the record
 * and returns its reference.
 */
#include "engine/utility/PgEngineUtility.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/utility/PgEnginePlatformServices.h"

void PgEngineCopyString(uint16_t* destination, int64_t capacity, const uint16_t* source,
                        int64_t count) {
    if (!destination || !source || capacity <= 0 || count <= 0)
        return;
    // One unit is kept for the terminator, so a capacity of 5 copies at most 4 units.
    const int64_t most = count < capacity - 1 ? count : capacity - 1;
    int64_t i = 0;
    for (; i < most; ++i) {
        destination[i] = source[i];
        // The 0 has just been copied, so the destination is already terminated.
        if (!source[i])
            return;
    }
    destination[i] = 0;
}

void PgEngineNormaliseFontNames(font_record* font) {
    const auto normalise = [](uint16_t* name) {
        // The name moves up by one unit to make room for its length, so it is read out in full
        // first; shifting it in place from the front would overwrite units not yet read.
        uint16_t units[kPgFontNameUnits];
        int64_t length = 0;
        while (length < kPgFontNameUnits - 3 && name[length]) {
            units[length] = name[length];
            ++length;
        }
        name[0] = uint16_t(length);
        for (int64_t i = 0; i < length; ++i)
            name[i + 1] = units[i];
        // Clearing the rest leaves nothing of the old string behind the new one.
        for (int64_t i = length + 1; i < kPgFontNameUnits; ++i)
            name[i] = 0;
    };
    if (font->font_words[0] & kPgFontNameZeroTerminated)
        normalise(font->name);
    if (font->font_words[0] & kPgFontAltNameZeroTerminated)
        normalise(font->alt_name);
    // With the flags cleared, a second call does not take the length unit for text.
    font->font_words[0] &= uint16_t(~(kPgFontNameZeroTerminated | kPgFontAltNameZeroTerminated));
}

uint64_t PgEngineStyleEntriesToBits(const style_info* style) {
    uint64_t bits = 0;
    for (int i = 0; i < kPgStyleEntryCount; ++i)
        if (style->styles[i])
            bits |= uint64_t(1) << i;
    return bits;
}

void PgEngineBitsToStyleEntries(uint64_t bits, style_info* style) {
    // Set entries always become -1, so an entry of 5 turned into bits and back returns as -1.
    for (int i = 0; i < kPgStyleEntryCount; ++i)
        style->styles[i] = (bits >> i) & 1 ? int16_t(-1) : int16_t(0);
}

mem_reference PgEngineCaseTransform(rozav_rec* rec, const style_info* style, const uint16_t* units,
                                    int64_t count) {
    if (style->class_bits & kPgClassNoCaseTransform)
        return nullptr;
    if (!style->styles[kPgStyleAllCaps] && !style->styles[kPgStyleLowerCase] &&
        !style->styles[kPgStyleSmallCaps])
        return nullptr;
    // The list is reused by every transform on this record, so a result lasts only until the next
    // one and is not the caller's to dispose of.
    PgEngineSetMemorySize(rec->word_list_b, count);
    PgEngineLocked<uint16_t> copy(rec->word_list_b);
    // Lower case wins when several entries are set; all caps and small caps both give capitals.
    PgEngineChangeCase(units, count, copy.Get(), style->styles[kPgStyleLowerCase] == 0);
    return rec->word_list_b;
}

void PgEngineMapHighChars(const engine_globals* globals, uint16_t* units, int64_t count,
                          const uint16_t* table) {
    for (int64_t i = 0; i < count; ++i) {
        if (units[i] < 128 || units[i] > 255)
            continue;
        // The table starts at unit 128, so unit 200 takes entry 72.
        const uint16_t mapped = table[units[i] - 128];
        units[i] = mapped ? mapped : globals->special_chars.substitute.units[0];
    }
}
