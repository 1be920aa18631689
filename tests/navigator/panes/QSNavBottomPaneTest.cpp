/*
 * Tests the navigator's bottom pane controller and its observer. The controller test exports a
 * table and reads the resulting alert or save panel from a log shared by the fakes. The observer
 * tests send messages through the notification centre, then look at the caret of a fake text
 * display or at the activations logged by a fake split window. The pane and split the observer
 * works with come from a fake display manager, which has to be pointed at them before a message is
 * sent.
 */
#include "navigator/panes/QSNavBottomPaneObserver.h"
#include "navigator/window/QSNavBottomPaneController.h"

#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "navigator/panes/QSParagraphDataRecord.h"
#include "navigator/tables/QSDynamicTableExporter.h"
#include "navigator/window/QSNavigator.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "support/windows/display/TwoPaneWindow.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Gives the data methods empty bodies and leaves PerformAuxiliaryAction inherited, so the test
// runs the controller's own export code.
class NoPane : public QSNavBottomPaneController {
public:
    void RefreshData() override {}
    void ApplyChanges() override {}
    void CommitChanges() override {}
    void ApplyChangesTo(QSScriptPaneInterface*) override {}
};

// A view of the split that shows the pane the test gives it.
class PaneView : public FakeView {
public:
    PaneView(FakeSplitter& splitter, std::vector<std::string>& log, QSDisplayPane* pane)
        : FakeView(QSPanelType::kScript, splitter, log), mPane(pane) {}
    QSDisplayPane* GetDisplayPane() const override { return mPane; }

private:
    // Not owned: the display must outlive the view, as the fixture's display does.
    QSDisplayPane* mPane;
};

TEST(QSNavBottomPaneControllerTest, TheAuxiliaryButtonAlertsOnlyWhenTheExportFailed) {
    std::vector<std::string> log;
    FakePreferences preferences;
    ScopedFake<QSDisplayMgr, FakeDisplays> displays;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs{log};
    ScopedFake<QSCommonDialogFactory, TypedSavePanels> panels{log};
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> factory{log};
    ScopedService<QSNavigator> navigator;
    NamedDocument document("Pilot.qsx");
    displays->mDocument = &document;
    auto& window = static_cast<FakeNavigatorWindow&>(*QSNavigator::The().GetNavigatorWindow());
    auto table = std::make_shared<LoggingTable>(log, QSDynamicTable::kScenes,
                                                std::make_shared<QSSceneDynamicExporter>());
    // The window's QSDynamic shares the table with the test, so rows set later through table are
    // seen by the next export.
    window.mDynamic = std::make_unique<QSDynamic>(table);
    NoPane pane;

    // The table has no rows yet, so the export fails and raises exactly one alert.
    pane.PerformAuxiliaryAction();
    EXPECT_EQ(AlertsOf(log),
              (std::vector<std::string>{"alert Error Exporting to CSV [No data to export.] 0 "
                                        "kind 0 [|]"}));
    // Without this the first alert would still be in the log and the check for no alerts would
    // fail.
    log.clear();
    table->SetRows({{QSDynamicTableCell("Name", "ANN", 0)}});
    pane.PerformAuxiliaryAction();
    EXPECT_TRUE(AlertsOf(log).empty());
    // The suggested name joins the document's name without its extension and the table's name:
    // Pilot.qsx and the scenes table give "Pilot Scenes.csv".
    EXPECT_EQ(log.back(), "save panel 'Pilot Scenes.csv'");
}

class QSNavBottomPaneObserverTest : public ScriptTextTest {
protected:
    // The base SetUp has to run first, because the display is built over the text it prepares.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDisplayHolder = std::make_unique<FakeTextDisplay>(mText);
        mDisplays->mPane = &Display();
        mObserver.StartNavigationObserving();
    }
    // The notification centre is reached as a singleton and outlives the fixture, so the observer
    // must be removed before it is destroyed as a member.
    void TearDown() override { QSNotificationCenter::The().RemoveObserver(&mObserver, ""); }

    // The row and message are locals passed by address, so they are valid only while
    // DispatchNotification runs; the tests read the caret straight afterwards.
    void PostParagraph(std::uint8_t kind, int scene, int offset) {
        QSSceneTableRow row;
        row.mKind = kind;
        QSParagraphDataRecord::SetSceneIndex(row, scene);
        QSParagraphDataRecord::SetTextOffset(row, offset);
        const QSNavigateParagraphMessage message(row);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    }

    ScopedPaneTimers mTimers;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    // Made once the script exists.
    std::unique_ptr<FakeTextDisplay> mDisplayHolder;
    FakeTextDisplay& Display() { return *mDisplayHolder; }
    QSNavBottomPaneObserver mObserver;
};

TEST_F(QSNavBottomPaneObserverTest, AParagraphOfKindOneToFourGetsTheCaretAtItsOffset) {
    Display().SetSelection(QSRangeSpec(0), false);
    PostParagraph(3, 0, mStarts[4]);
    EXPECT_EQ(Display().GetSelectionRange(), QSResolvedRange(mStarts[4], mStarts[4]));
    // Kind 9 is outside one to four, so the caret stays at mStarts[4] although the message carries
    // another offset.
    PostParagraph(9, 0, mStarts[2]);
    EXPECT_EQ(Display().GetSelectionRange(), QSResolvedRange(mStarts[4], mStarts[4]));
}

TEST_F(QSNavBottomPaneObserverTest, SelectParagraphMovesNothingInTheBase) {
    Display().SetSelection(QSRangeSpec(mStarts[1]), false);
    QSSceneTableRow row;
    // Kind 1 with a real offset would move the caret if sent as a navigate message, so only the
    // message type explains why it stays put.
    row.mKind = 1;
    QSParagraphDataRecord::SetTextOffset(row, mStarts[5]);
    const QSSelectParagraphMessage message(row);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    EXPECT_EQ(Display().GetSelectionRange(), QSResolvedRange(mStarts[1], mStarts[1]));
}

TEST_F(QSNavBottomPaneObserverTest, ASceneDoubleClickNavigatesOnlyInASplitWindow) {
    FakeScriptPane outline(mScript.get(), 5);
    outline.SetSelectedSceneIndex(1);
    mDisplays->mPane = &outline;
    TwoPanes split;
    // With only one view left the window does not count as split, and the double click activates
    // nothing.
    split.mSecond.reset();
    mDisplays->mSplit = &split;
    QSNotificationCenter::The().PostNotification("scene double click", nullptr);
    EXPECT_TRUE(split.mLog.empty());

    TwoPanes twoPanes;
    twoPanes.mFirst = std::make_unique<PaneView>(twoPanes.mSplitter, twoPanes.mLog, &Display());
    mDisplays->mSplit = &twoPanes;
    // The second view is active and the first shows the text, so navigating has to activate the
    // other view before the caret matters.
    twoPanes.mActive = twoPanes.mSecond.get();
    Display().SetSelection(QSRangeSpec(0), false);
    QSNotificationCenter::The().PostNotification("scene double click", nullptr);
    EXPECT_EQ(twoPanes.mLog, (std::vector<std::string>{"activate first"}));
    // Scene index 1 begins at mStarts[8] in the fixture's text; only the start of the selection is
    // compared.
    EXPECT_EQ(Display().GetSelectionRange().start, mStarts[8]);

    twoPanes.mLog.clear();
    // An index of -1 means no scene is selected, and then not even the other view is activated.
    outline.SetSelectedSceneIndex(-1);
    QSNotificationCenter::The().PostNotification("scene double click", nullptr);
    EXPECT_TRUE(twoPanes.mLog.empty());
}

// Summary cards, script cards and the scene view show scenes; the script's text views do not.
TEST_F(QSNavBottomPaneObserverTest, ASceneDoubleClickComesFromAPaneOfScenes) {
    const struct Case {
        int mode;
        bool navigates;
    } cases[] = {{3, true}, {4, true}, {5, true}, {0, false}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FakeScriptPane scenes(mScript.get(), c.mode);
        scenes.SetSelectedSceneIndex(1);
        mDisplays->mPane = &scenes;
        TwoPanes twoPanes;
        twoPanes.mFirst = std::make_unique<PaneView>(twoPanes.mSplitter, twoPanes.mLog, &Display());
        mDisplays->mSplit = &twoPanes;
        twoPanes.mActive = twoPanes.mSecond.get();
        QSNotificationCenter::The().PostNotification("scene double click", nullptr);
        // A logged activation is taken as the sign of navigation; modes 0 and 1 must leave the log
        // empty.
        EXPECT_EQ(!twoPanes.mLog.empty(), c.navigates);
        // The pane and split are locals of this pass, so the display manager must drop their
        // addresses before they are destroyed.
        mDisplays->mPane = nullptr;
        mDisplays->mSplit = nullptr;
    }
}

} // namespace
} // namespace qs::test
