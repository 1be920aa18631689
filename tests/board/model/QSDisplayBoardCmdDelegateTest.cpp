/*
 * Checks how a board asks for permission before it runs a command. The delegate keeps track of the
 * current token as tokens are requested and released, and the batch class opens and closes a
 * transaction on the collaboration controller's queue. The last test joins the two: a delegate
 * that notes each request, along with the queue's depth at that moment, shows that edits ask from
 * inside an open transaction.
 */
#include "board/model/QSDisplayBoardCmdDelegate.h"

#include "board/model/QSBoardCommandBatch.h"
#include "core/commands/QSBaseToken.h"
#include "support/board/CardBoard.h"
#include "support/core/FakeCollabController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using qs::test::CardBoardTest;
using qs::test::TestBoard;

namespace {

// Grants or refuses as told, and notes each command with the depth of the collaboration
// transaction open when it was asked.
class NotingCmdDelegate : public QSDisplayBoardCmdDelegate {
public:
    // The requested token is already the current one when this is called, which is why its name
    // can be read from GetCurrentToken. The depth is -1 when no controller is installed.
    bool AllowTokenRequest(QSDisplayBoardBase*) override {
        const std::shared_ptr<QSCollabController> controller =
            QSCollabFactory::GetInstalledController();
        asked.emplace_back(GetCurrentToken()->GetName(),
                           controller ? controller->GetCommandQueue().GetDepth() : -1);
        return grant;
    }
    bool grant = true;
    std::vector<std::pair<std::string, int>> asked;
};

// Puts the delegate on the board for the length of a scope.
class InstalledDelegate {
public:
    // The previous delegate is read in the initializer list, before the body replaces it. The
    // destructor puts it back, so the board keeps no pointer to a delegate that goes out of scope.
    InstalledDelegate(QSDisplayBoard& board, QSDisplayBoardCmdDelegate& delegate)
        : mBoard(board), mPrevious(board.GetCommandDelegate()) {
        board.SetCommandDelegate(&delegate);
    }
    ~InstalledDelegate() { mBoard.SetCommandDelegate(mPrevious); }

private:
    QSDisplayBoard& mBoard;
    QSDisplayBoardCmdDelegate* mPrevious;
};

} // namespace

TEST(QSDisplayBoardCmdDelegateTest, AProbeLeavesTheOpeningTokenCurrent) {
    TestBoard board;
    QSDisplayBoardCmdDelegate delegate;
    // The flag decides whether a granted token becomes the current one: "SelectItem" does, while
    // the probe with false is granted and leaves it in place.
    QSBaseToken opening("SelectItem", true);
    QSBaseToken probe("temp", false);
    EXPECT_TRUE(delegate.RequestToken(&board, opening));
    EXPECT_TRUE(delegate.RequestToken(&board, probe));
    EXPECT_EQ(delegate.GetCurrentToken(), &opening);
    EXPECT_TRUE(delegate.IsHoldingCurrent());
    // Releasing a token that is not current must change nothing, or a probe would end the command
    // that is running.
    delegate.ReleaseToken(&board, probe);
    EXPECT_EQ(delegate.GetCurrentToken(), &opening) << "a token that is not current";
    EXPECT_TRUE(delegate.IsHoldingCurrent());
    delegate.ReleaseToken(&board, opening);
    EXPECT_EQ(delegate.GetCurrentToken(), nullptr);
    EXPECT_FALSE(delegate.IsHoldingCurrent());
}

TEST(QSDisplayBoardCmdDelegateTest, ARefusalForgetsTheCurrentTokenEvenAnOpeningOne) {
    TestBoard board;
    NotingCmdDelegate delegate;
    QSBaseToken opening("SelectItem", true);
    ASSERT_TRUE(delegate.RequestToken(&board, opening));
    delegate.grant = false;
    QSBaseToken nested("SetItemRect", true);
    EXPECT_FALSE(delegate.RequestToken(&board, nested));
    // The delegate does not fall back to the outer token after the refusal, though that one was
    // granted and never released.
    EXPECT_EQ(delegate.GetCurrentToken(), nullptr);
}

TEST(QSDisplayBoardCmdDelegateTest, TheBoardSetHoldsTheBoardNamesOnly) {
    const QSDisplayBoardCmdDelegate delegate;
    EXPECT_TRUE(delegate.IsLocalDelegate());
    EXPECT_FALSE(delegate.GetDisplayDataDelegate());
    for (const char* name : {"SelectItem", "DisplayBoardUndo", "RozovEdoHandleCommand"})
        EXPECT_TRUE(delegate.IsBoardCommand(name)) << name;
    // Names are matched whole and by case, so "selectitem" and the empty name are refused like the
    // names of other commands.
    for (const char* name : {"UpdateListItem", "SetZoomLevel", "TypeText", "selectitem", ""})
        EXPECT_FALSE(delegate.IsBoardCommand(name)) << name;
}

TEST(QSCollabCommandBatchTest, OpensTheControllersQueueAndClosesItOnce) {
    {
        // Without a controller the batch has no queue to open, and both its construction and its
        // destruction must cope with that.
        const QSCollabCommandBatch nothing;
        EXPECT_EQ(nothing.GetDepth(), -1) << "no controller";
    }
    ScopedCollabController controller;
    QSCommandQueue& queue = controller->GetCommandQueue();
    // An outer transaction makes a double close visible: the batch raises the depth from 1 to 2
    // and Close returns it to 1. If the destructor closed again, it would end the outer one and
    // leave 0.
    queue.Begin();
    {
        QSCollabCommandBatch transaction;
        EXPECT_EQ(transaction.GetDepth(), 2);
        transaction.Close();
        EXPECT_EQ(queue.GetDepth(), 1);
    }
    EXPECT_EQ(queue.GetDepth(), 1) << "closed explicitly, then destroyed: closed once";
    queue.End();
}

class QSBoardEditCallingOrderTest : public CardBoardTest {};

TEST_F(QSBoardEditCallingOrderTest, EveryEditIsAskedForInsideATransaction) {
    ScopedCollabController controller;
    // The card is added before the noting delegate is installed, so that adding it does not show
    // up in the list of requests.
    const QSUUID id = AddCard(*mBoard, "a", {0, 0, 200, 100});
    NotingCmdDelegate delegate;
    // Declared after the delegate, so it is destroyed first and the board lets go of the delegate
    // while that still exists.
    const InstalledDelegate installed(*mBoard, delegate);
    const std::shared_ptr<QSItem> card = mBoard->FindItem(id);
    mBoard->SelectItemByID(id);
    mBoard->SetItemRect(*card, {10, 10, 200, 100}, false);
    mBoard->MoveItemRect(*card, 5, 5, {0, 0}, false);
    mBoard->UnSelectItem(id);
    mBoard->SetSnapToGrid(false);
    // A depth of 1 each time shows two things: the transaction was opened before permission was
    // asked, and the one before it had been closed. A leftover transaction would show as 2.
    const std::vector<std::pair<std::string, int>> expected = {{"SelectItem", 1},
                                                               {"SetItemRect", 1},
                                                               {"MoveItemRect", 1},
                                                               {"UnSelectItem", 1},
                                                               {"ToggleSnapToGrid", 1}};
    EXPECT_EQ(delegate.asked, expected);
    EXPECT_EQ(controller->GetCommandQueue().GetDepth(), 0) << "each transaction closed";
}
