// The script text's own revision sets: the copy that answers page questions in speed view
// shares them while it lives.
#include "script/revisions/QSRevisionMgr.h"

#include "script/text/QSSPText.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

class QSSPTextRevisionMgrTest : public ScriptTextTest {
protected:
    ScopedFixedWidthLayout mLayout;
};

TEST_F(QSSPTextRevisionMgrTest, TheTextsDelegateHearsItsManager) {
    // The script text's revision marks own the answer to who listens: the manager inside the text
    // data must already hold that same delegate once the text is built.
    EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetDelegate(),
              mText->RevisionMarks().GetRevisionMgrDelegate());
    EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetStreamType(), 0x72564953) << "rVIS";
}

TEST_F(QSSPTextRevisionMgrTest, TheSpeedViewCopyFollowsTheScriptsRevisionSets) {
    QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
    // Called for its side effect: on an empty list it makes the default set, so the list shared
    // below has something in it.
    revisions.GetActiveRevision();
    revisions.SetMarkLocation(540);
    mText->SetSpeedView();
    auto* linked = dynamic_cast<QSSPText*>(mText->GetLinkedText().get());
    // The cast gives null if there is no linked text or it is of another kind, so the test stops
    // before using it.
    ASSERT_NE(linked, nullptr);
    QSRevisionMgr& mirror = linked->GetTextData().GetRevisionMgr();
    EXPECT_EQ(mirror.GetRevisions(), revisions.GetRevisions());
    EXPECT_EQ(mirror.GetMarkLocation(), 540);

    revisions.SetRevisionMode(true);
    EXPECT_TRUE(mirror.GetRevisionMode());

    // From here on the mirror reference must not be used, since its text is gone. The setter below
    // still works because the link was cleared.
    mText->SetPageView();
    EXPECT_EQ(revisions.GetLinkedMgr(), nullptr) << "the link ends with the copy";
    revisions.SetRevisionMode(false);
    EXPECT_FALSE(revisions.GetRevisionMode());
}

} // namespace
