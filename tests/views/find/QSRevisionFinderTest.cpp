/*
 * Steps through the marked ranges and deletions of a revision set and checks what the display ends
 * up selecting. The fixture gives a script two sets with marks at known paragraphs, and each test
 * starts from a chosen selection because the search goes on from there. One test runs the script
 * pane's commands, the others call QSRevisionFinder directly, including its static range searches.
 */
#include "views/find/QSRevisionFinder.h"

#include "core/commands/QSCommandNumbers.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "views/script/QSScriptPaneCommandFactory.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

using Range = QSGenericRange<int>;

// Set 2 ("Blue", active) marks the action and BOB's speech, set 3 ("Pink") MARY's speech.
class QSRevisionFinderTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
        // Marks refer to a set by its identifier, while the active set is chosen by its place in
        // the list: index 0 is the set with identifier 2.
        for (const auto& [id, name] : {std::pair{2, "Blue"}, std::pair{3, "Pink"}}) {
            QSRevisionObject revision;
            revision.SetID(id);
            revision.SetName(name);
            revisions.GetRevisions()->push_back(revision);
        }
        revisions.SetActiveRevisionIndex(0);
        mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(Start(1), Start(1) + 10));
        mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(Start(4), Start(4) + 11));
        mText->RevisionMarks().SetRevisionId(3, QSRangeSpec(Start(6), Start(6) + 12));
    }
    int Start(int paragraph) const { return mStarts[static_cast<size_t>(paragraph)]; }
    // Runs the command of the number in the display, as the script pane's menu does.
    void Run(int32_t id, FakeTextDisplay& display) {
        // The failed assertion would leave just this helper, not the calling test, but it does
        // keep an empty command from being executed.
        QSScriptPaneCommandFactory factory;
        const QSCommand command = factory.MakeCommand(id, display);
        ASSERT_FALSE(command.IsEmpty());
        EXPECT_TRUE(command.Execute());
    }

    ScopedPaneTimers mTimers;
};

} // namespace

TEST_F(QSRevisionFinderTest, NextAndPreviousStepThroughTheActiveSetAndStopAtTheEnds) {
    FakeTextDisplay display(mText);
    display.SetSelection(QSRangeSpec(0), false);
    Run(kQSNextRevisionCommand, display);
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(1), Start(1) + 10));
    Run(kQSNextRevisionCommand, display);
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(4), Start(4) + 11));
    // Nothing of the active set lies after it: the selection stays.
    Run(kQSNextRevisionCommand, display);
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(4), Start(4) + 11));

    Run(kQSPreviousRevisionCommand, display);
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(1), Start(1) + 10));
    Run(kQSPreviousRevisionCommand, display);
    // No wrapping at this end either: the first range stays selected.
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(1), Start(1) + 10));
}

TEST_F(QSRevisionFinderTest, ASetIsFoundByNameAndAnUnknownNameDoesNothing) {
    FakeTextDisplay display(mText);
    display.SetSelection(QSRangeSpec(0), false);
    QSRevisionFinder finder;
    // The name picks the set: "Pink" is found although "Blue" is the active one.
    finder.Next(0, display, "Pink");
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(6), Start(6) + 12));
    finder.Next(1, display, "Nowhere");
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(6), Start(6) + 12));
}

TEST_F(QSRevisionFinderTest, ANearerDeletionOfTheSetIsSelectedAsACaret) {
    // The search starts from a selection ending at Start(1) + 10. The deletion at Start(1) + 12 is
    // nearer but belongs to set 3, so the one of set 2 at Start(2) + 1 comes next, ahead of the
    // marked run at Start(4).
    mScript->GetDeletionMgr().AddDeletion(2, Start(2) + 1);
    mScript->GetDeletionMgr().AddDeletion(3, Start(1) + 12);
    FakeTextDisplay display(mText);
    display.SetSelection(QSRangeSpec(Start(1), Start(1) + 10), false);
    QSRevisionFinder finder;
    finder.FindNext(false, display);
    // A deletion has no text left to select, so its range starts and ends at the same offset.
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(2) + 1, Start(2) + 1));
    finder.FindNext(false, display);
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(4), Start(4) + 11));
    finder.FindNext(true, display);
    // Going back from the run at Start(4) meets the deletion before it reaches the run at
    // Start(1).
    EXPECT_EQ(display.GetSelectionRange(), Range(Start(2) + 1, Start(2) + 1));
}

TEST_F(QSRevisionFinderTest, TouchingRunsOfTheSetAreOneRange) {
    // The second half of the action joins the first in another run of its own.
    mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(Start(1) + 10, Start(2)));
    // A run may stop where the next one of the same set begins, so only its start is checked.
    // FindNextRevisionRange joins the pieces that meet at Start(1) + 10 into one range, and so
    // does the search backward.
    const Range run = QSRevisionFinder::NextMarkedRun(*mText, 0, 2);
    EXPECT_EQ(run.start, Start(1));
    EXPECT_EQ(QSRevisionFinder::FindNextRevisionRange(*mText, 0, 2), Range(Start(1), Start(2)));
    EXPECT_EQ(QSRevisionFinder::FindPreviousRevisionRange(*mText, Start(3), 2),
              Range(Start(1), Start(2)));
    // With -1 the search is not bound to set 2: from Start(5) it finds the run of set 3. After
    // Start(7) nothing is marked and the range comes back empty.
    EXPECT_EQ(QSRevisionFinder::NextMarkedRun(*mText, Start(7), -1), Range());
    EXPECT_EQ(QSRevisionFinder::NextMarkedRun(*mText, Start(5), -1),
              Range(Start(6), Start(6) + 12));
}

TEST_F(QSRevisionFinderTest, ATextThatIsNoScriptIsLeftAlone) {
    const std::shared_ptr<QSRozavText> plain = NewText();
    plain->InsertText("plain words", QSRangeSpec(0), false, false);
    FakeTextDisplay display(plain.get());
    display.SetSelection(QSRangeSpec(3), false);
    QSRevisionFinder finder;
    finder.FindNext(false, display);
    // A text without revisions gives the finder nothing to step to, and the selection stays at 3.
    EXPECT_EQ(display.GetSelectionRange(), Range(3, 3));
}
