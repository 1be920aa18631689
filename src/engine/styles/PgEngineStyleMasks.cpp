#include "engine/styles/PgEngineStyleMasks.h"

#include <cstring>

namespace {

// A stretch of a record compared in words of one width, two or eight bytes.
struct Stretch {
    size_t offset;
    size_t end;
    size_t word;
};

// The words are of a width known here, so that each comparison is one instruction rather than a
// call of memcmp.
template <size_t Word>
void CompareWords(const uint8_t* a, const uint8_t* b, uint8_t* mask, size_t offset, size_t end,
                  bool set_mode) {
    for (size_t at = offset; at + Word <= end; at += Word) {
        const bool equal = std::memcmp(a + at, b + at, Word) == 0;
        if (set_mode && equal)
            std::memset(mask + at, 0xFF, Word);
        else if (!set_mode && !equal)
            std::memset(mask + at, 0, Word);
    }
}

// Records mostly agree over long stretches (a paragraph format's tab stops, most of them
// unused): a group of equal words is passed with one comparison, and only a group that
// differs is compared word by word.
template <size_t Word>
void CompareGroups(const uint8_t* a, const uint8_t* b, uint8_t* mask, size_t offset, size_t end,
                   bool set_mode) {
    constexpr size_t kGroup = 8 * Word;
    size_t at = offset;
    for (; at + kGroup <= end; at += kGroup) {
        if (std::memcmp(a + at, b + at, kGroup) != 0)
            CompareWords<Word>(a, b, mask, at, at + kGroup, set_mode);
        else if (set_mode)
            std::memset(mask + at, 0xFF, kGroup);
    }
    CompareWords<Word>(a, b, mask, at, end, set_mode);
}

void CompareStretch(const uint8_t* a, const uint8_t* b, uint8_t* mask, const Stretch& stretch,
                    bool set_mode) {
    if (stretch.word == 8)
        CompareGroups<8>(a, b, mask, stretch.offset, stretch.end, set_mode);
    else
        CompareGroups<2>(a, b, mask, stretch.offset, stretch.end, set_mode);
}

bool SameName(const uint16_t* a, const uint16_t* b, bool zero_a, bool zero_b) {
    const auto length = [](const uint16_t* name, bool zero) {
        if (!zero)
            return int64_t(name[0] < kPgFontNameUnits ? name[0] : kPgFontNameUnits - 1);
        int64_t n = 0;
        while (n < kPgFontNameUnits && name[n])
            ++n;
        return n;
    };
    const int64_t n = length(a, zero_a);
    return n == length(b, zero_b) &&
           std::memcmp(a + (zero_a ? 0 : 1), b + (zero_b ? 0 : 1), size_t(n) * 2) == 0;
}

} // namespace

void PgEngineCompareUnderMask(const void* a, const void* b, void* mask, int64_t kind,
                              bool set_mode) {
    const auto* first = static_cast<const uint8_t*>(a);
    const auto* second = static_cast<const uint8_t*>(b);
    auto* out = static_cast<uint8_t*>(mask);
    if (kind == kPgMaskStyle) {
        // A colour is one value: a style that changed only its red keeps the whole colour
        // it was given, rather than taking the green and blue of a changed definition.
        const Stretch stretches[] = {
            {0, offsetof(style_info, fg_color), 2},
            {offsetof(style_info, fg_color), offsetof(style_info, scale), 8},
            {offsetof(style_info, scale), offsetof(style_info, class_bits), 2},
            {offsetof(style_info, class_bits), kPgStyleCompareBytes, 8}};
        for (const Stretch& stretch : stretches)
            CompareStretch(first, second, out, stretch, set_mode);
    } else if (kind == kPgMaskParagraph) {
        const Stretch stretches[] = {{0, offsetof(par_info, tabs), 2},
                                     {offsetof(par_info, tabs), kPgParCompareBytes, 8}};
        for (const Stretch& stretch : stretches)
            CompareStretch(first, second, out, stretch, set_mode);
    } else if (kind > 0) {
        const auto* fa = static_cast<const font_record*>(a);
        const auto* fb = static_cast<const font_record*>(b);
        auto* fm = static_cast<font_record*>(mask);
        const bool names_equal =
            SameName(fa->name, fb->name, fa->font_words[0] & kPgFontNameZeroTerminated,
                     fb->font_words[0] & kPgFontNameZeroTerminated);
        const bool alt_equal =
            SameName(fa->alt_name, fb->alt_name, fa->font_words[0] & kPgFontAltNameZeroTerminated,
                     fb->font_words[0] & kPgFontAltNameZeroTerminated);
        if (set_mode ? names_equal : !names_equal)
            std::memset(fm->name, set_mode ? 0xFF : 0, sizeof fm->name);
        if (set_mode ? alt_equal : !alt_equal)
            std::memset(fm->alt_name, set_mode ? 0xFF : 0, sizeof fm->alt_name);
        const Stretch stretches[] = {
            {offsetof(font_record, font_words), offsetof(font_record, reserved), 2},
            {offsetof(font_record, platform), sizeof(font_record), 8}};
        for (const Stretch& stretch : stretches)
            CompareStretch(first, second, out, stretch, set_mode);
    } else {
        const size_t bytes = size_t(-kind) / 8 * 8;
        CompareStretch(first, second, out, {0, bytes, 8}, set_mode);
    }
}

bool PgEngineCopyUnderMask(void* destination, const void* source, const void* mask,
                           int64_t length) {
    auto* to = static_cast<uint8_t*>(destination);
    const auto* from = static_cast<const uint8_t*>(source);
    const auto* selected = static_cast<const uint8_t*>(mask);
    // Whole 16-bit words only; merging bits is the same in wider words, so most of the record
    // goes eight bytes at a time and the last words two at a time. Every word is stored,
    // changed or not, and the changed bits gathered: a loop without a branch runs in vector
    // registers, several words at once.
    const int64_t words = length / 2 * 2;
    const auto merge = [&](int64_t at, auto word) {
        decltype(word) value, bits;
        std::memcpy(&word, to + at, sizeof word);
        std::memcpy(&value, from + at, sizeof value);
        std::memcpy(&bits, selected + at, sizeof bits);
        const auto merged = decltype(word)((word & ~bits) | (value & bits));
        std::memcpy(to + at, &merged, sizeof merged);
        return uint64_t(merged ^ word);
    };
    uint64_t changed = 0;
    int64_t at = 0;
    for (; at + 8 <= words; at += 8)
        changed |= merge(at, uint64_t{});
    for (; at + 2 <= words; at += 2)
        changed |= merge(at, uint16_t{});
    return changed != 0;
}

bool PgEngineMatchUnderMask(const void* record, const void* pattern, const void* mask,
                            const void* and_mask, int64_t length) {
    const auto* words = static_cast<const uint8_t*>(record);
    for (int64_t at = 0; at + 2 <= length; at += 2) {
        uint16_t word;
        std::memcpy(&word, words + at, 2);
        if (mask) {
            uint16_t bits;
            std::memcpy(&bits, static_cast<const uint8_t*>(mask) + at, 2);
            if (!bits)
                continue;
        }
        if (and_mask) {
            uint16_t bits;
            std::memcpy(&bits, static_cast<const uint8_t*>(and_mask) + at, 2);
            word &= bits;
        }
        if (!pattern) {
            if (word)
                return true;
            continue;
        }
        uint16_t expected;
        std::memcpy(&expected, static_cast<const uint8_t*>(pattern) + at, 2);
        if (word != expected)
            return false;
    }
    return pattern != nullptr;
}
