#include "engine/utility/PgEngineUtility.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineStyleWalk.h"
#include "engine/utility/PgEnginePlatformServices.h"

#include <cctype>
#include <chrono>
#include <cwctype>

int64_t PgEngineSeconds() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 1000000000;
}

bool PgEngineIsSpaceChar(uint16_t unit) {
    return unit < 128 ? std::isspace(unit) != 0 : std::iswspace(wint_t(unit)) != 0;
}

bool PgEngineIsPunctChar(uint16_t unit) {
    return unit < 128 ? std::ispunct(unit) != 0 : std::iswpunct(wint_t(unit)) != 0;
}

bool PgEngineIsVisibleChar(uint16_t unit) {
    switch (unit) {
    case 0x2013:
    case 0x2014:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
        return true;
    default:
        return unit < 128 ? std::isgraph(unit) != 0 : std::iswgraph(wint_t(unit)) != 0;
    }
}

int64_t PgEngineStringLength(const uint16_t* string) {
    if (!string)
        return 0;
    int64_t length = 0;
    while (string[length])
        ++length;
    return length;
}

void PgEngineCopyString(uint16_t* destination, int64_t capacity, const uint16_t* source,
                        int64_t count) {
    if (!destination || !source || capacity <= 0 || count <= 0)
        return;
    const int64_t most = count < capacity - 1 ? count : capacity - 1;
    int64_t i = 0;
    for (; i < most; ++i) {
        destination[i] = source[i];
        if (!source[i])
            return;
    }
    destination[i] = 0;
}

void PgEngineNormaliseFontNames(font_record* font) {
    const auto normalise = [](uint16_t* name) {
        uint16_t units[kPgFontNameUnits];
        int64_t length = 0;
        while (length < kPgFontNameUnits - 3 && name[length]) {
            units[length] = name[length];
            ++length;
        }
        name[0] = uint16_t(length);
        for (int64_t i = 0; i < length; ++i)
            name[i + 1] = units[i];
        for (int64_t i = length + 1; i < kPgFontNameUnits; ++i)
            name[i] = 0;
    };
    if (font->font_words[0] & kPgFontNameZeroTerminated)
        normalise(font->name);
    if (font->font_words[0] & kPgFontAltNameZeroTerminated)
        normalise(font->alt_name);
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
    for (int i = 0; i < kPgStyleEntryCount; ++i)
        style->styles[i] = (bits >> i) & 1 ? int16_t(-1) : int16_t(0);
}

int64_t PgEngineFontTraitCode(const style_info* style) {
    const bool synthetic = (style->class_bits & kPgClassSyntheticFace) != 0;
    int64_t code = 3;
    if (!style->styles[7])
        code -= 1;
    if (!style->styles[9])
        code -= 2;
    if (style->styles[8] && !synthetic)
        code += 4;
    if (style->styles[18])
        code += 16;
    if (code == 0 && synthetic)
        code = style->styles[8] || style->styles[2] ? 8 : 0;
    return code;
}

int64_t PgEngineDrawPointSize(const rozav_rec*, const style_info* style) {
    int64_t points = style->point ? (style->point + 0x8000) >> 16 : 12;
    const int64_t factor = style->styles[20] ? style->styles[20] : (style->styles[23] ? 12 : 0);
    if (factor)
        points = points * factor / 12;
    return points;
}

mem_reference PgEngineCaseTransform(rozav_rec* rec, const style_info* style, const uint16_t* units,
                                    int64_t count) {
    if (style->class_bits & kPgClassNoCaseTransform)
        return nullptr;
    if (!style->styles[kPgStyleAllCaps] && !style->styles[kPgStyleLowerCase] &&
        !style->styles[kPgStyleSmallCaps])
        return nullptr;
    PgEngineSetMemorySize(rec->word_list_b, count);
    PgEngineLocked<uint16_t> copy(rec->word_list_b);
    PgEngineChangeCase(units, count, copy.Get(), style->styles[kPgStyleLowerCase] == 0);
    return rec->word_list_b;
}

int64_t PgEngineSameInfoRun(rozav_rec* rec, style_walk* walk, const uint16_t* units, int64_t count,
                            uint64_t* first_info) {
    const pg_char_info_proc char_info = walk->cur_style->procs.char_info;
    const auto info = [&](int64_t i) {
        return char_info
                   ? char_info(rec, walk, units, walk->offset, walk->offset, count, i, 0x100000)
                   : uint64_t(0);
    };
    if (count <= 0)
        return 0;
    *first_info = info(0);
    int64_t same = 1;
    while (same < count && info(same) == *first_info)
        ++same;
    return same;
}

int64_t PgEngineCountChar(const text_block* block, uint16_t unit) {
    if (!block->text)
        return 0;
    PgEngineLocked<uint16_t> text(block->text);
    int64_t found = 0;
    for (int64_t i = 0; i < text.Count(); ++i)
        found += text[i] == unit;
    return found;
}

void PgEngineDrawWordDecoration(rozav_rec* rec, style_walk* walk, int64_t flags,
                                const uint16_t* units, int64_t first, int64_t count,
                                const float* positions, const co_ordinate* origin) {
    const pg_char_info_proc char_info = walk->cur_style->procs.char_info;
    if (!char_info)
        return;
    const auto info = [&](int64_t i, uint64_t mask) {
        return char_info(rec, walk, units, walk->offset, walk->offset, first + count, i, mask);
    };
    const scale_factor scale{rec->scale_origin, rec->scale};
    for (int64_t i = first; i < first + count;) {
        if ((info(i, 0x3020) & 0x3020) != 0x20) {
            ++i;
            continue;
        }
        int64_t end = i + 1;
        while (end < first + count) {
            const uint64_t classes = info(end, 0x3065);
            if ((classes & 0x41) || (!(classes & 0x3000) && (classes & 0x4)))
                break;
            ++end;
        }
        co_ordinate left{origin->v, origin->h + int64_t(positions[i] - positions[first])};
        co_ordinate right{origin->v, origin->h + int64_t(positions[end] - positions[first])};
        PgEngineScalePoint(&scale, nullptr, &left);
        PgEngineScalePoint(&scale, nullptr, &right);
        PgEngineDrawDecoration(rec, &left, right.h - left.h, walk, flags);
        i = end;
    }
}

void PgEngineRectToShort(const rectangle* rect, const co_ordinate* offset, short_rectangle* out) {
    const int64_t dv = offset ? offset->v : 0;
    const int64_t dh = offset ? offset->h : 0;
    out->top = int16_t(PgEngineClampShort(rect->top + dv));
    out->left = int16_t(PgEngineClampShort(rect->left + dh));
    out->bottom = int16_t(PgEngineClampShort(rect->bottom + dv));
    out->right = int16_t(PgEngineClampShort(rect->right + dh));
}

void PgEngineShortToRect(const short_rectangle* rect, rectangle* out) {
    *out = {rect->top, rect->left, rect->bottom, rect->right};
}

void PgEngineInitDefaultStyle(engine_globals* globals) {
    style_info& style = globals->default_style;
    style.bk_color = {0xFFFF, 0xFFFF, 0xFFFF, 0};
    style.char_width = 0;
    style.point = 0xC0000;
    style.machine_var = 0;
}

void PgEngineInitDefaultPar(engine_globals* globals) {
    globals->default_par.default_tab_spacing = globals->default_tab_spacing;
}

void PgEngineMapHighChars(const engine_globals* globals, uint16_t* units, int64_t count,
                          const uint16_t* table) {
    for (int64_t i = 0; i < count; ++i) {
        if (units[i] < 128 || units[i] > 255)
            continue;
        const uint16_t mapped = table[units[i] - 128];
        units[i] = mapped ? mapped : globals->special_chars.substitute.units[0];
    }
}
