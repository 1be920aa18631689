// The Board menu's commands: zoom steps, new cards and where they go, arranging, connecting and
// connector colours, each enabled only where it can run.
#include "board/model/QSBoardCommandNumbers.h"
#include "board/model/QSDisplayBoardZoomCommand.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "board/ruru/QSArrangeSelectedItemsCommands.h"
#include "board/ruru/QSInsertBeatCommand.h"
#include "board/ruru/QSInsertConnectorCommand.h"
#include "board/ruru/QSSelectAllBeatsCommand.h"
#include "board/ruru/RuruEditFixture.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoMgr.h"
#include "editing/find/QSFindDialog.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/text/FakeImageDecoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using qs::test::Calls;
using qs::test::RuruEditTest;

namespace QSBC = QSBoardCommands;

namespace {

using Zoom = QSDisplayBoardZoomCommand;

// Pins the zoom table at its edges. A level between two steps moves to the nearest step on either
// side, so 140 gives 150 going up and 100 going down.
TEST(BoardZoomStepsTest, StepsLabelsAndLimitsComeFromTheTable) {
    struct Case {
        double level;
        double next;
        double previous;
    };
    // Levels outside the limits are not pulled back by a step that leads further out: 400 stays
    // 400 going up but drops to 300 going down, and 2 rises to 5 but stays 2 going down. At the
    // limits themselves the outward step returns the same level.
    for (const Case& c : {Case{140, 150, 100}, Case{300, 300, 250}, Case{5, 25, 5},
                          Case{100, 150, 75}, Case{2, 5, 2}, Case{400, 400, 300}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Zoom::NextZoomStep(c.level), c.next);
        EXPECT_EQ(Zoom::PreviousZoomStep(c.level), c.previous);
    }
    EXPECT_EQ(Zoom::GetZoomLimits(), std::make_pair(5.0, 300.0));
    EXPECT_EQ(Zoom::GetZoomForCommand(13126), 150);
    EXPECT_EQ(Zoom::GetZoomLabel(13121), "5%");
    // An identifier that is no step.
    EXPECT_FALSE(Zoom::IsZoomCommand(13130));
    // An unknown number still yields a usable level and label, 100 and "100%", so a caller has to
    // ask IsZoomCommand first to tell it from the real 100% step.
    EXPECT_EQ(Zoom::GetZoomForCommand(13130), 100);
    EXPECT_EQ(Zoom::GetZoomLabel(13130), "100%");
}

} // namespace

class BoardMenuCommandsTest : public RuruEditTest {
protected:
    // The element after the board's update of the tag; `handled` gets the board's answer.
    FakeCommandUIObject Update(int tag, bool* handled = nullptr) {
        // The element is shared with the QSCommandUIObject, so what the board writes through `ui`
        // can be read back here. The caller gets a copy, which a later update does not change.
        auto element = std::make_shared<FakeCommandUIObject>(tag);
        QSCommandUIObject ui(element);
        const bool answer = mBoard->UpdateCommand(ui);
        if (handled != nullptr)
            *handled = answer;
        return *element;
    }
    // The id must belong to an item on the board, because the result of FindItem is dereferenced
    // without a check.
    QSGenericRect<int> RectOf(const QSUUID& id) { return mBoard->FindItem(id)->GetRect(); }
};

// The check mark follows the zoom level: it sits on 13125 at 100%, and running 13126 sets 150 and
// moves it there. Both entries are read before and after, so a mark left behind would show.
TEST_F(BoardMenuCommandsTest, AZoomStepIsCheckedAtItsLevelAndSetsIt) {
    const auto atHundred = Update(13125);
    EXPECT_EQ(atHundred.mTitle, "100%");
    EXPECT_TRUE(atHundred.mEnabled);
    EXPECT_TRUE(atHundred.mChecked);
    EXPECT_FALSE(Update(13126).mChecked);
    EXPECT_TRUE(mBoard->ExecuteCommand(13126));
    EXPECT_EQ(mBoard->GetZoomLevel(), 150);
    EXPECT_TRUE(Update(13126).mChecked);
    EXPECT_FALSE(Update(13125).mChecked);
}

TEST_F(BoardMenuCommandsTest, ANewBeatGoesToTheCornerOrBelowTheFirstSelectedCardAndHidesNone) {
    // With nothing selected it goes to the corner, where card a stands already: below a, then
    // below that one, each hiding no card.
    mBoard->UnSelectAllItems();
    // The command object keeps the id of the card it made, which is how the test finds that card
    // after Execute.
    QSInsertBeatCommand corner(mBoard.get());
    EXPECT_TRUE(corner.Execute());
    ASSERT_FALSE(corner.GetMadeID().is_nil());
    const QSGenericRect<int> a = RectOf(Find("a"));
    EXPECT_EQ(RectOf(corner.GetMadeID()).x, a.x);
    // The gap between the upper card's bottom edge and the new card is 5, and the left edges line
    // up.
    EXPECT_EQ(RectOf(corner.GetMadeID()).y, a.y + a.height + 5);
    // Execute leaves its new card selected. Without clearing that, the next card would be placed
    // by the selection and not by the corner rule.
    mBoard->UnSelectAllItems();
    QSInsertBeatCommand next(mBoard.get());
    next.Execute();
    const QSGenericRect<int> first = RectOf(corner.GetMadeID());
    EXPECT_EQ(RectOf(next.GetMadeID()).x, first.x);
    // Both a and the first new card are in the way now, so the search has to go past two cards
    // before it finds room.
    EXPECT_EQ(RectOf(next.GetMadeID()).y, first.y + first.height + 5);

    // The selection is newest first: b leads.
    Select({"a", "b"});
    // Card b was selected last and so counts as first. Both expected numbers come from b: 400 is
    // its left edge, and 105 is its bottom edge at 100 plus the gap of 5.
    QSInsertBeatCommand below(mBoard.get());
    below.Execute();
    EXPECT_EQ(RectOf(below.GetMadeID()).x, 400);
    EXPECT_EQ(RectOf(below.GetMadeID()).y, 105);
    // The new card is selected and alone.
    EXPECT_EQ(mBoard->GetSelectedItemIDs(), std::deque<QSUUID>{below.GetMadeID()});
}

// Runs the command twice against the same starting counts, first with no file chosen and then with
// one. The cancelled run must leave items, undo steps and pictures as they were, so the second run
// can expect exactly one more of each.
TEST_F(BoardMenuCommandsTest, AnImageBeatKeepsItsPictureAndACancelledOneGoes) {
    // Declared before the factory, which writes into this list for as long as it is installed.
    std::vector<std::string> dialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogFactory(dialogs);
    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> store;
    ScopedFake<QSImageDecoder, qs::test::FakeImageDecoder> decoder;
    const int before = mBoard->GetItemCount();
    const std::size_t steps = mScript.GetUndoMgr().GetUndoCount();
    QSInsertImageBeatCommand cancelled(mBoard.get());
    EXPECT_FALSE(cancelled.Execute());
    EXPECT_EQ(mBoard->GetItemCount(), before);
    // No step is left that would undo nothing.
    EXPECT_EQ(mScript.GetUndoMgr().GetUndoCount(), steps);
    EXPECT_TRUE(cancelled.GetMadeID().is_nil());
    // The one entry shows that the user was asked, so the false result comes from the empty answer
    // and not from an early exit.
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(mUndo.empty());
    EXPECT_EQ(mTokens.Count("SetListItemScrap"), 0);

    QSTemporaryFolder folder;
    folder.WriteFile("one.png", qs::test::FakePictureBytes(40, 30));
    // Filling mOpenChoice is what turns the fake dialog's answer from a cancel into a chosen file.
    // The file has to exist on disk by then, since the command is given only its path.
    dialogFactory->mOpenChoice = {(folder.Path() / "one.png").string()};
    QSInsertImageBeatCommand chosen(mBoard.get());
    EXPECT_TRUE(chosen.Execute());
    EXPECT_EQ(mBoard->GetItemCount(), before + 1);
    EXPECT_EQ(mScript.GetUndoMgr().GetUndoCount(), steps + 1);
    EXPECT_EQ(mUndo, Calls{"action 1047"});
    ASSERT_NE(mBoard->FindItem(chosen.GetMadeID()), nullptr);
    // The count runs over both commands. It was 0 after the cancelled one, so this single call
    // belongs to the chosen picture.
    EXPECT_EQ(mTokens.Count("SetListItemScrap"), 1);
}

TEST_F(BoardMenuCommandsTest, CascadeFromTheMenuStartsInTheMiddleOfTheVisibleArea) {
    // The middle is taken in whole numbers: the width 801 halves to 400 and the height 600 to 300.
    mDelegate->mVisibleArea = {true, {0, 0, 801, 600}};
    // Card a is selected last and therefore leads, so it is the one expected exactly on the middle
    // point.
    Select({"c", "a"});
    EXPECT_TRUE(mBoard->ExecuteCommand(QSBC::kCascadeFromMenu));
    EXPECT_EQ(RectOf(Find("a")).x, 400);
    EXPECT_EQ(RectOf(Find("a")).y, 300);
    EXPECT_EQ(mUndo.back(), "action 1060");
}

// Each command needs at least two selected cards and the right kind of board. The strip and the
// null board are tried while two cards are still selected on mBoard.
TEST_F(BoardMenuCommandsTest, TheArrangingCommandsWantSeveralCardsOnARuruRired) {
    QSRozovEdoDisplayBoard strip;
    // Each entry is a function and not a finished command, because a command is bound to its board
    // when it is made and the loop needs one for every board it tries.
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<QSCommandImp>(
                                                 QSDisplayBoard*)>>>
        commands = {
            {"cascade", [](QSDisplayBoard* b) {
                 return std::make_unique<QSCascadeItemsCommand>(b, QSBC::kCascadeFromMenu);
             }},
            {"column", [](QSDisplayBoard* b) {
                 return std::make_unique<QSAlignAsColumnCommand>(b, QSBC::kMakeColumn);
             }},
            {"row", [](QSDisplayBoard* b) {
                 return std::make_unique<QSAlignAsRowCommand>(b, QSBC::kMakeRowFromMenu);
             }},
            {"connect", [](QSDisplayBoard* b) {
                 return std::make_unique<QSInsertConnectorCommand>(b, QSBC::kConnect, nullptr);
             }},
        };
    for (const auto& [name, make] : commands) {
        SCOPED_TRACE(name);
        // The init capture is needed because `make` is a structured binding, which C++17 does not
        // let a lambda capture by its plain name.
        auto isEnabled = [&make = make](QSDisplayBoard* board) {
            auto element = std::make_shared<FakeCommandUIObject>();
            // The flag starts as true, so a false answer proves that Update switched the element
            // off.
            element->mEnabled = true;
            QSCommandUIObject ui(element);
            make(board)->Update(ui);
            return element->mEnabled;
        };
        // Select has to replace the old selection. From the second round on, a and b are still
        // selected from the round before, and adding to them would leave two cards here.
        Select({"a"});
        EXPECT_FALSE(isEnabled(mBoard.get()));
        Select({"a", "b"});
        EXPECT_TRUE(isEnabled(mBoard.get()));
        EXPECT_FALSE(isEnabled(&strip));
        EXPECT_FALSE(isEnabled(nullptr));
    }
}

TEST_F(BoardMenuCommandsTest, AnotherIdentifierChangesNothingAndIsStillHandled) {
    Select({"a", "b"});
    // Taken before the three commands run, so that a move by any of them shows up in the
    // comparison below.
    const QSGenericRect<int> a = RectOf(Find("a"));
    // The three arranging commands answer true for a number that is not theirs, yet move no card
    // and record no undo step. True therefore means handled here, not that something changed.
    EXPECT_TRUE(QSCascadeItemsCommand(mBoard.get(), QSBC::kMakeRow).Execute());
    EXPECT_TRUE(QSAlignAsColumnCommand(mBoard.get(), QSBC::kCascade).Execute());
    EXPECT_TRUE(QSAlignAsRowCommand(mBoard.get(), QSBC::kMakeColumn).Execute());
    EXPECT_EQ(RectOf(Find("a")), a);
    EXPECT_TRUE(mUndo.empty());
    // The connector command does not run another number, nor on another board.
    EXPECT_FALSE(QSInsertConnectorCommand(mBoard.get(), QSBC::kNewBeat, nullptr).Execute());
    QSRozovEdoDisplayBoard strip;
    EXPECT_FALSE(QSInsertConnectorCommand(&strip, QSBC::kConnect, nullptr).Execute());
}

TEST_F(BoardMenuCommandsTest, DisconnectIsEnabledWhileAConnectorTouchesTheSelection) {
    Select({"a", "b"});
    EXPECT_FALSE(Update(QSBC::kDisconnect).mEnabled);
    // One end in the selection is enough: a is selected and c is not, and Disconnect still becomes
    // available.
    Link("a", "c");
    EXPECT_TRUE(Update(QSBC::kDisconnect).mEnabled);
    // Connect depends on the number of selected cards, not on existing connectors, so it stays
    // enabled beside Disconnect and goes off once only a is left.
    EXPECT_TRUE(Update(QSBC::kConnect).mEnabled);
    Select({"a"});
    EXPECT_FALSE(Update(QSBC::kConnect).mEnabled);
}

TEST_F(BoardMenuCommandsTest, ACustomConnectorColourChecksCustom) {
    const QSColor odd(0x1234, 0x5678, 0x9ABC);
    Link("a", "b", odd);
    Select({"a", "b"});
    // The title has to be set before Update, because the check mark depends on it: the same colour
    // is checked under one title and not under another.
    auto checked = [this](const QSColor& color, const std::string& title) {
        auto element = std::make_shared<FakeCommandUIObject>();
        element->mTitle = title;
        QSCommandUIObject ui(element);
        EXPECT_TRUE(QSConnectorColorCommand(mBoard.get(), color).Update(ui));
        EXPECT_TRUE(element->mEnabled);
        return element->mChecked;
    };
    EXPECT_TRUE(checked(odd, "Custom..."));
    EXPECT_FALSE(checked(odd, "Red"));

    // A named colour checks its own title once the connectors take it.
    QSColor red = QSNamedColor::GetColorAtIndex(1);
    // Execute recolours the connector between a and b, so the mark moves from "Custom..." to the
    // title that equals the colour's own name.
    EXPECT_TRUE(QSConnectorColorCommand(mBoard.get(), red).Execute());
    EXPECT_TRUE(checked(red, red.GetName()));
    EXPECT_FALSE(checked(red, "Custom..."));

    // Without a connector: disabled, and nothing to check.
    Select({"c"});
    // Update answers false here, whereas with a connector it answers true. The flag is preset to
    // true so that the disabling is visible.
    auto element = std::make_shared<FakeCommandUIObject>();
    element->mEnabled = true;
    QSCommandUIObject ui(element);
    EXPECT_FALSE(QSConnectorColorCommand(mBoard.get(), red).Update(ui));
    EXPECT_FALSE(element->mEnabled);
}

TEST_F(BoardMenuCommandsTest, SelectAllTakesEveryCardOnlyOnARuruRired) {
    mBoard->UnSelectAllItems();
    bool handled = false;
    // Select All needs no earlier selection: it is enabled although everything was just
    // unselected.
    EXPECT_TRUE(Update(kQSSelectAllCommand, &handled).mEnabled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(mBoard->ExecuteCommand(kQSSelectAllCommand));
    EXPECT_EQ(mBoard->GetSelectedItemIDs().size(), 4u);
    QSRozovEdoDisplayBoard strip;
    // On a board of another kind, and with no board at all, Execute answers false, so it has to
    // test the pointer before using it.
    EXPECT_FALSE(QSSelectAllBeatsCommand(&strip).Execute());
    EXPECT_FALSE(QSSelectAllBeatsCommand(nullptr).Execute());
}

namespace {

// Notes the pages it is shown on.
class PageRecordingFindDialog : public QSFindDialog {
public:
    // Keeps every page in call order, so a test can tell which command opened which page.
    void Show(int page) override { mPages.push_back(page); }
    void Hide() override {}
    std::vector<int> mPages;
};

} // namespace

TEST_F(BoardMenuCommandsTest, FindAndGoToOpenTheFindWindowFromTheBoard) {
    // Takes the place of the find window until the test ends, so the board's commands reach the
    // recorder and no real window is shown.
    ScopedFake<QSFindDialog, PageRecordingFindDialog> dialog;
    EXPECT_TRUE(Update(kQSFindCommand).mEnabled);
    EXPECT_TRUE(mBoard->ExecuteCommand(kQSFindCommand));
    EXPECT_TRUE(mBoard->ExecuteCommand(kQSGoToCommand));
    EXPECT_EQ(dialog->mPages, (std::vector<int>{QSFindDialog::kFindPage, QSFindDialog::kGoToPage}));
}
