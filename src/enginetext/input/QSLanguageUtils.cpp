/*
 * Picks a font for a typed character from the keyboard's language, the current font and whether
 * that font shows the character, and sets it on the selection only when the name changes. A table
 * holds the languages with a font of their own, and the two name lookups fall back from it to the
 * Latin font or, in a script, to the element's or script font. ApplyLanguageFont uses those
 * lookups when the character is missing and otherwise weighs the current font against the
 * language.
 */
#include "enginetext/input/QSLanguageUtils.h"

#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <map>

namespace {

// The languages whose letters the Latin font lacks, with the font that has them; the same in
// scripts and in other text.
const std::map<int, const char*>& OwnFonts() {
    static const std::map<int, const char*> fonts = {
        {QSLanguageUtils::kChinese, QSLanguageUtils::kCJKFont},
        {QSLanguageUtils::kRussian, QSLanguageUtils::kCJKFont},
        {QSLanguageUtils::kHindi, QSLanguageUtils::kDevanagariFont},
        {QSLanguageUtils::kTamil, QSLanguageUtils::kDevanagariFont}};
    return fonts;
}

bool IsLatinLanguage(int language) {
    switch (language) {
    case QSLanguageUtils::kCzech:
    case QSLanguageUtils::kEnglish:
    case QSLanguageUtils::kPolish:
    case QSLanguageUtils::kPortuguese:
    case QSLanguageUtils::kTurkish:
        return true;
    default:
        return false;
    }
}

} // namespace

bool QSLanguageUtils::FontHasCharacter(const std::string&, uint16_t) {
    return true;
}

std::string QSLanguageUtils::GetFallbackFontName(int language) const {
    const auto found = OwnFonts().find(language);
    return found != OwnFonts().end() ? found->second : kLatinFont;
}

std::string QSLanguageUtils::GetScriptFontName(int language,
                                               const std::string* elementFont) const {
    const auto found = OwnFonts().find(language);
    if (found != OwnFonts().end())
        return found->second;
    return elementFont ? *elementFont : kScriptFont;
}

bool QSLanguageUtils::ApplyLanguageFont(bool script, QSFontDesc& spec, bool hasCharacter,
                                        QSRozavText& text, const std::string& currentFont,
                                        const std::string* elementFont) {
    const int language = GetKeyboardLanguage();
    std::string font;
    if (!hasCharacter) {
        font = script ? GetScriptFontName(language, elementFont) : GetFallbackFontName(language);
    } else if (language > kHindi) {
        // Tamil (73) lies above kHindi (57), so it gets its font only through the branch for a
        // missing character.
        return false;
    } else if (IsLatinLanguage(language)) {
        // A Latin keyboard leaves every font but these two alone, so another font the writer chose
        // survives typing.
        if (currentFont != kCJKFont && currentFont != kDevanagariFont)
            return false;
        font = script ? (elementFont ? *elementFont : kScriptFont) : kLatinFont;
    } else if (language == kChinese || language == kRussian || language == kHindi) {
        // Only the Latin font is left here: Russian typed in it moves to kCJKFont, while a script
        // font that shows the character stays.
        if (currentFont != kLatinFont)
            return false;
        font = language == kHindi ? kDevanagariFont : kCJKFont;
    } else {
        return false;
    }
    // The font it has already: nothing to change.
    if (font == currentFont)
        return false;
    // The caller's description takes the new name too, because ApplyTypingFont reads the chosen
    // font from it.
    spec.SetName(font);
    {
        StSuspendTextDrawing suspension(text, true);
        // Only the name: the selection keeps every other attribute it has.
        text.SetFontSpec(QSFontDesc::MakeFontName(font), QSRangeSpec(text.GetSelection()), true);
    }
    return true;
}
