// The names of the fonts that text takes by default: the script font, the interface font, and
// the two fonts that show the writing systems those two lack.
#pragma once

namespace QSDefaultFontNames {

inline constexpr const char* kScriptFont = "Courier Quillstone";
inline constexpr const char* kInterfaceFont = "Arial";
inline constexpr const char* kDevanagariFont = "Sans Devanagari Quillstone";
// Also shows Cyrillic.
inline constexpr const char* kCJKFont = "Sans Mono CJK Quillstone";

} // namespace QSDefaultFontNames
