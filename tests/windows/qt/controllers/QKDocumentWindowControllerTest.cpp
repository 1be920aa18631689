/*
 * Drives a document window's controller through its status bar, menus, notifications and window
 * events, and checks what the user would see. The pane fakes receive the placards from
 * updatePlacards and record the calls or clicks, which shows who fills a placard and who hears it
 * afterwards. Night mode and the sprint button depend on state outside the window, so their tests
 * change a shared preference or a scoped manager and then look at the controls. The window has to
 * be shown and active before a test can rely on visible placards or on activation posts.
 */
#include "windows/qt/controllers/QKDocumentWindowController.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationNames.h"
#include "sprint/QSSprintMgr.h"
#include "sprint/QSSprintTimerController.h"
#include "support/core/FakeClock.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/windows/display/FixedDisplays.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/qt/ScriptWindowFixture.h"
#include "support/windows/qt/controllers/ScriptWindowControllerFixture.h"
#include "views/qt/widgets/QKStatusBarControls.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"
#include "windows/qt/wrappers/QKSinglePanelWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

// A pane controller with status-bar content: it shows and fills every placard it is given,
// connects the page button to itself and records the order of the calls.
class FakePaneController : public QObject, public QKStatusBarDelegate {
    Q_OBJECT

public:
    void updateScenePlacard(QAbstractButton& button) override { Show("scene", button); }
    // The click is connected anew on every call, without a check for an earlier connection. The
    // count of one click in the tests therefore rests on a single update per pane.
    void updatePagePlacard(QAbstractButton& button) override {
        Show("page", button);
        connect(&button, &QAbstractButton::clicked, this, [this] { ++mPageClicks; });
    }
    void updateZoomPlacard(QComboBox& popup) override { Show("zoom", popup); }
    void updateZoomSlider(QSlider& slider) override { Show("slider", slider); }
    void updateNightModeButton(QAbstractButton& button) override { Show("night", button); }
    void updateStatusText(QLabel& text) override { Show("status", text); }

    std::vector<std::string> mCalls;
    int mPageClicks = 0;

private:
    // Records the name first, then enables and shows the placard, because a pane is what makes a
    // placard usable: without one the controller leaves it hidden and disabled.
    void Show(const char* name, QWidget& placard) {
        mCalls.emplace_back(name);
        placard.setEnabled(true);
        placard.show();
    }
};

// A pane controller that takes its placards as the text panes do: it connects a placard only
// when it takes it from another controller.
class TakingPaneController : public QObject, public QKStatusBarDelegate {
    Q_OBJECT

public:
    void updateScenePlacard(QAbstractButton& button) override { Take(button, mSceneClicks); }
    void updatePagePlacard(QAbstractButton& button) override { Take(button, mPageClicks); }
    void updateZoomPlacard(QComboBox&) override {}
    void updateZoomSlider(QSlider&) override {}
    void updateNightModeButton(QAbstractButton&) override {}
    void updateStatusText(QLabel&) override {}

    int mSceneClicks = 0;
    int mPageClicks = 0;

private:
    // The lambda keeps a reference to a counter of this object. Naming this object as the context
    // ends the connection with it, so a later click on the longer-lived button cannot write to a
    // dead counter.
    void Take(QAbstractButton& button, int& clicks) {
        if (QKTakeStatusBarControl(button, *this))
            connect(&button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
    }
};

// A menu item that stores what a command update writes to it. Both ways of checking land in
// mChecked, so a test does not depend on which of them the controller uses. The flags keep their
// last value until another update writes them.
class FakeMenuItem : public QSCommandUIObjectImp {
public:
    explicit FakeMenuItem(int32_t tag) : mTag(tag) {}
    void SetTitle(const std::string&) override {}
    std::string GetTitle() const override { return {}; }
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool checked) override { mChecked = checked; }
    void SetMenuChecked(bool checked) override { mChecked = checked; }
    int32_t GetTag() const override { return mTag; }

    int32_t mTag;
    bool mEnabled = false;
    bool mChecked = false;
};

class QKDocumentWindowControllerTest : public ScriptWindowControllerFixture {
protected:
    // The placards that are hidden and shown together in the loops. The scene button and the
    // status text are not in the list and are checked by name where they matter.
    std::vector<QWidget*> Placards() {
        return {&mController.pageButton(), &mController.zoomPopup(), &mController.zoomSlider(),
                &mController.nightModeButton()};
    }
};

// The placards start hidden even in a shown window, so their visibility after the update can come
// only from the pane. The expected list also fixes the order of the calls, with the scene first
// and night mode last.
TEST_F(QKDocumentWindowControllerTest, APaneWithStatusBarContentFillsThePlacardsInOrder) {
    ShowAndActivate();
    for (QWidget* placard : Placards())
        EXPECT_FALSE(placard->isVisible());
    FakePaneController pane;
    mController.updatePlacards(&pane);
    EXPECT_EQ(pane.mCalls,
              (std::vector<std::string>{"scene", "status", "page", "zoom", "slider", "night"}));
    for (QWidget* placard : Placards())
        EXPECT_TRUE(placard->isVisible());
    mController.pageButton().click();
    EXPECT_EQ(pane.mPageClicks, 1);
}

TEST_F(QKDocumentWindowControllerTest, WithoutSuchAPaneThePlacardsHideAndLoseTheirTarget) {
    ShowAndActivate();
    FakePaneController pane;
    mController.updatePlacards(&pane);
    // A controller without status bar content, and none: the window has no pane here.
    QObject plainController;
    // Two kinds of missing content are tried in turn: a controller that is no status bar delegate,
    // and a null one. Both must leave the placards hidden.
    for (QObject* other : {&plainController, static_cast<QObject*>(nullptr)}) {
        mController.updatePlacards(other);
        for (QWidget* placard : Placards())
            EXPECT_FALSE(placard->isVisible());
        EXPECT_FALSE(mController.pageButton().isEnabled());
        EXPECT_FALSE(mController.zoomSlider().isEnabled());
        EXPECT_FALSE(mController.sceneButton().isVisible());
        EXPECT_FALSE(mController.statusBarText().isVisible());
    }
    // A disabled button ignores click(), so it is enabled again first. Otherwise the count of 0
    // would hold even if the old pane were still connected.
    mController.pageButton().setEnabled(true);
    mController.pageButton().click();
    EXPECT_EQ(pane.mPageClicks, 0);
}

TEST_F(QKDocumentWindowControllerTest, APaneActiveAgainAfterAnotherTakesItsPlacardsBack) {
    ShowAndActivate();
    TakingPaneController script;
    QObject cards;
    // The script pane takes the placards, loses them to the cards, which are updated twice, then
    // takes them back and is updated once more. The repeats matter: the last update must not
    // connect a second time, or one click would count as two.
    for (QObject* active : {static_cast<QObject*>(&script), &cards, &cards,
                            static_cast<QObject*>(&script), static_cast<QObject*>(&script)})
        mController.updatePlacards(active);
    ASSERT_TRUE(mController.pageButton().isVisible());
    ASSERT_TRUE(mController.sceneButton().isVisible());
    mController.pageButton().click();
    mController.sceneButton().click();
    EXPECT_EQ(script.mPageClicks, 1);
    EXPECT_EQ(script.mSceneClicks, 1);
}

TEST_F(QKDocumentWindowControllerTest, NightModeDarkensEveryWindowAndIsCheckedInTheMenu) {
    QSFlagPlatformDocument otherPlatform(new QSSPDocument(&otherPlatform));
    QKScriptWindowController other(static_cast<QSSPDocument&>(*otherPlatform.GetDocument()));
    // The day colour is read before the switch, so the other window can be compared with it once
    // night mode is off again.
    const QColor dayWindow = QApplication::palette().color(QPalette::Window);
    FakeMenuItem item(50508);
    // The item lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // item must outlive the element that refers to it.
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    PostRecorder themes({QSNotificationNames::kThemeChanged});

    // The menu item reaches the window's controller through the responder chain.
    Window().itemWithTag(50508)->trigger();
    EXPECT_TRUE(QSAppPrefs::The().IsNightMode());
    // One switch makes one post however many windows are open; here two windows follow it.
    EXPECT_EQ(themes.mPosts.size(), 1U);
    for (QKDocumentWindowController* controller :
         {static_cast<QKDocumentWindowController*>(&mController),
          static_cast<QKDocumentWindowController*>(&other)}) {
        // Lightness runs from 0 to 255, so a value under 100 means a dark window without tying the
        // test to an exact colour.
        EXPECT_LT(controller->window().palette().color(QPalette::Window).lightness(), 100);
        EXPECT_TRUE(controller->nightModeButton().isChecked());
    }
    EXPECT_TRUE(mController.updateCommand(element));
    EXPECT_TRUE(item.mEnabled);
    EXPECT_TRUE(item.mChecked);

    // The button is the second way to the same switch. Its effect is checked on the other window,
    // which shows that the change travels beyond the window that was clicked.
    mController.nightModeButton().click();
    EXPECT_FALSE(QSAppPrefs::The().IsNightMode());
    EXPECT_EQ(other.window().palette().color(QPalette::Window), dayWindow);
    EXPECT_FALSE(other.nightModeButton().isChecked());
    // The item holds what the previous update wrote, so the controller has to be asked again
    // before the check mark can be compared.
    EXPECT_TRUE(mController.updateCommand(element));
    EXPECT_FALSE(item.mChecked);

    // The story-map zoom is the window's too, disabled while it shows no strip.
    FakeMenuItem elsewhere(13130);
    QSCommandUIObject otherElement(std::shared_ptr<QSCommandUIObjectImp>(&elsewhere, [](auto*) {}));
    EXPECT_TRUE(mController.updateCommand(otherElement));
    EXPECT_FALSE(elsewhere.mEnabled);
}

// The preference is changed directly and the menu's aboutToShow is emitted by hand, which runs the
// validation without popping up a menu. The signal is sent again after each change, because the
// item is compared with the state at the time of opening.
TEST_F(QKDocumentWindowControllerTest, OpeningTheViewMenuChecksNightModeThroughTheController) {
    ScopedFake<QSApp, ValidationApp> application;
    ShowAndActivate();
    QAction* nightMode = Window().itemWithTag(50508);
    // An action that is not checkable reports itself unchecked whatever it is told, so the check
    // mark could not be seen without this.
    nightMode->setCheckable(true);
    QSAppPrefs::The().SetNightMode(true);
    emit Window().menuWithTag(QKQuillstoneDocumentWindow::kViewMenuTag)->aboutToShow();
    EXPECT_TRUE(nightMode->isEnabled());
    EXPECT_TRUE(nightMode->isChecked());
    QSAppPrefs::The().SetNightMode(false);
    emit Window().menuWithTag(QKQuillstoneDocumentWindow::kViewMenuTag)->aboutToShow();
    EXPECT_FALSE(nightMode->isChecked());
    // A command the application bars is disabled before the controller is asked.
    application->mBarred = {50508};
    emit Window().menuWithTag(QKQuillstoneDocumentWindow::kViewMenuTag)->aboutToShow();
    EXPECT_FALSE(nightMode->isEnabled());
    // Nobody in this window answers Paste.
    emit Window().menuWithTag(QKQuillstoneDocumentWindow::kEditMenuTag)->aboutToShow();
    EXPECT_FALSE(Window().itemWithTag(14)->isEnabled());
}

TEST_F(QKDocumentWindowControllerTest, BecomingActiveIsAnnouncedWithTheWindowsWrapper) {
    PostRecorder posts({QSNotificationNames::kDocumentWindowActivated});
    ShowAndActivate();
    // The recorder is set up before the window is shown, so it sees the activation, and the size
    // of 1 rules out a repeated post.
    ASSERT_EQ(posts.mPosts.size(), 1U);
    EXPECT_EQ(posts.mPosts[0].second, mController.macDocumentWindow());
}

TEST(QKDocumentWindowControllerWrapperTest, TheWrapperIsAnnouncedAndClosesWithTheWindow) {
    qs::test::WindowedPlatformDocument platform(new QSSPDocument(&platform));
    QKScriptWindowController controller(static_cast<QSSPDocument&>(*platform.GetDocument()));
    // The wrapper is declared after the platform document and the controller, and so is destroyed
    // before both. It is built on their addresses and must not outlive them.
    QKSinglePanelWindow wrapper(&controller.window(), &platform);
    platform.mWindow = &wrapper;
    PostRecorder posts({QSNotificationNames::kDocumentWindowActivated});
    controller.window().show();
    controller.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&controller.window()));
    ASSERT_EQ(posts.mPosts.size(), 1U);
    // The post carries a QSSubject pointer, so the wrapper's address is converted to that base
    // before the two are compared.
    EXPECT_EQ(posts.mPosts[0].second, static_cast<QSSubject*>(&wrapper));
    EXPECT_FALSE(wrapper.IsClosing());
    controller.window().close();
    EXPECT_TRUE(wrapper.IsClosing());
}

TEST_F(QKDocumentWindowControllerTest, ANewWindowStartsAtTheDefaultFrameFillingTheUsableHeight) {
    const QRect area = Window().screen()->availableGeometry();
    // The default frame is 800 wide, starts 2 to the right of the usable area and takes its whole
    // height. A usable area at 0,0 of 1280 by 720 gives a frame at 2,0 of 800 by 720.
    const QRect expected(area.x() + 2, area.y(), 800, area.height());
    EXPECT_EQ(Window().geometry(), expected);
    EXPECT_GT(Window().height(), 0);
    // The window is moved and shrunk first, so the second comparison shows the work of
    // setToDefaultFrame and not the frame left from the start.
    Window().setGeometry(40, 40, 200, 100);
    mController.setToDefaultFrame();
    EXPECT_EQ(Window().geometry(), expected);
}

TEST_F(QKDocumentWindowControllerTest, ClosingIsRecordedOnceAndStopsTheCaption) {
    ShowAndActivate();
    EXPECT_FALSE(mController.isClosing());
    // The caption timer has to be running here, or finding it stopped after the close would prove
    // nothing.
    EXPECT_TRUE(mController.updateTimer().isActive());
    Window().close();
    EXPECT_TRUE(mController.isClosing());
    EXPECT_FALSE(mController.updateTimer().isActive());
}

// A sprint timer without a window of its own, which counts the times it is asked to show it.
class WindowlessTimer : public QSSprintTimerController {
public:
    void ShowSprintDialog() override { ++mShown; }
    void CloseSprintDialog() override {}
    void PostCompletionNotification() override {}

    int mShown = 0;
};

// Follows the button through a whole sprint: no document, idle, running, paused, resumed and
// finished. Time passes by advancing the fake clock, and the text is compared after the fake
// timers fire, so no real waiting is involved.
TEST_F(QKDocumentWindowControllerTest, TheSprintButtonFollowsTheTimerAndTheActiveDocument) {
    FakeClock clock;
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    ScopedFake<QSDisplayMgr, qs::test::FixedDisplays> displays;
    auto timer = std::make_shared<WindowlessTimer>();
    // The manager gets its timer from this function, which returns the same shared object each
    // time. The test can then start and pause the very sprint the button shows.
    ScopedFake<QSSprintMgr, QSSprintMgr> sprints([timer] { return timer; });
    QToolButton& button = mController.sprintTimerButton();
    const auto activeDocumentChanged = [] {
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kActiveDocumentChanged,
                                                     nullptr);
    };

    // No active document has been set yet, so the button must be off. Setting one below is
    // followed by another post, since the button is brought up to date by the notification.
    activeDocumentChanged();
    EXPECT_FALSE(button.isEnabled());
    displays->mDocument = &Document();
    activeDocumentChanged();
    ASSERT_TRUE(button.isEnabled());
    EXPECT_EQ(button.text(), "Sprint");

    // A click asks for the sprint window but starts nothing, so the button must not stay checked.
    button.click();
    EXPECT_EQ(timer->mShown, 1);
    EXPECT_FALSE(button.isChecked());

    // The sprint is given in minutes: 1 shows as 1:00, and 30 seconds of clock ticks later as
    // 0:30.
    timer->StartSprint(1);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.text(), "Sprint 1:00");
    clock.Advance(30 * kQSClockTicksPerSecond);
    timers->FireAll();
    EXPECT_EQ(button.text(), "Sprint 0:30");
    // Pausing clears the check mark but keeps the time left in the text, which tells a paused
    // sprint from an idle one.
    timer->PauseSprint();
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(button.text(), "Sprint 0:30");
    // Clicking the button of a paused sprint leaves it off.
    button.click();
    EXPECT_FALSE(button.isChecked());
    // The second 30 seconds use up the minute, so this firing completes the sprint and the text
    // drops its time.
    timer->ResumeSprint();
    clock.Advance(30 * kQSClockTicksPerSecond);
    timers->FireAll();
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(button.text(), "Sprint");
    // The completion showed the sprint window again.
    EXPECT_EQ(timer->mShown, 3);
}

} // namespace

#include "QKDocumentWindowControllerTest.moc"
