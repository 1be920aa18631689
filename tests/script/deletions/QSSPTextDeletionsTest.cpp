// The script text moves its script's places of tracked deletions with every edit.
#include "script/deletions/QSDeletionMgr.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class QSSPTextDeletionsTest : public qs::test::ScriptTextTest {
protected:
    // The places come out in the manager's own run order, so comparing this list checks the number
    // and order of the runs as well as where they stand.
    std::vector<int> Locations() const {
        std::vector<int> locations;
        for (const QSDeletionRun& run : mScript->GetDeletionMgr().GetRuns())
            locations.push_back(run.GetLocation());
        return locations;
    }
};

TEST_F(QSSPTextDeletionsTest, TheTextReachesItsScriptsManager) {
    EXPECT_EQ(mText->GetTextData().GetDeletionMgr(), &mScript->GetDeletionMgr());
}

TEST_F(QSSPTextDeletionsTest, InsertingAndRemovingTextMovesThePlacesAfterTheEdit) {
    QSDeletionMgr& deletions = mScript->GetDeletionMgr();
    deletions.AddDeletion(1, 4);
    deletions.AddDeletion(1, 22);
    deletions.AddDeletion(2, 30);

    // The place at 4 sits exactly at the insertion point and stays; those behind it move by the
    // two new characters, 22 to 24 and 30 to 32.
    mText->InsertText("XX", QSRangeSpec(4, 4), false, false);
    EXPECT_EQ(Locations(), (std::vector<int>{4, 24, 32}));

    // Eight characters go. The place at 24 lies inside the removed range and falls back to its
    // start, 20, while 32 lies behind it and becomes 24.
    mText->Editing().RemoveText(QSRangeSpec(20, 28));
    EXPECT_EQ(Locations(), (std::vector<int>{4, 20, 24}));
}

TEST_F(QSSPTextDeletionsTest, ALinkedTextThatSharesThePlacesDoesNotMoveThemAgain) {
    mScript->GetDeletionMgr().AddDeletion(1, 4);
    mScript->GetDeletionMgr().AddDeletion(1, 22);
    mText->CreateLinkedText();
    ASSERT_EQ(dynamic_cast<QSSPText*>(mText->GetLinkedText().get())->GetTextData().GetDeletionMgr(),
              &mScript->GetDeletionMgr());

    // The insertion reaches the linked text as well.
    mText->InsertText("XX", QSRangeSpec(4, 4), false, false);
    // If the linked text moved the shared places too, the second one would read 26.
    EXPECT_EQ(Locations(), (std::vector<int>{4, 24}));
    mText->ClearLinkedText();
}

} // namespace
