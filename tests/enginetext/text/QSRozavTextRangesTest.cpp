/*
 * Checks how an engine text turns range and position specifications into offsets, how it sets and
 * announces its selection, and how it walks over paragraphs and sentences. The fixture inserts a
 * four-paragraph scene before each test; the empty-text and sentence tests make texts of their
 * own. Ranges are half-open, and a paragraph's range takes in the return that ends it. The tables
 * hold literal offsets, so changing a sample string means counting them again.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/notify/QSNotificationNames.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

// GoogleTest builds a new fixture for each test, so a selection made in one does not reach the
// next. The sample is 51 characters long: 17, 21 and 4 with their returns, then 9 without one.
class QSRozavTextRangesTest : public EngineTextTest {
protected:
    void SetUp() override {
        mText = NewText();
        // Paragraphs start at 0, 17, 38 and 42.
        mText->InsertText("INT. HOUSE - DAY\rBob enters. He sits.\rBOB\rHi there.", range::DOCUMENT,
                          false, false);
    }
    std::shared_ptr<QSRozavText> mText;
};

// Each case pairs a specification with the range it must resolve to. Those built on the selection
// depend on the one set first, 20 to 30, which lies inside the second paragraph.
TEST_F(QSRozavTextRangesTest, SpecificationsResolveAgainstTheText) {
    mText->Selection().SetSelection(QSRangeSpec(20, 30), false);
    struct Case {
        const char* name;
        std::unique_ptr<QSRangeSpec> spec;
        Range expected;
    };
    // A case owns its specification through a unique_ptr and can only be moved. A braced list of
    // cases would need copies, hence the single push_back calls.
    std::vector<Case> cases;
    cases.push_back({"selection", range::SELECTION.Clone(), {20, 30}});
    cases.push_back({"document", range::DOCUMENT.Clone(), {0, 51}});
    cases.push_back({"paragraph of the selection", range::PARAGRAPH.Clone(), {17, 38}});
    cases.push_back({"its text", range::PARAGRAPH_TEXT.Clone(), {17, 37}});
    // Offset 45 lies in the last paragraph, 42 to 51. With no return to leave off, its text runs
    // to the end of the document, whereas the second paragraph's text stops at 37, one short of
    // the paragraph's end.
    cases.push_back({"the last paragraph has no return",
                     std::make_unique<QSParagraphRangeSpec>(QSParagraphRangeSpec::kParagraphText,
                                                            QSRangeSpec(45)),
                     {42, 51}});
    // Offset 32 is within "He sits.", which begins after the blank behind "Bob enters." (17 + 12 =
    // 29). The range stops before the return at 37, although FindSentenceEnd counts such a return
    // in.
    cases.push_back({"the sentence at an offset",
                     std::make_unique<QSSentenceRangeSpec>(QSRangeSpec(32)),
                     {29, 37}});
    // The first argument picks the side of the inner range: 1 gives its end and 0 its start.
    // Either way the result is an empty range at that offset.
    cases.push_back({"the end of the paragraph after the selection",
                     std::make_unique<QSRangeSpecStartOrEnd>(1, range::PARAGRAPH),
                     {38, 38}});
    cases.push_back({"the start of a fixed range",
                     std::make_unique<QSRangeSpecStartOrEnd>(0, QSRangeSpec(5, 9)),
                     {5, 5}});
    // The start is asked from the text because it depends on where the lines break.
    cases.push_back({"a page past the last: from the start of the last line",
                     std::make_unique<QSPageRangeSpec>(3),
                     {mText->GetLineRange(51).start, 51}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Range r = mText->ResolveRange(*c.spec);
        EXPECT_EQ(r.start, c.expected.start);
        EXPECT_EQ(r.end, c.expected.end);
    }
    EXPECT_EQ(mText->ResolvePosition(range::END_OF_SELECTION), 30);
}

// The anchor is the end that stays put and the caret the end that moves. The caret at 20 is also
// the start of the range 20 to 25 set next, so the anchor stays at 20 and the caret goes to 25.
TEST_F(QSRozavTextRangesTest, TheAnchorStaysWhereTheSelectionGrewFrom) {
    mText->Selection().SetSelection(QSRangeSpec(20), false);
    mText->Selection().SetSelection(QSRangeSpec(20, 25), false);
    EXPECT_EQ(mText->GetSelection(), Range(20, 25));
    EXPECT_EQ(mText->ResolvePosition(range::ANCHOR), 20);
    EXPECT_EQ(mText->ResolvePosition(range::CARET), 25);
    // Grown at its start, it keeps its end.
    mText->Selection().SetSelection(QSRangeSpec(18, 25), false);
    EXPECT_EQ(mText->GetSelection(), Range(18, 25));
}

// A range equal to the present one is dropped without a notification, but a caret is announced
// even at the same offset. The count is 1 after both ranges, 3 after both carets and 4 after
// ReapplyCaret, which leaves the caret at 4.
TEST_F(QSRozavTextRangesTest, SettingTheSelectionTellsOfEveryMove) {
    NotificationRecorder recorder({QSNotificationNames::kSelectionChanged});
    mText->Selection().SetSelection(QSRangeSpec(3, 6), false);
    mText->Selection().SetSelection(QSRangeSpec(3, 6), false);
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    // A caret set where it is still counts as a move.
    mText->Selection().SetSelection(QSRangeSpec(4), false);
    mText->Selection().SetSelection(QSRangeSpec(4), false);
    EXPECT_EQ(recorder.mSeen.size(), 3u);
    mText->Editing().ReapplyCaret();
    EXPECT_EQ(recorder.mSeen.size(), 4u);
    EXPECT_EQ(mText->GetSelection(), Range(4, 4));
}

// The range only chooses which paragraphs are visited; the visitor gets each one whole. 20 to 40
// touches two paragraphs and so gives 17 to 38 and 38 to 42. An empty range still visits the
// paragraph it lies in, and an end of 900 is cut to the text's end.
TEST_F(QSRozavTextRangesTest, ParagraphsAreVisitedWholeInEitherDirection) {
    struct Case {
        const char* name;
        QSDirection direction;
        Range range;
        std::vector<Range> expected;
    };
    const Case cases[] = {
        {"partial first and last", QSDirection::kForward, {20, 40}, {{17, 38}, {38, 42}}},
        {"backward", QSDirection::kBackward, {20, 40}, {{38, 42}, {17, 38}}},
        {"the whole text", QSDirection::kForward, {0, 51}, {{0, 17}, {17, 38}, {38, 42}, {42, 51}}},
        {"backward to the start", QSDirection::kBackward, {0, 20}, {{17, 38}, {0, 17}}},
        {"an empty range", QSDirection::kForward, {39, 39}, {{38, 42}}},
        {"clamped", QSDirection::kForward, {45, 900}, {{42, 51}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Range> visited;
        mText->Editing().VisitRangesInRange<QSParagraphRangeSpec>(
            c.direction, c.range, [&](const Range& r) {
                visited.emplace_back(r.start, r.end);
                return kVisitContinue;
            });
        EXPECT_EQ(visited, c.expected);
    }
}

// The range covers four paragraphs, so a single call shows that the stop value is heeded after the
// first one, whichever end the visit starts from.
TEST_F(QSRozavTextRangesTest, VisitsStopWhenTheVisitorSaysSo) {
    for (QSDirection direction : {QSDirection::kForward, QSDirection::kBackward}) {
        int calls = 0;
        mText->Editing().VisitRangesInRange<QSParagraphRangeSpec>(direction, {0, 51},
                                                                  [&](const Range&) {
                                                                      ++calls;
                                                                      return kVisitStop;
                                                                  });
        EXPECT_EQ(calls, 1);
    }
}

// An empty text counts as one paragraph from 0 to 0, so the visitor runs once, not zero times. In
// "A\r" the return closes the first paragraph at 2 and opens an empty second one, 2 to 2.
TEST_F(QSRozavTextRangesTest, AnEmptyTextAndAFinalReturnHaveAnEmptyParagraph) {
    const std::shared_ptr<QSRozavText> empty = NewText();
    int visits = 0;
    empty->Editing().VisitRangesInRange<QSParagraphRangeSpec>(QSDirection::kForward, {0, 0},
                                                              [&](const Range& r) {
                                                                  EXPECT_EQ(r, Range(0, 0));
                                                                  ++visits;
                                                                  return kVisitContinue;
                                                              });
    EXPECT_EQ(visits, 1);

    const std::shared_ptr<QSRozavText> ended = NewText();
    ended->InsertText("A\r", range::DOCUMENT, false, false);
    std::vector<Range> paragraphs;
    ended->Editing().VisitRangesInRange<QSParagraphRangeSpec>(
        QSDirection::kForward, {0, 2}, [&](const Range& r) {
            paragraphs.emplace_back(r.start, r.end);
            return kVisitContinue;
        });
    EXPECT_EQ(paragraphs, (std::vector<Range>{{0, 2}, {2, 2}}));
}

// A sentence runs up to the start of the next, so it takes in the blank or return after its mark:
// "Wait... no. " is 0 to 12 and "Go!\r" is 12 to 16.
TEST_F(QSRozavTextRangesTest, SentencesEndAtTheirMarksButNotAtAnEllipsis) {
    const std::shared_ptr<QSRozavText> text = NewText();
    // Asked before anything is inserted: an empty text answers 0.
    EXPECT_EQ(text->Editing().FindSentenceStart(0), 0);
    // "Wait... no. Go!\rNow"
    text->InsertText("Wait... no. Go!\rNow", qs::textinterface::range::DOCUMENT, false, false);
    struct Case {
        int position;
        int start;
        int end;
    };
    const Case cases[] = {
        {2, 0, 12},   // inside the first sentence: the ellipsis does not end it
        {8, 0, 12},   // after the ellipsis
        {10, 0, 12},  // on its period
        {11, 0, 12},  // on the space after it
        {13, 12, 16}, // "Go!" and the return after it
        {17, 16, 19}, // the paragraph after
        {19, 16, 19}, // the end of the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(text->Editing().FindSentenceStart(c.position), c.start);
        EXPECT_EQ(text->Editing().FindSentenceEnd(text->Editing().FindSentenceStart(c.position)),
                  c.end);
    }
    const QSSentence sentence = text->Editing().GetSentence(QSPositionSpec(13), 0);
    EXPECT_EQ(sentence.GetText(), "Go!\r");
    EXPECT_EQ(sentence.GetRange().start, 12);
}

// A return ends a sentence, and further returns or marks right after it still belong to that
// sentence: "Three" with its three returns is 9 to 17, and "Four... five\r. " reaches from 17 to
// 32. Asked from marks or breaks that open a paragraph, FindSentenceStart can look forward:
// position 30, the dot before "Six", gives 32. A start may therefore lie past the position asked
// about.
TEST_F(QSRozavTextRangesTest, SentencesReachAcrossParagraphsOnlyOverBreaksAndMarks) {
    struct Case {
        const char* text;
        // The start and the end for every position from -1 to one past the text's end.
        std::vector<int> starts;
        // In the last sample the end is 2 for the positions before the A, which is where the first
        // sentence starts, and 6 from there on.
        std::vector<int> ends;
    };
    const Case cases[] = {
        {"One. Two\rThree\r\r\rFour... five\r. Six?\r\rSeven!",
         {0,  0,  0,  0,  0,  0,  5,  5,  5,  5,  9,  9,  9,  9,  9,  9,
          9,  9,  17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 32,
          32, 32, 32, 32, 32, 32, 32, 38, 38, 38, 38, 38, 38, 38, 38},
         {5,  5,  5,  5,  5,  5,  9,  9,  9,  9,  17, 17, 17, 17, 17, 17,
          17, 17, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 38,
          38, 38, 38, 38, 38, 38, 38, 44, 44, 44, 44, 44, 44, 44, 44}},
        {"...\r\r...Go. \r",
         {0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
         {8, 8, 8, 8, 8, 8, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}},
        {"\r\rA.\r\r", {2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 6, 6, 6, 6, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText(c.text, range::DOCUMENT, false, false);
        const int length = text->GetTextLength();
        // Positions run from -1 to length + 1, which makes length + 3 entries, with a position's
        // value at index position + 1. This is an ASSERT because the loop below would read past
        // the end of a shorter table.
        ASSERT_EQ(c.starts.size(), static_cast<size_t>(length + 3));
        for (int position = -1; position <= length + 1; ++position) {
            SCOPED_TRACE(position);
            EXPECT_EQ(text->Editing().FindSentenceStart(position), c.starts[size_t(position + 1)]);
            EXPECT_EQ(text->Editing().FindSentenceEnd(position), c.ends[size_t(position + 1)]);
        }
    }
    // Three hundred empty paragraphs between two sentences are one blank after the first.
    const std::shared_ptr<QSRozavText> text = NewText();
    // "A.\r" takes 0 to 2 and the 300 returns 3 to 302, so the B stands at 303 and the text ends
    // at 304.
    text->InsertText("A.\r" + std::string(300, '\r') + "B", range::DOCUMENT, false, false);
    for (int position : {0, 2, 150, 302}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(text->Editing().FindSentenceStart(position), 0);
        EXPECT_EQ(text->Editing().FindSentenceEnd(position), 303);
    }
    EXPECT_EQ(text->Editing().FindSentenceStart(303), 303);
    EXPECT_EQ(text->Editing().FindSentenceEnd(304), 304);
}
