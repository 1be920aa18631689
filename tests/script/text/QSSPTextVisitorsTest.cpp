/*
 * Checks how a script's text is walked: paragraph by paragraph with each one's element, scene
 * heading by scene heading, and style run by style run. The tests share the fixture's
 * ten-paragraph script, with mStarts[n] as the offset where paragraph n begins. Visitors hand each
 * stop to a callback, whose return value decides whether the walk goes on. The tests collect what
 * the callback receives and compare it with the fixture's list of types or with ranges built from
 * mStarts.
 */
#include "script/elements/QSElementList.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/textinterface/QSStyleDiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

using namespace qs::test;

class SPTextVisitorsTest : public ScriptTextTest {
protected:
    // The default limit of 100 lies well above the ten paragraphs, so a walk without a limit runs
    // to its end.
    std::vector<int32_t> VisitedTypes(QSDirection direction, QSGenericRange<int> range,
                                      int stopAfter = 100) {
        std::vector<int32_t> types;
        mText->Elements().VisitElements(
            direction, range, [&](const QSGenericRange<int>&, int32_t type, const QSElement&) {
                types.push_back(type);
                // The type is stored before the count is compared, so the paragraph that stops the
                // walk is in the answer: a limit of 3 gives three types.
                return int(types.size()) == stopAfter ? kVisitStop : kVisitContinue;
            });
        return types;
    }
    QSGenericRange<int> Whole() { return {0, mText->GetTextLength()}; }
};

TEST_F(SPTextVisitorsTest, VisitsEachParagraphWithItsElementInEitherDirection) {
    const std::vector<int32_t> forward = TenTypes();
    EXPECT_EQ(VisitedTypes(QSDirection::kForward, Whole()), forward);
    std::vector<int32_t> backward(forward.rbegin(), forward.rend());
    EXPECT_EQ(VisitedTypes(QSDirection::kBackward, Whole()), backward);
    EXPECT_EQ(VisitedTypes(QSDirection::kForward, Whole(), 3),
              (std::vector<int32_t>(forward.begin(), forward.begin() + 3)));
    // A range inside the cue and the parenthetical visits both whole.
    std::vector<QSGenericRange<int>> ranges;
    // The range starts one unit into paragraph 2 and ends two units into paragraph 3, yet the
    // callback must get full paragraph bounds, not clipped ones.
    mText->Elements().VisitElements(
        QSDirection::kForward, {mStarts[2] + 1, mStarts[3] + 2},
        [&](const QSGenericRange<int>& range, int32_t, const QSElement&) {
            ranges.push_back(range);
            return kVisitContinue;
        });
    EXPECT_EQ(ranges, (std::vector<QSGenericRange<int>>{{mStarts[2], mStarts[3]},
                                                        {mStarts[3], mStarts[4]}}));
}

TEST_F(SPTextVisitorsTest, DirectionsThatAreNotBuiltAreRefused) {
    // The value 2 stands for neither direction used here. The two refusals differ in type:
    // domain_error is a logic_error, so a handler for runtime_error would not catch it.
    EXPECT_THROW(VisitedTypes(static_cast<QSDirection>(2), Whole()), std::runtime_error);
    EXPECT_THROW(
        mText->Elements().VisitElementParagraphs(
            QSDirection::kBackward, Whole(),
            [](const QSGenericRange<int>&, int32_t, const QSElement&) { return kVisitContinue; }),
        std::domain_error);
}

TEST_F(SPTextVisitorsTest, ParagraphsWhoseStyleHasNoElementAreSkipped) {
    QSFontSpec font;
    QSParagraphSpec stray;
    // Fills stray with a style sheet's ID. The assertion after it is fatal, because the test means
    // nothing if some element owns that sheet.
    mText->GetStyleSheetForFontSpec(font, stray, false);
    ASSERT_EQ(mScript->GetElementList().FindElementByStyleSheetID(stray.GetStyleSheetID()),
              nullptr);
    // The qualified name calls the base text's version even if the script text has its own. The
    // range is a bare caret, yet the whole paragraph takes the style.
    mText->QSRozavText::ApplyStyleSheetToParagraphs(stray.GetStyleSheetID(),
                                                    QSRangeSpec(mStarts[1], mStarts[1]), false);
    std::vector<int32_t> expected = TenTypes();
    // Only paragraph 1 drops out; the other nine keep their order.
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(VisitedTypes(QSDirection::kForward, Whole()), expected);
    // A paragraph without an element answers type 0 and the shared no-element object, so callers
    // get a reference even here.
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(mStarts[1], mStarts[1])), 0);
    EXPECT_EQ(mText->Elements().GetElementInRange(QSRangeSpec(mStarts[1], mStarts[1])).GetName(),
              QSElement::GetNoElement().GetName());
}

TEST_F(SPTextVisitorsTest, ElementRangesRunFromEachSceneHeadingToTheNext) {
    const QSElement& heading = *mScript->GetElementList().GetSceneHeading();
    auto stretches = [&](QSGenericRange<int> range, bool stopAtFirst) {
        std::vector<QSGenericRange<int>> found;
        mText->Elements().VisitElementRanges(
            QSDirection::kForward, heading, range,
            [&](const QSGenericRange<int>& stretch, int32_t type, const QSElement& element) {
                EXPECT_EQ(type, QSElement::kSceneHeading);
                EXPECT_EQ(element, heading);
                found.push_back(stretch);
                return stopAtFirst ? kVisitStop : kVisitContinue;
            });
        return found;
    };
    const int end = mText->GetTextLength();
    // Headings stand at paragraphs 0 and 8, so the first stretch ends where the second begins. The
    // stretch that runs to the text's end carries true as its third value.
    EXPECT_EQ(stretches(Whole(), false),
              (std::vector<QSGenericRange<int>>{{0, mStarts[8]}, {mStarts[8], end, true}}));
    // The open stretch at the end of a range short of the text's end is not reported.
    EXPECT_EQ(stretches({0, mStarts[9] - 1}, false),
              (std::vector<QSGenericRange<int>>{{0, mStarts[8]}}));
    EXPECT_EQ(stretches(Whole(), true), (std::vector<QSGenericRange<int>>{{0, mStarts[8]}}));
}

TEST_F(SPTextVisitorsTest, TheStyleDiverWalksTheScriptText) {
    int runs = 0;
    int reached = 0;
    QSStyleDiver().DiveRange(mText, QSRangeSpec(0, mText->GetTextLength()),
                             [&](QSStyleRun*, QSStyledText* text, int position) {
                                 EXPECT_EQ(text, mText);
                                 ++runs;
                                 // Overwritten on each call, so after the dive it holds the start
                                 // of the last run.
                                 reached = position;
                                 return kDiverContinue;
                             });
    // One style run per paragraph, each element styled its own way; the last starts the last
    // paragraph.
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(reached, mStarts[9]);
}

} // namespace
