// A keyboard of a chosen language, and fonts of which some show only ASCII. Tests install it with
// ScopedFake<QSLanguageUtils, FakeLanguages>.
#pragma once

#include "enginetext/input/QSLanguageUtils.h"

#include <cstdint>
#include <set>
#include <string>

class FakeLanguages : public QSLanguageUtils {
public:
    int GetKeyboardLanguage() override { return mLanguage; }
    bool FontHasCharacter(const std::string& font, uint16_t unit) override {
        ++mQuestions;
        return unit < 0x80 || mAsciiOnly.count(font) == 0;
    }
    int mLanguage = kEnglish;
    std::set<std::string> mAsciiOnly;
    int mQuestions = 0;
};
