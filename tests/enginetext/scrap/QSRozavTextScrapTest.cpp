/*
 * Copies ranges of a text into scraps through its scrapper, pastes them into other texts and
 * checks the characters, styles and answered ranges. A scrap holds a text of its own together with
 * facts about where it was copied from, and ScrapPaste uses these to choose the blanks around the
 * pasted words. PasteText takes a plain text instead and puts its characters in as they are. The
 * last test destroys the source document first and then edits the scrap.
 */
#include "enginetext/text/QSRozavText.h"

#include "enginetext/scrap/QSRozavScrapText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace range = qs::textinterface::range;

using QSRozavTextScrapTest = EngineTextTest;

TEST_F(QSRozavTextScrapTest, AScrapHoldsACopyOfTheRangeAndItsSource) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("one two three", range::DOCUMENT, false, false);
    // Size 24 goes on "two", at 4 to 7. The scrap starts at 4, so the same letters are looked up
    // at 0 to 3 below.
    text->ApplyFontSpec(QSFontDesc::MakeSize(24), QSRangeSpec(4, 7), false);
    const std::unique_ptr<QSRozavScrapText> scrap =
        text->GetScrapper().MakeScrap(QSRangeSpec(4, 13), false);
    ASSERT_NE(scrap->GetText(), nullptr);
    EXPECT_EQ(scrap->GetText()->GetText(range::DOCUMENT, 0), "two three");
    EXPECT_EQ(scrap->GetText()->GetFontSpec(QSRangeSpec(0, 3)).GetSize(), 24);
    EXPECT_EQ(scrap->GetUUID(), text->GetUUID());
    // A blank stands at offset 3, just before the copied range, and the range leaves out "one ",
    // so both flags are set.
    EXPECT_TRUE(scrap->GetSmartCopyPasteState().mSeparatorBefore);
    EXPECT_TRUE(scrap->GetSmartCopyPasteState().mPartOfText);

    // An empty range still gives a text, one of length 0, and not null.
    const std::unique_ptr<QSRozavText> empty =
        text->GetScrapper().CopyRangeToNewText(QSRangeSpec(5, 5), false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetTextLength(), 0);
}

TEST_F(QSRozavTextScrapTest, SmartSpacingAroundAPastedWord) {
    struct Case {
        const char* name;
        const char* target;
        int at;
        const char* after;
    };
    // A blank is added on a side where a letter would touch the word, and left out beside an
    // existing blank, before punctuation or at the edge of the text. With "ab." at 2 the letter b
    // asks for one in front and the full stop for none behind: "ab word.".
    const Case cases[] = {
        {"between two letters", "abcd", 2, "ab word cd"},
        {"after a space, no second one", "ab cd", 3, "ab word cd"},
        {"between a space and punctuation", "ab .", 3, "ab word."},
        {"before punctuation", "ab.", 2, "ab word."},
        {"at the start", "abcd", 0, "word abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ScrapPaste takes the scrap by non-const reference, so each case makes a fresh one and
        // does not depend on what an earlier paste left in it.
        const std::shared_ptr<QSRozavText> source = NewText();
        source->InsertText("a word here", range::DOCUMENT, false, false);
        const std::unique_ptr<QSRozavScrapText> scrap =
            source->GetScrapper().MakeScrap(QSRangeSpec(2, 6), false);
        const std::shared_ptr<QSRozavText> target = NewText();
        target->InsertText(c.target, range::DOCUMENT, false, false);
        target->ScrapPaste(*scrap, QSRangeSpec(c.at), false, false);
        EXPECT_EQ(target->GetText(range::DOCUMENT, 0), c.after);
    }
}

TEST_F(QSRozavTextScrapTest, ReplacingAParagraphWithItsReturnKeepsTheReturn) {
    const std::shared_ptr<QSRozavText> source = NewText();
    source->InsertText("new", range::DOCUMENT, false, false);
    const std::unique_ptr<QSRozavScrapText> scrap =
        source->GetScrapper().MakeScrap(range::DOCUMENT, false);
    const std::shared_ptr<QSRozavText> target = NewText();
    target->InsertText("old\rnext", range::DOCUMENT, false, false);
    // The range 0 to 4 covers "old" and its return, while the scrap has no return. The paragraph
    // break survives the replacement and lies outside the answered range, which ends at 3.
    const QSGenericRange<int> pasted = target->ScrapPaste(*scrap, QSRangeSpec(0, 4), false, false);
    EXPECT_EQ(target->GetText(range::DOCUMENT, 0), "new\rnext");
    EXPECT_EQ(pasted.start, 0);
    EXPECT_EQ(pasted.end, 3);
}

TEST_F(QSRozavTextScrapTest, PastingATextReplacesTheRangeWithItsStyledCharacters) {
    const std::shared_ptr<QSRozavText> source = NewText();
    source->InsertText("big", range::DOCUMENT, false, false);
    source->ApplyFontSpec(QSFontDesc::MakeSize(30), range::DOCUMENT, false);
    const std::shared_ptr<QSRozavText> target = NewText();
    target->InsertText("a-b", range::DOCUMENT, false, false);
    // No smart spacing here: "big" replaces the hyphen and touches the letters on both sides.
    const QSGenericRange<int> pasted = target->PasteText(*source, QSRangeSpec(1, 2), false, 0);
    EXPECT_EQ(target->GetText(range::DOCUMENT, 0), "abigb");
    EXPECT_EQ(pasted.start, 1);
    EXPECT_EQ(pasted.end, 4);
    EXPECT_EQ(target->GetFontSpec(QSRangeSpec(1, 4)).GetSize(), 30);
    // The letter before the paste must not pick up the pasted size.
    EXPECT_NE(target->GetFontSpec(QSRangeSpec(0, 1)).GetSize(), 30);
}

TEST_F(QSRozavTextScrapTest, AScrapOutlivesTheDocumentItWasCopiedFrom) {
    std::unique_ptr<QSRozavScrapText> scrap;
    {
        // The tracker goes with its document; the scrap stays on the clipboard.
        auto tracker = std::make_unique<TwoWriterTracker>();
        tracker->SetTrackingState(1);
        // The text holds a raw pointer to the tracker, so it is declared second and destroyed
        // first.
        QSRozavText text(nullptr, nullptr, tracker.get(), true);
        text.InsertText("kept words ", range::DOCUMENT, false, false);
        scrap = text.GetScrapper().MakeScrap(range::DOCUMENT, false);
    }
    // The source was tracking when it was copied. The scrap's text must not be, as that tracker is
    // gone by now.
    EXPECT_FALSE(scrap->GetText()->Tracking().IsTrackingChanges());
    scrap->TrimTrailingWhitespace();
    // Trimming has left "kept words". Deleting 0 to 5 really removes "kept " here; under tracking
    // the letters could stay in the text, marked as deleted.
    scrap->GetText()->DeleteText(QSRangeSpec(0, 5), 0);
    EXPECT_EQ(scrap->GetText()->GetText(range::DOCUMENT, 0), "words");
}
