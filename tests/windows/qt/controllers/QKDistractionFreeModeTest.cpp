/*
 * Switches the distraction-free mode through real window controllers and checks what it hides and
 * what it gives back. Palette, ruler preference and mode manager are shared by all windows, so the
 * first window to enter hides the furniture and the last to leave restores it, while full screen
 * and toolbar belong to a window. On leaving, the mode returns only what it took away itself. The
 * fixture replaces the singletons with fakes before any window is made and clears the mode and the
 * preferences afterwards.
 */
#include "windows/qt/controllers/QKDistractionFreeMode.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/qt/controllers/ScriptDocumentWindow.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "windows/display/QKSplitView.h"
#include "windows/modes/QSNavigatorPalette.h"
#include "windows/qt/controllers/QKFocusModeButton.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string>
#include <vector>

namespace {

using ScriptWindow = qs::test::ScriptDocumentWindow;

// Counts the flips as well as keeping the state, because two flips leave mShown as it was and
// would otherwise pass for none.
class FakePalette : public QSNavigatorPalette {
public:
    bool IsShown() const override { return mShown; }
    void ShowOrHide() override {
        mShown = !mShown;
        ++mFlips;
    }

    bool mShown = true;
    int mFlips = 0;
};

class QKDistractionFreeModeTest : public ::testing::Test {
protected:
    QKDistractionFreeModeTest() {
        // The fakes are members, so they are in place before this body runs. That makes the cast
        // valid: the display manager answered here is the QKDisplayMgr installed by mDisplays.
        static_cast<QKDisplayMgr&>(QSAbstractSingleton<QSDisplayMgr>::The())
            .RegisterObservers(QSNotificationCenter::The());
        // Set before a test makes its windows, so that they start with their rulers shown.
        QSAppPrefs::The().SetRulerShown(true);
    }
    // The mode manager and the stored preferences outlast the fixture, so a mode or a key left
    // behind would reach the next test. This body runs while the fakes are still installed, since
    // members are destroyed after it.
    ~QKDistractionFreeModeTest() override {
        QSDisplayModeMgr::The().Unregister(QKDistractionFreeMode::kModeId);
        QSPreference().Remove(QSPreferenceKeys::kRulerShown);
        QSPreference().Remove(QSPreferenceKeys::kDisplayMode);
    }

    // Checked while the application's mode exists.
    bool MenuItemChecked(ScriptWindow& window) {
        // The test keeps its own hold on the item to read back the flags that updateCommand sets
        // through the command.
        auto item = std::make_shared<FakeCommandUIObject>(kQSDistractionFreeCommand);
        QSCommandUIObject command(item);
        EXPECT_TRUE(window.Controller().updateCommand(command));
        EXPECT_TRUE(item->mEnabled);
        return item->mChecked;
    }
    bool RulerPreference() { return QSAppPrefs::The().GetRulerShown(true); }

    ScopedFake<QSDisplayMgr, QKDisplayMgr> mDisplays;
    ScopedFake<QSNavigatorPalette, FakePalette> mPalette;
    // Must be declared before mTracker, which is given a reference to it.
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

// The palette's flip counter tells the story: 1 when the first window enters, still 1 when the
// second enters and when the first leaves, and 2 when the second leaves as the last one.
TEST_F(QKDistractionFreeModeTest, TwoWindowsHideTheFurnitureOnceAndTheLastOneBringsItBack) {
    ScriptWindow first;
    ScriptWindow second;
    // Activated in this order so that the first window is the active one when it enters the mode.
    second.Activate();
    first.Activate();
    ASSERT_TRUE(first.Pane().isRulerShown());
    ASSERT_TRUE(second.Pane().isRulerShown());

    first.Controller().toggleDistractionFreeMode();
    EXPECT_TRUE(first.InMode());
    EXPECT_TRUE(first.Window().isFullScreen());
    EXPECT_EQ(mPalette->mFlips, 1);
    EXPECT_FALSE(mPalette->mShown);
    EXPECT_FALSE(RulerPreference());
    EXPECT_FALSE(first.Pane().isRulerShown());
    // The other window follows the preference.
    EXPECT_FALSE(second.Pane().isRulerShown());
    // The check mark speaks for the application and not for the window: it is set in a window that
    // has not entered the mode itself.
    EXPECT_TRUE(MenuItemChecked(second));
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Enter Full Screen", "FocusModeOn"}));

    // The application already presents in full screen: the second window is not toggled.
    second.Activate();
    second.Controller().toggleDistractionFreeMode();
    EXPECT_TRUE(second.InMode());
    EXPECT_FALSE(second.Window().isFullScreen());
    EXPECT_EQ(mPalette->mFlips, 1);

    first.Controller().toggleDistractionFreeMode();
    EXPECT_FALSE(first.InMode());
    // Full screen is given back by the window that took it, although the furniture stays hidden
    // for the window still in the mode.
    EXPECT_FALSE(first.Window().isFullScreen());
    EXPECT_FALSE(mPalette->mShown);
    EXPECT_FALSE(RulerPreference());
    EXPECT_TRUE(MenuItemChecked(first));

    second.Controller().toggleDistractionFreeMode();
    EXPECT_FALSE(second.InMode());
    EXPECT_FALSE(MenuItemChecked(first));
    EXPECT_EQ(mPalette->mFlips, 2);
    EXPECT_TRUE(mPalette->mShown);
    EXPECT_TRUE(RulerPreference());
    EXPECT_TRUE(first.Pane().isRulerShown());
    EXPECT_TRUE(second.Pane().isRulerShown());
}

// Palette, preference, ruler and full screen are all in their target state beforehand. Entering
// must not take credit for them, or leaving would show furniture that had been hidden on purpose.
TEST_F(QKDistractionFreeModeTest, FurnitureHiddenBeforehandIsLeftAlone) {
    mPalette->mShown = false;
    QSAppPrefs::The().SetRulerShown(false);
    ScriptWindow window;
    window.Activate();
    window.Pane().hideRuler();
    window.Window().showFullScreen();

    window.Controller().toggleDistractionFreeMode();
    window.Controller().toggleDistractionFreeMode();
    EXPECT_EQ(mPalette->mFlips, 0);
    EXPECT_FALSE(window.Pane().isRulerShown());
    EXPECT_FALSE(RulerPreference());
    // It was in full screen before the mode and stays there after it.
    EXPECT_TRUE(window.Window().isFullScreen());
}

TEST_F(QKDistractionFreeModeTest, TheRulersAreWalkedOnlyUpToThePaneThatIsNoText) {
    ScriptWindow window;
    window.Activate();
    QKSplitView& panes = *window.Controller().splitViewModel();
    ASSERT_TRUE(panes.SplitVertically(
        std::make_unique<qs::test::WidgetPane>(QSPanelType::kIndexCards, new QWidget), 0));
    // The new pane was added as the second. The swap puts it in front of the text, so the walk
    // over the panes stops before it reaches a ruler.
    panes.SwapViews();
    ASSERT_EQ(panes.GetFirstView()->GetPanelType(), QSPanelType::kIndexCards);

    window.Controller().toggleDistractionFreeMode();
    auto* text = dynamic_cast<QKView*>(panes.GetSecondView());
    // The pointer cast gives null for a pane of another class, so it is checked before use.
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(
        dynamic_cast<QKRozavTextViewController&>(*text->GetViewController()).isRulerShown());
    // With no ruler hidden, the preference stays as it was.
    EXPECT_TRUE(RulerPreference());
}

// In full screen the mode leaves the toolbar visible; it is hidden once the window returns to
// normal size with the mode still on. Leaving the mode brings the toolbar back but does not put
// the window into full screen again.
TEST_F(QKDistractionFreeModeTest, LeavingFullScreenByHandKeepsTheWindowOutAndTheToolbarReturns) {
    ScriptWindow window;
    window.Activate();
    window.Controller().toggleDistractionFreeMode();
    ASSERT_TRUE(window.Window().isFullScreen());
    ASSERT_FALSE(window.Controller().toolbar().isHidden());

    window.Window().showNormal();
    EXPECT_TRUE(window.InMode());
    EXPECT_TRUE(window.Controller().toolbar().isHidden());

    window.Controller().toggleDistractionFreeMode();
    EXPECT_FALSE(window.Window().isFullScreen());
    EXPECT_FALSE(window.Controller().toolbar().isHidden());
}

TEST_F(QKDistractionFreeModeTest, AToolbarShownByHandDuringTheModeIsNotHiddenAgain) {
    ScriptWindow window;
    window.Activate();
    window.Controller().toggleDistractionFreeMode();
    window.Window().showNormal();
    ASSERT_TRUE(window.Controller().toolbar().isHidden());

    // The first call shows the toolbar and the second hides it. The end state is now the user's
    // own choice, so leaving the mode keeps it, whereas the same steps without these two calls end
    // with a visible toolbar.
    window.Controller().toggleToolbarShown();
    window.Controller().toggleToolbarShown();
    window.Controller().toggleDistractionFreeMode();
    EXPECT_TRUE(window.Controller().toolbar().isHidden());
}

TEST_F(QKDistractionFreeModeTest, ClosingAWindowInTheModeRestoresWhatItHid) {
    // Stays open after the other window has gone, so that there is still a ruler to look at.
    ScriptWindow other;
    {
        ScriptWindow window;
        window.Activate();
        window.Controller().toggleDistractionFreeMode();
        ASSERT_FALSE(mPalette->mShown);
        window.Window().close();
        // Checked inside the block: closing has to end the mode by itself, without waiting for the
        // window's destruction.
        EXPECT_FALSE(window.InMode());
    }
    EXPECT_FALSE(QSDisplayModeMgr::The().IsModeOn(QKDistractionFreeMode::kModeId));
    EXPECT_TRUE(mPalette->mShown);
    EXPECT_TRUE(RulerPreference());
    // No window is active any more: the other window's ruler follows the preference.
    EXPECT_TRUE(other.Pane().isRulerShown());
}

TEST_F(QKDistractionFreeModeTest, ARestoredModeTakesNothingAwayAndSavesItsName) {
    ScriptWindow window;
    window.Activate();
    QSDisplayModeMgr& modes = QSDisplayModeMgr::The();
    // Registers a mode built from stored settings directly with the manager, bypassing the toggle.
    // The window counts as being in the mode, but none of the hiding steps have run.
    modes.Register(window.Controller().displayModeOwner(),
                   std::make_unique<QKDistractionFreeMode>(
                       window.Controller(), modes,
                       QKDistractionFreeMode::Settings{
                           {QKDistractionFreeMode::kNameKey, QKDistractionFreeMode::kName}}));
    EXPECT_TRUE(window.InMode());
    EXPECT_TRUE(modes.IsModeOn(QKDistractionFreeMode::kModeId));
    EXPECT_EQ(mPalette->mFlips, 0);
    EXPECT_TRUE(RulerPreference());
    EXPECT_TRUE(window.Pane().isRulerShown());
    EXPECT_FALSE(window.Window().isFullScreen());

    // Built with another name in its settings to show that SaveState writes the mode's own name
    // and does not pass on the one it was given.
    QKDistractionFreeMode(window.Controller(), modes, {{"Name", "Other"}}).SaveState();
    QSStringMap saved;
    QSPreference().GetStringMap(QSPreferenceKeys::kDisplayMode, saved);
    EXPECT_EQ(saved, (QSStringMap{{"Name", "Distraction Free"}}));

    // Switches the mode off. As nothing was taken away, there is nothing to return, and the
    // palette must not flip.
    window.Controller().toggleDistractionFreeMode();
    EXPECT_EQ(mPalette->mFlips, 0);
    EXPECT_FALSE(window.Window().isFullScreen());
}

} // namespace

namespace {

TEST_F(QKDistractionFreeModeTest, TheViewMenuSwitchesTheModeTheToolbarAndTitlesTheRozovEdo) {
    // Installed before the window is made, so that the window finds the fake application from the
    // start.
    ScopedFake<QSApp, ValidationApp> application;
    ScriptWindow window;
    window.Activate();
    QKQuillstoneDocumentWindow& menus = window.Window();

    QAction* distractionFree = menus.itemWithTag(kQSDistractionFreeCommand);
    ASSERT_NE(distractionFree, nullptr);
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*distractionFree, &menus));
    EXPECT_FALSE(distractionFree->isChecked());
    EXPECT_TRUE(menus.performItem(distractionFree));
    EXPECT_TRUE(window.InMode());
    // Validation is what refreshes the check mark, so it has to run again after the mode changes
    // and before the mark is read.
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*distractionFree, &menus));
    EXPECT_TRUE(distractionFree->isChecked());
    EXPECT_TRUE(menus.performItem(distractionFree));
    EXPECT_FALSE(window.InMode());

    QAction* toolbar = menus.itemWithTag(kQSToggleToolbarCommand);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(menus.performItem(toolbar));
    EXPECT_TRUE(window.Controller().toolbar().isHidden());
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*toolbar, &menus));
    // The title names what the next click will do, so it changes to Show once the toolbar is
    // hidden. The ampersand marks the keyboard mnemonic in Qt.
    EXPECT_EQ(toolbar->text().toStdString(), "Show Tool&bar") << "the item keeps its key";
    // Only the last event is compared because switching the mode has already recorded others.
    EXPECT_EQ(mEvents.back(), "ShowHide Toolbar");

    // Scripts have no rozov edo yet.
    QAction* rozovEdo = menus.itemWithTag(kQSHideRozovEdoCommand);
    ASSERT_NE(rozovEdo, nullptr);
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*rozovEdo, &menus));
    EXPECT_EQ(rozovEdo->text().toStdString(), "Hide Outline &Editor");
}

// The status bar's switch mirrors the View menu's item: pressing it runs the item, and it shows
// the mode however the mode was switched.
TEST_F(QKDistractionFreeModeTest, TheStatusBarSwitchRunsTheMenuItemAndShowsTheMode) {
    ScopedFake<QSApp, ValidationApp> application;
    ScriptWindow window;
    window.Activate();
    QKFocusModeButton& button = window.Controller().distractionFreeButton();
    // The button holds the same QAction as the menu and not a copy, so both run one command.
    EXPECT_EQ(button.distractionFreeMenuItem(),
              window.Window().itemWithTag(kQSDistractionFreeCommand));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(button.isChecked());
    button.click();
    EXPECT_TRUE(window.InMode());
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(mEvents.back(), "FocusModeOn");
    // Switched from the menu without touching the button. No validation call comes before the next
    // checks, so the button has to follow the mode by itself.
    window.Window().performItem(button.distractionFreeMenuItem());
    EXPECT_FALSE(window.InMode());
    EXPECT_FALSE(button.isChecked());
    // Two clicks switch the mode on and off again, so the mode and the button must still agree at
    // the end.
    button.click();
    button.click();
    EXPECT_FALSE(window.InMode());
    EXPECT_FALSE(button.isChecked());
}

} // namespace
