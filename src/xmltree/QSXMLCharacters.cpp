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

// Whether the byte is no ASCII character that cleaning keeps (tab, line feed, carriage return
// and U+0020 up), as a number, so that loops over it need no branches.
unsigned IsNotKeptASCII(unsigned char byte) {
    return unsigned(byte >= 0x80u) | (unsigned(byte < 0x20u) & unsigned(byte != 0x9u) &
                                      unsigned(byte != 0xAu) & unsigned(byte != 0xDu));
}

bool IsKeptASCII(char c) {
    return IsNotKeptASCII(static_cast<unsigned char>(c)) == 0;
}

// Where the run of kept ASCII from the offset ends. Blocks are checked without stopping early,
// so that the compiler checks many bytes at once.
size_t KeptASCIIRunEnd(std::string_view text, size_t from) {
    constexpr size_t kBlock = 32;
    size_t at = from;
    for (; at + kBlock <= text.size(); at += kBlock) {
        unsigned notKept = 0;
        for (size_t i = 0; i < kBlock; ++i)
            notKept |= IsNotKeptASCII(static_cast<unsigned char>(text[at + i]));
        if (notKept != 0)
            break;
    }
    while (at < text.size() && IsKeptASCII(text[at]))
        ++at;
    return at;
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
    for (size_t at = 0; at < text.size();) {
        const size_t runEnd = KeptASCIIRunEnd(text, at);
        const size_t written = out.size();
        out.resize(written + (runEnd - at));
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(at),
                  text.begin() + static_cast<std::ptrdiff_t>(runEnd),
                  out.begin() + static_cast<std::ptrdiff_t>(written));
        at = runEnd;
        while (at < text.size() && !IsKeptASCII(text[at]))
            ++at;
        DecodeUTF8(text.substr(runEnd, at - runEnd), false, [&out](UChar32 c) {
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
        // ASCII, most of what a file holds, goes over a stretch at a time.
        size_t ascii = i;
        while (ascii < length && text[ascii] < 0x80)
            ++ascii;
        if (ascii > i) {
            const size_t at = result.size();
            result.resize(at + (ascii - i));
            for (size_t n = 0; n < ascii - i; ++n)
                result[at + n] = static_cast<char>(text[i + n]);
            i = ascii;
            continue;
        }
        UChar32 c;
        U16_NEXT(text, i, length, c);
        if (U_IS_SURROGATE(c))
            c = kReplacement;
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
