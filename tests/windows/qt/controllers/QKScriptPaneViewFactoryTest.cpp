/*
 * Checks which panel types the factory makes panes for, how registered makers add to them, and how
 * a script pane behaves inside a real window. The plain tests call the factory directly with a
 * splitter of their own. The fixture instead builds document, controller and wrapper, so the pane
 * reaches the window through the wrapper's split view. Registered makers are kept by the class and
 * not by one factory, so a test that adds one has to take it away again.
 */
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"

#include "core/notify/QSNotificationNames.h"
#include "editing/find/QSFindDialog.h"
#include "support/core/ScopedFake.h"
#include "support/windows/qt/ScriptWindowFixture.h"
#include "support/windows/qt/controllers/ScriptWindowControllerFixture.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/controller/QKScriptView.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/qt/display/QKSPSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// A script document in its window as the program opens one: the controller lays the window out,
// the wrapper drives the splitter through its split view with this factory's panes.
class ScriptPaneWindowTest : public ::testing::Test {
protected:
    // The platform document and the controller are built as members, in the order of their
    // declaration, because the controller needs the document. The wrapper follows in the body,
    // since it takes the controller's window and split view.
    ScriptPaneWindowTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        mWrapper =
            std::make_unique<QKSPWindow>(&mController.window(), &mPlatform, mController.splitView(),
                                         std::make_unique<QKScriptPaneViewFactory>(Document()));
        mPlatform.mWindow = mWrapper.get();
        // The wrapper is initialized before it receives a split state. The default state then
        // gives the single script pane the tests expect.
        mWrapper->Initialize();
        mWrapper->SetSplitViewState(QSSplitViewState());
    }
    ~ScriptPaneWindowTest() override {
        // The platform document's pointer is cleared before the wrapper goes, so it never refers
        // to a destroyed window. The wrapper in turn goes while the controller and its split view
        // still exist.
        mPlatform.mWindow = nullptr;
        mWrapper.reset();
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QKSplitView& Panes() { return *mWrapper->GetQKSplitView(); }

    qs::test::WindowedPlatformDocument mPlatform;
    QKScriptWindowController mController{Document()};
    std::unique_ptr<QKSPWindow> mWrapper;
};

TEST(QKScriptPaneViewFactoryTest, OnlyTheScriptPanelMakesAPane) {
    QSFlagPlatformDocument platform(new QSSPDocument(&platform));
    auto& document = static_cast<QSSPDocument&>(*platform.GetDocument());
    QKScriptPaneViewFactory factory(document);
    // The splitter holds widgets while the factory returns views, so it is given the function that
    // finds the widget of a view.
    QKSPSplitView splitter(&QKScriptPaneViewFactory::PaneWidget);
    QKSplitView panes(splitter, factory);
    // Every other stored number, named or not.
    for (const int16_t type : {0, 2, 3, 4, 5, 6})
        EXPECT_EQ(factory.CreateView(static_cast<QSPanelType>(type), panes), nullptr) << type;
    std::unique_ptr<QSView> view = factory.CreateView(QSPanelType::kScript, panes);
    auto* script = dynamic_cast<QKScriptView*>(view.get());
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetPanelType(), QSPanelType::kScript);
    // The pane shows the document's own text object and not a copy, so the two pointers must be
    // equal.
    EXPECT_EQ(script->GetController().rozavText(), document.GetRozavText());
    // The pane's view is the script's own, with its keys and commands.
    EXPECT_NE(dynamic_cast<QKScriptRozavTextView*>(script->GetController().rozavTextView()),
              nullptr);
    // The elements' formats own a script's tab stops, so its ruler sets none.
    EXPECT_FALSE(script->GetController().hasRulerTabStops());
    EXPECT_EQ(QKScriptPaneViewFactory::PaneWidget(*view), script->GetController().view());
}

TEST_F(ScriptPaneWindowTest, TheScriptsPaneFillsTheWindow) {
    EXPECT_EQ(mController.window().centralWidget(), &mController.splitView());
    // The count is asserted before the first view is used, since the lines below need a pane to
    // look at.
    ASSERT_EQ(mController.splitView().count(), 1);
    ASSERT_NE(Panes().GetFirstView(), nullptr);
    EXPECT_EQ(Panes().GetFirstView()->GetPanelType(), QSPanelType::kScript);
    EXPECT_EQ(mController.splitView().widget(0),
              QKScriptPaneViewFactory::PaneWidget(*Panes().GetFirstView()));
}

TEST_F(ScriptPaneWindowTest, TheActivePanesControllerFillsThePlacards) {
    // A find window that keeps the pages it was shown on.
    class ShownPages : public QSFindDialog {
    public:
        void Show(int page) override { mPages.push_back(page); }
        void Hide() override {}
        std::vector<int> mPages;
    };
    // The find window is replaced before the click, so the scene button's action ends in this
    // recorder and opens no dialog.
    const ScopedFake<QSFindDialog, ShownPages> find;
    mController.window().show();
    mController.window().activateWindow();
    // The placards are refreshed just for the key window, so the test waits for the activation
    // before it posts that a pane became active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mController.window()));
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kPaneActivated, nullptr);
    EXPECT_TRUE(mController.zoomPopup().isVisible());
    EXPECT_TRUE(mController.zoomSlider().isVisible());
    EXPECT_TRUE(mController.nightModeButton().isVisible());
    // A script pane shows its scene, which leads to the Go To page for scenes, and the window's
    // status text.
    EXPECT_TRUE(mController.sceneButton().isVisible());
    EXPECT_TRUE(mController.sceneButton().isEnabled());
    EXPECT_TRUE(mController.statusBarText().isVisible());
    mController.sceneButton().click();
    EXPECT_EQ(find->mPages, std::vector<int>{QSFindDialog::kGoToSceneNumber});
}

TEST(QKScriptPaneViewFactoryTest, ARegisteredMakerGivesItsTypeAPane) {
    QSFlagPlatformDocument platform(new QSSPDocument(&platform));
    auto& document = static_cast<QSSPDocument&>(*platform.GetDocument());
    QKScriptPaneViewFactory factory(document);
    QKSPSplitView splitter(&QKScriptPaneViewFactory::PaneWidget);
    QKSplitView panes(splitter, factory);
    EXPECT_FALSE(factory.MakesViewOf(QSPanelType::kIndexCards));
    EXPECT_FALSE(panes.CanShowPanelType(QSPanelType::kIndexCards));
    // Filled in by the maker below, to show that it is handed the document the factory was built
    // with.
    QSSPDocument* madeFor = nullptr;
    // The factory was built before this call and still finds the new maker, because RegisterMaker
    // is static. The maker holds a reference to the local madeFor, so it must be gone before this
    // test returns.
    QKScriptPaneViewFactory::RegisterMaker(
        QSPanelType::kIndexCards, [&madeFor](QSSPDocument& forDocument, QSSplitView&) {
            madeFor = &forDocument;
            return std::make_unique<qs::test::WidgetPane>(QSPanelType::kIndexCards, new QWidget);
        });
    // The script's own maker stays.
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kScript, {});
    EXPECT_TRUE(factory.MakesViewOf(QSPanelType::kIndexCards));
    // The empty maker registered for the script has not removed its pane, although an empty one
    // does remove the index cards further down.
    EXPECT_TRUE(factory.MakesViewOf(QSPanelType::kScript));
    std::unique_ptr<QSView> view = factory.CreateView(QSPanelType::kIndexCards, panes);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPanelType(), QSPanelType::kIndexCards);
    EXPECT_EQ(madeFor, &document);
    // A type that nobody registered still gets null, so the new maker serves its own type alone.
    EXPECT_EQ(factory.CreateView(QSPanelType::kOutline, panes), nullptr);

    // An empty maker takes the registration back. This also keeps later tests from calling a
    // lambda whose captured variable no longer exists.
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kIndexCards, {});
    EXPECT_FALSE(factory.MakesViewOf(QSPanelType::kIndexCards));
    EXPECT_NE(factory.CreateView(QSPanelType::kScript, panes), nullptr);
}

} // namespace
