#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "support/windows/qt/ScriptWindowFixture.h"
#include "windows/display/QSSplitViewState.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;
using namespace QSNotificationNames;

class ScriptWindowTest : public ScriptWindowFixture {
protected:
    // A script pane beside an index-card pane, the script pane active.
    void ShowScriptBesideCards() {
        mWindow->SetSplitViewState(QSSplitViewState(0, QSSplitView::kSideBySide, 1, 3, 1, 0, 0));
        ASSERT_NE(Second(), nullptr);
        ASSERT_EQ(SplitView().GetActiveView(), First());
    }
    void Post(const char* name, QSSubject* subject) {
        QSNotificationCenter::The().PostNotification(name, subject);
    }
};

TEST_F(ScriptWindowTest, AStateThatIsNotValidShowsOneScriptPaneInTheTextsViewMode) {
    Text().SetNormalView();
    QSSplitViewState state;
    state.SetCommandFlag(true);
    mWindow->SetSplitViewState(state);
    ASSERT_NE(First(), nullptr);
    EXPECT_EQ(First()->GetPanelType(), QSPanelType::kScript);
    EXPECT_EQ(First()->GetDisplayMode(), 2);
    EXPECT_EQ(Second(), nullptr);
    EXPECT_TRUE(SplitView().GetCommandFlag());
}

TEST_F(ScriptWindowTest, AValidStateIsAppliedAndReadBack) {
    ShowScriptBesideCards();
    const QSSplitViewState state = mWindow->GetSplitViewState();
    EXPECT_EQ(state.GetSplitState(), QSSplitView::kSideBySide);
    EXPECT_EQ(state.GetFirstPanelType(), QSPanelType::kScript);
    EXPECT_EQ(state.GetSecondPanelType(), QSPanelType::kIndexCards);
    EXPECT_FALSE(SplitView().GetCommandFlag());
}

TEST_F(ScriptWindowTest, TheTextAndDocumentAreTheScriptDocuments) {
    EXPECT_EQ(mWindow->GetSPDocument(), &Document());
    EXPECT_EQ(mWindow->GetScript(), &Document().GetScript());
    EXPECT_EQ(mWindow->GetText(), &Text());
    EXPECT_EQ(mWindow->GetSharedText().get(), &Text());
    EXPECT_EQ(QKDocumentWindow::GetSPText(mWindow.get()), &Text());
}

TEST_F(ScriptWindowTest, TheActiveTextDisplayIsTheActivePanesOrElseTheScriptPanes) {
    ShowScriptBesideCards();
    QKRozavTextPP* scriptPane = static_cast<TextPane*>(First())->View().displayPane();
    EXPECT_EQ(mWindow->GetActiveTextPane(), scriptPane);
    EXPECT_EQ(mWindow->GetActiveTextDisplay(), scriptPane);

    ASSERT_TRUE(SplitView().ActivateView(Second()));
    EXPECT_EQ(mWindow->GetActiveTextPane(), nullptr);
    EXPECT_EQ(mWindow->GetActiveTextDisplay(), scriptPane);
}

TEST_F(ScriptWindowTest, ScriptChangedRefreshesTheOtherPaneUnlessBothShowTheScript) {
    struct Case {
        const char* name;
        int16_t secondType;
        int otherRedraws;
    };
    const Case cases[] = {{"script beside index cards", 3, 1}, {"two script panes", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mWindow->SetSplitViewState(
            QSSplitViewState(0, QSSplitView::kSideBySide, 1, c.secondType, 1, 0, 0));
        ASSERT_NE(Second(), nullptr);
        ASSERT_EQ(SplitView().GetActiveView(), First());
        const int firstBefore = First()->mRedraws;
        const int secondBefore = Second()->mRedraws;
        Post(kScriptChanged, Text().AsSubject());
        EXPECT_EQ(Second()->mRedraws - secondBefore, c.otherRedraws);
        EXPECT_EQ(First()->mRedraws, firstBefore);
    }
}

TEST_F(ScriptWindowTest, OnlyThisWindowsSplitViewAndPanesMarkTheDocumentModified) {
    ShowScriptBesideCards();
    QSFlagPlatformDocument otherPlatform;
    QWidget otherWidget;
    QKSPSplitView otherSplitter(PaneWidget);
    QKSPWindow other(&otherWidget, &otherPlatform, otherSplitter,
                     std::make_unique<PaneFactory>(Text()));

    struct Case {
        const char* name;
        const char* notification;
        QSSubject* subject;
        bool modified;
    };
    const Case cases[] = {
        {"another window's split view", kSplitViewChanged, other.GetSplitView(), false},
        {"a pane of no window", kChangeDisplayMode, nullptr, false},
        {"this window's split view", kSplitViewChanged, mWindow->GetSplitView(), true},
        {"this window's script pane", kChangeDisplayMode, First()->GetDisplayPane(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document().SetModified(false);
        Post(c.notification, c.subject);
        EXPECT_EQ(Document().IsModified(), c.modified);
    }
}

TEST_F(ScriptWindowTest, NothingIsHeardBeforeTheWindowIsInitialized) {
    QWidget widget;
    QKSPSplitView splitter(PaneWidget);
    QKSPWindow window(&widget, &mPlatform, splitter, std::make_unique<PaneFactory>(Text()));
    window.SetSplitViewState(QSSplitViewState());
    Document().SetModified(false);
    Post(kSplitViewChanged, window.GetSplitView());
    EXPECT_FALSE(Document().IsModified());
    window.Initialize();
    Post(kSplitViewChanged, window.GetSplitView());
    EXPECT_TRUE(Document().IsModified());
}

} // namespace
