// The fonts a script names by default. No font files ship with this build: the platform layer
// keeps the list of files it registers and maps the script font to FreeMono.
#pragma once

#include "core/strings/QSDefaultFontNames.h"

namespace QSScriptFontNames {

inline constexpr const char* kDefaultScriptFont = QSDefaultFontNames::kScriptFont;
inline constexpr const char* kSansSerifFont = QSDefaultFontNames::kInterfaceFont;
inline constexpr const char* kDevanagariFallbackFont = QSDefaultFontNames::kDevanagariFont;
inline constexpr const char* kCJKFallbackFont = QSDefaultFontNames::kCJKFont;
inline constexpr const char* kCJKMonoFallbackFont = QSDefaultFontNames::kCJKFont;
inline constexpr const char* kGlyphFont = "QSGlyphs";

} // namespace QSScriptFontNames
