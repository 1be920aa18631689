#include "enginetext/text/QSRozavText.h"

#include "core/notify/QSNotificationNames.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineRuns.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace qs::test;
namespace range = qs::textinterface::range;
namespace names = QSNotificationNames;

// A heading in 12-point plain text, then action with a bold, 14-point middle: two styles.
class QSRozavTextFormatsTest : public EngineTextTest {
protected:
    // Runs before each test, and is called again by the tests that loop over cases: it replaces
    // the text with a new one and so clears what the case before did.
    void SetUp() override {
        mText = NewText();
        mText->Drawing().SetPageAreaBounds({0, 0, 612, 792});
        mText->InsertText("INT. HOUSE\rBob enters.\rBOB\rHi.", range::DOCUMENT, false, false);
        QSFontDesc bold = QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold));
        bold.SetSize(14);
        // 15 to 21 is the word "enters". It becomes a run of its own, so a range that crosses 15
        // or 21 holds two styles.
        mText->ApplyFontSpec(bold, QSRangeSpec(15, 21), false);
    }
    std::shared_ptr<QSRozavText> mText;
};

TEST_F(QSRozavTextFormatsTest, ReadingMarksOnlyWhatIsUniform) {
    const QSFontDesc plain = mText->GetFontSpec(QSRangeSpec(0, 10));
    EXPECT_TRUE(plain.IsSizeValid());
    EXPECT_EQ(plain.GetSize(), 12);
    // The mask tells which style bits are uniform and the style tells which are on: here all are
    // known and none is set.
    EXPECT_EQ(plain.GetValidStyleMask(), QSFontSpec::kAllStyles);
    EXPECT_EQ(plain.GetStyle(), 0u);

    // 11 to 21 is "Bob enters", 12-point plain and then 14-point bold. Size and bold differ within
    // it and lose their flags; italic, font and colour are the same throughout and keep theirs.
    const QSFontDesc mixed = mText->GetFontSpec(QSRangeSpec(11, 21));
    EXPECT_FALSE(mixed.IsSizeValid());
    EXPECT_FALSE(mixed.GetValidStyleMask() & QSFontSpec::kBold);
    EXPECT_TRUE(mixed.GetValidStyleMask() & QSFontSpec::kItalic);
    EXPECT_TRUE(mixed.IsFontValid());
    EXPECT_TRUE(mixed.IsTextColorValid());
}

TEST_F(QSRozavTextFormatsTest, ApplyingChangesOnlyTheValidAttributes) {
    struct Case {
        const char* name;
        std::function<QSFontDesc()> make;
        std::function<void(const QSFontDesc&)> check;
    };
    const Case cases[] = {
        {"size", [] { return QSFontDesc::MakeSize(-18); },
         [](const QSFontDesc& d) {
             EXPECT_TRUE(d.IsSizeValid());
             // Written as -18 and read back as 18: the sign does not survive.
             EXPECT_EQ(d.GetSize(), 18);
             // The new size evens out the size over the range, but bold is still on in only one
             // part of it.
             EXPECT_FALSE(d.GetValidStyleMask() & QSFontSpec::kBold);
         }},
        {"italic on, bold kept", [] { return QSFontDesc::MakeAddStyle(int(QSFontSpec::kItalic)); },
         [](const QSFontDesc& d) {
             EXPECT_TRUE(d.GetStyle() & QSFontSpec::kItalic);
             EXPECT_TRUE(d.GetValidStyleMask() & QSFontSpec::kItalic);
             // Adding a style leaves the other bits alone, so bold stays mixed. The exact style of
             // the next case sets every bit, so its mask is full and bold is gone.
             EXPECT_FALSE(d.GetValidStyleMask() & QSFontSpec::kBold);
             EXPECT_FALSE(d.IsSizeValid());
         }},
        {"exact style", [] { return QSFontDesc::MakeExactStyle(int(QSFontSpec::kUnderline)); },
         [](const QSFontDesc& d) {
             EXPECT_EQ(d.GetStyle(), QSFontSpec::kUnderline);
             EXPECT_EQ(d.GetValidStyleMask(), QSFontSpec::kAllStyles);
         }},
        {"text colour", [] { return QSFontDesc::MakeTextColor(QSColor(0xFFFF, 0, 0)); },
         [](const QSFontDesc& d) {
             EXPECT_TRUE(d.IsTextColorValid());
             EXPECT_EQ(d.GetTextColor(), QSColor(0xFFFF, 0, 0));
         }},
        {"revision and tag",
         [] {
             QSFontDesc d = QSFontDesc::MakeCustomStyle(3);
             d.SetTagNumber(7);
             return d;
         },
         [](const QSFontDesc& d) {
             EXPECT_EQ(d.GetCustomStyle(), 3);
             EXPECT_EQ(d.GetTagNumber(), 7);
             EXPECT_TRUE(d.IsCustomStyleValid() && d.IsTagNumberValid());
         }},
        {"font name", [] { return QSFontDesc::MakeFontName("Courier Quillstone"); },
         [](const QSFontDesc& d) {
             EXPECT_TRUE(d.IsFontValid());
             EXPECT_EQ(d.GetName(), "Courier Quillstone");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QSFontDesc heading = mText->GetFontSpec(QSRangeSpec(0, 10));
        EXPECT_TRUE(mText->ApplyFontSpec(c.make(), QSRangeSpec(11, 21), false));
        c.check(mText->GetFontSpec(QSRangeSpec(11, 21)));
        // Outside the range nothing changed.
        EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(0, 10)), heading);
    }
}

TEST_F(QSRozavTextFormatsTest, AnApplicationThatChangesNothingPostsNothing) {
    NotificationRecorder recorder({names::kFontChanged, names::kTextChanged});
    // A default description has nothing marked valid, so there is nothing to apply and the answer
    // is false.
    EXPECT_FALSE(mText->ApplyFontSpec(QSFontDesc(), QSRangeSpec(0, 10), true));
    // Inside one run, an equal value is not written again.
    EXPECT_FALSE(mText->ApplyFontSpec(QSFontDesc::MakeSize(12), QSRangeSpec(2, 5), true));
    EXPECT_TRUE(recorder.mSeen.empty());
    // One point more is a real change: the call returns true and posts the font notice before the
    // text notice. The whole list is compared, so order and number both count.
    EXPECT_TRUE(mText->ApplyFontSpec(QSFontDesc::MakeSize(13), QSRangeSpec(2, 5), true));
    EXPECT_EQ(recorder.mSeen, (std::vector<std::string>{names::kFontChanged, names::kTextChanged}));
}

TEST_F(QSRozavTextFormatsTest, ParagraphFormatsReadBackWithTheirFlags) {
    struct Case {
        const char* name;
        QSParagraphDesc desc;
        std::function<void(const QSParagraphDesc&)> check;
    };
    const Case cases[] = {
        {"indents, the right one from the left edge", QSParagraphDesc::MakeIndents(18, 108, 540),
         [](const QSParagraphDesc& d) {
             EXPECT_EQ(d.GetFirstIndent(), 18);
             EXPECT_EQ(d.GetLeftIndent(), 108);
             EXPECT_EQ(d.GetRightIndent(), 540);
             EXPECT_TRUE(d.IsRightIndentValid());
         }},
        {"spacing and alignment",
         [] {
             QSParagraphDesc d = QSParagraphDesc::MakeSpacing(QSParagraphSpec::kDoubleSpacing);
             d.SetAlignment(QSParagraphSpec::kAlignCenter);
             return d;
         }(),
         [](const QSParagraphDesc& d) {
             EXPECT_EQ(d.GetSpacing(), QSParagraphSpec::kDoubleSpacing);
             EXPECT_EQ(d.GetAlignment(), QSParagraphSpec::kAlignCenter);
             EXPECT_TRUE(d.IsSpacingValid() && d.IsAlignmentValid());
         }},
        {"space before and a new page",
         [] {
             QSParagraphDesc d = QSParagraphDesc::MakeSpaceBefore(24);
             d.SetNewPage(true);
             return d;
         }(),
         [](const QSParagraphDesc& d) {
             EXPECT_EQ(d.GetSpaceBefore(), 24);
             EXPECT_TRUE(d.GetNewPage());
             EXPECT_TRUE(d.IsPageBreakValid());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The heading and the action.
        mText->SetParagraphSpec(c.desc, QSRangeSpec(0, 15));
        // 15 lies inside the action, yet both paragraphs take the format whole; the valid flags
        // show that they agree.
        c.check(mText->GetParagraphSpec(QSRangeSpec(0, 15)));
        // The format of the heading alone differs from the last paragraph's.
        const QSParagraphDesc both = mText->GetParagraphSpec(QSRangeSpec(5, 28));
        // 5 is in the heading and 28 in the last line. One mixed attribute is enough, since each
        // case changes a different one of the three: the first the left indent, the second the
        // spacing, the third the space before.
        EXPECT_FALSE(both.IsLeftIndentValid() && both.IsSpacingValid() &&
                     both.IsSpaceBeforeValid());
    }
}

TEST_F(QSRozavTextFormatsTest, StyleSheetsAreDefinedOnceAndRedefinedInPlace) {
    const QSFontSpec font("Courier Quillstone", 12, int(QSFontSpec::kBold), QSColor::Black(),
                          QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    // Not const, because the definition below writes the sheet's ID into it in place of the empty
    // one. The left indent is 108, and the 1 counts lines of space before.
    QSParagraphSpec paragraph(QSStyleSheetID(), 0, 108, 540, 1, 0, 0, false, 0);
    NotificationRecorder recorder({names::kParagraphStyleChanged, names::kParagraphStyleIdChanged});
    mText->GetStyleSheetForFontSpec(font, paragraph, false);
    const QSStyleSheetID id = paragraph.GetStyleSheetID();
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_TRUE(id.IsConsistent());
    // Counted after the first definition, so an equal count below shows that the second call added
    // no style.
    const int64_t styles = PgEngineCountNamedStyles(mText->GetRozavRef());
    par_info defined;
    ASSERT_TRUE(PgEngineGetNamedParInfo(mText->GetRozavRef(), id.GetParagraphStyleID(), &defined));
    // One line of space before, in the font's line height.
    EXPECT_EQ(defined.space_before, 12);

    // The paragraph now carries the ID from the first call, and the same font and format must lead
    // back to that style and not to a twin.
    mText->GetStyleSheetForFontSpec(font, paragraph, true);
    EXPECT_EQ(paragraph.GetStyleSheetID().GetStyleID(), id.GetStyleID());
    EXPECT_EQ(PgEngineCountNamedStyles(mText->GetRozavRef()), styles);

    mText->ApplyStyleSheet(id, QSRangeSpec(23, 27));
    const QSStyleSheetID applied = mText->GetStyleSheetId(QSRangeSpec(23, 26));
    EXPECT_EQ(applied.GetStyleID(), id.GetStyleID());
    EXPECT_EQ(applied.GetParagraphStyleID(), id.GetParagraphStyleID());
    EXPECT_TRUE(applied.IsConsistent());
    // 20 to 26 begins in the action and ends in the cue, so no single sheet covers it.
    EXPECT_FALSE(mText->GetStyleSheetId(QSRangeSpec(20, 26)).IsConsistent());
    EXPECT_TRUE(mText->GetFontSpec(QSRangeSpec(23, 26)).GetStyle() & QSFontSpec::kBold);
    EXPECT_EQ(mText->GetParagraphSpec(QSRangeSpec(24)).GetLeftIndent(), 108);
    // One entry for the definition, one for the redefinition and one for applying the sheet, in
    // that order.
    EXPECT_EQ(recorder.mSeen, (std::vector<std::string>{names::kParagraphStyleChanged,
                                                        names::kParagraphStyleChanged,
                                                        names::kParagraphStyleIdChanged}));
}

TEST_F(QSRozavTextFormatsTest, AParagraphFormatAppliesItsSheetOnlyWhereTheParagraphsLackIt) {
    const QSFontSpec font("Courier Quillstone", 12, int(QSFontSpec::kBold), QSColor::Black(),
                          QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    QSParagraphSpec paragraph(QSStyleSheetID(), 0, 108, 540, 1, 0, 0, false, 0);
    mText->GetStyleSheetForFontSpec(font, paragraph, false);
    const QSStyleSheetID id = paragraph.GetStyleSheetID();
    const QSStyleSheetID heading = mText->GetStyleSheetId(QSRangeSpec(0, 10));
    QSParagraphDesc withSheet;
    withSheet.SetStyleSheetID(id);
    const QSParagraphDesc indentOnly = QSParagraphDesc::MakeFirstIndent(36);
    struct Step {
        const char* name;
        const QSParagraphDesc& desc;
        bool sheetApplied;
    };
    // The cue and its line: without the sheet, then with it, then given only an indent.
    const Step steps[] = {{"the sheet they lack", withSheet, true},
                          {"the sheet they have", withSheet, false},
                          {"no sheet", indentOnly, false}};
    // The steps share one text and depend on their order: the second finds the sheet that the
    // first applied, and the third puts an indent on top of it.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        NotificationRecorder recorder({names::kParagraphStyleIdChanged});
        mText->SetParagraphSpec(step.desc, QSRangeSpec(23, 27));
        EXPECT_EQ(recorder.mSeen.size(), step.sheetApplied ? 1u : 0u);
        const QSStyleSheetID now = mText->GetStyleSheetId(QSRangeSpec(23, 26));
        // These checks hold after each step: neither a repeated sheet nor a lone indent may take
        // the sheet away or undo its bold font and its left indent of 108.
        EXPECT_EQ(now.GetParagraphStyleID(), id.GetParagraphStyleID());
        EXPECT_TRUE(now.IsConsistent());
        EXPECT_TRUE(mText->GetFontSpec(QSRangeSpec(23, 26)).GetStyle() & QSFontSpec::kBold);
        EXPECT_EQ(mText->GetParagraphSpec(QSRangeSpec(24)).GetLeftIndent(), 108);
    }
    // The sheet was defined with a first indent of 0. The 36 from the last step overrides it while
    // the paragraph keeps the sheet's ID.
    EXPECT_EQ(mText->GetParagraphSpec(QSRangeSpec(24)).GetFirstIndent(), 36);
    EXPECT_EQ(mText->GetStyleSheetId(QSRangeSpec(0, 10)).GetParagraphStyleID(),
              heading.GetParagraphStyleID())
        << "the heading keeps what it had";
}

TEST_F(QSRozavTextFormatsTest, AnEmptyRangeReadsItsOwnTextWhereverTheCaretStands) {
    // The heading in another font, its paragraph mark left in the default one.
    mText->ApplyFontSpec(QSFontDesc::MakeFontName("Times"), QSRangeSpec(0, 10), false);
    // 10 is the return after the heading. The empty range stands between a "Times" letter and that
    // return, and the reading must come from the return.
    const auto markFont = [&] { return mText->GetFontSpec(QSRangeSpec(10, 10)).GetName(); };
    const std::string before = markFont();
    ASSERT_NE(before, "Times");
    // Typing at the start of the heading would take its font; the mark keeps its own.
    for (const int caret : {0, 5, 10, 22}) {
        SCOPED_TRACE(caret);
        // The carets are the start, middle and end of the heading and the end of the action. None
        // of them may colour the reading of another place.
        mText->SetSelectionRange(QSRangeSpec(caret), false);
        EXPECT_EQ(markFont(), before);
        EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(3, 3)).GetName(), "Times");
    }
}

TEST_F(QSRozavTextFormatsTest, AFontNameIsUniformOnlyWhereTheRangeHoldsOneFont) {
    const std::string plainFont = mText->GetFontSpec(QSRangeSpec(11, 15)).GetName();
    // The heading in another font; the action keeps one font in its plain and bold styles.
    mText->ApplyFontSpec(QSFontDesc::MakeFontName("Times"), QSRangeSpec(0, 10), false);
    struct Case {
        const char* name;
        QSGenericRange<int> range;
        // Where the selection stands while the range is read. 30 is a caret at the end of the
        // text; selecting the range itself must give the same answer.
        QSGenericRange<int> selection;
        // The name is filled in even where the font is not uniform, with the font at the start of
        // the range: 5 to 15 begins in the heading and gives "Times".
        std::string font;
        bool uniform;
    };
    const Case cases[] = {
        {"one style", {0, 10}, {30, 30}, "Times", true},
        {"one font in two styles", {11, 21}, {30, 30}, plainFont, true},
        {"two fonts", {5, 15}, {30, 30}, "Times", false},
        {"the selection in one font", {11, 21}, {11, 21}, plainFont, true},
        {"the selection over two fonts", {5, 15}, {5, 15}, "Times", false},
        {"an empty range", {3, 3}, {30, 30}, "Times", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText->SetSelectionRange(QSRangeSpec(c.selection), false);
        const QSFontDesc desc = mText->GetFontSpec(QSRangeSpec(c.range));
        EXPECT_EQ(desc.IsFontValid(), c.uniform);
        EXPECT_EQ(desc.GetName(), c.font);
    }
}

// A text written from its end formats the empty paragraph after its last return and then adds
// the paragraph's text: only a text that keeps that paragraph's format gives it to the text.
TEST_F(QSRozavTextFormatsTest, TextAddedAtTheEndTakesTheTrailingParagraphsFormatWhenKept) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        const std::shared_ptr<QSRozavText> text = NewText();
        text->Drawing().SetPageAreaBounds({0, 0, 612, 792});
        if (keep)
            text->Formats().KeepTrailingParagraphFormat();
        text->InsertText("Title\r", range::END_OF_DOCUMENT, false, false);
        // The title has to keep alignment 0 and indent 0 in both passes, so the selection must by
        // now stand behind the return, in the empty last paragraph.
        text->SetParagraphSpec(QSParagraphDesc::MakeAlignment(1), range::SELECTION);
        // A second, separate call, which must not lose the alignment that the first one left on
        // the empty paragraph.
        text->SetParagraphSpec(QSParagraphDesc::MakeLeftIndent(90), range::SELECTION);
        text->InsertText("Body", range::END_OF_DOCUMENT, false, false);

        const QSParagraphDesc title = text->GetParagraphSpec(QSRangeSpec(0, 0));
        EXPECT_EQ(title.GetAlignment(), 0);
        EXPECT_EQ(title.GetLeftIndent(), 0);
        // "Title" and its return fill 0 to 6, so 7 is inside "Body".
        const QSParagraphDesc body = text->GetParagraphSpec(QSRangeSpec(7, 7));
        EXPECT_EQ(body.GetAlignment(), keep ? 1 : 0);
        EXPECT_EQ(body.GetLeftIndent(), keep ? 90 : 0);
    }
}

TEST_F(QSRozavTextFormatsTest, AWholeStyleIsReadOnlyInsideOneRunAndGivenWholeElsewhere) {
    // Runs: plain 0-15, bold 15-21, plain after.
    struct Case {
        const char* name;
        QSGenericRange<int> range;
        bool oneRun;
    };
    const Case cases[] = {
        {"inside the plain run", {0, 10}, true},
        {"the whole bold run", {15, 21}, true},
        {"up to the bold run's end and one more", {15, 22}, false},
        {"from the plain run into the bold", {14, 16}, false},
        {"an empty range", {16, 16}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        style_info style;
        // True needs a range that is not empty and lies in a single run: 15 to 21 fits the bold
        // run exactly, 15 to 22 takes in the full stop after it, and 16 to 16 fails although bold
        // surrounds it.
        EXPECT_EQ(mText->Formats().GetStyleOfRun(QSRangeSpec(c.range), style), c.oneRun);
    }

    style_info bold;
    ASSERT_TRUE(mText->Formats().GetStyleOfRun(QSRangeSpec(15, 21), bold));
    NotificationRecorder recorder({names::kFontChanged});
    // A whole style has no validity flags to hold anything back: "INT." takes the bold and the 14
    // points together.
    mText->Formats().SetStyleOfRange(bold, QSRangeSpec(0, 4));
    EXPECT_EQ(recorder.mSeen, (std::vector<std::string>{names::kFontChanged}));
    const QSFontDesc heading = mText->GetFontSpec(QSRangeSpec(0, 4));
    EXPECT_EQ(heading, mText->GetFontSpec(QSRangeSpec(15, 21)));
    style_info given;
    ASSERT_TRUE(mText->Formats().GetStyleOfRun(QSRangeSpec(0, 4), given));
    // Only the first kPgStyleCompareBytes bytes are compared; what style_info holds after them may
    // differ.
    EXPECT_EQ(std::memcmp(&given, &bold, kPgStyleCompareBytes), 0);
    // The rest of the heading keeps its own style.
    EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(4, 10)).GetSize(), 12);
}
