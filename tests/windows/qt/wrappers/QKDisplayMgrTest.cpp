/*
 * Drives the display manager by posting window notifications by hand, and checks which window,
 * document, pane and split view it then names. The manager follows activation, deactivation,
 * closing and destruction, and posts a change of the active document, which a counting observer
 * tallies. The fixture registers the manager with the shared notification center, so a test posts
 * first and queries afterwards. Later tests cover a window marked as closing, keyboard focus in
 * another window, a text document without a script, and the installed manager.
 */
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSRTDocument.h"
#include "support/core/ScopedFake.h"
#include "support/windows/qt/ScriptWindowFixture.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/qt/wrappers/QKRTWindow.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace qs::test;
using namespace QSNotificationNames;

// Counts the posts that the active document changed. The destructor takes it off the list because
// the notification center is shared and outlives each test.
class ChangeCounter : public QSObserver {
public:
    ChangeCounter() {
        QSNotificationCenter::The().AddObserver(this, kActiveDocumentChanged, nullptr);
    }
    ~ChangeCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

void Post(const char* name, QSSubject* subject) {
    QSNotificationCenter::The().PostNotification(name, subject);
}

// The counter is declared after the manager and so is destroyed first: nothing posted while the
// manager goes is counted. Both go before the members of the base fixture.
class DisplayMgrTest : public ScriptWindowFixture {
protected:
    DisplayMgrTest() { mManager.RegisterObservers(QSNotificationCenter::The()); }

    // A script pane beside an index-card pane, the script pane active.
    void ShowScriptBesideCards() {
        mWindow->SetSplitViewState(QSSplitViewState(0, QSSplitView::kSideBySide, 1, 3, 1, 0, 0));
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_NE(Second(), nullptr);
        ASSERT_EQ(SplitView().GetActiveView(), First());
    }
    QKRozavTextPP* ScriptPaneOf(QSView* view) {
        // The cast is unchecked, so pass a script view, such as First() after
        // ShowScriptBesideCards(), and not the card view.
        return static_cast<TextPane*>(view)->View().displayPane();
    }

    QKDisplayMgr mManager;
    ChangeCounter mChanges;
};

TEST_F(DisplayMgrTest, OnlyAChangeOfTheActiveWindowPostsThatTheActiveDocumentChanged) {
    // Declared before its window so that it outlives it.
    QWidget widgetB;
    auto windowB = std::make_unique<QKSinglePanelWindow>(&widgetB, nullptr);
    QKDocumentWindow* a = mWindow.get();
    QKDocumentWindow* b = windowB.get();

    // Each of the three activations names another window than the one before, so each posts: count
    // 3. The repeat of a that follows changes nothing and the count stays at 3.
    for (QKDocumentWindow* window : {a, b, a})
        Post(kDocumentWindowActivated, window);
    EXPECT_EQ(mChanges.mCount, 3);
    Post(kDocumentWindowActivated, a);
    EXPECT_EQ(mChanges.mCount, 3);
    EXPECT_EQ(mManager.GetActiveWindow(), a);

    // The window that is not active leaves without a word.
    Post(kDocumentWindowDeactivated, b);
    windowB.reset();
    EXPECT_EQ(mChanges.mCount, 3);
    EXPECT_EQ(mManager.GetActiveWindow(), a);

    // The active one, destroyed, posts once and leaves no active window.
    DestroyWindow();
    // Three activations and the destruction of the active window make 4.
    EXPECT_EQ(mChanges.mCount, 4);
    EXPECT_EQ(mManager.GetActiveWindow(), nullptr);
    EXPECT_EQ(mManager.GetActiveDocument(), nullptr);
}

TEST_F(DisplayMgrTest, ActivationByWhatIsNoWindowClearsTheActiveWindowSilently) {
    Post(kDocumentWindowActivated, mWindow.get());
    // The subject is a text, not a window, so the manager cannot keep it as active. It forgets the
    // window it had, but the count stays at the 1 of the first activation.
    Post(kDocumentWindowActivated, Text().AsSubject());
    EXPECT_EQ(mChanges.mCount, 1);
    EXPECT_EQ(mManager.GetActiveWindow(), nullptr);
}

TEST_F(DisplayMgrTest, TheActiveDocumentClosingClearsTheActiveWindow) {
    Post(kDocumentWindowActivated, mWindow.get());
    // The closing is announced with the window as subject. One post for the activation and one for
    // the closing give 2.
    Post(kDocumentClosed, mWindow.get());
    EXPECT_EQ(mChanges.mCount, 2);
    EXPECT_EQ(mManager.GetActiveWindow(), nullptr);
}

TEST_F(DisplayMgrTest, TheActiveScriptWindowAnswersForItsDocumentAndPanes) {
    ShowScriptBesideCards();
    Post(kDocumentWindowActivated, mWindow.get());
    EXPECT_EQ(mManager.GetActiveDocument(), &Document());
    EXPECT_EQ(mManager.GetActiveDocumentShared().get(), &Document());
    EXPECT_EQ(mManager.GetActiveScript(), &Document().GetScript());
    EXPECT_TRUE(mManager.IsScriptWindowActive());
    EXPECT_EQ(mManager.GetActiveSplitView(), mWindow->GetSplitView());
    // Asked by document instead of by activity, the manager arrives at the same split view, and
    // further down at the same text display.
    EXPECT_EQ(mManager.GetSplitViewForDocument(&Document()), mWindow->GetSplitView());
    QKRozavTextPP* scriptPane = ScriptPaneOf(First());
    // With the script pane active, the queries for the pane, the active text display and the
    // script's text display all meet in one object. The next test makes them differ.
    EXPECT_EQ(mManager.GetActivePane(), scriptPane);
    EXPECT_EQ(mManager.GetActiveTextDisplay(), scriptPane);
    EXPECT_EQ(mManager.GetScriptTextDisplay(), scriptPane);
    EXPECT_EQ(mManager.GetTextDisplayForDocument(&Document()), scriptPane);
}

TEST_F(DisplayMgrTest, BesideAnActiveIndexCardPaneTheScriptTextDisplayIsTheScriptPanes) {
    ShowScriptBesideCards();
    Post(kDocumentWindowActivated, mWindow.get());
    ASSERT_TRUE(SplitView().ActivateView(Second()));
    // The active view is now the cards, which have no text pane to offer. The script's text
    // display does not depend on which view is active and is still found.
    EXPECT_EQ(mManager.GetActivePane(), nullptr);
    EXPECT_EQ(mManager.GetActiveTextDisplay(), nullptr);
    EXPECT_EQ(mManager.GetScriptTextDisplay(), ScriptPaneOf(First()));
}

TEST_F(DisplayMgrTest, AClosingWindowAnswersNothingThoughItIsStillHeld) {
    ShowScriptBesideCards();
    Post(kDocumentWindowActivated, mWindow.get());
    // The manager is sent no notification here. Each query has to ask the window whether it is
    // closing, and then answer as if there were none, even when asked by document.
    mWindow->MarkClosing();
    EXPECT_EQ(mManager.GetActiveWindow(), nullptr);
    EXPECT_EQ(mManager.GetActiveDocument(), nullptr);
    EXPECT_EQ(mManager.GetActiveDocumentShared(), nullptr);
    EXPECT_EQ(mManager.GetActiveScript(), nullptr);
    EXPECT_EQ(mManager.GetActivePane(), nullptr);
    EXPECT_EQ(mManager.GetActiveTextDisplay(), nullptr);
    EXPECT_EQ(mManager.GetScriptTextDisplay(), nullptr);
    EXPECT_EQ(mManager.GetActiveSplitView(), nullptr);
    EXPECT_FALSE(mManager.IsScriptWindowActive());
    EXPECT_EQ(mManager.GetTextDisplayForDocument(&Document()), nullptr);
    EXPECT_EQ(mManager.GetSplitViewForDocument(&Document()), nullptr);
    // Its destruction still clears it.
    DestroyWindow();
    // One post for the activation and one for the destruction: marking the window adds none. The
    // manager must still hold it until then, or the second post would be missing.
    EXPECT_EQ(mChanges.mCount, 2);
}

TEST_F(DisplayMgrTest, WithoutAnActiveWindowEveryQueryAnswersNothing) {
    // The fixture has a window, but no activation was posted, so the manager knows of none. A null
    // document is a valid question too and gets null.
    EXPECT_EQ(mManager.GetActiveDocument(), nullptr);
    EXPECT_EQ(mManager.GetActivePane(), nullptr);
    EXPECT_EQ(mManager.GetScriptTextDisplay(), nullptr);
    EXPECT_EQ(mManager.GetFocusedTextDisplay(), nullptr);
    EXPECT_EQ(mManager.GetTextDisplayForDocument(nullptr), nullptr);
    EXPECT_FALSE(mManager.IsScriptWindowActive());
}

TEST_F(DisplayMgrTest, TheFocusedTextDisplayIsThatOfTheFocusedTextViewWhereverItIs) {
    ShowScriptBesideCards();
    Post(kDocumentWindowActivated, mWindow.get());
    QWidget otherWindow;
    auto* layout = new QVBoxLayout(&otherWindow);
    // Made without a parent: adding it to the layout hands it to otherWindow, which deletes it.
    auto* field = new QKRozavTextView;
    layout->addWidget(field);
    otherWindow.show();
    otherWindow.activateWindow();
    // A widget gets the keyboard focus only once its window is active, and the window system
    // grants that asynchronously, so the test waits.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    // No activation was posted for this window, so the script window is still the manager's active
    // one. Focus takes precedence over it.
    EXPECT_EQ(mManager.GetFocusedTextDisplay(), field->displayPane());

    // A focused widget that shows no text gives the active text display.
    field->clearFocus();
    EXPECT_EQ(mManager.GetFocusedTextDisplay(), ScriptPaneOf(First()));
}

TEST(DisplayMgrTextWindowTest, ATextDocumentHasNoScriptOrSplitView) {
    QKDisplayMgr manager;
    manager.RegisterObservers(QSNotificationCenter::The());
    // The owner's address is passed before the owner is constructed, so the document may store it
    // but not use it yet.
    QSFlagPlatformDocument owner{new QSRTDocument(&owner)};
    QWidget widget;
    QKRTWindow window(&widget, &owner, nullptr);
    Post(kDocumentWindowActivated, &window);
    // The document is still answered: only what belongs to a script is missing.
    EXPECT_EQ(manager.GetActiveDocument(), owner.GetDocument());
    EXPECT_EQ(manager.GetActiveScript(), nullptr);
    EXPECT_EQ(manager.GetActiveSplitView(), nullptr);
    EXPECT_FALSE(manager.IsScriptWindowActive());
}

TEST(DisplayMgrInstallTest, TheInstalledManagerFollowsTheWindows) {
    ScopedService<QSDisplayMgr> scope;
    // No observer is registered by hand here, so installing must do that as well, or the
    // activation below would go unheard.
    QKInstallDisplayMgr();
    QWidget widget;
    QKSinglePanelWindow window(&widget, nullptr);
    EXPECT_EQ(QKDisplayMgr::GetActiveDocumentWindow(), nullptr);
    Post(kDocumentWindowActivated, &window);
    EXPECT_EQ(QKDisplayMgr::GetActiveDocumentWindow(), &window);
}

} // namespace
