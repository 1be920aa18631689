// The keyboard's language and the fonts' characters as Qt knows them, for the choice of the
// font a typed character is shown in.
#pragma once

#include "enginetext/input/QSLanguageUtils.h"

#include <QRawFont>

#include <map>
#include <string>

class QKLanguageUtils : public QSLanguageUtils {
public:
    // The language of the input method's locale; 0 for a language the program has no use for.
    int GetKeyboardLanguage() override;
    // The font of the name as Qt resolves it, at 12 points. Half of a surrogate pair cannot be
    // judged alone and counts as shown.
    bool FontHasCharacter(const std::string& font, uint16_t unit) override;

    // The Windows primary language of a Qt language; 0 for one not listed.
    static int LanguageOf(int qtLanguage);

private:
    // Asked on every typed key: each font is resolved once.
    std::map<std::string, QRawFont> mFonts;
};
