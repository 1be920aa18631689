/*
 * Runs the command that shows or hides the outline editor against a fake board finder, fake
 * displays and a recorder for analytics events. Update() is checked through the enabled state,
 * title and check mark it leaves on a menu or toolbar item, and Execute() through the stored
 * preference, the posted notifications and the recorded events. The preference is the state these
 * share: Execute() flips it and the next Update() takes its title from it. It outlives a single
 * test, so the fixture removes it afterwards.
 */
#include "windows/modes/QSShowHideRozovEdoCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "document/QSSPDocument.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/FakeDisplayBoard.h"
#include "support/core/ScopedFake.h"
#include "support/windows/display/FixedDisplays.h"
#include "support/windows/qt/controllers/ScriptWindowControllerFixture.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "windows/modes/QSRozovEdoBoardFinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::FixedDisplays;

namespace {

// Grants or refuses the board's command token, as mAllow says at the moment of the request.
class BoardDelegate : public QSDisplayBoardBase::CommandDelegate {
public:
    bool AllowTokenRequest(QSDisplayBoardBase*) override { return mAllow; }
    bool mAllow = true;
};

// Has no delegate until a test sets one, and the command must also run in that state.
class DelegatedBoard : public FakeDisplayBoard {
public:
    CommandDelegate* GetCommandDelegate() override { return mDelegate; }
    CommandDelegate* mDelegate = nullptr;
};

// Finds the same board whichever script is asked about, so a test can set that board up
// beforehand.
class OneBoard : public QSRozovEdoBoardFinder {
public:
    QSDisplayBoardBase* FindRozovEdo(QSScript&) override { return &mBoard; }
    DelegatedBoard mBoard;
};

class QSShowHideRozovEdoCommandTest : public ::testing::Test {
protected:
    QSShowHideRozovEdoCommandTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        mDisplays->mDocument = mPlatform.GetDocument();
    }
    ~QSShowHideRozovEdoCommandTest() override {
        // Without a stored value the editor counts as shown, which is the state the tests start
        // from.
        QSPreference().Remove(QSPreferenceKeys::kRozovEdoShown);
    }

    // What the command did to a menu item and to a toolbar item: enabled, title, checked.
    struct State {
        bool enabled;
        std::string title;
        bool checked;
    };
    // Runs Update() on a fresh item each time, so no title or check mark is carried over from an
    // earlier call.
    State Update(bool toolbar) {
        class ToolbarItem : public FakeCommandUIObject {
        public:
            bool IsToolbarItem() const override { return true; }
        };
        auto item =
            toolbar ? std::make_shared<ToolbarItem>() : std::make_shared<FakeCommandUIObject>();
        QSCommandUIObject element(item);
        const bool enabled = QSShowHideRozovEdoCommand().Update(element);
        // The returned value and the item's own enabled state must agree.
        EXPECT_EQ(enabled, item->mEnabled);
        return {enabled, item->mTitle, item->mChecked};
    }
    bool Shown() { return QSAppPrefs::The().IsRozovEdoShown(); }

    ScopedFake<QSDisplayMgr, FixedDisplays> mDisplays;
    QSFlagPlatformDocument mPlatform;
    // Declared before the tracker, which writes into this list and so must not outlive it.
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    PostRecorder mPosts{{QSNotificationNames::kHidingOrShowingOutlineView}};
};

TEST_F(QSShowHideRozovEdoCommandTest, WithoutABoardTheCommandIsDisabledAndFails) {
    ScopedService<QSRozovEdoBoardFinder> noBoards;
    const auto menu = Update(false);
    EXPECT_FALSE(menu.enabled);
    // The title is set even on a disabled item. It names what the command would do, so it reads
    // "Hide" while the editor is shown.
    EXPECT_EQ(menu.title, "Hide Outline &Editor");
    EXPECT_FALSE(QSShowHideRozovEdoCommand().Execute());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(mPosts.mPosts.empty());
    EXPECT_TRUE(mEvents.empty());
}

TEST_F(QSShowHideRozovEdoCommandTest, ExecutingTwiceFlipsTheStateTwiceWithItsTitles) {
    ScopedFake<QSRozovEdoBoardFinder, OneBoard> boards;
    EXPECT_TRUE(Update(false).enabled);
    // The shown state appears as a check mark on the toolbar item alone; the menu item tells it by
    // its title.
    EXPECT_FALSE(Update(false).checked);
    EXPECT_TRUE(Update(true).checked);

    ASSERT_TRUE(QSShowHideRozovEdoCommand().Execute());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Update(false).title, "Show Outline &Editor");
    EXPECT_FALSE(Update(true).checked);

    ASSERT_TRUE(QSShowHideRozovEdoCommand().Execute());
    EXPECT_TRUE(Shown());
    // One notification for each successful run, whether it hides or shows.
    EXPECT_EQ(mPosts.mPosts.size(), 2u);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"HideRozovEdo", "ShowRozovEdo"}));
}

TEST_F(QSShowHideRozovEdoCommandTest, ABoardThatRefusesTheCommandChangesNothing) {
    ScopedFake<QSRozovEdoBoardFinder, OneBoard> boards;
    BoardDelegate delegate;
    delegate.mAllow = false;
    boards->mBoard.mDelegate = &delegate;
    EXPECT_FALSE(QSShowHideRozovEdoCommand().Execute());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(mPosts.mPosts.empty());

    delegate.mAllow = true;
    EXPECT_TRUE(QSShowHideRozovEdoCommand().Execute());
    EXPECT_FALSE(Shown());
    // The token granted for the command has been given back by the time Execute() returns.
    EXPECT_EQ(delegate.GetCurrentToken(), nullptr);
}

TEST_F(QSShowHideRozovEdoCommandTest, OutsideAScriptWindowTheCommandIsDisabledButTitled) {
    ScopedFake<QSRozovEdoBoardFinder, OneBoard> boards;
    mDisplays->mScriptWindow = false;
    // The preference is set by hand to show that the title follows it even where the command
    // cannot run.
    QSAppPrefs::The().SetRozovEdoShown(false);
    const auto menu = Update(false);
    EXPECT_FALSE(menu.enabled);
    EXPECT_EQ(menu.title, "Show Outline &Editor");

    // With no document at all Execute() fails and leaves the preference as it was set above.
    mDisplays->mDocument = nullptr;
    EXPECT_FALSE(QSShowHideRozovEdoCommand().Execute());
    EXPECT_FALSE(Shown());
}

} // namespace
