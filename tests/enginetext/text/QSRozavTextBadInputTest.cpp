/*
 * Gives a text ranges outside it, a style sheet it does not know and an allocator that refuses
 * memory. Bad ranges are cut to the text, the unknown style sheet changes neither font nor
 * characters, and the failed allocation comes out as an exception.
 */
#include "enginetext/text/QSRozavText.h"

#include "engine/memory/PgEngineFailure.h"
#include "support/engine/RefusingBlockAllocator.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

using QSRozavTextBadInputTest = EngineTextTest;

TEST_F(QSRozavTextBadInputTest, RangesOutsideTheTextAreClamped) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("short", range::DOCUMENT, false, false);
    // With five characters, 50 to 60 is cut to an empty range at 5 and deletes nothing, while 3 to
    // 60 becomes 3 to 5 and deletes two.
    EXPECT_EQ(text->DeleteText(QSRangeSpec(50, 60), 0), 0);
    EXPECT_EQ(text->DeleteText(QSRangeSpec(3, 60), 0), 2);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "sho");
    // The text is "sho" by now, so 90 to 95 means its end at 3, and the caret lands at 3 + 3 = 6.
    text->InsertText("rt!", QSRangeSpec(90, 95), false, false);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "short!");
    EXPECT_EQ(text->GetSelection(), Range(6, 6));
    EXPECT_EQ(text->GetText(QSRangeSpec(-20, 2), 0), "sh");
    EXPECT_EQ(text->GetText(QSRangeSpec(), 0), "");
}

TEST_F(QSRozavTextBadInputTest, AStyleSheetTheTextDoesNotKnowChangesNothing) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("INT. HOUSE", range::DOCUMENT, false, false);
    const QSFontDesc before = text->GetFontSpec(range::DOCUMENT);
    const QSStyleSheetID unknown(999, 998, true);
    text->ApplyStyleSheet(unknown, range::DOCUMENT);
    text->ApplyStyleSheetToParagraphs(unknown, range::DOCUMENT, false);
    QSParagraphSpec paragraph;
    paragraph.SetStyleSheetID(unknown);
    text->GetStyleSheetForFontSpec(QSFontSpec(), paragraph, true);
    EXPECT_EQ(text->GetFontSpec(range::DOCUMENT), before);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "INT. HOUSE");
}

TEST_F(QSRozavTextBadInputTest, AnEngineFailureLeavesAsAnException) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("kept", range::DOCUMENT, false, false);
    {
        RefusingBlockAllocator allocator;
        allocator.Refuse(-1);
        try {
            // A long text is used so that the insertion has to ask for memory.
            text->InsertText(std::string(100000, 'x'), QSRangeSpec(4), false, false);
            ADD_FAILURE() << "no failure";
        } catch (const PgEngineFailure& failure) {
            EXPECT_EQ(failure.GetError(), kPgOutOfMemory);
        }
    }
    // Read after the allocator's scope has ended, and only over the first four characters: the
    // test says nothing of what follows them.
    EXPECT_EQ(text->GetText(QSRangeSpec(0, 4), 0), "kept");
}
