/*
 * Checks that edits in the Scene Properties pane reach the script's first scene, and that the cast
 * list's divider and the summary's wrapping follow the pane's size. The fixture installs the
 * fakes, hands the pane to the fake navigator window, shows that window and then syncs and
 * refreshes the pane, so a test starts with the scene already displayed. Colours and titles are
 * read back from the script, undo counts from its undo manager, and the divider's state from the
 * fake preferences.
 */
#include "navigator/qt/QKNavScenePropertiesController.h"

#include "core/base/QSAnalytics.h"
#include "core/commands/QSUndoMgr.h"
#include "core/prefs/QSNamedColor.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedStringTables.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextInterface.h"
#include "views/edit/QSRozavTextEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Answers with scene 0 both as the selection and as the current scene, so the pane has a scene to
// edit without a table or a caret to choose it.
class OneScenePane : public FakeScriptPane {
public:
    using FakeScriptPane::FakeScriptPane;
    std::vector<QSScene> GetSelectedScenes() override { return {GetScript()->GetScene(0)}; }
    QSScene GetCurrentScene() override { return GetScript()->GetScene(0); }
};

class QKNavScenePropertiesControllerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        QSInstallSceneUndoMakers();
        // Emptied after the script is set up, so the undo counts the tests compare, 0 and 2, come
        // from the pane's edits.
        mScript->GetUndoMgr().Clear();
        mPane = std::make_unique<OneScenePane>(mScript.get());
        mDisplays->mPane = mPane.get();
        mProperties = std::make_unique<QKNavScenePropertiesController>();
        Window().mShownPane = mProperties.get();
        Window().Show();
        // The pane takes up the pane's selected scene first and then fills its fields; a refresh
        // before the sync would have no scene to show.
        mProperties->SyncWithSelection();
        mProperties->RefreshData();
    }
    void TearDown() override {
        // The window holds a plain pointer to the pane, so it lets go before the pane is
        // destroyed.
        Window().mShownPane = nullptr;
        mProperties.reset();
    }
    FakeNavigatorWindow& Window() {
        // The cast relies on mFactory being the installed factory when the navigator makes its
        // window.
        return static_cast<FakeNavigatorWindow&>(*QSNavigator::The().GetNavigatorWindow());
    }
    QSColor SceneColor() { return mScript->GetScene(0).GetColor().GetColor(); }

    std::vector<std::string> mLog;
    FakePreferences mPreferences;
    ScopedStringTables mTables;
    ScopedPaneTimers mTimers;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> mFactory{mLog};
    ScopedService<QSNavigator> mNavigator;
    std::unique_ptr<OneScenePane> mPane;
    std::unique_ptr<QKNavScenePropertiesController> mProperties;
};

class EventLog : public QSAnalyticsTracker {
public:
    explicit EventLog(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string& group,
                    const std::string&) override {
        // Event and group are enough to tell the entries apart; the third argument is dropped.
        mEvents.push_back(event + "/" + group);
    }

private:
    std::vector<std::string>& mEvents;
};

// Drags the cast list's divider to x in the split.
void DragDivider(QSplitter& split, int x) {
    // Handle 1 lies between the first and the second widget; QSplitter keeps handle 0 hidden.
    QSplitterHandle* handle = split.handle(1);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // The handle moves along with the drag, so x is mapped from the split into the handle's
    // coordinates afresh for the move and for the release. A position worked out once would be off
    // by the distance already moved.
    QTest::mouseMove(handle, handle->mapFrom(&split, QPoint(x, grip.y())));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFrom(&split, QPoint(x, grip.y())));
}

TEST_F(QKNavScenePropertiesControllerTest, TheCastListCollapsesBelowItsWidthAndStaysSo) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventLog> tracker{events};
    QWidget* view = mProperties->GetView();
    view->resize(600, 300);
    view->show();
    QSplitter& split = *mProperties->GetCastListSplit();
    ASSERT_GT(mProperties->GetCastListView()->width(), 0);

    // Leaves the cast list about a third of its minimum width, too little to stay open, so the
    // splitter folds it to 0 instead of stopping at the minimum.
    const int tooNarrow = split.width() - QKNavScenePropertiesController::kCastListMinimumWidth / 3;
    DragDivider(split, tooNarrow);
    EXPECT_EQ(split.sizes().at(1), 0);
    EXPECT_TRUE(mProperties->IsCastListHidden());
    EXPECT_TRUE(std::get<bool>(mPreferences.mValues.at("ScenesTabHideCastList")));

    // The next pane starts with it collapsed.
    {
        // Made while the first pane is still there, so the collapsed state has to come from the
        // preference that the drag has just stored.
        QKNavScenePropertiesController next;
        EXPECT_TRUE(next.IsCastListHidden());
        EXPECT_EQ(next.GetCastListSplit()->sizes().at(1), 0);
    }

    // Puts the divider a third of the way across, which leaves the cast list about two thirds: at
    // a width of 600 that is x = 200 and some 400 for the list.
    DragDivider(split, split.width() / 3);
    EXPECT_GE(mProperties->GetCastListView()->width(),
              QKNavScenePropertiesController::kCastListMinimumWidth);
    EXPECT_FALSE(mProperties->IsCastListHidden());
    EXPECT_FALSE(std::get<bool>(mPreferences.mValues.at("ScenesTabHideCastList")));
    // One event for each change of state. The second pane, which started collapsed, adds none.
    EXPECT_EQ(events, (std::vector<std::string>{"HideCharacterInfo/Navigator",
                                                "ShowCharacterInfo/Navigator"}));
    view->hide();
}

TEST_F(QKNavScenePropertiesControllerTest, TheSummaryWrapsAtTheEditsRightEdge) {
    QWidget* view = mProperties->GetView();
    view->resize(500, 300);
    view->show();
    QCoreApplication::processEvents(); // lays the pane out
    // Refreshed after the layout has run, so the wrapping is worked out from the width the edit
    // really has and not from the one before the resize.
    mProperties->RefreshData();
    QSRozavTextEdit& edit = *mProperties->GetSummaryEdit();
    const QSGenericRect<int> area = edit.AdjustTextRect(edit.GetBounds());
    ASSERT_GT(area.width, 0);
    EXPECT_EQ(edit.GetTextInterface()->GetParagraphSpec(qs::textinterface::range::DOCUMENT)
                  .GetRightIndent(),
              area.width);
    view->hide();
}

TEST_F(QKNavScenePropertiesControllerTest, ShowsTheSceneWithItsHeadingInTheToolTip) {
    // Without a name, findChild returns the first label it meets, so the heading must come before
    // any other label in the pane.
    const auto* heading = mProperties->GetView()->findChild<QLabel*>();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text().toStdString(), "INT. KITCHEN - DAY");
    EXPECT_EQ(heading->toolTip(), heading->text());
    EXPECT_TRUE(mProperties->GetTitleField()->isEnabled());
    EXPECT_EQ(mProperties->GetColorPopup()->currentIndex(), 0);
}

TEST_F(QKNavScenePropertiesControllerTest, ACancelledColourPanelChangesNothing) {
    bool asked = false;
    mProperties->SetColorPanel([&](const QSColor&, QSColor&) {
        asked = true;
        return false;
    });
    // The named colours take the indexes from 0 to the count less one, so the count itself is the
    // index of the last item, Custom.
    const int custom = QSNamedColor::GetColorCount();
    mProperties->GetColorPopup()->setCurrentIndex(custom);
    mProperties->ChooseColor(custom);
    EXPECT_TRUE(asked);
    EXPECT_EQ(SceneColor(), QSColor::kNone);
    EXPECT_EQ(mScript->GetUndoMgr().GetUndoCount(), 0U);
    // The pop-up stood on Custom when the panel was cancelled, so it must be set back to the
    // colour the scene still has.
    EXPECT_EQ(mProperties->GetColorPopup()->currentIndex(), 0);
}

TEST_F(QKNavScenePropertiesControllerTest, ACustomColourAndANamedOneGoIntoTheScene) {
    const QSColor custom(1000, 2000, 3000);
    mProperties->SetColorPanel([&](const QSColor&, QSColor& out) {
        out = custom;
        return true;
    });
    const int last = QSNamedColor::GetColorCount();
    mProperties->GetColorPopup()->setCurrentIndex(last);
    mProperties->ChooseColor(last);
    EXPECT_EQ(SceneColor(), custom);
    mProperties->GetColorPopup()->setCurrentIndex(2);
    mProperties->ChooseColor(2);
    EXPECT_EQ(SceneColor(), QSNamedColor::GetColorAtIndex(2));
    // One undo step for the custom colour and one for the named colour.
    EXPECT_EQ(mScript->GetUndoMgr().GetUndoCount(), 2U);
}

TEST_F(QKNavScenePropertiesControllerTest, TheTitleIsAppliedWhenEditingEnds) {
    // setText doesn't emit editingFinished, so the scene keeps its empty title until the test
    // emits the signal itself.
    mProperties->GetTitleField()->setText(QStringLiteral("Breakfast"));
    EXPECT_EQ(mScript->GetScene(0).GetTitle(), "");
    emit mProperties->GetTitleField()->editingFinished();
    EXPECT_EQ(mScript->GetScene(0).GetTitle(), "Breakfast");
}

} // namespace
} // namespace qs::test
