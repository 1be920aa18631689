/*
 * Works out the class bits of one UTF-16 unit and returns those the mask asks for.
 * PgEngineClassifyChar tries its sources in turn: styles whose characters have several units, then
 * surrogate pairs and combining marks, then either the globals' special characters or the Unicode
 * category, depending mainly on the font's script word. Decimal, quote and plain bits are added to
 * that answer, and the record's override hook may replace it. Helpers may return more bits than
 * were asked for, since the mask is applied at the end. Style, font and run come from the walk,
 * which has to stand at the character already.
 */
#include "engine/hooks/PgEngineClassifyChar.h"

#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

bool Is(const pg_char_entry& entry, uint16_t unit) {
    return entry.count == 1 && entry.units[0] == unit;
}

// Double quotes are told from single ones by the missing kPgCharSingleQuote bit. If the table
// holds the same unit twice, the first test that matches decides.
uint64_t QuoteBits(const pg_special_chars& chars, uint16_t unit) {
    if (Is(chars.apostrophe, unit))
        return kPgCharStraightQuote | kPgCharSingleQuote;
    if (Is(chars.double_quote, unit))
        return kPgCharStraightQuote;
    if (Is(chars.left_single_quote, unit))
        return kPgCharOpeningQuote | kPgCharSingleQuote;
    if (Is(chars.right_single_quote, unit))
        return kPgCharClosingQuote | kPgCharSingleQuote;
    if (Is(chars.left_double_quote, unit))
        return kPgCharOpeningQuote;
    if (Is(chars.right_double_quote, unit))
        return kPgCharClosingQuote;
    return 0;
}

bool IsCombiningMark(UChar32 c) {
    const int8_t type = u_charType(c);
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ||
           type == U_COMBINING_SPACING_MARK;
}

// Units that belong to the character before them: the second unit of a surrogate pair and
// combining marks. Without these classes the caret, deletion and block splitting would cut a
// character in two.
uint64_t ContinuationOf(const uint16_t* characters, int64_t count, int64_t index) {
    const uint16_t unit = characters[index];
    // Both halves must be present: a lone surrogate, or one cut off at either end of the
    // characters, gets no class here.
    if (U16_IS_TRAIL(unit) && index > 0 && U16_IS_LEAD(characters[index - 1]))
        return kPgCharLastUnit | kPgCharMultiUnit;
    if (U16_IS_LEAD(unit) && index + 1 < count && U16_IS_TRAIL(characters[index + 1]))
        return kPgCharFirstUnit | kPgCharMultiUnit;
    if (unit >= 0x0300 && !U16_IS_SURROGATE(unit) && IsCombiningMark(unit))
        return kPgCharInnerUnit;
    return 0;
}

// The position of a unit within its character, for styles whose characters are made of a
// fixed number of units.
uint64_t MultiUnitClasses(const style_walk* walk, const style_info* style, int64_t offset) {
    // With char_bytes 2 a character has three units. In a run starting at 10, offsets 10, 11 and
    // 12 give the first, middle and last values, and 13 starts the next character. An offset of
    // -1, for text outside the document, counts as a first unit.
    const int64_t units = style->char_bytes + 1;
    const int64_t run_start = walk->style_run ? walk->style_run->offset : 0;
    if (offset < 0 || offset == run_start || units <= 1)
        return 0x02000806;
    const int64_t p = int64_t(int16_t(offset - run_start)) % units;
    if (p == 0)
        return 0x02000806;
    if (p == units - 1)
        return 0x02001036;
    return 0x02002000;
}

uint64_t ControlClasses(const pg_special_chars& chars, uint16_t unit, uint64_t mask) {
    uint64_t result;
    // The comparisons with the special characters are skipped when the mask holds none of the bits
    // 0xC780 that tell them apart; the unit then counts as a control character.
    if (unit == ' ')
        result = kPgCharBlank;
    else if (!(mask & 0xC780))
        result = kPgCharControl;
    else if (unit == chars.par_char)
        result = 0x0141;
    else if (unit == chars.soft_line_char)
        result = 0x0241;
    else if (unit == chars.tab_char)
        result = 0x0441;
    else if (unit == chars.container_break_char)
        result = 0x4041;
    else if (unit == chars.page_break_char)
        result = 0x8041;
    else
        result = 0x00C0;
    return result | (unit == chars.optional_break_char ? 0x0039 : 0x0006);
}

uint64_t PlainClasses(const pg_special_chars& chars, const style_walk* walk, uint16_t unit,
                      int64_t offset, uint64_t mask) {
    if (unit <= 0x20)
        return ControlClasses(chars, unit, mask);
    if (unit == chars.delete_char)
        return kPgCharDelete;
    if (offset >= 0 && PgEngineIsScriptBoundary(walk, offset))
        return 0x0036;
    // A hyphen or decimal character is special only if the mask asks for the matching class.
    // Otherwise, when it lies below '0' as '-' and '.' do, it gets the punctuation value 0x0014.
    const bool hyphen = Is(chars.hyphen, unit) && (mask & kPgCharWordBreak);
    const bool decimal = Is(chars.decimal, unit) && (mask & kPgCharDecimal);
    if ((unit < '0' && !hyphen && !decimal && !Is(chars.apostrophe, unit)) ||
        Is(chars.left_double_quote, unit) || Is(chars.right_double_quote, unit))
        return 0x0014;
    if (!(mask & 0x0036))
        return 0;
    uint64_t result = 0x0010;
    if (hyphen)
        result |= kPgCharWordBreak;
    if (decimal || (unit >= 0x3A && unit <= 0x40))
        result |= kPgCharWordDelimiter;
    else
        result |= kPgCharPrintable;
    return result;
}

// The low four bits of a category class, 0xF counting as 2.
uint64_t CategoryKind(uint64_t category) {
    const uint64_t n = category & 0xF;
    return n == 0xF ? 2 : n;
}

uint64_t CategoryClasses(const style_walk* walk, const uint16_t* characters, int64_t count,
                         int64_t index, int64_t offset, uint64_t mask) {
    const uint64_t c = PgEngineCharCategoryClass(characters, count, index);
    uint64_t result;
    if ((c & 0x0F0F) == 0x0300) {
        result = kPgCharBlank;
    } else if (mask & kPgCharContinuation) {
        result = ((c & 0x0F00) | 0x0100) == 0x0900 ? kPgCharInnerUnit : 0;
    } else if (!(mask & 0x0026)) {
        result = 0;
    } else {
        // Compares the character with the one after it. In "a," the letter has kind 1 and the
        // comma 0, so with kPgCharWordDelimiter in the mask the letter gains 0x0034; in "ab" both
        // are 1 and it does not. At the end of the characters next stays equal to n, so no change
        // is seen.
        const uint64_t n = c & 0xF;
        uint64_t next = n;
        if (!(c & 0x8000) && index + 1 < count)
            next = CategoryKind(PgEngineCharCategoryClass(characters, count, index + 1));
        if (n == 0)
            result = (c & 0x0F00) ? 0 : 0x0034;
        else if (n == 2 || n == 3 || n == 4 || n == 12 || n == 13 || n == 14)
            result = kPgCharWordBreak | ((next & 0x7) ? 0x0010 : 0);
        else if (n == 15)
            result = 0x0010;
        else
            result = 0x0030;
        if ((mask & kPgCharWordDelimiter) && next != n)
            result |= 0x0034;
    }
    if (c & 0x8000)
        result |= kPgCharLastUnit;
    if ((mask & 0x0006) &&
        ((offset >= 0 && PgEngineIsScriptBoundary(walk, offset)) || (c & 0x0F0F) == 0x0300))
        result |= 0x0036;
    result |= kPgCharByCategory;
    if ((mask & 0xC0F40000) && (c & 0x4000))
        result |= kPgCharUpperCase;
    return result;
}

} // namespace

uint64_t PgEngineCharCategoryClass(const uint16_t* characters, int64_t count, int64_t index) {
    UChar32 c = 0;
    // U16_GET reads the whole code point from either half of a surrogate pair, so both units get
    // the same class. The index must lie within the characters.
    U16_GET(characters, 0, index, count, c);
    switch (u_charType(c)) {
    case U_NON_SPACING_MARK:
        return 0x0900;
    case U_COMBINING_SPACING_MARK:
        return 0x0800;
    case U_UPPERCASE_LETTER:
        return 0x4001;
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_MATH_SYMBOL:
        return 0;
    default:
        return 0x0001;
    }
}

int64_t PgEngineIsScriptBoundary(const style_walk* walk, int64_t offset) {
    if (offset <= 0 || !walk || !walk->next_style_run || !walk->cur_font || !walk->font_base)
        return 0;
    // Only the last unit before the next run can be a boundary: with that run at 20, offset 19
    // passes, provided the text has a unit at 20.
    if (walk->next_style_run->offset != offset + 1 || offset + 1 >= walk->text_size)
        return 0;
    const style_info& next = walk->style_base[walk->next_style_run->index];
    const font_record& font = walk->font_base[next.font_index < 0 ? 0 : next.font_index];
    return font.font_words[kPgFontScriptWord] != walk->cur_font->font_words[kPgFontScriptWord];
}

uint64_t PgEngineClassifyChar(rozav_rec* rec, style_walk* walk, const uint16_t* characters,
                              int64_t first_offset, int64_t, int64_t count, int64_t index,
                              uint64_t mask) {
    if (!characters || index < 0 || index >= count)
        return 0;
    const style_info* style = walk ? walk->cur_style : nullptr;
    if (style && PgEngineIsHiddenStyle(rec, style))
        return 0;
    const pg_special_chars& chars = rec->globals->special_chars;
    const uint16_t unit = characters[index];
    const int64_t offset = first_offset >= 0 ? first_offset + index : -1;
    const font_record* font = walk ? walk->cur_font : nullptr;
    const uint16_t script = font ? font->font_words[kPgFontScriptWord] : 0;

    uint64_t result = 0;
    bool done = false;
    if (style && ((style->class_bits & kPgClassNotText) || style->char_bytes > 0)) {
        result = MultiUnitClasses(walk, style, offset);
        done = true;
    } else if (const uint64_t continuation = ContinuationOf(characters, count, index)) {
        result = continuation;
        if (continuation & kPgCharFirstUnit)
            result |= (mask & 0x0036) ? 0x0030 : 0;
        done = true;
    }
    bool by_category = false;
    if (!done) {
        // With a script word the category decides, except for units below 0x20 and masks made up
        // of 0x0700 bits, which go by the table. Without one the table decides, save for the lone
        // kPgCharContinuation question with character set word 0x88. A mask within 0x1800 then
        // gets 0 at once, before the decimal, quote and hook steps.
        if (script != 0)
            by_category = (mask & ~uint64_t(0x0700)) && unit >= 0x20;
        else if (mask == kPgCharContinuation && font &&
                 font->font_words[kPgFontCharSetWord] == 0x88)
            by_category = unit >= 0x20;
        else if ((mask & ~uint64_t(0x1800)) == 0)
            return 0;
    }
    if (!done && !by_category) {
        // Asked for blanks alone, this counts a tab or other control unit as well as the space,
        // and the override hook is not called.
        if (mask == kPgCharBlank)
            return unit <= 0x20 ? kPgCharBlank : 0;
        if ((mask & ~uint64_t(0x3800)) == 0)
            result = 0;
        else
            result = PlainClasses(chars, walk, unit, offset, mask);
        // Multiplying by 64 moves the capital bit from 0x4000 to 0x100000.
        if ((mask & kPgCharUpperCase) && unit > 0x20)
            result |= (PgEngineCharCategoryClass(characters, count, index) & 0x4000) * 64;
    } else if (!done) {
        result = CategoryClasses(walk, characters, count, index, offset, mask);
    }

    if (Is(chars.decimal, unit))
        result |= kPgCharDecimal;
    if (mask & kPgCharQuotes)
        result |= QuoteBits(chars, unit);
    // Looks at the bits gathered so far, so it has to follow the decimal and quote steps.
    if ((mask & kPgCharPlain) && !(result & 0x3C540000))
        result |= kPgCharPlain;
    // The hook's return value replaces the whole result. The values of MultiUnitClasses all carry
    // 0x02000000 and so never reach it.
    if ((mask & 0x00030006) && !(result & 0x02003000) && rec->hooks.class_override_hook) {
        style_info* current = walk ? walk->cur_style : nullptr;
        font_record* current_font = walk ? walk->cur_font : nullptr;
        result = rec->hooks.class_override_hook(rec, unit, 1, current, current_font, result);
    }
    return result & mask;
}
