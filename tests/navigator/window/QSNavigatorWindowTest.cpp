/*
 * Drives the navigator window, its commands and the palette's screen fitting against fakes, and
 * checks what reaches those fakes. Many of the tests post a notification by name through the
 * shared notification centre and compare the strings that end up in one log, so the order of the
 * reactions is checked as well as their kind. ShowScript brings the fixture to the usual starting
 * point: an active document, a visible window and an empty log. The window is fetched through the
 * navigator on each use, so a test can destroy both and carry on with new ones.
 */
#include "navigator/window/QSNavigatorWindow.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringResource.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSPaletteCommands.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/navigator/NavigatorFakes.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Turns a resource number into text that names it, so a test can tell which string was asked for
// without depending on its wording: number 143 reads "text 143".
class NumberedText : public QSStringResourceImp {
public:
    explicit NumberedText(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
    std::string GetString() override { return "text " + std::to_string(mID); }
};

class NumberedTextFactory : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<NumberedText>(id);
    }
};

// Each rectangle is x, y, width, height. The size is limited to the screen and the position then
// moved: a right edge at 1800 + 300 = 2100 on a 1920 wide screen gives x = 1920 - 300 = 1620, and
// the far corner gives y = 1080 - 400 = 680. A screen of zero size leaves the palette's size alone
// and puts it at the origin.
TEST(QSFloatingPaletteTest, KeepOnScreenMovesThePaletteOntoItsScreen) {
    struct Case {
        const char* name;
        QSGenericRect<int> frame;
        QSGenericRect<int> screen;
        QSGenericRect<int> expected;
        // Expected number of frame changes. It is 0 for a palette that already fits, so a needless
        // move to the same place would fail the case.
        int framesSet;
    };
    const Case cases[] = {
        {"wholly beyond the origin", {-500, -700, 300, 400}, {0, 0, 1920, 1080},
         {0, 0, 300, 400}, 1},
        {"beyond the origin of a second screen", {1000, -700, 300, 400}, {1920, 0, 1280, 1024},
         {1920, 0, 300, 400}, 1},
        {"wider than the screen", {100, 100, 2500, 400}, {0, 0, 1920, 1080},
         {0, 100, 1920, 400}, 1},
        {"past the right edge", {1800, 100, 300, 400}, {0, 0, 1920, 1080},
         {1620, 100, 300, 400}, 1},
        {"wholly past the far corner", {3000, 2000, 300, 400}, {0, 0, 1920, 1080},
         {1620, 680, 300, 400}, 1},
        {"a screen of zero size", {100, 100, 300, 400}, {0, 0, 0, 0}, {0, 0, 300, 400}, 1},
        {"already on the screen", {100, 100, 300, 400}, {0, 0, 1920, 1080},
         {100, 100, 300, 400}, 0},
    };
    FakePreferences preferences;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log and window for each case, so the count of frame changes starts again from
        // zero.
        std::vector<std::string> log;
        FakeNavigatorWindow window(log);
        window.mImp.mFrame = c.frame;
        window.mImp.mScreen = c.screen;
        window.KeepOnScreen();
        EXPECT_EQ(window.mImp.mFrame, c.expected);
        EXPECT_EQ(window.mImp.mFramesSet, c.framesSet);
    }
}

// Members are built from top to bottom and destroyed in reverse. The pane needs the script and the
// window factory needs the log, so both come after what they use, and the navigator goes first at
// the end, while the fakes still exist.
class QSNavigatorWindowTest : public EngineTextTest {
protected:
    QSNavigatorWindowTest() { mDisplays->mPane = &mPane; }

    FakeNavigatorWindow& Window() {
        // The cast is unchecked: it relies on mFactory being the factory that makes the
        // navigator's window.
        return static_cast<FakeNavigatorWindow&>(*QSNavigator::The().GetNavigatorWindow());
    }
    void Post(const std::string& name, QSSubject* subject = nullptr) {
        QSNotificationCenter::The().PostNotification(name, subject);
    }
    // The log is emptied last, so that what showing the window writes does not count in the test's
    // own comparison.
    void ShowScript() {
        mDisplays->mDocument = mScript.GetDocument();
        Window().Show();
        mLog.clear();
    }

    FakePreferences mPreferences;
    std::vector<std::string> mLog;
    ScriptPlatformDocument mScript;
    FakeScriptPane mPane{&mScript.Script()};
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSStringResourceFactory, NumberedTextFactory> mStrings;
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> mFactory{mLog};
    ScopedService<QSNavigator> mNavigator;
};

// With nothing stored, the splitter position reads -1, which cannot be mistaken for a saved one
// such as 180 or 240.
TEST_F(QSNavigatorWindowTest, AFreshStoreOpensOnScenesWithTheNavigatorClosed) {
    EXPECT_EQ(QSNavigatorWindow::GetSavedOpenTab(), "Scenes");
    EXPECT_EQ(QSNavigatorWindow::GetSavedSplitterPosition(), -1);
    EXPECT_EQ(Window().GetOpenTab(), "Scenes");
    QSNavigator::The().ShowAtStartup();
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(QSNavigatorWindowTest, ShowingRemembersTheWindowAndStartUpReopensIt) {
    Window().SelectTab("Characters");
    // Set directly on the fake and not through SetAndSaveSplitterPosition, so it is showing the
    // window that has to bring 240 into the preferences.
    Window().mSplitter = 240;
    Window().Show();
    EXPECT_TRUE(std::get<bool>(mPreferences.mValues.at("Navigator Visible")));
    EXPECT_EQ(std::get<int32_t>(mPreferences.mValues.at("Navigator Splitter Position")), 240);
    EXPECT_EQ(std::get<std::string>(mPreferences.mValues.at("Navigator Open Tab")), "Characters");
    EXPECT_EQ(mLog.back(), "did show");

    // Imitates a second run of the program. Window and navigator are both discarded, so the tab
    // and the visibility checked next have to come from the preferences, and destroying the
    // visible window must not store it as closed.
    QSNavigator::The().DestroyNavigatorWindow();
    QSAbstractSingleton<QSNavigator>::Reset();
    EXPECT_EQ(Window().GetOpenTab(), "Characters");
    QSNavigator::The().ShowAtStartup();
    EXPECT_TRUE(Window().IsVisible());
}

// The title is worked out in Update from the window's state at that moment: text 143 while it is
// hidden, text 41006 once it is shown. Execute is therefore followed by another Update before the
// title is read again.
TEST_F(QSNavigatorWindowTest, TheToggleIsTitledByWhatItWouldDo) {
    QSShowHideNavigatorCommand toggle;
    auto element = std::make_shared<FakeCommandUIObject>();
    QSCommandUIObject ui(element);
    EXPECT_TRUE(toggle.Update(ui));
    EXPECT_EQ(element->mTitle, "text 143");
    EXPECT_TRUE(element->mEnabled);
    EXPECT_TRUE(toggle.Execute());
    EXPECT_TRUE(Window().IsVisible());
    toggle.Update(ui);
    EXPECT_EQ(element->mTitle, "text 41006");
    toggle.Execute();
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(QSNavigatorWindowTest, TheCharactersCommandOpensTheNavigatorOrSwitchesItsTab) {
    QSShowCharacterNavigatorCommand characters;
    EXPECT_TRUE(characters.Execute());
    EXPECT_TRUE(Window().IsVisible());
    EXPECT_EQ(Window().GetOpenTab(), "Characters");

    Window().SelectTab("Scenes");
    mLog.clear();
    EXPECT_TRUE(characters.Execute());
    EXPECT_EQ(Window().GetOpenTab(), "Characters");
    // The window is already visible, so the command must change the tab without going through
    // showing it again.
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "did show"), 0);
    EXPECT_EQ(Window().mTableLog.back(), "rebuild");
}

// If the second Show registered the window once more, one notification would log "refresh" and
// "panels" twice.
TEST_F(QSNavigatorWindowTest, ShowingTwiceStillHandlesEachNotificationOnce) {
    ShowScript();
    Window().Show();
    mLog.clear();
    Post("Undo Occurred");
    EXPECT_EQ(mLog, (std::vector<std::string>{"refresh", "panels"}));
}

TEST_F(QSNavigatorWindowTest, HidingKeepsOnlyDocumentClosed) {
    ShowScript();
    Window().Hide();
    mLog.clear();
    Post("Undo Occurred");
    EXPECT_TRUE(mLog.empty());
    Post("document closed");
    EXPECT_EQ(mLog, (std::vector<std::string>{"activate none"}));
    // The closing notification stayed registered while the window was hidden. Showing it again
    // must not add a second registration, which would log "activate none" twice.
    Window().Show();
    mLog.clear();
    Post("document closed");
    EXPECT_EQ(mLog, (std::vector<std::string>{"activate none"}));
}

// The subject of the notification decides: a script other than the active document's updates the
// panels but causes no "sync" or "refresh".
TEST_F(QSNavigatorWindowTest, NotificationsAboutAnotherDocumentOnlyRefreshThePanels) {
    ShowScript();
    ScriptPlatformDocument other;
    Post("Buffered Script Changed Message", &other.Script());
    EXPECT_EQ(mLog, (std::vector<std::string>{"panels"}));
    mLog.clear();
    Post("Buffered Script Changed Message", &mScript.Script());
    EXPECT_EQ(mLog, (std::vector<std::string>{"sync", "refresh", "panels"}));

    // Without an active document, even the script that was shown a moment ago no longer matches,
    // so all four notifications fall back to the panels.
    mDisplays->mDocument = nullptr;
    for (const char* name : {"Buffered Script Changed Message", "Buffered Text Changed Message",
                             "scene properties changed", "Tag Mode Changed"}) {
        SCOPED_TRACE(name);
        mLog.clear();
        Post(name, &mScript.Script());
        EXPECT_EQ(mLog, (std::vector<std::string>{"panels"}));
    }
}

TEST_F(QSNavigatorWindowTest, SelectionChangesOfAnotherPaneAreIgnored) {
    ShowScript();
    // This pane shows the same script as the active one, so a comparison by script would let its
    // selection through. The pane itself has to match.
    FakeScriptPane other{&mScript.Script()};
    Post("Buffered Selection Change Message", &other);
    EXPECT_TRUE(mLog.empty());
    // The log is not emptied after this, so anything the focus notification wrote would appear in
    // the comparison below.
    Post("Control Gained Focus");
    Window().mTable->mScript = &mScript.Script();
    // Emptied after the table has been given its script, so that "select for pane" can come from
    // the selection change alone.
    Window().mTableLog.clear();
    Post("Buffered Selection Change Message", &mPane);
    EXPECT_EQ(mLog, (std::vector<std::string>{"apply", "sync", "refresh"}));
    EXPECT_EQ(Window().mTableLog, (std::vector<std::string>{"select for pane"}));
}

// The same two notifications are posted before and after the window becomes key. Before, neither
// leaves a trace; after, saving logs "apply" and the pane's deactivation logs "apply to", a
// separate entry.
TEST_F(QSNavigatorWindowTest, PendingEditsAreAppliedOnlyWhileTheNavigatorIsKey) {
    ShowScript();
    Post("Pane Deactivated", &mPane);
    Post("document is being saved");
    EXPECT_TRUE(mLog.empty());
    Window().MakeKey();
    Post("document is being saved");
    EXPECT_EQ(mLog, (std::vector<std::string>{"apply"}));
    mLog.clear();
    Post("Pane Deactivated", &mPane);
    EXPECT_EQ(mLog, (std::vector<std::string>{"apply to", "refresh", "panels"}));
}

TEST_F(QSNavigatorWindowTest, ActivationAndFocusFollowTheirRows) {
    ShowScript();
    Post("Control Gained Focus");
    EXPECT_TRUE(Window().ControlHasFocus());
    Post("Pane Activated", &mPane);
    EXPECT_FALSE(Window().ControlHasFocus());
    EXPECT_EQ(mLog, (std::vector<std::string>{"activate pane", "refresh", "panels"}));
    mLog.clear();
    // Unlike the pane's own activation, this one applies pending edits, and does so before the
    // pane is activated.
    Post("document window activated", &mPane);
    EXPECT_EQ(mLog, (std::vector<std::string>{"apply", "activate pane", "refresh", "panels"}));
}

TEST_F(QSNavigatorWindowTest, EditSaveFollowsOnlyTheActiveScript) {
    ShowScript();
    ScriptPlatformDocument other;
    Post("Edit Save Disabled", &other.Script());
    EXPECT_TRUE(QSNavigator::The().IsEditSaveEnabled());
    Post("Edit Save Disabled", &mScript.Script());
    EXPECT_FALSE(QSNavigator::The().IsEditSaveEnabled());
    Post("Edit Save Enabled", &mScript.Script());
    EXPECT_TRUE(QSNavigator::The().IsEditSaveEnabled());
}

TEST_F(QSNavigatorWindowTest, ThePaneEditorsMessagesReachTheWindow) {
    ShowScript();
    QSMessageHandler* handler = Window().mPane->mHandler;
    // An assertion that ends the test, because the pointer is called through right below.
    ASSERT_EQ(handler, Window().GetMessageHandler());
    handler->HandleMessage(QSGenericMessage("Edit Lose Focus"));
    handler->HandleMessage(QSTabKeyMessage(true));
    EXPECT_EQ(mLog, (std::vector<std::string>{"commit", "back tab"}));
    // Escape is checked by its effect on the window and not through the log: it hides the
    // navigator.
    handler->HandleMessage(QSGenericMessage("Edit Escape Key Pressed"));
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(QSNavigatorWindowTest, MovingTheDividerIsRemembered) {
    // One call has two effects, checked separately: the divider moves in the window, and the
    // position is stored where the static getter finds it.
    Window().SetAndSaveSplitterPosition(180);
    EXPECT_EQ(Window().mSplitter, 180);
    EXPECT_EQ(QSNavigatorWindow::GetSavedSplitterPosition(), 180);
}

} // namespace
} // namespace qs::test
