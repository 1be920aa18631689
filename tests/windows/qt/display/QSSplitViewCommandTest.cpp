/*
 * Runs the split view's menu commands against fake panes and checks what changes, what is
 * announced and what reaches a script's undo. A command id goes through the split view to a
 * command, which finds the active script through the installed display manager, asks that script's
 * delegate, makes the change, records undo values and posts a change notice. The session tests add
 * a second, shared script to whose window the panes belong. The display manager is a process-wide
 * singleton, so it must be installed before a command runs and reset after each test.
 */
#include "windows/display/QSSplitViewCommandFactory.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "support/core/FakeCollabController.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/windows/display/FakeSplitPanes.h"
#include "views/panes/QSDisplayPane.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSChangePanelTypeCommand.h"
#include "windows/display/QSDisplayMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace qs::test;

namespace {

// The display manager of a program whose active document is one script without panes of its
// own: the split view under test stands for its window, or for the window of the document a
// test names.
class ActiveScriptDisplays : public QSDisplayMgr {
public:
    explicit ActiveScriptDisplays(QSDocument& document) : mDocument(&document) {}
    QSDisplayPane* GetActivePane() const override { return nullptr; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument* document) const override {
        // Without the null check, a null document would equal a null mWindowDocument and be given
        // mWindow, which can still be set at that time.
        return document != nullptr && document == mWindowDocument ? mWindow : nullptr;
    }

    // Tests repoint this to make another script the active one; the window lookup below is set
    // separately, so the active script and the owner of the panes can differ.
    QSDocument* mDocument;
    const QSDocument* mWindowDocument = nullptr;
    QSSplitView* mWindow = nullptr;
};

// Grants every token of its text and keeps their names.
class GrantingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override {
        // The token being asked about is the delegate's current one during this call, so its name
        // is taken here.
        mNames.push_back(GetCurrentToken()->GetName());
        return true;
    }
    std::vector<std::string> mNames;
};

// An undo step that keeps the values handed to it, in order.
class ValueRecorder : public QSUndoObject {
public:
    explicit ValueRecorder(std::vector<std::pair<int32_t, std::intptr_t>>& values)
        : mValues(values) {}
    void SetValue(int32_t key, std::intptr_t value) override { mValues.emplace_back(key, value); }

private:
    // A reference to the caller's list, so the values can be read after the recorder is gone; the
    // list must outlive it.
    std::vector<std::pair<int32_t, std::intptr_t>>& mValues;
};

class ChangeCounter : public QSObserver {
public:
    // Registered without a subject; the subjects are kept instead, so that a test can compare
    // which split view announced the change and how often.
    ChangeCounter() {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kSplitViewChanged,
                                                nullptr);
    }
    ~ChangeCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        mSubjects.push_back(notification.GetSubject());
    }
    std::vector<const QSSubject*> mSubjects;
};

class SplitViewCommandTest : public ::testing::Test {
protected:
    SplitViewCommandTest() {
        // The singleton takes ownership, so the plain pointer is taken before the move. It stays
        // good until Reset.
        auto displays = std::make_unique<ActiveScriptDisplays>(mDocument);
        mDisplays = displays.get();
        QSAbstractSingleton<QSDisplayMgr>::Install(std::move(displays));
        // The counter is already listening when this pane is made, so a test that later finds no
        // subjects also shows that this call announced nothing.
        EXPECT_TRUE(mSplitView.SetPanel(1, QSPanelType::kScript, 0));
    }
    // Runs before the members are destroyed, so the manager goes while the document it points to
    // still exists.
    ~SplitViewCommandTest() override { QSAbstractSingleton<QSDisplayMgr>::Reset(); }

    QSSPText& Text() { return *mDocument.GetScript().GetSPText(); }
    QSUndoMgr& Undo() { return mDocument.GetScript().GetUndoMgr(); }

    // Runs the command inside an outer recording that keeps every value handed to it.
    std::vector<std::pair<int32_t, std::intptr_t>> ExecuteRecording(int32_t id, bool& handled) {
        // The command's own answer comes back through handled, because the return value carries
        // the recorded values.
        return Recording(Text(), [&] { handled = mSplitView.ExecuteCommand(id); });
    }
    template <typename Action>
    static std::vector<std::pair<int32_t, std::intptr_t>> Recording(QSSPText& text,
                                                                    Action action) {
        std::vector<std::pair<int32_t, std::intptr_t>> values;
        // Declared as the base type because that is what the scope is given.
        std::unique_ptr<QSUndoObject> recorder = std::make_unique<ValueRecorder>(values);
        {
            // The inner block closes the recording before the values are returned. A command that
            // opens a recording of its own inside this one hands its values to this recorder.
            const QSUndoRecordingScope outer(text, recorder);
            action();
        }
        return values;
    }

    FakeCommandUIObject& Update(int32_t id) {
        // A fresh item for each call, so no state is left over from the last one. The reference
        // returned is good until the next Update replaces mItem.
        mItem = std::make_shared<FakeCommandUIObject>(id);
        QSCommandUIObject element(mItem);
        mUpdated = mSplitView.UpdateCommand(element);
        return *mItem;
    }

    QSSPDocument mDocument{nullptr};
    ActiveScriptDisplays* mDisplays = nullptr;
    FakeSplitter mSplitter;
    FakePaneFactory mFactory{mSplitter};
    QKSplitView mSplitView{mSplitter, mFactory};
    ChangeCounter mChanges;
    std::shared_ptr<FakeCommandUIObject> mItem;
    bool mUpdated = false;
};

TEST_F(SplitViewCommandTest, ThePanelAndModeShownAlreadyIsNotHandled) {
    // Starts as true, so that the false below can only have come from the command.
    bool handled = true;
    EXPECT_TRUE(ExecuteRecording(kQSPageViewCommand, handled).empty());
    EXPECT_FALSE(handled);
    EXPECT_TRUE(mChanges.mSubjects.empty());
    EXPECT_TRUE(Update(kQSPageViewCommand).mChecked);
    // The menu item stays enabled and checked even though choosing it does nothing.
    EXPECT_TRUE(mItem->mEnabled);
}

TEST_F(SplitViewCommandTest, MovingBetweenTheScriptsViewsRecordsNoUndo) {
    bool handled = false;
    EXPECT_TRUE(ExecuteRecording(kQSNormalViewCommand, handled).empty());
    EXPECT_TRUE(handled);
    // The panel type stays the script and only its display mode moves, from 0 to 2, which is why
    // there is nothing to undo.
    EXPECT_EQ(mSplitView.GetFirstView()->GetDisplayMode(), 2);
    EXPECT_EQ(mChanges.mSubjects, (std::vector<const QSSubject*>{&mSplitView}));
    EXPECT_TRUE(Update(kQSNormalViewCommand).mChecked);
    EXPECT_FALSE(Update(kQSPageViewCommand).mChecked);
}

TEST_F(SplitViewCommandTest, ChangingTheScriptForIndexCardsRecordsItsValuesInOrder) {
    bool handled = false;
    auto values = ExecuteRecording(kQSIndexCardsScriptViewCommand, handled);
    EXPECT_TRUE(handled);
    // The last is the address of the pane's selections, gone with the change.
    ASSERT_EQ(values.size(), 6u);
    // The address cannot be known beforehand, so its key is checked and the value only for not
    // being zero; it is then dropped so that the other five can be compared exactly, order
    // included.
    EXPECT_EQ(values.back().first, 1047);
    EXPECT_NE(values.back().second, 0);
    values.pop_back();
    // The split view is cast to its base before it becomes a number, because the address recorded
    // is that of the QSSplitView, and a base part need not share the address of the whole object.
    const std::vector<std::pair<int32_t, std::intptr_t>> expected = {
        {1042, 0}, {1043, reinterpret_cast<std::intptr_t>(static_cast<QSSplitView*>(&mSplitView))},
        {1044, 1}, {1045, 0},
        {1046, 1},
    };
    EXPECT_EQ(values, expected);
    EXPECT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kIndexCards);
    EXPECT_EQ(mSplitView.GetFirstView()->GetDisplayMode(), 4);
    // The values went to the outer recording, which keeps no step of its own.
    EXPECT_EQ(Undo().GetUndoCount(), 0u);
}

TEST_F(SplitViewCommandTest, APaneGivenAnotherPanelTypeTakesOverWhatTheOldOneHadSelected) {
    // Needed before the calls below, which use the view's display pane. The first view was already
    // made by the fixture, so the setting has to reach it too.
    mSplitter.mViewsHavePanes = true;
    const std::list<QSResolvedRange> selected = {{120, 134}};
    mSplitView.GetFirstView()->GetDisplayPane()->SetSelections(selected);

    // The cards select the scene of the selection.
    ASSERT_TRUE(mSplitView.ExecuteCommand(kQSIndexCardsViewCommand));
    ASSERT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kIndexCards);
    // The range from 120 to 134 comes out as the empty range at 100: the cards do not keep the
    // characters selected, only the scene they lie in.
    EXPECT_EQ(mSplitView.GetFirstView()->GetDisplayPane()->GetSelections(),
              (std::list<QSResolvedRange>{{100, 100}}));

    // Back to the script, the script pane takes the cards' selection in turn.
    const std::list<QSResolvedRange> cards = {{300, 300}, {400, 400}};
    mSplitView.GetFirstView()->GetDisplayPane()->SetSelections(cards);
    ASSERT_TRUE(mSplitView.ExecuteCommand(kQSPageViewCommand));
    ASSERT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kScript);
    // In this direction nothing is converted: both empty ranges arrive as they were, at 300 and
    // 400.
    EXPECT_EQ(mSplitView.GetFirstView()->GetDisplayPane()->GetSelections(), cards);
}

TEST_F(SplitViewCommandTest, AChangeTheScriptsDelegateRefusesIsHandledButNotMade) {
    class Refusing : public QSSPTextCommandDelegate {
    public:
        bool AllowTokenRequest(QSSPText*) override {
            mNames.push_back(GetCurrentToken()->GetName());
            return false;
        }
        std::vector<std::string> mNames;
    } refusing;
    // The text lives as long as the fixture but this delegate only as long as the test, so it is
    // taken off again right after the command.
    Text().SetCommandDelegate(&refusing);
    bool handled = false;
    const auto values = ExecuteRecording(kQSOutlineViewCommand, handled);
    Text().SetCommandDelegate(nullptr);
    // Handled here means that the command was dealt with, not that anything changed. Compare the
    // view already shown, which answers false.
    EXPECT_TRUE(handled);
    EXPECT_EQ(refusing.mNames, (std::vector<std::string>{"ChangePanelType"}));
    // The delegate is asked once and before anything is recorded, so a refusal leaves no values
    // behind.
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kScript);
    EXPECT_TRUE(mChanges.mSubjects.empty());
}

TEST_F(SplitViewCommandTest, SplittingAndUnsplittingEmptyTheScriptsUndo) {
    // Puts one step into the script's undo. Its handler does nothing, as the step is here to be
    // counted, and the scope closes when the lambda returns, so the count is right straight after
    // the call.
    auto addStep = [this] {
        const QSUndoRecordingScope step(Text(), "Typing");
        Text().SetUndoHandler([](QSUndoObject&, QSUndoObject&) {});
    };
    addStep();
    ASSERT_EQ(Undo().GetUndoCount(), 1u);
    EXPECT_TRUE(mSplitView.ExecuteCommand(kQSSplitSideBySideCommand));
    EXPECT_EQ(mSplitView.GetSplitState(), QSSplitView::kSideBySide);
    EXPECT_EQ(Undo().GetUndoCount(), 0u);
    EXPECT_TRUE(Update(kQSSplitSideBySideCommand).mChecked);
    EXPECT_FALSE(Update(kQSUnsplitCommand).mChecked);

    // The state shown already changes nothing, and keeps the history.
    addStep();
    // The first split has announced itself, so the list is emptied to count from here.
    mChanges.mSubjects.clear();
    // A split state that is already shown still answers true, unlike a panel command for the view
    // already shown, so the undo count and the notices are what prove that nothing happened.
    EXPECT_TRUE(mSplitView.ExecuteCommand(kQSSplitSideBySideCommand));
    EXPECT_EQ(Undo().GetUndoCount(), 1u);
    EXPECT_TRUE(mChanges.mSubjects.empty());

    EXPECT_TRUE(mSplitView.ExecuteCommand(kQSUnsplitCommand));
    EXPECT_FALSE(mSplitView.IsSplit());
    // The step added above, which survived the repeated command, goes with the real change back to
    // one pane.
    EXPECT_EQ(Undo().GetUndoCount(), 0u);
    EXPECT_EQ(mChanges.mSubjects.size(), 1u);
}

TEST_F(SplitViewCommandTest, SwappingNeedsTwoPanes) {
    EXPECT_FALSE(Update(kQSSwapPanelsCommand).mEnabled);
    // The update answers true although the item is disabled: the command was found and did set the
    // item's state.
    EXPECT_TRUE(mUpdated);
    ASSERT_TRUE(mSplitView.ExecuteCommand(kQSSplitStackedCommand));
    // The second pane gets a panel type of its own, so that the two panes differ when they are
    // swapped.
    ASSERT_TRUE(mSplitView.SetPanel(2, QSPanelType::kOutline, 5));
    EXPECT_TRUE(Update(kQSSwapPanelsCommand).mEnabled);
    EXPECT_FALSE(mItem->mChecked);
    QSView* first = mSplitView.GetFirstView();
    mChanges.mSubjects.clear();
    EXPECT_TRUE(mSplitView.ExecuteCommand(kQSSwapPanelsCommand));
    // Compared by pointer: the swap moves the views themselves and makes no new ones.
    EXPECT_EQ(mSplitView.GetSecondView(), first);
    EXPECT_EQ(mChanges.mSubjects.size(), 1u);
}

TEST_F(SplitViewCommandTest, TheWindowsFlagAndTypesWithoutAViewDisableTheirCommands) {
    struct Case {
        int32_t id;
        bool enabledWithFlag;
    };
    // The theme is the application's: no window's flag bars it.
    const Case cases[] = {
        {kQSPageViewCommand, false},       {kQSOtherViewCommand, false},
        {kQSSpeedViewCommand, false},      {kQSNormalViewCommand, false},
        {kQSIndexCardsViewCommand, false}, {kQSOutlineViewCommand, false},
        {kQSSplitStackedCommand, false},   {kQSUnsplitCommand, false},
        {kQSNightModeCommand, true},
    };
    // The same table is run with the flag set and then cleared. The swap is left out of it because
    // with one pane it would be disabled either way.
    mSplitView.SetCommandFlag(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Update(c.id).mEnabled, c.enabledWithFlag);
    }
    mSplitView.SetCommandFlag(false);
    for (const Case& c : cases)
        EXPECT_TRUE(Update(c.id).mEnabled) << c.id;

    // A window whose factory makes no outline pane cannot show one.
    struct NoOutline : FakePaneFactory {
        using FakePaneFactory::FakePaneFactory;
        // The command asks the factory before offering a panel type, so the answer here alone
        // decides whether the outline item is enabled.
        bool MakesViewOf(QSPanelType type) const override { return type == QSPanelType::kScript; }
    } factory{mSplitter};
    FakeSplitter splitter;
    QKSplitView panes(splitter, factory);
    ASSERT_TRUE(panes.SetPanel(1, QSPanelType::kScript, 0));
    auto item = std::make_shared<FakeCommandUIObject>(kQSOutlineViewCommand);
    QSCommandUIObject element(item);
    EXPECT_TRUE(panes.UpdateCommand(element));
    EXPECT_FALSE(item->mEnabled);
}

// A second script, shared in a collaboration session; the split view under test is its window's.
class SessionPanelCommandTest : public SplitViewCommandTest {
protected:
    SessionPanelCommandTest() {
        mSession->ShareMainDocument(mShared, 1);
        // The base constructor has already installed the manager and built the split view, so both
        // can be tied to the shared script here.
        mDisplays->mWindowDocument = mShared.get();
        mDisplays->mWindow = &mSplitView;
    }

    QSSPText& SharedText() { return *mShared->GetScript().GetSPText(); }

    std::shared_ptr<QSSPDocument> mShared = std::make_shared<QSSPDocument>(nullptr);
    // Declared after the shared document, so the session is gone before this fixture lets go of
    // the document.
    ScopedCollabController mSession;
};

TEST_F(SessionPanelCommandTest, OnlyPageViewAndTheRuruRiredStayOpenForTheSharedScript) {
    struct Case {
        int32_t id;
        bool enabledWhenShared;
    };
    const Case cases[] = {
        {kQSPageViewCommand, true},           {kQSOtherViewCommand, true},
        {kQSSpeedViewCommand, false},         {kQSNormalViewCommand, false},
        {kQSIndexCardsViewCommand, false},    {kQSIndexCardsScriptViewCommand, false},
        {kQSOutlineViewCommand, false},       {kQSSplitSideBySideCommand, false},
        {kQSSplitStackedCommand, false},      {kQSUnsplitCommand, false},
        {kQSSwapPanelsCommand, false},        {kQSNightModeCommand, true},
    };
    // Split, so that only the session bars the swap.
    ASSERT_TRUE(mSplitView.ExecuteCommand(kQSSplitStackedCommand));
    // Done after the split: the command above ran while the fixture's own script was active, for
    // which every command in the table is open.
    mDisplays->mDocument = mShared.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Update(c.id).mEnabled, c.enabledWhenShared);
    }
    // Another script's window is open to everything, during the session and after it.
    mDisplays->mDocument = &mDocument;
    for (const Case& c : cases)
        EXPECT_TRUE(Update(c.id).mEnabled) << c.id;
    mDisplays->mDocument = mShared.get();
    // The shared script stays the active one and only the session ends, so the items that open
    // again were barred by the session and not by the document.
    mSession.Drop();
    for (const Case& c : cases)
        EXPECT_TRUE(Update(c.id).mEnabled) << c.id;
}

TEST_F(SessionPanelCommandTest, AChangeToTheSharedPanesGoesToTheSharedScriptAndRecordsNoUndo) {
    // Another script's window is active, as when a writer's change arrives.
    GrantingDelegate shared;
    GrantingDelegate active;
    SharedText().SetCommandDelegate(&shared);
    Text().SetCommandDelegate(&active);
    bool handled = false;
    std::vector<std::pair<int32_t, std::intptr_t>> activeValues;
    // One recording is nested in the other, each on its own script's text, so a value recorded for
    // either script would be caught and told apart.
    const auto sharedValues = Recording(SharedText(), [&] {
        activeValues = Recording(Text(), [&] {
            // Called directly rather than through a command id, so the change does not depend on a
            // menu command being enabled.
            handled = QSChangePanelTypeCommand::ApplyPanelType(mSplitView,
                                                              QSPanelType::kRuruRired, 6);
        });
    });
    SharedText().SetCommandDelegate(nullptr);
    Text().SetCommandDelegate(nullptr);
    EXPECT_TRUE(handled);
    EXPECT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kRuruRired);
    // The script that owns the panes is asked, and the active one is not, even though the active
    // one is what the display manager reports.
    EXPECT_EQ(shared.mNames, (std::vector<std::string>{"ChangePanelType"}));
    EXPECT_TRUE(active.mNames.empty());
    EXPECT_TRUE(sharedValues.empty());
    EXPECT_TRUE(activeValues.empty());
    EXPECT_EQ(mChanges.mSubjects, (std::vector<const QSSubject*>{&mSplitView}));
}

TEST_F(SessionPanelCommandTest, TheSameChangeOutsideTheSessionIsTheActiveScriptsUndoStep) {
    // Once the session's script is no longer the window's, its panes are the writer's own.
    mDisplays->mWindowDocument = nullptr;
    // The window pointer is still set in the manager, but with no window document the lookup finds
    // it for no script. The active script is the fixture's own.
    bool handled = false;
    const auto values = Recording(Text(), [&] {
        handled = QSChangePanelTypeCommand::ApplyPanelType(mSplitView, QSPanelType::kRuruRired, 6);
    });
    EXPECT_TRUE(handled);
    // As many values as the change to index cards gave, this time in the active script's
    // recording.
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[2], (std::pair<int32_t, std::intptr_t>{1044, 1}));
}

// No fixture here, so this test installs no display manager; the earlier ones reset theirs when
// they end.
TEST(SplitViewCommandFactoryTest, OtherIdsAndAWindowWithoutPanesAnswerNothing) {
    FakeSplitter splitter;
    FakePaneFactory factory(splitter);
    QKSplitView panes(splitter, factory);
    const QSSplitViewCommandFactory commands;
    // An id that is not a split view command gives an empty command rather than an error.
    EXPECT_TRUE(commands.CreateCommand(kQSCopyCommand, panes).IsEmpty());
    // Without a pane there is nothing to change, to check or to update.
    EXPECT_FALSE(commands.CreateCommand(kQSNormalViewCommand, panes).Execute());
    auto item = std::make_shared<FakeCommandUIObject>(kQSNormalViewCommand);
    QSCommandUIObject element(item);
    // False means that the item was not dealt with at all, in contrast to a disabled item, for
    // which the update answers true.
    EXPECT_FALSE(commands.CreateCommand(kQSNormalViewCommand, panes).Update(element));
    // Without an active script document nothing changes either.
    ASSERT_TRUE(panes.SetPanel(1, QSPanelType::kScript, 0));
    // Mode 2 would be a real change from mode 0, so the false comes from the lack of an active
    // document and not from the view being shown already. The mode read next must still be 0.
    EXPECT_FALSE(QSChangePanelTypeCommand::ApplyPanelType(panes, QSPanelType::kScript, 2));
    EXPECT_EQ(panes.GetFirstView()->GetDisplayMode(), 0);
}

} // namespace
