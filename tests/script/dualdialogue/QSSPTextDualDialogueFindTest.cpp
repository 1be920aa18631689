// Whether a search may open a dual dialogue to look inside it.
#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace {

// Shares the text with other writers, as a collaboration does.
class SharingDelegate : public QSSPTextLocalCommandDelegate {
public:
    bool MayOpenDualDialogueForSearch(QSSPText*) override { return false; }
};

class QSSPTextDualDialogueFindTest : public qs::test::ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // BOB's and MARY's speeches side by side.
        ASSERT_EQ(
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), false, 0, false),
            mStarts[2]);
    }
};

} // namespace

TEST_F(QSSPTextDualDialogueFindTest, ADualDialogueMayBeOpenedUnlessDeletedOrShared) {
    const int at = mStarts[2];
    EXPECT_TRUE(mText->DualDialogues().CanOpenDualDialogueAt(at));
    EXPECT_FALSE(mText->DualDialogues().CanOpenDualDialogueAt(-1));
    EXPECT_FALSE(mText->DualDialogues().CanOpenDualDialogueAt(mText->GetTextLength() - 1));

    QSSPTextCommandDelegate* local = mText->GetCommandDelegate();
    SharingDelegate sharing;
    mText->SetCommandDelegate(&sharing);
    EXPECT_FALSE(mText->DualDialogues().CanOpenDualDialogueAt(at));
    mText->SetCommandDelegate(local);

    qs::test::TwoWriterTracker tracker;
    mText->Changes().SetChangeTracker(&tracker);
    mText->TrackDeleteText(QSGenericRange<int>(at, at + 2), 1, false);
    EXPECT_FALSE(mText->DualDialogues().CanOpenDualDialogueAt(at));
    mText->Changes().SetChangeTracker(nullptr);
}
