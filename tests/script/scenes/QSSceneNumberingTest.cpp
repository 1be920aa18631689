// Scene numbers and other paragraph data on a script text: numbering and renumbering, numbers
// of inserted scenes under both schemes, restarts, and reading, setting, clearing and finding
// paragraph texts. The ten-paragraph script gets two more scene headings, so that headings stand
// at paragraphs 0, 1, 7 and 8.
#include "core/notify/QSNotificationNames.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

class SceneNumberingTest : public ScriptTextTest {
protected:
    // Only element types change here, not the text, so the offsets in mStarts still hold
    // afterwards.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mScript->ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(mStarts[1]));
        mScript->ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(mStarts[7]));
        mText->SetSelectionRange(QSRangeSpec(mText->GetTextLength()), false);
    }

    QSSceneNumberMgr& Numbers() { return mText->GetTextData().GetSceneNumberMgr(); }
    // The result is dereferenced, so the type has to be one that the script's element list
    // contains.
    const QSElement& Element(int32_t type) {
        return *mScript->GetElementList().GetElementOfType(type);
    }
    // Gives the paragraph's own number, empty if it has none; it does not look back to the scene's
    // heading.
    std::string NumberOf(int paragraph) {
        return Numbers().GetSceneNumberAtParagraph(QSSceneNumberMgr::kNumber,
                                                   QSPositionSpec(mStarts[paragraph]));
    }
    // Writes this one paragraph's number and leaves the others as they are, which lets a test
    // prepare gaps and stale numbers.
    void Number(int paragraph, const std::string& number) {
        Numbers().SetParData(QSSceneNumberMgr::kNumber, number, QSPositionSpec(mStarts[paragraph]));
    }
    std::vector<std::string> HeadingNumbers() {
        return {NumberOf(0), NumberOf(1), NumberOf(7), NumberOf(8)};
    }
};

TEST_F(SceneNumberingTest, RenumberingCountsFromTheStartNumberAndPostsTheChange) {
    NotificationRecorder recorder({QSNotificationNames::kSceneNumbersChanged});
    // A stale number on the third heading. Numbers are not kept in this call, so it must become
    // "3".
    Number(7, "9");
    Numbers().NumberScenes(Element(QSElement::kSceneHeading), false, "1", QSPositionSpec(0),
                           false, nullptr);
    EXPECT_EQ(HeadingNumbers(), (std::vector<std::string>{"1", "2", "3", "4"}));
    // One notification for the whole renumbering, not one for each of the four headings.
    ASSERT_EQ(recorder.mSubjects.size(), 1u);
    EXPECT_EQ(recorder.mSubjects[0], mText);
    // Other paragraphs get no number; their scene's number is the heading's.
    EXPECT_EQ(NumberOf(4), "");
    // Paragraph 4 belongs to the scene whose heading is paragraph 1, the second heading.
    EXPECT_EQ(Numbers().GetSceneNumberOfScene(QSPositionSpec(mStarts[4])), "2");
    EXPECT_TRUE(Numbers().HasParData(QSSceneNumberMgr::kNumber));
}

TEST_F(SceneNumberingTest, KeepingNumbersGivesUnnumberedScenesInsertedNumbers) {
    struct Case {
        int32_t scheme;
        std::vector<std::string> numbers;
    };
    // Paragraph 1 lies between "1" and "2" and gets 1A or A2 by the scheme. Paragraph 8 has no
    // numbered heading after it and counts on from 2 to 3. The start number "5" is not used, since
    // the first heading already has a number.
    for (const Case& c : {Case{QSSceneNumberMgr::kSuffixScheme, {"1", "1A", "2", "3"}},
                          Case{QSSceneNumberMgr::kPrefixScheme, {"1", "A2", "2", "3"}}}) {
        // Without this the second pass would keep the numbers that the first pass gave, and the
        // scheme would have nothing to number.
        Numbers().ClearSceneNumbers(nullptr);
        Numbers().SetNumberScheme(c.scheme);
        Number(0, "1");
        Number(7, "2");
        Numbers().NumberScenes(Element(QSElement::kSceneHeading), true, "5", QSPositionSpec(0),
                               false, nullptr);
        EXPECT_EQ(HeadingNumbers(), c.numbers) << "scheme " << c.scheme;
    }
}

TEST_F(SceneNumberingTest, ARestartParagraphStartsTheCountAgain) {
    // The new act stands between the headings at paragraphs 1 and 7, so the count runs 1, 2 before
    // it and begins again with 1 after it.
    mScript->ApplyElementOfType(QSElement::kNewAct, QSRangeSpec(mStarts[5]));
    Numbers().NumberScenes(Element(QSElement::kSceneHeading), false, "1", QSPositionSpec(0),
                           true, &Element(QSElement::kNewAct));
    EXPECT_EQ(HeadingNumbers(), (std::vector<std::string>{"1", "2", "1", "2"}));
}

TEST_F(SceneNumberingTest, NextAndInsertNumbersAtTheTextStartAreEmpty) {
    const QSElement& heading = Element(QSElement::kSceneHeading);
    Number(0, "12A");
    // At the start of the text no heading comes before the position, so there is nothing to count
    // on from, even though this heading has a number itself.
    EXPECT_EQ(Numbers().GetNextNumber(QSPositionSpec(0), heading), "");
    EXPECT_EQ(Numbers().GetInsertNumber(QSPositionSpec(mStarts[0]), QSPositionSpec(0), heading),
              "");
    // From the second heading the one before is "12A"; the number goes up and the letter stays,
    // giving "13A".
    EXPECT_EQ(Numbers().GetNextNumber(QSPositionSpec(mStarts[1]), heading), "13A");
}

TEST_F(SceneNumberingTest, ParagraphDataIsSetReadAndClearedByKind) {
    QSSPParagraphDataMgr& runs = mText->GetTextData().GetParagraphDataMgr();
    // An empty text for a paragraph without a run makes none.
    Numbers().SetParData(QSSceneNumberMgr::kLabel, "", QSPositionSpec(mStarts[2]));
    EXPECT_EQ(runs.GetRunAt(0), nullptr);

    Numbers().SetParData(QSSceneNumberMgr::kLabel, "Bob's line", QSPositionSpec(mStarts[2]));
    // An offset inside the paragraph works too: the label belongs to the whole paragraph, and the
    // search below reports the paragraph's start.
    Numbers().SetParData(QSSceneNumberMgr::kLabel, "Mary's line", QSPositionSpec(mStarts[5] + 2));
    Numbers().SetParData(QSSceneNumberMgr::kSummary, "They argue.", QSPositionSpec(mStarts[1]));
    Numbers().SetParData(QSSceneNumberMgr::kBookmark, "here", QSPositionSpec(mStarts[9]));
    // 7 is not a kind of paragraph data here: setting it does nothing and reading it gives an
    // empty text.
    Numbers().SetParData(7, "ignored", QSPositionSpec(mStarts[3]));
    EXPECT_EQ(Numbers().GetSceneNumberAtParagraph(QSSceneNumberMgr::kSummary,
                                                  QSPositionSpec(mStarts[1])),
              "They argue.");
    EXPECT_EQ(Numbers().GetSceneNumberAtParagraph(7, QSPositionSpec(mStarts[1])), "");
    EXPECT_EQ(Numbers().GetSceneNumberAtParagraph(QSSceneNumberMgr::kLabel,
                                                  QSPositionSpec(mStarts[3])),
              "");

    // With false the search goes back from paragraph 9 and meets the label on paragraph 5 before
    // the one on paragraph 2.
    const QSParDataInfo back = Numbers().FindParagraphString(
        QSSceneNumberMgr::kLabel, QSPositionSpec(mStarts[9]), false, nullptr);
    EXPECT_EQ(back.mStart, mStarts[5]);
    EXPECT_EQ(back.mText, "Mary's line");
    // With true it goes forward, so the label on paragraph 2 comes first.
    const QSParDataInfo forward = Numbers().GetParData(
        QSSceneNumberMgr::kLabel, QSPositionSpec(mStarts[0]), true, nullptr);
    EXPECT_EQ(forward.mStart, mStarts[2]);
    // Both labels lie before paragraph 6. A forward search does not wrap round; it answers -1 and
    // an empty text.
    const QSParDataInfo none = Numbers().GetParData(QSSceneNumberMgr::kLabel,
                                                    QSPositionSpec(mStarts[6]), true, nullptr);
    EXPECT_EQ(none.mStart, -1);
    EXPECT_EQ(none.mText, "");
    // The filter passes only paragraphs of its element: both labels are on cues.
    const QSParDataInfo dialogue =
        Numbers().GetParData(QSSceneNumberMgr::kLabel, QSPositionSpec(mStarts[9]), false,
                             &Element(QSElement::kDialogue));
    EXPECT_EQ(dialogue.mStart, -1);

    // Clearing is limited to one kind and one element. Both labels are on character cues, so none
    // is left, while the bookmark stays.
    Numbers().ClearParData(QSSceneNumberMgr::kLabel, &Element(QSElement::kCharacter));
    EXPECT_FALSE(Numbers().HasParData(QSSceneNumberMgr::kLabel));
    EXPECT_TRUE(Numbers().HasParData(QSSceneNumberMgr::kBookmark));
}

TEST_F(SceneNumberingTest, NumbersAreFoundByTheirTextBeforeTheLastFullStop) {
    Number(1, ".5");
    Number(8, "12.3");
    // The stored "12.3" is compared as "12", and so is a search for "12.5", so both searches end
    // at the same heading.
    EXPECT_EQ(Numbers().FindParDataPosition(QSSceneNumberMgr::kNumber, "12"), mStarts[8]);
    EXPECT_EQ(Numbers().FindParDataPosition(QSSceneNumberMgr::kNumber, "12.5"), mStarts[8]);
    // Nothing stands before the full stop in ".5", yet it is found by its full text. A plain "5"
    // does not match it.
    EXPECT_EQ(Numbers().FindParDataPosition(QSSceneNumberMgr::kNumber, ".5"), mStarts[1]);
    EXPECT_EQ(Numbers().FindParDataPosition(QSSceneNumberMgr::kNumber, "5"), -1);
}

TEST_F(SceneNumberingTest, SceneHeadingStartIsTheHeadingAtOrBeforeThePosition) {
    EXPECT_EQ(Numbers().GetSceneHeadingStart(QSPositionSpec(3)), 0);
    // Paragraph 6 is in the scene that starts at paragraph 1, so the search goes back to that
    // heading.
    EXPECT_EQ(Numbers().GetSceneHeadingStart(QSPositionSpec(mStarts[6])), mStarts[1]);
    // This moves every later paragraph by nine characters, so mStarts no longer fits the text; the
    // rest of the test uses only offset 2.
    mText->InsertText("FADE IN:\r", QSRangeSpec(0, 0), false, false);
    // The new first paragraph must not be a scene heading, or the position would have a heading
    // after all.
    mScript->ApplyElementOfType(QSElement::kTransition, QSRangeSpec(0, 0));
    EXPECT_EQ(Numbers().GetSceneHeadingStart(QSPositionSpec(2)), -1);
    EXPECT_EQ(Numbers().GetSceneNumberOfScene(QSPositionSpec(2)), "");
    // With no heading at or before the position there is no paragraph to take the number, and no
    // other paragraph gets it instead.
    Numbers().SetSceneNumberOfScene("1", QSPositionSpec(2));
    EXPECT_FALSE(Numbers().HasParData(QSSceneNumberMgr::kNumber));
}

} // namespace
} // namespace qs::test
