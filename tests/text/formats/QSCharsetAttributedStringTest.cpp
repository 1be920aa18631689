/*
 * Turns the result of the character set detector into an attributed string and checks its runs.
 * The text is passed on unchanged, and each detected stretch becomes a run whose description sets
 * at most a font name. The option given to the detector decides whether Latin stretches get a
 * font.
 */
#include "text/formats/QSCharsetAttributedString.h"

#include "text/formats/QSFontMappingMgr.h"

#include <gtest/gtest.h>

#include <string>

TEST(QSCharsetAttributedString, RunsSetOnlyTheFontNameOfTheirSet) {
    const std::string text = "INT. \xE6\x97\xA5 - day"; // U+65E5 between Latin words
    const QSAttributedString styled =
        QSMakeAttributedString(QSCharsetDetector(text, QSCharsetDetector::kNoLatin).GetResult());

    EXPECT_EQ(styled.GetText(), text);
    ASSERT_EQ(styled.GetRuns().size(), 3u);
    const QSAttributeRun& before = styled.GetRuns()[0];
    const QSAttributeRun& cjk = styled.GetRuns()[1];
    const QSAttributeRun& after = styled.GetRuns()[2];
    EXPECT_EQ(before.mRange, QSGenericRange<int>(0, 5));
    // The ideograph is three bytes but one unit, at offset 5. The " - " after it joins its run,
    // which therefore ends at 9, where "day" begins.
    EXPECT_EQ(cjk.mRange, QSGenericRange<int>(5, 9));
    EXPECT_EQ(after.mRange, QSGenericRange<int>(9, 12));
    // With this option Latin runs exist but set nothing.
    EXPECT_FALSE(before.mFormat.IsAnyValid());
    EXPECT_FALSE(after.mFormat.IsAnyValid());
    EXPECT_EQ(cjk.mFormat, QSFontDesc::MakeFontName("Sans Mono CJK Quillstone"));
}

TEST(QSCharsetAttributedString, LatinTakesTheFontThatLookupsFallBackTo) {
    const QSAttributedString styled = QSMakeAttributedString(
        QSCharsetDetector("Fade in.", QSCharsetDetector::kAllButLatinInterface).GetResult());
    // Spaces and the full stop do not split the Latin text.
    ASSERT_EQ(styled.GetRuns().size(), 1u);
    EXPECT_EQ(styled.GetRuns()[0].mFormat.GetName(), QSFontMappingMgr::kScriptFontName);
}

TEST(QSCharsetAttributedString, EmptyTextHasNoRuns) {
    const QSAttributedString styled = QSMakeAttributedString(QSCharsetDetector("").GetResult());
    EXPECT_TRUE(styled.IsEmpty());
    EXPECT_TRUE(styled.GetRuns().empty());
}
