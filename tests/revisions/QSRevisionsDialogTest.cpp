/*
 * Exercises the revisions dialog as a working copy of a script's revision sets: sets are added,
 * moved, deleted and activated in the dialog, and the script takes them over when Apply is called.
 * Each test builds a dialog over the fixture's text, changes it, and compares the dialog's state
 * with the script's revision manager before or after Apply. Fakes supply the dialog's texts,
 * answer its alerts and log them, and record analytics events. Undo steps, delegate calls, places
 * of deletions and the linked text are checked as side effects of Apply. A last test checks the
 * table of display modes.
 */
#include "revisions/QSRevisionsDialog.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"
#include "revisions/QSRevisionsDisplayModes.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/revisions/QSRevisionMgrDelegate.h"
#include "support/core/EventRecorder.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The numbered texts the dialog asks for.
class FakeStringResources : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<Text>(static_cast<int>(id));
    }

private:
    class Text : public QSStringResourceImp {
    public:
        using QSStringResourceImp::QSStringResourceImp;
        std::string GetString() override {
            static const std::map<int, std::string> texts = {
                {QSRevisionsDialog::kNewSetLabelString, "New Set"},
                {QSRevisionsDialog::kCannotDeleteActiveString, "The active set stays."},
                {QSRevisionsDialog::kDeleteMarkingSetString, "The set marks text."},
            };
            const auto found = texts.find(mID);
            // An id outside the table gives an empty string, so a text the tests did not foresee
            // does not fail here.
            return found == texts.end() ? std::string() : found->second;
        }
    };
};

// Counts the calls around a change of the active set, so a test can tell one update from several,
// and from none.
class CountingDelegate : public QSRevisionMgrDelegate {
public:
    void WillChangeActiveRevision() override { ++mWill; }
    void DidChangeActiveRevision() override { ++mDid; }
    int mWill = 0;
    int mDid = 0;
};

// The actions of the recordings the undo manager opens.
class RecordingUndoDelegate : public QSUndoMgrDelegate {
public:
    // Notes the action as a recording starts, so an empty list shows that no undo recording was
    // opened at all.
    void WillStartRecording(QSUndoMgr&, std::int32_t actionId, bool, QSUndoable*) override {
        mActions.push_back(actionId);
    }
    std::vector<std::int32_t> mActions;
};

class QSRevisionsDialogTest : public ScriptTextTest {
protected:
    // Three sets with Blue active. The undo history is cleared afterwards so that a test can count
    // steps from zero.
    void SetUp() override {
        ScriptTextTest::SetUp();
        SetSets({{1, "Blue"}, {2, "Pink"}, {3, "Yellow"}});
        mText->GetUndoMgr()->Clear();
    }

    struct Set {
        int32_t id;
        std::string label;
    };
    // Refills the manager's list in place and then makes the first set active; the index is set
    // last because it refers to the new list. IDs and positions are separate: the sets of SetUp
    // have IDs 1 to 3 at indexes 0 to 2.
    void SetSets(const std::vector<Set>& sets) {
        QSRevisionMgr& manager = mText->GetTextData().GetRevisionMgr();
        manager.GetRevisions()->clear();
        for (const Set& set : sets) {
            QSRevisionObject revision;
            revision.SetID(set.id);
            revision.SetName(set.label);
            manager.GetRevisions()->push_back(revision);
        }
        manager.SetActiveRevisionIndex(0);
    }

    static std::vector<std::string> Labels(const QSRevisionMgr::Revisions& revisions) {
        std::vector<std::string> labels;
        for (const QSRevisionObject& revision : revisions)
            labels.push_back(revision.GetName());
        return labels;
    }
    static std::vector<int32_t> IDs(const QSRevisionMgr::Revisions& revisions) {
        std::vector<int32_t> ids;
        for (const QSRevisionObject& revision : revisions)
            ids.push_back(revision.GetID());
        return ids;
    }

    // The range stops one short of the next paragraph's start and so leaves out the character that
    // ends this one. It reads the entry after index, so index must not be the last entry of
    // mStarts; nothing checks that.
    QSRangeSpec Paragraph(int index) const {
        return QSRangeSpec(mStarts[static_cast<size_t>(index)],
                           mStarts[static_cast<size_t>(index) + 1] - 1);
    }

    // The recorders hold references to the logs, so each log is declared before the fake that
    // writes to it.
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    ScopedFake<QSStringResourceFactory, FakeStringResources> mStrings;
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

// Constructing the dialog already reports the "Revisions" event. Apply on an unchanged dialog must
// leave no undo step, no delegate call and no notification that the document was modified.
TEST_F(QSRevisionsDialogTest, OpeningReportsTheWindowAndAcceptingUnchangedDoesNothing) {
    auto delegate = std::make_shared<CountingDelegate>();
    mText->GetTextData().GetRevisionMgr().SetDelegate(delegate);
    NotificationRecorder modified({QSNotificationNames::kDocModified});
    QSRevisionsDialog dialog(*mText);
    EXPECT_EQ(mEvents, std::vector<std::string>{"Revisions"});
    EXPECT_TRUE(dialog.IsUnchanged());
    dialog.Apply();
    EXPECT_EQ(mText->GetUndoMgr()->GetUndoCount(), 0u);
    EXPECT_EQ(delegate->mWill + delegate->mDid, 0);
    EXPECT_TRUE(modified.mSeen.empty());
}

TEST_F(QSRevisionsDialogTest, NewSetsTakeAFreeLabelAndTheSmallestFreeID) {
    struct Case {
        const char* name;
        std::vector<Set> sets;
        std::vector<std::string> labels; // of two new sets
        std::vector<int32_t> ids;
    } const cases[] = {
        {"free label", {{1, "Blue"}}, {"New Set", "New Set1"}, {2, 3}},
        {"label taken", {{1, "New Set"}, {4, "Blue"}}, {"New Set1", "New Set2"}, {2, 3}},
        {"gap first", {{2, "A"}, {3, "New Set1"}}, {"New Set", "New Set2"}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSets(c.sets);
        QSRevisionsDialog dialog(*mText);
        const int32_t first = dialog.AddRevision();
        const int32_t second = dialog.AddRevision();
        EXPECT_EQ((std::vector<int32_t>{first, second}), c.ids);
        const QSRevisionMgr::Revisions& revisions = *dialog.GetRevisions();
        ASSERT_EQ(revisions.size(), c.sets.size() + 2);
        // New sets are appended, so they sit right after those of the case.
        EXPECT_EQ(revisions[c.sets.size()].GetName(), c.labels[0]);
        EXPECT_EQ(revisions[c.sets.size() + 1].GetName(), c.labels[1]);
        EXPECT_EQ(revisions.back().GetMark(), "*");
        EXPECT_EQ(dialog.GetActiveRevisionIndex(), 0) << "the active set stays";
        EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetRevisions()->size(), c.sets.size())
            << "the script keeps its sets until applied";
    }
}

TEST_F(QSRevisionsDialogTest, ADeletedIDIsNotGivenAgainInTheSameDialog) {
    {
        QSRevisionsDialog dialog(*mText);
        // The argument is an index: 2 is Yellow, whose ID is 3. That ID stays reserved while this
        // dialog lives, so the new set gets 4.
        ASSERT_TRUE(dialog.DeleteRevision(2));
        EXPECT_EQ(dialog.AddRevision(), 4);
        dialog.Apply();
    }
    EXPECT_EQ(IDs(*mText->GetTextData().GetRevisionMgr().GetRevisions()),
              (std::vector<int32_t>{1, 2, 4}));
    // A new dialog reserves only what the script holds now, which is 1, 2 and 4, so 3 is free
    // again.
    QSRevisionsDialog next(*mText);
    EXPECT_EQ(next.AddRevision(), 3);
}

// IDs 1 to 200 are all in use. Deleting one makes room in the list but frees no ID for this
// dialog, so adding fails with -1 and an alert, and the count stays at 199.
TEST_F(QSRevisionsDialogTest, WithEveryIDTakenNothingIsAdded) {
    std::vector<Set> sets;
    for (int32_t id = 1; id <= 199; ++id)
        sets.push_back({id, "Set " + std::to_string(id)});
    sets.push_back({200, "Last"});
    SetSets(sets);
    QSRevisionsDialog dialog(*mText);
    // Index 199 is the set with ID 200. It is not the active one, which is at index 0, so it may
    // be deleted.
    ASSERT_TRUE(dialog.DeleteRevision(199));
    mLog.clear();
    EXPECT_EQ(dialog.AddRevision(), -1) << "200 counts as taken once deleted";
    EXPECT_EQ(dialog.GetRevisionCount(), 199);
    ASSERT_EQ(mLog.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(mLog[0].rfind("alert ", 0), 0u);
}

// The target is a gap in the list as it was before the move, so with three sets it runs from 0 to
// 3. Moving 0 to 3 takes Blue out and puts it last, at index 2, and the active Yellow slides from
// 2 to 1. Moving 1 to 1 or 1 to 2 names a gap next to the set itself and changes nothing. The
// returned value is the index where the set ends up.
TEST_F(QSRevisionsDialogTest, MovingASetKeepsTheActiveSet) {
    struct Case {
        int from;
        int to;
        int active;
        std::vector<std::string> labels;
        int result;
        int activeAfter;
    } const cases[] = {
        {0, 3, 2, {"Pink", "Yellow", "Blue"}, 2, 1}, {2, 0, 2, {"Yellow", "Blue", "Pink"}, 0, 0},
        {1, 0, 0, {"Pink", "Blue", "Yellow"}, 0, 1}, {1, 1, 2, {"Blue", "Pink", "Yellow"}, 1, 2},
        {1, 2, 2, {"Blue", "Pink", "Yellow"}, 1, 2}, {0, 2, 1, {"Pink", "Blue", "Yellow"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        QSRevisionsDialog dialog(*mText);
        ASSERT_TRUE(dialog.ActivateRevision(c.active));
        EXPECT_EQ(dialog.MoveRevision(c.from, c.to), c.result);
        EXPECT_EQ(Labels(*dialog.GetRevisions()), c.labels);
        EXPECT_EQ(dialog.GetActiveRevisionIndex(), c.activeAfter);
    }
}

// With three sets the valid indexes are 0 to 2. A step or a jump past either end returns false and
// leaves the active index where it was, without wrapping round.
TEST_F(QSRevisionsDialogTest, StepsAndActivationStayInsideTheList) {
    QSRevisionsDialog dialog(*mText);
    EXPECT_FALSE(dialog.ActivatePreviousRevision());
    EXPECT_FALSE(dialog.ActivateRevision(-1));
    EXPECT_FALSE(dialog.ActivateRevision(3));
    EXPECT_TRUE(dialog.ActivateNextRevision());
    EXPECT_TRUE(dialog.ActivateNextRevision());
    EXPECT_FALSE(dialog.ActivateNextRevision());
    EXPECT_EQ(dialog.GetActiveRevisionIndex(), 2);
    EXPECT_EQ(dialog.GetActiveRevisionName(), "Yellow");
    EXPECT_TRUE(dialog.ActivatePreviousRevision());
    EXPECT_EQ(dialog.GetActiveRevisionIndex(), 1);
    EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetStoredActiveRevisionIndex(), 0)
        << "the script's active set changes only when applied";
}

TEST_F(QSRevisionsDialogTest, DeletingRefusesTheActiveSetAndMovesTheActiveIndex) {
    QSRevisionsDialog dialog(*mText);
    // Index 0 is active at the start, so deleting it is refused with an alert and the list keeps
    // its three sets.
    EXPECT_FALSE(dialog.DeleteRevision(0));
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog[0].find("The active set stays. [] 0 kind 0"), std::string::npos) << mLog[0];
    EXPECT_EQ(dialog.GetRevisionCount(), 3);

    ASSERT_TRUE(dialog.ActivateRevision(2));
    // Yellow is active at index 2. Removing Blue before it shifts it to 1, so the index has to
    // drop with it to keep naming the same set.
    EXPECT_TRUE(dialog.DeleteRevision(0));
    EXPECT_EQ(dialog.GetActiveRevisionIndex(), 1);
    EXPECT_EQ(dialog.GetActiveRevisionName(), "Yellow");
    EXPECT_EQ(mLog.size(), 1u) << "a set that marks no text goes without asking";
}

TEST_F(QSRevisionsDialogTest, ASetThatMarksTextGoesOnlyWhenConfirmedAndApplied) {
    QSDeletionMgr& places = *mText->GetTextData().GetDeletionMgr();
    // Gives the sets with IDs 2 and 3 a marked paragraph and a deletion place each. Only ID 2 is
    // deleted below, so what belongs to ID 3 shows that nothing else was touched.
    const auto setup = [&] {
        mText->RevisionMarks().SetRevisionId(2, Paragraph(1));
        mText->RevisionMarks().SetRevisionId(3, Paragraph(4));
        places.AddDeletion(2, mStarts[2]);
        places.AddDeletion(3, mStarts[5]);
    };
    setup();
    {
        SCOPED_TRACE("Don't Delete");
        mDialogs->mAlertAnswer = QSRevisionsDialog::kDontDeleteAnswer;
        QSRevisionsDialog dialog(*mText);
        // Index 1 is Pink, the set with ID 2. It marks text, so the dialog asks first; the refusal
        // returns false and leaves both the list and the places as they were.
        EXPECT_FALSE(dialog.DeleteRevision(1));
        ASSERT_EQ(mLog.size(), 1u);
        EXPECT_NE(mLog[0].find("1 kind 1 [Delete|Don't Delete]"), std::string::npos) << mLog[0];
        EXPECT_EQ(dialog.GetRevisionCount(), 3);
        EXPECT_EQ(places.GetRuns().size(), 2u);
    }
    // Answer 0 is the first button in the logged list, Delete.
    mDialogs->mAlertAnswer = 0;
    {
        SCOPED_TRACE("Delete, then Cancel");
        // The dialog goes out of scope without Apply, which stands for Cancel.
        QSRevisionsDialog dialog(*mText);
        EXPECT_TRUE(dialog.DeleteRevision(1));
        EXPECT_EQ(places.GetRuns().size(), 2u) << "nothing leaves the script before Apply";
    }
    EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetRevisions()->size(), 3u);
    {
        SCOPED_TRACE("Delete, then OK");
        QSRevisionsDialog dialog(*mText);
        EXPECT_TRUE(dialog.DeleteRevision(1));
        dialog.Apply();
    }
    ASSERT_EQ(places.GetRuns().size(), 1u);
    EXPECT_EQ(places.GetRuns()[0].GetRevisionID(), 3);
    // The paragraph that carried ID 2 now reads as 0, while the one of ID 3 keeps its mark.
    EXPECT_EQ(QSSPTextRevisionMarks::GetRevisionIdAt(*mText, Paragraph(1)),
              std::make_pair(0, true));
    EXPECT_EQ(QSSPTextRevisionMarks::GetRevisionIdAt(*mText, Paragraph(4)),
              std::make_pair(3, true));
}

TEST_F(QSRevisionsDialogTest, APlaceOfADeletedSetThatMarksNoTextGoesWithIt) {
    QSDeletionMgr& places = *mText->GetTextData().GetDeletionMgr();
    // The set with ID 3 has a place of deletion but no marked text. It is deleted by its index, 2,
    // and its place must go on Apply even though no question was asked; the place of ID 1 stays.
    places.AddDeletion(3, mStarts[5]);
    places.AddDeletion(1, mStarts[2]);
    {
        QSRevisionsDialog dialog(*mText);
        ASSERT_TRUE(dialog.DeleteRevision(2));
        EXPECT_TRUE(mLog.empty()) << "no text is marked, so nothing is asked";
        dialog.Apply();
    }
    ASSERT_EQ(places.GetRuns().size(), 1u);
    EXPECT_EQ(places.GetRuns()[0].GetRevisionID(), 1);
}

TEST_F(QSRevisionsDialogTest, OnlyAChangedActiveSetMakesAnUndoStep) {
    auto delegate = std::make_shared<CountingDelegate>();
    mText->GetTextData().GetRevisionMgr().SetDelegate(delegate);
    RecordingUndoDelegate recordings;
    // The undo manager is given the address of a local object, so PopDelegate has to run before
    // the test ends.
    mText->GetUndoMgr()->PushDelegate(&recordings);
    {
        QSRevisionsDialog dialog(*mText);
        dialog.SetRevisionsShown(QSRevisionMgr::kLastFull);
        dialog.SetShowPageColor(true);
        dialog.SetMarkLocation(576);
        // Three display settings change in one Apply. They reach the script without an undo
        // recording, and the delegate hears of them once, not three times.
        dialog.Apply();
    }
    QSRevisionMgr& script = mText->GetTextData().GetRevisionMgr();
    EXPECT_EQ(script.GetRevisionsShown(), QSRevisionMgr::kLastFull);
    EXPECT_TRUE(script.GetShowPageColor());
    EXPECT_EQ(script.GetMarkLocation(), 576);
    EXPECT_TRUE(recordings.mActions.empty());
    EXPECT_EQ(delegate->mDid, 1) << "the script's text is brought in line once";

    {
        QSRevisionsDialog dialog(*mText);
        ASSERT_TRUE(dialog.ActivateRevision(2));
        dialog.Apply();
    }
    mText->GetUndoMgr()->PopDelegate();
    EXPECT_EQ(script.GetStoredActiveRevisionIndex(), 2);
    // The step that brings back the active set.
    EXPECT_EQ(recordings.mActions, std::vector<std::int32_t>{26});
    // One more call than before, for the Apply that changed the active set.
    EXPECT_EQ(delegate->mDid, 2);
    EXPECT_EQ(delegate->mWill, 0);
}

TEST_F(QSRevisionsDialogTest, TheMirrorOfTheScriptFollowsOnlyWhenApplied) {
    mText->SetSpeedView();
    auto* linked = dynamic_cast<QSSPText*>(mText->GetLinkedText().get());
    // The cast gives null if there is no linked text of this type, and every line below uses the
    // pointer.
    ASSERT_NE(linked, nullptr);
    QSRevisionMgr& mirror = linked->GetTextData().GetRevisionMgr();
    auto mirrorDelegate = std::make_shared<CountingDelegate>();
    mirror.SetDelegate(mirrorDelegate);
    {
        QSRevisionsDialog dialog(*mText);
        ASSERT_TRUE(dialog.ActivateRevision(2));
        // Yellow was activated at index 2 and moves to 1 when Blue goes. Up to Apply the mirror
        // must keep its own index, 0.
        ASSERT_TRUE(dialog.DeleteRevision(0));
        EXPECT_EQ(mirror.GetStoredActiveRevisionIndex(), 0)
            << "an index into the dialog's list means nothing in the script's";
        dialog.Apply();
    }
    // GetRevisions gives a pointer, so this asks for the very same list in both managers, not for
    // an equal copy.
    EXPECT_EQ(mirror.GetRevisions(), mText->GetTextData().GetRevisionMgr().GetRevisions());
    EXPECT_EQ(Labels(*mirror.GetRevisions()), (std::vector<std::string>{"Pink", "Yellow"}));
    EXPECT_EQ(mirror.GetStoredActiveRevisionIndex(), 1);
    EXPECT_EQ(mirrorDelegate->mDid, 1) << "the mirror is brought in line with the new active set";
    mText->SetPageView();
}

// The table is indexed directly by the display mode's value, so its entries must stay in the order
// of the enumerators. Inserting a mode in one place but not the other would show the wrong title
// for a mode.
TEST(QSRevisionsDisplayModesTest, TheModesAreListedInTheOrderOfTheirValues) {
    const std::vector<QSRevisionsDisplayMode>& modes = GetRevisionsDisplayModes();
    ASSERT_EQ(modes.size(), 5u);
    EXPECT_EQ(modes[QSRevisionMgr::kActive].title, "From Active Revision Set Only");
    EXPECT_EQ(modes[QSRevisionMgr::kLast].title, "Collated Script");
    EXPECT_EQ(modes[QSRevisionMgr::kAll].title, "From All Revision Sets");
    EXPECT_EQ(modes[QSRevisionMgr::kLastFull].description,
              "The latest \"full draft\" set acts as a new baseline for the script. \nAll marks "
              "and styles will show from that baseline on.");
    EXPECT_EQ(modes[QSRevisionMgr::kNone].description, "Marks and styles are hidden.");
}

} // namespace
