/*
 * Checks how a script's text reacts to formatting: which style typed characters get, which
 * paragraph style the text last took note of, and what becomes of a paragraph's own space before
 * when its element's font changes. The fixture's helpers read and write paragraph formats straight
 * in the engine's record, past the elements, so a paragraph can differ from its element.
 */
#include "script/hooks/QSSPTextFormatProcs.h"

#include "engine/record/PgEngineStyles.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "script/elements/QSElementList.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

class QSSPTextFormatProcsTest : public ScriptTextTest {
protected:
    const QSElement& ElementOf(int32_t type) {
        return *mScript->GetElementList().GetElementOfType(type);
    }

    int64_t SpaceBeforeAt(int offset) {
        // An empty range is enough to name the paragraph it lies in; the same holds for setting a
        // format.
        const select_pair range{offset, offset};
        par_info format;
        par_info mask;
        PgEngineGetParInfo(mText->GetRozavRef(), &range, false, &format, &mask);
        return format.space_before;
    }

    void SetSpaceBeforeAt(int offset, int64_t space) {
        const select_pair range{offset, offset};
        par_info format;
        par_info mask;
        PgEngineFillParInfo(&format, 0);
        // A zero mask leaves every field of the paragraph alone. Only space_before is then given a
        // mask of -1, all bits set, so nothing else in the cleared format is applied.
        PgEngineFillParInfo(&mask, 0);
        format.space_before = space;
        mask.space_before = -1;
        PgEngineSetParInfo(mText->GetRozavRef(), &range, &format, &mask, 0);
    }

    ScopedFixedWidthLayout mLayout;
};

// The second paragraph is made action by its format alone, so its characters still have the
// scene heading's style.
TEST_F(QSSPTextFormatProcsTest, TextTypedIntoAParagraphTakesItsElementsStyle) {
    Build(
        {{QSElement::kSceneHeading, "INT. HOUSE - DAY"}, {QSElement::kSceneHeading, "EXT. YARD"}});
    const QSStyleSheetID action =
        ElementOf(QSElement::kAction).GetParagraphSpec().GetStyleSheetID();
    // Taken before typing, this offset later divides old from new: the character from end to end +
    // 1 is the typed "x", the one before it the last of "EXT. YARD".
    const int end = mText->GetTextLength();
    const select_pair second{mStarts[1], end};
    // The element's paragraph style id may carry a sign, and the engine call is given its
    // magnitude.
    PgEngineApplyNamedParInfo(mText->GetRozavRef(), &second, std::abs(action.GetParagraphStyleID()),
                              0);
    mText->SetSelectionRange(QSRangeSpec(end, end), false);
    mText->TypeText("x");
    EXPECT_EQ(mText->GetStyleSheetId(QSRangeSpec(end, end + 1)).GetStyleID(), action.GetStyleID());
    EXPECT_NE(mText->GetStyleSheetId(QSRangeSpec(end - 1, end)).GetStyleID(), action.GetStyleID())
        << "the text already there keeps its style";
}

TEST_F(QSSPTextFormatProcsTest, TheTextHearsOfEachParagraphStyleSet) {
    // An empty range at the paragraph's start is enough for the element to apply to the whole
    // paragraph.
    mText->Elements().ApplyElementType(QSElement::kTransition, QSRangeSpec(mStarts[1], mStarts[1]));
    EXPECT_EQ(mText->HookState().GetNoticedParagraphStyle(),
              std::abs(ElementOf(QSElement::kTransition)
                           .GetParagraphSpec()
                           .GetStyleSheetID()
                           .GetParagraphStyleID()));
}

// Both action paragraphs of the script set their own space before: three lines, and a space
// that is no whole number of lines.
TEST_F(QSSPTextFormatProcsTest, AParagraphsOwnSpaceBeforeKeepsItsLinesWhenTheFontGrows) {
    const int wholeLines = mStarts[1];
    const int oddSpace = mStarts[9];
    // Before any change the paragraph has its element's space, which serves as the length of one
    // line.
    const int64_t line = SpaceBeforeAt(wholeLines);
    ASSERT_GT(line, 0);
    SetSpaceBeforeAt(wholeLines, 3 * line);
    // One unit over a line is no multiple of it. If a line were 12, the two paragraphs would have
    // 36 and 13: the first counts as three lines, the second as no whole number.
    SetSpaceBeforeAt(oddSpace, line + 1);
    // Read before the styles are redefined, as the control: a paragraph of another element has to
    // keep this value.
    const int64_t character = SpaceBeforeAt(mStarts[2]);

    QSElementList& elements = mScript->GetElementList();
    QSElement& action = elements.ElementAt(elements.IndexOf(elements.GetAction()));
    action.GetFontSpec().SetSize(action.GetFontSpec().GetSize() * 2);
    mScript->RedefineElementStyles(true);

    // The odd space gives way to the element's own line, now taller.
    const int64_t grownLine = SpaceBeforeAt(oddSpace);
    EXPECT_GT(grownLine, line);
    // The count of lines is kept, not the distance: if the line grew from 12 to 24, 36 would
    // become 72.
    EXPECT_EQ(SpaceBeforeAt(wholeLines), 3 * grownLine);
    EXPECT_EQ(SpaceBeforeAt(mStarts[2]), character) << "another element's paragraphs stay";
}

} // namespace
