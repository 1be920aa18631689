// The font of a typed character follows the keyboard's language, through the text's key handling.
#include "enginetext/input/QSLanguageUtils.h"

#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/FakeLanguages.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// The key carries a whole string, so one event can bring a letter that takes several bytes.
QSKeyEvent Typed(const std::string& characters) {
    return QSKeyEvent(false, false, false, 0, QSKey(characters), "", false);
}

class QSLanguageUtilsTest : public EngineTextTest {
protected:
    // A text of one character in the font, the caret after it.
    std::shared_ptr<QSRozavText> TextIn(const std::string& font) {
        std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText("x", range::DOCUMENT, false, false);
        // The font is set after the insertion, because the range covers what the text holds at the
        // time.
        text->SetFontSpec(QSFontDesc::MakeFontName(font), range::DOCUMENT, false);
        text->Selection().SetSelection(QSRangeSpec(1), false);
        return text;
    }
    std::string FontAt(QSRozavText& text, int offset) {
        // The range covers the one character from offset to offset + 1, so this reads the font of
        // a character and not that of the caret.
        return text.GetFontSpec(QSRangeSpec(offset, offset + 1)).GetName();
    }

    ScopedFixedWidthLayout mLayout;
    // Takes the place of QSLanguageUtils for the length of a test: the tests choose the keyboard's
    // language and the fonts that hold ASCII only, and read how often a font was asked about.
    ScopedFake<QSLanguageUtils, FakeLanguages> mLanguages;
};

} // namespace

TEST_F(QSLanguageUtilsTest, ATypedCharacterTakesTheFontOfTheKeyboardsLanguageWhereItMust) {
    // Letters beyond ASCII are missing from these two fonts, which is what forces a change in the
    // first and last cases.
    mLanguages->mAsciiOnly = {QSLanguageUtils::kScriptFont, QSLanguageUtils::kLatinFont};
    struct Case {
        const char* name;
        int language;
        const char* font;
        const char* typed;
        const char* after;
    };
    // Two reasons for a change are covered: the font lacks the letter, or the font does not suit
    // the keyboard's language. The letter "d" is in the Latin font in three cases, yet the Russian
    // keyboard moves it to another font while the Tamil and Polish ones leave it.
    const Case cases[] = {
        {"a letter the font lacks", QSLanguageUtils::kHindi, QSLanguageUtils::kScriptFont,
         "\xE0\xA4\x95", QSLanguageUtils::kDevanagariFont},
        {"a Latin letter in a language's font", QSLanguageUtils::kEnglish,
         QSLanguageUtils::kDevanagariFont, "a", QSLanguageUtils::kLatinFont},
        {"a Russian keyboard leaves the Latin font", QSLanguageUtils::kRussian,
         QSLanguageUtils::kLatinFont, "d", QSLanguageUtils::kCJKFont},
        {"a Tamil keyboard keeps a font that has the letter", QSLanguageUtils::kTamil,
         QSLanguageUtils::kLatinFont, "d", QSLanguageUtils::kLatinFont},
        {"a Latin letter in the Latin font", QSLanguageUtils::kPolish,
         QSLanguageUtils::kLatinFont, "d", QSLanguageUtils::kLatinFont},
        {"a language without a font of its own", 7, QSLanguageUtils::kScriptFont,
         "\xC3\xA4", QSLanguageUtils::kLatinFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the key goes down, since handling the key is what looks at the language.
        mLanguages->mLanguage = c.language;
        const std::shared_ptr<QSRozavText> text = TextIn(c.font);
        QSKeyEvent event = Typed(c.typed);
        text->KeyDown(event);
        EXPECT_EQ(FontAt(*text, 1), c.after);
        EXPECT_EQ(FontAt(*text, 0), c.font) << "the text before keeps its font";
    }
}

TEST_F(QSLanguageUtilsTest, DeletionsAndControlKeysAskAboutNoFont) {
    mLanguages->mAsciiOnly = {QSLanguageUtils::kScriptFont};
    // With this keyboard and an ASCII-only font a typed Hindi letter would change the font, so a
    // key handled as typing by mistake would be noticed.
    mLanguages->mLanguage = QSLanguageUtils::kHindi;
    const std::shared_ptr<QSRozavText> text = TextIn(QSLanguageUtils::kScriptFont);
    text->InsertText("yz", QSRangeSpec(1), false, false);
    for (const int32_t code : {QSKeyMap::kDelete, QSKeyMap::kEnter, QSKeyMap::kTab,
                               QSKeyMap::kLeftArrow}) {
        QSKeyEvent event(false, false, false, 0, QSKey(code), "", false);
        text->KeyDown(event);
    }
    // The count covers the whole test, so the insertions made through InsertText ask nothing
    // either.
    EXPECT_EQ(mLanguages->mQuestions, 0);
    for (int offset = 0; offset < text->GetTextLength(); ++offset)
        EXPECT_EQ(FontAt(*text, offset), QSLanguageUtils::kScriptFont) << offset;
}

// Runs on a real QSLanguageUtils, without the fixture and its fake.
TEST(QSLanguageUtils, LanguagesWithoutAFontOfTheirOwnFallBack) {
    const QSLanguageUtils languages;
    EXPECT_EQ(languages.GetFallbackFontName(QSLanguageUtils::kHindi),
              QSLanguageUtils::kDevanagariFont);
    EXPECT_EQ(languages.GetFallbackFontName(QSLanguageUtils::kTurkish),
              QSLanguageUtils::kLatinFont);
    // A number that stands for no listed language gets the Latin font as fallback, and the script
    // font below when no element font is given.
    EXPECT_EQ(languages.GetFallbackFontName(42), QSLanguageUtils::kLatinFont);
    EXPECT_EQ(languages.GetScriptFontName(42, nullptr), QSLanguageUtils::kScriptFont);
    const std::string element = "Element Face";
    // An element's own font is taken for English, but for Chinese the language's font wins over
    // it.
    EXPECT_EQ(languages.GetScriptFontName(QSLanguageUtils::kEnglish, &element), element);
    EXPECT_EQ(languages.GetScriptFontName(QSLanguageUtils::kChinese, &element),
              QSLanguageUtils::kCJKFont);
}
