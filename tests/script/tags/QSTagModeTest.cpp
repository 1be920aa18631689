// Tag mode's flags: the state table, the navigator's Tags tab brought forward once per
// switch-on, and the scope that turns tag mode off for a while.
#include "script/tags/QSTagManager.h"

#include "core/notify/QSNotificationNames.h"
#include "script/tags/QSTagServices.h"
#include "script/tags/TagTestSupport.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

class TagModeTest : public TagScriptTest {
protected:
    void SetUp() override {
        TagScriptTest::SetUp();
        // The hook counts how often the tab is asked for, in place of showing it.
        QSTagServices::The().mShowTagsTab = [this] { ++mTabShown; };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and the services outlive it, so it is cleared
        // before the fixture goes. Tag mode and its permission are also shared between tests;
        // tagging is allowed again first, as switching the mode has no effect while it is not.
        QSTagServices::The().mShowTagsTab = nullptr;
        QSSetTagModeAllowed(true);
        QSTagManager::SetTagMode(false);
        TagScriptTest::TearDown();
    }
    int mTabShown = 0;
};

TEST_F(TagModeTest, TheTagsTabComesForwardOncePerSwitchOn) {
    const QSUUID a = AddProp("gun");
    QSTagManager::SetTagMode(true);
    // The first tag after switching on brings the tab forward and the second does not. A tag added
    // while the mode is off leaves the tab alone, and switching on again allows one more showing.
    Tags().AddTag(0, a, false);
    Tags().AddTag(0, a, false);
    EXPECT_EQ(mTabShown, 1);
    QSTagManager::SetTagMode(false);
    Tags().AddTag(0, a, false);
    EXPECT_EQ(mTabShown, 1);
    QSTagManager::SetTagMode(true);
    Tags().AddTag(0, a, false);
    EXPECT_EQ(mTabShown, 2);
}

TEST_F(TagModeTest, UnavailableTaggingKeepsTagModeOffAndSilent) {
    QSTagManager::SetTagMode(true);
    QSSetTagModeAllowed(false);
    EXPECT_FALSE(QSTagManager::IsTagModeOn());
    // Set up after the mode was forced off, so that change is not counted and the two refused
    // attempts below must leave the count at 0.
    TagNotificationCount recorder(QSNotificationNames::kTagModeChanged);
    QSTagManager::ToggleTagMode();
    QSTagManager::SetTagMode(true);
    EXPECT_FALSE(QSTagManager::IsTagModeOn());
    EXPECT_EQ(recorder.Count(), 0);
    // Allowing tagging again sends one notification although the mode stays off; the toggle below
    // sends the second.
    QSSetTagModeAllowed(true);
    EXPECT_EQ(recorder.Count(), 1);
    // The writer switches it on again.
    EXPECT_FALSE(QSTagManager::IsTagModeOn());
    QSTagManager::ToggleTagMode();
    EXPECT_TRUE(QSTagManager::IsTagModeOn());
    EXPECT_EQ(recorder.Count(), 2);
}

TEST_F(TagModeTest, StackTogglesRestoreInReverseOrder) {
    QSTagManager::SetTagMode(true);
    {
        // Each scope puts back the state it found: inner found the mode off and leaves it off, and
        // outer found it on and switches it on again.
        const QSTagModeStackToggle outer;
        EXPECT_FALSE(QSTagManager::IsTagModeOn());
        {
            const QSTagModeStackToggle inner;
            EXPECT_FALSE(QSTagManager::IsTagModeOn());
        }
        EXPECT_FALSE(QSTagManager::IsTagModeOn());
    }
    EXPECT_TRUE(QSTagManager::IsTagModeOn());
}

} // namespace
} // namespace qs::test
