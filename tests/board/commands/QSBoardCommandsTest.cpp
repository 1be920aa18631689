/*
 * Runs three board commands against a script with two boards, one a beat display board and one a
 * plain test board, to see where each command is enabled and what it changes. Update passes a
 * shared fake menu element through a command and returns the state it was left in, while Execute
 * performs the action. Dialogs, preferences and analytics are replaced by fakes, so answers are
 * supplied by the test and prompts and events end up in logs it can compare.
 */
#include "board/commands/QSTargetScriptLengthCommand.h"
#include "board/ruru/QSAlignToGridCommand.h"
#include "board/ruru/QSSnapToGridCommand.h"

#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSDialogFactory.h"
#include "support/board/BoardFixture.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

using qs::test::BoardTest;
using qs::test::LassoCardFactory;
using qs::test::TestBoard;

namespace {

using Calls = std::vector<std::string>;

// A beat display board that makes its cards with the lasso factory and answers the questions about
// its content from the items it holds.
class RuruRired : public QSBeatDisplayBoard {
public:
    RuruRired() {
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<LassoCardFactory>();
        SetItemFactory(factory);
    }
    bool IsEmpty() override { return GetItemCount() == 0; }
    bool HasDisplayData(const QSUUID& id) override { return FindItem(id) != nullptr; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// Counts the length notifications from its construction on. The count is never reset, so
// expectations are running totals. The centre is given this object's address, so the destructor
// has to take it out again.
class ChangeCounter : public QSObserver {
public:
    ChangeCounter() {
        QSNotificationCenter::The().AddObserver(
            this, QSNotificationNames::kTargetScriptLengthChanged, nullptr);
    }
    ~ChangeCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

} // namespace

class BoardCommandsTest : public BoardTest {
protected:
    // The boards and the flag are initialised where they are declared below, and so exist before
    // this body adds them to the script.
    BoardCommandsTest() {
        const QSUUID ruruRired = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mRuruRired, &ruruRired);
        mScript.AddBoard(0, mOther);
        mFlag->mEnabled = true;
    }
    // Enabled and checked, as the command left the menu item.
    std::pair<bool, bool> Update(QSCommandImp& command) {
        // The flag keeps its state from one call to the next, so a command has to write its values
        // both ways: after a disabled result, only the command can make it enabled again.
        QSCommandUIObject element(mFlag);
        command.Update(element);
        return {mFlag->mEnabled, mFlag->mChecked};
    }

    std::shared_ptr<RuruRired> mRuruRired = std::make_shared<RuruRired>();
    std::shared_ptr<TestBoard> mOther = std::make_shared<TestBoard>();
    std::shared_ptr<FakeCommandUIObject> mFlag = std::make_shared<FakeCommandUIObject>();
    std::vector<std::string> mDialogLog;
    // Must stay below mDialogLog, which has to be constructed before the factory that logs into
    // it.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
};

TEST_F(BoardCommandsTest, AligningToTheGridWaitsForASelectionOnTheRuruRired) {
    QSAlignToGridCommand align(mRuruRired.get());
    EXPECT_FALSE(Update(align).first);
    const QSUUID card = AddCard(*mRuruRired, "a", {13, 27, 240, 100});
    mRuruRired->SelectItemByID(card);
    EXPECT_TRUE(Update(align).first);
    EXPECT_TRUE(align.Execute());
    // The corner goes to the nearest multiple of 20 and the size is kept: 13 moves up to 20 and 27
    // moves down to 20.
    EXPECT_EQ(mRuruRired->FindItem(card)->GetRect(), QSGenericRect<int>(20, 20, 240, 100));

    AddCard(*mOther, "b");
    mOther->SelectItemByID(Find("b"));
    // A selection is not enough: the second board has one and the command stays disabled, as it
    // does without a board.
    EXPECT_FALSE(Update(*std::make_unique<QSAlignToGridCommand>(mOther.get())).first);
    EXPECT_FALSE(Update(*std::make_unique<QSAlignToGridCommand>(nullptr)).first);
}

TEST_F(BoardCommandsTest, SnappingIsCheckedWhileOnAndFlipsOnTheRuruRiredOnly) {
    FakePreferences preferences;
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    QSSnapToGridCommand snap(mRuruRired.get());
    EXPECT_EQ(Update(snap), std::pair(true, true));
    EXPECT_TRUE(snap.Execute());
    EXPECT_EQ(Update(snap), std::pair(true, false));
    // The two updates add nothing to the log; only the execution is recorded.
    EXPECT_EQ(events, (Calls{"SnapToGridOff"}));
    QSSnapToGridCommand other(mOther.get());
    // The flag goes in as (true, false) and comes out as (false, true), so switching snapping off
    // on the first board does not uncheck it for this one.
    EXPECT_EQ(Update(other), std::pair(false, true));
}

TEST_F(BoardCommandsTest, TheTargetLengthIsAskedForAndPublishedOnTheRuruRired) {
    ChangeCounter changes;
    // The cast holds because the fixture's mDialogs has put the recording factory in place of the
    // singleton.
    auto& dialogs =
        static_cast<RecordingDialogFactory&>(*QSAbstractSingleton<QSDialogFactory>::Instance());
    // The cases run in order on one script and build on each other: 110 survives the refused 0 and
    // 1000001, and "12 pages" is read by its leading number. Typing the current 120 posts no
    // change.
    struct Case {
        std::optional<std::string> typed;
        int length;
        int changes;
        bool alert;
    } cases[] = {
        {std::nullopt, 120, 0, false}, // cancelled
        {"", 120, 0, false},           {"120", 120, 0, false},    {"110", 110, 1, false},
        {"0", 110, 1, true},           {"1000001", 110, 1, true}, {"12 pages", 12, 2, false},
    };
    for (const Case& c : cases) {
        mDialogLog.clear();
        dialogs.mStringAnswer = c.typed;
        QSTargetScriptLengthCommand command(&mScript);
        // True is expected for a cancelled or refused entry as well, so the result does not tell
        // whether the length changed.
        EXPECT_TRUE(command.Execute());
        EXPECT_EQ(mScript.GetTargetScriptLength(), c.length) << c.typed.value_or("cancelled");
        EXPECT_EQ(changes.mCount, c.changes) << c.typed.value_or("cancelled");
        ASSERT_FALSE(mDialogLog.empty());
        EXPECT_EQ(mDialogLog.front().rfind("ask string 'Enter Target Script Length' 'Target "
                                           "Script Length'",
                                           0),
                  0u);
        EXPECT_EQ(mDialogLog.size() == 2 &&
                      mDialogLog[1].find("Please enter a value between 1 and 1000000.") !=
                          std::string::npos,
                  c.alert)
            << c.typed.value_or("cancelled");
    }

    // A refused token leaves the length and posts nothing.
    mRuruRired->SetCommandDelegate(&mRefusing);
    // 90 lies within the accepted range, so only the refusing delegate can hold it back. Calling
    // the setter directly leaves the dialog out.
    QSTargetScriptLengthCommand(&mScript).SetTargetScriptLength(90);
    EXPECT_EQ(mScript.GetTargetScriptLength(), 12);
    EXPECT_EQ(mRefusing.mRefused, 1);
    EXPECT_EQ(changes.mCount, 2);
}
