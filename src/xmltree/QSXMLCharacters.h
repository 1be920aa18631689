// The conversions between the program's UTF-8 texts and the XML library's UTF-16, and the
// cleaning that keeps only characters an XML 1.0 document may hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace QSXMLCharacters {

// Whether XML 1.0 allows the character: tab, line feed, carriage return, U+0020 to U+D7FF,
// U+E000 to U+FFFD and U+10000 to U+10FFFF.
constexpr bool IsAllowed(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Decodes UTF-8; each ill-formed sequence becomes one U+FFFD. Used for names, which the XML
// library then accepts or refuses.
std::u16string ToUTF16(std::string_view text);
// Decodes UTF-8 and drops what XML 1.0 forbids: control characters, U+FFFE, U+FFFF and
// surrogates that stand alone. Characters above U+FFFF are kept as surrogate pairs.
std::u16string ToCleanUTF16(std::string_view text);
// The same, appended to a buffer that the caller reuses.
void AppendCleanUTF16(std::string_view text, std::u16string& out);
// The cleaned text as UTF-8 again.
std::string Clean(std::string_view text);

// Encodes UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD. A null text is empty.
std::string ToUTF8(const char16_t* text);
std::string ToUTF8(const char16_t* text, size_t length);
// One byte per UTF-16 code unit, its low eight bits.
std::string ToNarrow(const char16_t* text);

} // namespace QSXMLCharacters
