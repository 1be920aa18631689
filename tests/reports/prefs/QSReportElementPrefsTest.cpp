// The nine built-in report elements, the one font they share, and the default element that a
// number outside them gives.
#include "reports/prefs/QSReportElementPrefs.h"

#include "core/prefs/QSColor.h"
#include "text/formats/QSParagraphSpec.h"

#include <gtest/gtest.h>

namespace {

// Checks the report elements as the settings object hands them out and as they behave when built
// or merged by hand. A settings object gives an element by its number from 1 to 9, and other
// numbers give an unset default. The font name is shared by the nine, while size, style and
// alignment belong to each element. The later tests build elements directly to check the white
// background, the meaning of kind 0, and how merging and assignment keep what the new value does
// not carry.
TEST(QSReportElementPrefsTest, TheNineElementsHaveTheirBuiltInLooks) {
    struct Case {
        int id;
        int size;
        uint64_t style;
        int alignment;
    } cases[] = {
        {1, 18, 0x8005, QSParagraphSpec::kAlignCenter},
        {2, 14, 0x8003, QSParagraphSpec::kAlignLeft},
        {3, 12, 0x0005, QSParagraphSpec::kAlignLeft},
        {4, 12, 0x0001, QSParagraphSpec::kAlignLeft},
        {5, 12, 0x8001, QSParagraphSpec::kAlignLeft},
        {6, 12, 0x8000, QSParagraphSpec::kAlignLeft},
        {7, 12, 0x0000, QSParagraphSpec::kAlignLeft},
        {8, 10, 0x8001, QSParagraphSpec::kAlignLeft},
        {9, 10, 0x8001, QSParagraphSpec::kAlignRight},
    };
    const QSReportElementPrefs prefs;
    // The loop visits just the numbers in the table, so this count is what notices an element
    // added to the settings but not to the table.
    EXPECT_EQ(prefs.GetElements().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QSReportElement element = prefs.GetElement(c.id);
        EXPECT_EQ(element.GetKind(), c.id);
        EXPECT_EQ(element.GetFontSpec().GetName(), "Courier Quillstone");
        EXPECT_EQ(element.GetFontSpec().GetSize(), c.size);
        EXPECT_EQ(element.GetFontSpec().GetStyle(), c.style);
        EXPECT_EQ(element.GetFontSpec().GetTextColor(), QSColor::Black());
        EXPECT_EQ(element.GetFontSpec().GetBackgroundColor(), QSColor::White());
        const QSParagraphDesc paragraph = element.GetParagraphSpec();
        // A paragraph description can leave attributes unset, so the values read below count only
        // when these flags hold.
        EXPECT_TRUE(paragraph.IsAlignmentValid() && paragraph.IsLeftIndentValid() &&
                    paragraph.IsRightIndentValid() && paragraph.IsSpaceBeforeValid());
        EXPECT_EQ(paragraph.GetAlignment(), c.alignment);
        EXPECT_EQ(paragraph.GetFirstIndent(), 0);
        EXPECT_EQ(paragraph.GetLeftIndent(), 72);
        EXPECT_EQ(paragraph.GetRightIndent(), 540);
        EXPECT_EQ(paragraph.GetSpaceBefore(), 0);
        EXPECT_FALSE(paragraph.GetNewPage());
    }
}

TEST(QSReportElementPrefsTest, NumbersOutsideTheNineGiveTheDefaultElement) {
    const QSReportElementPrefs prefs;
    // 0 and 10 are the nearest numbers on either side of the range 1 to 9, and -1 covers a
    // negative one.
    for (int id : {0, 10, -1}) {
        SCOPED_TRACE(id);
        const QSReportElement element = prefs.GetElement(id);
        EXPECT_FALSE(element.IsSet());
        EXPECT_EQ(element.GetFontSpec().GetSize(), 12);
        EXPECT_EQ(element.GetFontSpec().GetStyle(), 0U);
        EXPECT_EQ(element.GetFontSpec().GetName(), QSFontSpec::GetDefaultFontName());
        // The default element leaves the left indent unset, where the built-in ones have 72.
        EXPECT_FALSE(element.GetParagraphSpec().IsLeftIndentValid());
    }
}

TEST(QSReportElementPrefsTest, AFontNameReachesEveryElementAndKeepsTheirSizes) {
    QSReportElementPrefs prefs;
    prefs.SetFontName("Helvetica");
    EXPECT_EQ(prefs.GetFontName(), "Helvetica");
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(prefs.GetElement(id).GetFontSpec().GetName(), "Helvetica");
    }
    // Sizes and styles are spot-checked at both ends of the range, since a new name must replace
    // the name and nothing else of the font.
    EXPECT_EQ(prefs.GetElement(1).GetFontSpec().GetSize(), 18);
    EXPECT_EQ(prefs.GetElement(9).GetFontSpec().GetStyle(), 0x8001U);
}

TEST(QSReportElementTest, AnElementIsAlwaysOnWhite) {
    // The font comes with a yellow background, full red and green without blue, so that the white
    // found below must come from the element itself.
    QSFontSpec font("FreeMono", 12, 0, QSColor::Black(), QSColor(65535, 65535, 0), 0, 0, 0, 0, 0,
                    0, 0);
    const QSReportElement element(3, QSParagraphDesc(), font);
    EXPECT_EQ(element.GetFontSpec().GetBackgroundColor(), QSColor::White());
    EXPECT_EQ(element.GetFontSpec().GetName(), "FreeMono");

    // Kind 0 takes neither the font nor the paragraph.
    const QSReportElement unset(0, QSParagraphDesc::MakeLeftIndent(200), font);
    // Comparing with a default element covers the font and the paragraph at once: neither the left
    // indent of 200 nor the FreeMono font was taken over.
    EXPECT_EQ(unset, QSReportElement());
}

TEST(QSReportElementTest, MergingTakesOnlyTheValidAttributes) {
    QSReportElementPrefs prefs;
    QSReportElement element = prefs.GetElement(7);
    // The description carries a left indent and nothing else. After the merge the indent is 72 +
    // 36 = 108, while the right indent of 540 and the alignment remain from element 7.
    QSParagraphDesc change = QSParagraphDesc::MakeLeftIndent(72 + 36);
    element.MergeParagraphDesc(change);
    EXPECT_EQ(element.GetParagraphSpec().GetLeftIndent(), 108);
    EXPECT_EQ(element.GetParagraphSpec().GetRightIndent(), 540);
    EXPECT_EQ(element.GetParagraphSpec().GetAlignment(), QSParagraphSpec::kAlignLeft);

    QSReportTextStyle style(element, 18);
    // Assigning a plain element replaces the element part of the style, so the kind goes from 7 to
    // 2. The hanging indent is the style's own and stays at 18.
    style = prefs.GetElement(2);
    EXPECT_EQ(style.GetKind(), 2);
    EXPECT_EQ(style.GetHangingIndent(), 18);
}

} // namespace
