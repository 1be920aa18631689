// The font a typed character is shown in. A character the current font cannot show switches the
// selection to a font for the keyboard's language; typing a Latin letter in such a font goes
// back to the usual one, and a Chinese, Russian or Hindi keyboard moves out of the Latin font.
// The platform answers the two questions of its own: the keyboard's language and whether a font
// has a character. Languages are Windows primary language identifiers.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <cstdint>
#include <string>

class QSFontDesc;
class QSRozavText;

class QSLanguageUtils {
public:
    static constexpr int kChinese = 4;
    static constexpr int kCzech = 5;
    static constexpr int kEnglish = 9;
    static constexpr int kPolish = 21;
    static constexpr int kPortuguese = 22;
    static constexpr int kRussian = 25;
    static constexpr int kTurkish = 31;
    static constexpr int kHindi = 57;
    static constexpr int kTamil = 73;

    static constexpr const char* kLatinFont = "Arial";
    static constexpr const char* kCJKFont = "Sans Mono CJK Quillstone";
    static constexpr const char* kDevanagariFont = "Sans Devanagari Quillstone";
    static constexpr const char* kScriptFont = "Courier Quillstone";

    virtual ~QSLanguageUtils() = default;

    // The language of the keyboard the writer types with; English without a platform.
    virtual int GetKeyboardLanguage() { return kEnglish; }
    // Whether the font has a glyph for the UTF-16 unit; without a platform every font has.
    virtual bool FontHasCharacter(const std::string& font, uint16_t unit);

    // The font for the language in text that is not a script; the Latin font for a language
    // without one of its own.
    std::string GetFallbackFontName(int language) const;
    // The font for the language in a script; the element's own font (the script font without an
    // element) for a language without one.
    std::string GetScriptFontName(int language, const std::string* elementFont) const;

    // Chooses the font for a character just typed at the selection of the text and, when that
    // is another font, sets it on the selection; answers whether it did. `spec` is the
    // selection's font description, hasCharacter whether the current font shows the character.
    bool ApplyLanguageFont(bool script, QSFontDesc& spec, bool hasCharacter, QSRozavText& text,
                           const std::string& currentFont, const std::string* elementFont);
    bool ApplyScriptLanguageFont(QSFontDesc& spec, bool hasCharacter, QSRozavText& text,
                                 const std::string& currentFont, const std::string* elementFont) {
        return ApplyLanguageFont(true, spec, hasCharacter, text, currentFont, elementFont);
    }
    bool ApplyTextLanguageFont(QSFontDesc& spec, bool hasCharacter, QSRozavText& text,
                               const std::string& currentFont) {
        return ApplyLanguageFont(false, spec, hasCharacter, text, currentFont, nullptr);
    }
};
