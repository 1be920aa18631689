/*
 * Checks how a paged text divides into pages and how it answers for offsets, in page view and in
 * speed view. A line is 12 points high here, so a US Letter page of 792 points with margins of 72
 * above and below holds (792 - 72 - 72) / 12 = 54 lines. TextOfLines builds texts whose line n
 * starts at offset 5n, and the tests turn lines into offsets that way before asking Pages(). In
 * speed view a linked paginated copy supplies the answers, so it is compared with a text in page
 * view or checked again after an edit.
 */
#include "enginetext/pages/QSMultiPageText.h"

#include "core/notify/QSNotificationNames.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

class QSMultiPagePagesTest : public EngineTextTest {
protected:
    // N one-line paragraphs of "line" (five units each, the return included).
    std::shared_ptr<QSMultiPageText> TextOfLines(int lines) {
        auto text = std::make_shared<QSMultiPageText>(nullptr, nullptr);
        std::string content;
        // The last line gets no return, so the text is 5 * lines - 1 units long: 60 lines make
        // 299. A closing return would add an empty paragraph and upset the counts at full pages.
        for (int i = 0; i < lines; ++i)
            content += i + 1 < lines ? "line\r" : "line";
        text->InsertText(content, qs::textinterface::range::DOCUMENT, false, false);
        return text;
    }

    ScopedFixedWidthLayout mLayout;
};

constexpr int kUnitsPerLine = 5;

} // namespace

// The expected count is lines / 54 rounded up: (54 + 53) / 54 is 1 and (55 + 53) / 54 is 2.
TEST_F(QSMultiPagePagesTest, TwelvePointLinesFillFiftyFourToAUSLetterPage) {
    for (int lines : {1, 53, 54, 55, 108, 109, 200}) {
        SCOPED_TRACE(lines);
        const auto text = TextOfLines(lines);
        EXPECT_EQ(text->Pages().GetPageCount(true), (lines + 53) / 54);
        EXPECT_EQ(text->RecalcAllPages(), (lines + 53) / 54);
    }
}

TEST_F(QSMultiPagePagesTest, AnEmptyTextHasOnePage) {
    const auto text = std::make_shared<QSMultiPageText>(nullptr, nullptr);
    EXPECT_EQ(text->Pages().GetPageCount(true), 1);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(0), true), 0);
    EXPECT_TRUE(text->Pages().IsPageLaidOut(0));
    EXPECT_FALSE(text->Pages().IsPageLaidOut(1));
}

TEST_F(QSMultiPagePagesTest, ThePageOfAnOffsetChangesAtThePageBoundary) {
    const auto text = TextOfLines(120);
    struct Case {
        int line;
        int page;
    };
    for (const Case c :
         {Case{0, 0}, Case{53, 0}, Case{54, 1}, Case{107, 1}, Case{108, 2}, Case{119, 2}}) {
        SCOPED_TRACE(c.line);
        const int start = c.line * kUnitsPerLine;
        EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(start), true), c.page);
        EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(start + kUnitsPerLine - 1), true), c.page);
    }
    EXPECT_EQ(text->GetPageRange(1).start, 54 * kUnitsPerLine);
    // Offset 300 is on page index 1, and labels count from 1.
    EXPECT_EQ(text->FormatPageNumberAt(*text, QSPositionSpec(60 * kUnitsPerLine)), "2");
    EXPECT_TRUE(text->Pages().IsPageLaidOut(2));
    EXPECT_FALSE(text->Pages().IsPageLaidOut(3));
}

TEST_F(QSMultiPagePagesTest, ATallerTopMarginMovesLinesToTheNextPage) {
    const auto text = TextOfLines(54);
    EXPECT_EQ(text->Pages().GetPageCount(true), 1);
    // Twelve points more leave 792 - 84 - 72 = 636, room for 53 lines, so the 54th starts page 1.
    text->SetTopMargin(84);
    EXPECT_EQ(text->RecalcAllPages(), 2);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(53 * kUnitsPerLine), true), 1);
}

TEST_F(QSMultiPagePagesTest, OffsetsOutsideTheTextAnswerItsFirstOrLastPage) {
    const auto text = TextOfLines(60);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(-5), true), 0);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(1 << 30), true), 1);
}

TEST_F(QSMultiPagePagesTest, MovingThePageAreaKeepsTheLayoutAndTheSelection) {
    const auto text = TextOfLines(60);
    text->SetSelectionRange(QSRangeSpec(7, 12), false);
    NotificationRecorder recorder({QSNotificationNames::kSelectionChanged});
    // The page area already has these bounds, so nothing about the selection may be announced.
    text->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    EXPECT_TRUE(recorder.mSeen.empty());

    // The origin moves but the size stays, so the line breaks and both pages must survive.
    text->Drawing().SetPageAreaBounds({30, 40, 612, 792});
    EXPECT_EQ(text->Pages().GetPageAreaBounds(), QSGenericRect<int>(30, 40, 612, 792));
    EXPECT_EQ(text->GetSelection(), QSGenericRange<int>(7, 12));
    EXPECT_EQ(text->Pages().GetPageCount(true), 2);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(54 * kUnitsPerLine), true), 1);
}

TEST_F(QSMultiPagePagesTest, InSpeedViewThePaginatedCopyAnswersAsPageViewWould) {
    const auto paged = TextOfLines(130);
    const auto speed = TextOfLines(130);
    speed->SetSpeedView();
    ASSERT_TRUE(speed->IsSpeedView());
    EXPECT_EQ(speed->Pages().GetPageCount(true), paged->Pages().GetPageCount(true));
    EXPECT_EQ(speed->Pages().GetPageCount(true), 3);
    for (const int line : {0, 53, 54, 107, 108, 129}) {
        SCOPED_TRACE(line);
        const QSPositionSpec at(line * kUnitsPerLine);
        EXPECT_EQ(speed->Pages().GetPageAt(at, true), paged->Pages().GetPageAt(at, true));
    }
    EXPECT_EQ(speed->GetPageRange(1), paged->GetPageRange(1));
}

TEST_F(QSMultiPagePagesTest, InSpeedViewEditsReachTheCopyAndAnUpdateReplacesItsText) {
    const auto speed = TextOfLines(50);
    speed->SetSpeedView();
    EXPECT_EQ(speed->Pages().GetPageCount(true), 1);
    std::string more;
    for (int i = 0; i < 10; ++i)
        more += "\rline";
    // The added lines bring their returns in front, because the text ends without one. The length
    // goes from 249 to 299 and the 60 lines need a second page.
    speed->InsertText(more, QSRangeSpec(speed->GetTextLength()), false, false);
    EXPECT_EQ(speed->Pages().GetPageCount(true), 2);
    // This reference is used again after UpdateLinkedText, so the update must refill the same copy
    // and not make another.
    QSRozavText& copy = *speed->GetLinkedText();
    EXPECT_EQ(copy.GetTextLength(), speed->GetTextLength());
    // Copying again replaces the copy's text instead of adding to it.
    speed->UpdateLinkedText();
    EXPECT_EQ(copy.GetTextLength(), 60 * kUnitsPerLine - 1);
    EXPECT_EQ(speed->Pages().GetPageCount(true), 2);
    EXPECT_EQ(speed->Pages().GetPageAt(QSPositionSpec(55 * kUnitsPerLine), true), 1);
}

TEST_F(QSMultiPagePagesTest, AnEmptyTextInSpeedViewHasOnePage) {
    const auto text = std::make_shared<QSMultiPageText>(nullptr, nullptr);
    text->SetSpeedView();
    EXPECT_EQ(text->Pages().GetPageCount(true), 1);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(0), true), 0);
}
