/*
 * Checks how paragraph data managers look up runs, move them to other paragraphs and announce
 * changes. The null manager holds no runs but still has RefreshRunRange and RunsChanged, so it
 * serves to test those two, while QSParagraphDataMgr<PlainRun> shows how real storage grows. A
 * manager gets its text through SetText first and posts its notices with that text as the subject.
 */
#include "core/notify/QSNotificationNames.h"
#include "enginetext/paragraphdata/QSNullParagraphDataMgr.h"
#include "enginetext/paragraphdata/QSParagraphDataMgr.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;
using namespace qs::textinterface;

class PlainRun : public QSAbstractParagraphRun {
public:
    using QSAbstractParagraphRun::QSAbstractParagraphRun;
};

class ParagraphDataMgrTest : public EngineTextTest {
protected:
    void SetUp() override {
        mText = NewText();
        // Paragraphs [0, 4) "ONE\r", [4, 8) "TWO\r" and [8, 13) "THREE".
        mText->InsertText("ONE\rTWO\rTHREE", range::DOCUMENT, false, false);
    }
    // The managers are given a raw pointer to this text, so the fixture keeps it alive until the
    // test's local managers are gone.
    std::shared_ptr<QSRozavText> mText;
};

TEST_F(ParagraphDataMgrTest, NullManagerHoldsAndAnswersNothing) {
    QSNullParagraphDataMgr manager;
    manager.SetText(mText.get());
    manager.UpdateArray(3, QSPositionSpec(0));
    EXPECT_EQ(manager.InsertRunAt(QSPositionSpec(0)), nullptr);
    for (int offset : {0, 5, 13}) {
        EXPECT_EQ(manager.FindRunAt(QSPositionSpec(offset)), nullptr);
        EXPECT_EQ(manager.GetRunIndexAt(QSPositionSpec(offset), true), 0);
        EXPECT_EQ(manager.GetRunIndexAt(QSPositionSpec(offset), false), 0);
    }
    EXPECT_TRUE(manager.GetRunsInRange({0, 13}).empty());
    EXPECT_EQ(manager.GetRunAt(0), nullptr);
}

TEST_F(ParagraphDataMgrTest, RunsChangedPostsWithTheTextUnlessTurnedOff) {
    NotificationRecorder recorder({QSNotificationNames::kParagraphRunsChanged});
    QSNullParagraphDataMgr manager;
    manager.SetText(mText.get());
    manager.RunsChanged();
    manager.SetNotify(false);
    manager.RunsChanged();
    ASSERT_EQ(recorder.mSeen.size(), 1u);
    EXPECT_EQ(recorder.mSubjects[0], mText->AsSubject());
}

// The refresh picks an offset and gives the run that offset's whole paragraph. Unadjusted, it
// takes the offset passed in: 9 lies in [8, 13). Adjusted, it takes the run's start, and adds the
// change if the run is not empty and starts at the offset: 0 + 4 leads to [4, 8). For the empty
// run at 4, adding 6 would reach the third paragraph instead.
TEST_F(ParagraphDataMgrTest, RefreshRunRangeTakesTheParagraphOfTheChosenOffset) {
    struct Case {
        const char* name;
        QSGenericRange<int> run;
        bool adjust;
        int change;
        int offset;
        QSGenericRange<int> expected;
    };
    const Case cases[] = {
        {"adjusted at its own start looks past the change", {0, 4}, true, 4, 0, {4, 8}},
        {"an empty run at its own start ignores the change", {4, 4}, true, 6, 4, {4, 8}},
        {"adjusted at another offset looks at its start", {4, 8}, true, 4, 10, {4, 8}},
        {"unadjusted looks at the offset", {0, 4}, false, 0, 9, {8, 13}},
    };
    QSNullParagraphDataMgr manager;
    manager.SetText(mText.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainRun run(c.run);
        // Set beforehand to show that a refresh clears it.
        run.SetKeepOnDelete(true);
        manager.RefreshRunRange(run, c.adjust, c.change, c.offset);
        EXPECT_EQ(run.GetRange(), c.expected);
        EXPECT_FALSE(run.GetKeepOnDelete());
    }
}

TEST_F(ParagraphDataMgrTest, FirstRunGrowsTheVectorByAStepAndAnnouncesItBeforehand) {
    NotificationRecorder recorder({QSNotificationNames::kParagraphRunsChanged});
    QSParagraphDataMgr<PlainRun> manager;
    manager.SetText(mText.get());
    manager.InsertRunAt(QSPositionSpec(0));
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    // One insertion reserves a whole step, so the next few do not move the runs in memory.
    EXPECT_EQ(manager.GetRuns().capacity(), QSParagraphDataMgr<PlainRun>::kCapacityStep);

    QSParagraphDataMgr<PlainRun> quiet;
    quiet.SetText(mText.get());
    quiet.SetNotify(false);
    quiet.InsertRunAt(QSPositionSpec(0));
    EXPECT_EQ(recorder.mSeen.size(), 1u);

    // A stored vector read back keeps a step of room only when it holds runs.
    QSParagraphDataMgr<PlainRun> read;
    read.SetRuns({});
    EXPECT_EQ(read.GetRuns().capacity(), 0u);
    read.SetRuns(std::vector<PlainRun>(1));
    EXPECT_EQ(read.GetRuns().capacity(), QSParagraphDataMgr<PlainRun>::kCapacityStep);
}

} // namespace
