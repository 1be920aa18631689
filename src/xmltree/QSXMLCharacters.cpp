#include "xmltree/QSXMLCharacters.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendUTF16(std::u16string& out, UChar32 c) {
    if (c <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        out.push_back(static_cast<char16_t>(U16_LEAD(c)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
}

// A surrogate code point written as three UTF-8 bytes (ED A0..BF 80..BF), as a text encoded
// from UTF-16 without pairing produces; it is a lone surrogate, not a damaged character.
bool IsEncodedSurrogate(const unsigned char* bytes, int32_t at, int32_t length) {
    return at + 2 < length && bytes[at] == 0xED && (bytes[at + 1] & 0xE0) == 0xA0 &&
           (bytes[at + 2] & 0xC0) == 0x80;
}

// One pass over the UTF-8 text, handing each character (U+FFFD for an ill-formed sequence) to
// the callback; encoded surrogates are handed over only when keepSurrogates is true, as U+FFFD.
template <typename Emit> void DecodeUTF8(std::string_view text, bool keepSurrogates, Emit emit) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        if (bytes[i] < 0x80) {
            emit(static_cast<UChar32>(bytes[i++]));
            continue;
        }
        if (IsEncodedSurrogate(bytes, i, length)) {
            i += 3;
            if (keepSurrogates)
                emit(kReplacement);
            continue;
        }
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        emit(c < 0 ? kReplacement : c);
    }
}

// An ASCII character that cleaning keeps: tab, line feed, carriage return and U+0020 up.
bool IsKeptASCII(unsigned char c) {
    return c < 0x80 && (c >= 0x20 || c == 0x9 || c == 0xA || c == 0xD);
}

} // namespace

namespace QSXMLCharacters {

std::u16string ToUTF16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    DecodeUTF8(text, true, [&result](UChar32 c) { AppendUTF16(result, c); });
    return result;
}

std::u16string ToCleanUTF16(std::string_view text) {
    std::u16string result;
    AppendCleanUTF16(text, result);
    return result;
}

void AppendCleanUTF16(std::string_view text, std::u16string& out) {
    out.reserve(out.size() + text.size());
    // Runs of ASCII that XML allows are widened as they are; the decoder sees the rest. No
    // sequence of UTF-8, well-formed or not, goes on past an ASCII byte, so the split changes
    // nothing it decodes.
    const auto isKept = [](char c) { return IsKeptASCII(static_cast<unsigned char>(c)); };
    const auto end = text.end();
    for (auto at = text.begin(); at != end;) {
        const auto runEnd = std::find_if_not(at, end, isKept);
        out.append(at, runEnd);
        at = std::find_if(runEnd, end, isKept);
        const auto from = static_cast<size_t>(runEnd - text.begin());
        DecodeUTF8(text.substr(from, static_cast<size_t>(at - runEnd)), false, [&out](UChar32 c) {
            if (IsAllowed(static_cast<char32_t>(c)))
                AppendUTF16(out, c);
        });
    }
}

std::string Clean(std::string_view text) {
    const std::u16string clean = ToCleanUTF16(text);
    return ToUTF8(clean.data(), clean.size());
}

std::string ToUTF8(const char16_t* text) {
    if (!text)
        return {};
    return ToUTF8(text, std::char_traits<char16_t>::length(text));
}

std::string ToUTF8(const char16_t* text, size_t length) {
    std::string result;
    result.reserve(length);
    for (size_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(text, i, length, c);
        if (U_IS_SURROGATE(c))
            c = kReplacement;
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
            continue;
        }
        char bytes[U8_MAX_LENGTH];
        int32_t count = 0;
        U8_APPEND_UNSAFE(bytes, count, c);
        result.append(bytes, static_cast<size_t>(count));
    }
    return result;
}

std::string ToNarrow(const char16_t* text) {
    std::string result;
    if (!text)
        return result;
    for (; *text != 0; ++text)
        result.push_back(static_cast<char>(*text & 0xFF));
    return result;
}

} // namespace QSXMLCharacters
