/*
 * Sends key events to the script text at chosen offsets and reads back the paragraphs and fonts
 * that result. The tests cover element types, capitals at sentence starts and the font a typed
 * character takes. Offsets come from the fixture's paragraph starts, which hold only until text is
 * typed before them, so order matters.
 */
#include "core/events/QSKeyEvent.h"
#include "core/prefs/QSAppPrefs.h"
#include "enginetext/input/QSLanguageUtils.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;

namespace {

class QSSPTextTypingTest : public ScriptTextTest {
protected:
    // Each byte becomes a key of its own, so this suits ASCII text only.
    void TypeAt(int offset, const std::string& characters) {
        mText->Selection().SetSelection(QSRangeSpec(offset), false);
        for (const char c : characters) {
            QSKeyEvent event(QSKey(std::string(1, c)));
            mText->KeyDown(event);
        }
    }
    std::string Paragraph(int index) {
        return mText->GetText(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(mStarts[index])),
            0);
    }

    ScopedStringTables mTables;
};

} // namespace

TEST_F(QSSPTextTypingTest, ParagraphsAnswerTheirElementsType) {
    const std::vector<int32_t> types = TenTypes();
    // Looks one unit into the paragraph, clear of the boundary with the one before.
    for (size_t n = 0; n < types.size(); ++n)
        EXPECT_EQ(mText->GetElementTypeAt(mStarts[n] + 1), types[n]) << n;
}

TEST_F(QSSPTextTypingTest, SentencesStartWithCapitalsWhileTheApplicationAsks) {
    // At the ends of "Always eggs." and "Eggs again.", the later one first, so that the
    // paragraphs' starts stay as they were.
    QSAppPrefs::The().SetCapitalizeSentences(false);
    // One less than the next start is the spot just before the paragraph's return.
    TypeAt(mStarts[7] - 1, " yes. always");
    QSAppPrefs::The().SetCapitalizeSentences(true);
    EXPECT_EQ(Paragraph(6), "Always eggs. yes. always");

    // "yes" and "they" each follow a period and a space and are raised; "are" is not.
    TypeAt(mStarts[5] - 1, " yes. they are");
    EXPECT_EQ(Paragraph(4), "Eggs again. Yes. They are");
}

namespace {

// A keyboard of a chosen language; the script's own fonts show only ASCII.
class ScriptLanguages : public QSLanguageUtils {
public:
    int GetKeyboardLanguage() override { return mLanguage; }
    // The Hindi letter is above 0x80, so only the Devanagari font has it, while "x" is in each
    // font.
    bool FontHasCharacter(const std::string& font, uint16_t unit) override {
        return unit < 0x80 || font == kDevanagariFont;
    }
    int mLanguage = kEnglish;
};

} // namespace

TEST_F(QSSPTextTypingTest, TypedCharactersGoBetweenTheElementsFontAndTheLanguagesFont) {
    ScopedFake<QSLanguageUtils, ScriptLanguages> languages;
    const std::string elementFont =
        mText->Elements().FindElementInRange(QSRangeSpec(mStarts[1]))->GetFontSpec().GetName();
    const auto fontAt = [this](int offset) {
        return mText->GetFontSpec(QSRangeSpec(offset, offset + 1)).GetName();
    };
    // At the end of the action "Bob cooks.": a Hindi letter, then an English one.
    const int end = mStarts[2] - 1;
    languages->mLanguage = QSLanguageUtils::kHindi;
    mText->Selection().SetSelection(QSRangeSpec(end), false);
    // Three bytes of UTF-8 make one unit of text, so the next letter lands at end + 1.
    QSKeyEvent hindi(QSKey(std::string("\xE0\xA4\x95")));
    mText->KeyDown(hindi);
    EXPECT_EQ(fontAt(end), QSLanguageUtils::kDevanagariFont);
    languages->mLanguage = QSLanguageUtils::kEnglish;
    QSKeyEvent latin(QSKey(std::string("x")));
    mText->KeyDown(latin);
    // Typed right after a Devanagari letter, "x" must return to the element's font and not carry
    // on its neighbour's.
    EXPECT_EQ(fontAt(end + 1), elementFont);
    EXPECT_EQ(fontAt(end - 1), elementFont) << "the text before keeps its font";
}
