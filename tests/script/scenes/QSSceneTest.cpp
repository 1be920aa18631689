// Scenes and paragraph handles over the ten-paragraph script: the scene list, the walk through a
// scene's paragraphs, headings with and without numbers, and lengths in eighths.
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/scenes/QSSPParagraph.h"
#include "script/scenes/QSScene.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <climits>

namespace qs::test {
namespace {

class SceneTest : public ScriptTextTest {
protected:
    // The start offsets of the paragraphs a walk through the scene yields.
    static std::vector<int> WalkStarts(const QSScene& scene) {
        std::vector<int> starts;
        for (QSSPParagraphIterator it = scene.begin(); it != scene.end(); ++it)
            starts.push_back(it->GetRange().start);
        return starts;
    }
};

TEST_F(SceneTest, SceneListHoldsOneSceneForEachHeading) {
    ASSERT_EQ(mScript->GetSceneCount(), 2);
    EXPECT_EQ(mScript->GetScene(0).GetParagraphIndex(), mStarts[0]);
    EXPECT_EQ(mScript->GetScene(1).GetParagraphIndex(), mStarts[8]);
    EXPECT_FALSE(mScript->GetScene(2).IsValid());
    EXPECT_FALSE(mScript->GetScene(-1).IsValid());

    EXPECT_EQ(mScript->FindSceneIndex(mStarts[0]), 0);
    EXPECT_EQ(mScript->FindSceneIndex(mStarts[7]), 0);
    EXPECT_EQ(mScript->FindSceneIndex(mStarts[8]), 1);
    EXPECT_EQ(mScript->FindSceneIndex(mText->GetTextLength()), 1);

    const std::vector<QSScene> both =
        mScript->GetScenesFromRange(QSRangeSpec(mStarts[4], mStarts[9]));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].GetParagraphIndex(), mStarts[0]);
    EXPECT_EQ(both[1].GetParagraphIndex(), mStarts[8]);
    const std::vector<QSScene> first =
        mScript->GetScenesFromRange(QSRangeSpec(mStarts[2], mStarts[8]));
    ASSERT_EQ(first.size(), 1u);
    const std::vector<QSScene> caret = mScript->GetScenesFromRange(QSRangeSpec(mStarts[9]));
    ASSERT_EQ(caret.size(), 1u);
    EXPECT_EQ(caret[0].GetParagraphIndex(), mStarts[8]);
}

TEST_F(SceneTest, SceneListFollowsEditsAndElementChanges) {
    ASSERT_EQ(mScript->GetSceneCount(), 2);
    // Text before the first heading belongs to no scene of the list.
    mText->InsertText("FADE IN:\r", QSRangeSpec(0, 0), false, false);
    mScript->ApplyElementOfType(QSElement::kTransition, QSRangeSpec(0, 0));
    EXPECT_EQ(mScript->FindSceneIndex(0), -1);
    EXPECT_EQ(mScript->GetScene(0).GetParagraphIndex(), 9);
    // The action of the first scene becomes a heading: a scene more.
    mScript->ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(mStarts[1] + 9));
    EXPECT_EQ(mScript->GetSceneCount(), 3);
    EXPECT_EQ(mScript->GetScene(1).GetParagraphIndex(), mStarts[1] + 9);
}

TEST_F(SceneTest, WalkYieldsTheScenesParagraphsAndStopsAtItsEnd) {
    const std::vector<int> firstScene(mStarts.begin(), mStarts.begin() + 8);
    EXPECT_EQ(WalkStarts(mScript->GetScene(0)), firstScene);

    // The last scene ends with the text: the step after its last paragraph is the end.
    const QSScene last = mScript->GetScene(1);
    QSSPParagraphIterator it = last.begin();
    EXPECT_EQ(it->GetElementType(), QSElement::kSceneHeading);
    ++it;
    EXPECT_EQ(it->GetElementType(), QSElement::kAction);
    EXPECT_EQ(it->GetText16(), u"Silence.");
    ++it;
    EXPECT_TRUE(it->IsEnd());
    EXPECT_TRUE(it == last.end());
    EXPECT_EQ(it.GetTextInterface(), mText);
    EXPECT_EQ(last.end().GetTextInterface(), nullptr);
}

TEST_F(SceneTest, EmptySceneAnswersEmptyValues) {
    const QSScene empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(empty.begin() == empty.end());
    EXPECT_EQ(empty.GetRange().start, INT_MAX);
    EXPECT_EQ(empty.GetRange().end, 0);
    EXPECT_EQ(empty.GetLengthText(), "0");
    EXPECT_EQ(empty.GetSceneHeading(), "");
    EXPECT_TRUE(empty.GetPageNumberTexts().empty());

    // An offset past the text is no scene either.
    const QSScene past(mText->GetTextLength() + 10, mText);
    EXPECT_EQ(past.GetRange().start, INT_MAX);
    EXPECT_EQ(past.GetLengthText(), "0");
    EXPECT_EQ(past.GetSceneNumber(), "");
}

TEST_F(SceneTest, HeadingsReadWithAndWithoutTheirNumber) {
    const QSScene scene = mScript->GetScene(1);
    EXPECT_EQ(scene.GetSceneHeading(), "EXT. GARDEN - NIGHT");
    EXPECT_EQ(scene.GetNumberedSceneHeading(), scene.GetSceneHeading());
    EXPECT_EQ(scene.GetText(), "EXT. GARDEN - NIGHT\rSilence.");
    EXPECT_EQ(scene.GetHeadingRange().end, mStarts[9] - 1);

    QSSPParagraphRun* run =
        mText->GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(mStarts[8]));
    run->SetRange(QSGenericRange<int>(mStarts[8], mStarts[9]));
    run->SetNumber("2A");
    EXPECT_EQ(scene.GetSceneNumber(), "2A");
    EXPECT_EQ(scene.GetNumberedSceneHeading(), "2A  EXT. GARDEN - NIGHT");
    EXPECT_EQ(QSSPParagraph(mStarts[8], mText).GetParagraphRun(), run);
    EXPECT_EQ(QSSPParagraph(mStarts[9], mText).GetParagraphRun(), nullptr);
}

TEST_F(SceneTest, HandlesCompareByTextAndOffset) {
    const QSSPParagraph a(mStarts[2], mText);
    EXPECT_TRUE(a == QSSPParagraph(mStarts[2], mText));
    EXPECT_FALSE(a == QSSPParagraph(mStarts[3], mText));
    EXPECT_FALSE(a == QSSPParagraph());
    EXPECT_TRUE(QSSPParagraph() == QSSPParagraph());
    EXPECT_EQ(a.GetElementType(), QSElement::kCharacter);
    EXPECT_EQ(a.GetText16(), u"BOB");
    EXPECT_EQ(a.GetKind(), 1);
    EXPECT_TRUE(mScript->GetScene(0) < mScript->GetScene(1));
}

TEST_F(SceneTest, LengthCountsLineHeightsInEighthsOfThePage) {
    mText->Drawing().SetPageAreaBounds(QSGenericRect<int>(0, 0, 432, 648));
    const QSScene scene = mScript->GetScene(1);
    const QSGenericRange<int> range = scene.GetRange();
    const int line = mText->Formats().GetLineHeightAt(mStarts[8]);
    ASSERT_GT(line, 0);
    EXPECT_EQ(QSScriptUtils::GetRangeHeight(*mText, range), 2 * line);
    // Two lines of a 648-point page round up to one eighth.
    EXPECT_EQ(scene.GetLengthText(), "1/8");
}

class ScenePagesTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->SetPaperName("US Letter");
    }
    // Adds one-line action paragraphs at the offset until the text has the number of pages.
    void GrowToPages(int pages, int at) {
        while (mText->Pages().GetPageCount(true) < pages)
            mText->InsertText("More action.\r", QSRangeSpec(at, at), false, false);
    }

    ScopedFixedWidthLayout mLayout;
};

TEST_F(ScenePagesTest, ASceneOnAnAPageShowsThatPagesLabel) {
    GrowToPages(2, mStarts[9]);
    mText->PageNumbers().GetLockedPageMgr().LockPages();
    // The first page grows onto a new page between the two locked ones.
    GrowToPages(3, mStarts[1]);
    const int aPage = mText->GetPageRange(1).start;
    mScript->ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(aPage));
    const QSScene scene = mScript->GetScene(mScript->FindSceneIndex(aPage));
    ASSERT_EQ(scene.GetParagraphIndex(), aPage);
    EXPECT_EQ(scene.GetPageNumberText(), "1A");
    EXPECT_EQ(scene.GetPageNumberTexts(), (std::set<std::string>{"1A", "2"}));
    EXPECT_EQ(mScript->GetScene(0).GetPageNumberText(), "1");
}

} // namespace
} // namespace qs::test
