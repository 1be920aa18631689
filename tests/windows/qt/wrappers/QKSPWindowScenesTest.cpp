// A script window over a script of six scenes whose index-card and outline panes ask the pane
// beside them to show a scene: a card's scene in the script pane, and scenes dropped in one pane in
// the other.
#include "core/files/QSFile.h"
#include "core/files/QSFileSpec.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "support/windows/qt/ScriptWindowFixture.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSSplitViewState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <vector>

namespace {

using namespace qs::test;
using namespace QSNotificationNames;

// A scene pane as the window sees it: the scenes it has selected, the first of them current,
// and the selections it was handed.
class ScenesPane : public QSDisplayPane, public QSScriptPaneInterface {
public:
    explicit ScenesPane(QSScript& script) : mScript(script) {}

    std::vector<QSScene> GetSelectedScenes() override {
        std::vector<QSScene> scenes;
        for (int index : mSelected)
            scenes.push_back(mScript.GetScene(index));
        return scenes;
    }
    QSScene GetCurrentScene() override {
        return mSelected.empty() ? QSScene() : mScript.GetScene(mSelected.front());
    }
    QSScript* GetScript() override { return &mScript; }
    void SetSelections(const std::list<QSResolvedRange>& ranges) override { mGiven = ranges; }

    std::vector<int> mSelected;
    std::list<QSResolvedRange> mGiven;

private:
    QSScript& mScript;
};

class ScenesView : public WidgetPane {
public:
    ScenesView(QSPanelType type, QSScript& script)
        : WidgetPane(type, new QWidget), mPane(script) {}
    QSDisplayPane* GetDisplayPane() const override { return &mPane; }
    ScenesPane& Pane() const { return mPane; }

private:
    mutable ScenesPane mPane;
};

// Script panes over the text, index cards and outlines over fake scene panes.
class ScenesPaneFactory : public PaneFactory {
public:
    ScenesPaneFactory(QSSPText& text, QSScript& script) : PaneFactory(text), mScript(script) {}
    std::unique_ptr<QSView> CreateView(QSPanelType type, QSSplitView& splitView) override {
        if (type == QSPanelType::kIndexCards || type == QSPanelType::kOutline)
            return std::make_unique<ScenesView>(type, mScript);
        return PaneFactory::CreateView(type, splitView);
    }
    bool MakesViewOf(QSPanelType type) const override {
        return type == QSPanelType::kOutline || PaneFactory::MakesViewOf(type);
    }

private:
    QSScript& mScript;
};

class ScriptWindowScenesTest : public ::testing::Test {
protected:
    ScriptWindowScenesTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(QSFile(
            QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/dual-dialogue.qsx")));
        auto* layout = new QVBoxLayout(&mWidget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mSplitter);
        mWidget.resize(807, 607);
        mWindow = std::make_unique<QKSPWindow>(
            &mWidget, &mPlatform, *mSplitter,
            std::make_unique<ScenesPaneFactory>(Text(), Document().GetScript()));
        mPlatform.mWindow = mWindow.get();
        mWindow->Initialize();
        mWidget.show();
        QApplication::processEvents();
    }
    ~ScriptWindowScenesTest() override {
        mPlatform.mWindow = nullptr;
        mWindow.reset();
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }
    QKSplitView& SplitView() { return *mWindow->GetQKSplitView(); }
    QSView* Pane(int index) {
        return index == 1 ? SplitView().GetFirstView() : SplitView().GetSecondView();
    }
    ScenesPane* ScenesOf(int index) {
        auto* view = dynamic_cast<ScenesView*>(Pane(index));
        return view != nullptr ? &view->Pane() : nullptr;
    }
    QSTextDisplay* ScriptOf(int index) {
        QSView* view = Pane(index);
        return view != nullptr ? dynamic_cast<QSTextDisplay*>(view->GetDisplayPane()) : nullptr;
    }
    // The panes side by side, or one when the second type is 0; the active pane is focused,
    // the script panes at the start and the scene panes handed nothing yet.
    void Show(int16_t first, int16_t second, int16_t active) {
        const int16_t split = second != 0 ? QSSplitView::kSideBySide : QSSplitView::kSinglePane;
        mWindow->SetSplitViewState(QSSplitViewState(0, split, first, second, active, 0, 0));
        ASSERT_TRUE(SplitView().ActivateView(Pane(active)));
        ASSERT_EQ(SplitView().GetActiveView(), Pane(active));
        for (int pane = 1; pane <= 2; ++pane) {
            if (QSTextDisplay* script = ScriptOf(pane))
                script->SetSelection(QSRangeSpec(0), false);
            if (ScenesPane* scenes = ScenesOf(pane))
                scenes->mGiven.clear();
        }
    }
    int SceneStart(int index) {
        return Document().GetScript().GetScene(index).GetRange().start;
    }
    static void Post(const char* name, QSDisplayPane* pane) {
        QSNotificationCenter::The().PostNotification(name, pane);
    }

    WindowedPlatformDocument mPlatform;
    QWidget mWidget;
    QKSPSplitView* mSplitter = new QKSPSplitView(PaneWidget);
    std::unique_ptr<QKSPWindow> mWindow;
};

constexpr int16_t kScript = 1;
constexpr int16_t kCards = 3;
constexpr int16_t kOutline = 5;

TEST_F(ScriptWindowScenesTest, TheActiveCardsCurrentSceneIsShownAndActiveInTheScriptBeside) {
    ASSERT_GE(Document().GetScript().GetSceneCount(), 4);
    Show(kCards, kScript, 1);
    ScenesOf(1)->mSelected = {2};
    Post(kGotToScene, ScenesOf(1));
    EXPECT_EQ(ScriptOf(2)->GetSelectionRange(), QSResolvedRange(SceneStart(2), SceneStart(2)));
    EXPECT_EQ(SplitView().GetActiveView(), Pane(2));
}

TEST_F(ScriptWindowScenesTest, GoingToASceneNeedsActiveCardsAndTheScriptBeside) {
    struct Case {
        const char* name;
        int16_t first, second, active;
        int poster;
    };
    const Case cases[] = {
        {"cards in a single pane", kCards, 0, 1, 1},
        {"cards beside cards", kCards, kCards, 1, 1},
        {"an outline beside the script", kOutline, kScript, 1, 1},
        {"cards that are not the active pane", kCards, kScript, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.first, c.second, c.active);
        QSView* active = SplitView().GetActiveView();
        ASSERT_NE(ScenesOf(c.poster), nullptr);
        ScenesOf(c.poster)->mSelected = {2};
        Post(kGotToScene, ScenesOf(c.poster));
        EXPECT_EQ(SplitView().GetActiveView(), active);
        for (int pane = 1; pane <= 2; ++pane) {
            if (QSTextDisplay* script = ScriptOf(pane)) {
                EXPECT_EQ(script->GetSelectionRange(), QSResolvedRange(0, 0));
            }
        }
    }
}

TEST_F(ScriptWindowScenesTest, ScenesDroppedInOnePaneAreShownInThePaneBeside) {
    ASSERT_GE(Document().GetScript().GetSceneCount(), 4);
    const std::list<QSResolvedRange> dropped = {{SceneStart(1), SceneStart(1)},
                                                {SceneStart(3), SceneStart(3)}};
    struct Case {
        const char* name;
        int16_t first, second, active;
        int dropPane;
        int receiver;
    };
    const Case cases[] = {
        {"cards beside the script", kCards, kScript, 1, 1, 2},
        {"cards beside an outline", kCards, kOutline, 1, 1, 2},
        {"an outline beside cards", kOutline, kCards, 1, 1, 2},
        {"dropped in the cards beside the active outline", kOutline, kCards, 1, 2, 1},
        {"dropped in the outline beside the active outline", kOutline, kOutline, 1, 2, 0},
        {"dropped in the cards beside the active script", kScript, kCards, 1, 2, 0},
        {"cards in a single pane", kCards, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.first, c.second, c.active);
        ASSERT_NE(ScenesOf(c.dropPane), nullptr);
        ScenesOf(c.dropPane)->mSelected = {1, 3};
        Post(kDragAndDropScene, ScenesOf(c.dropPane));
        for (int pane = 1; pane <= 2; ++pane) {
            SCOPED_TRACE(pane);
            if (pane == c.dropPane)
                continue;
            // The script shows where the first scene went; a scene pane selects them all.
            if (ScenesPane* scenes = ScenesOf(pane)) {
                EXPECT_EQ(scenes->mGiven,
                          pane == c.receiver ? dropped : std::list<QSResolvedRange>{});
            }
            if (QSTextDisplay* script = ScriptOf(pane)) {
                EXPECT_EQ(script->GetSelectionRange().start,
                          pane == c.receiver ? SceneStart(1) : 0);
            }
        }
    }
}

} // namespace
