/*
 * Issues commands on a display board that has the collaboration delegate attached, then checks
 * whether each command runs on this machine and which messages the fake controller has collected.
 * A command asks through a subscriber token, the delegate answers by role and name, and the
 * message leaves when the outermost token or the open batch ends. The tests share the fixture's
 * message list, so a step that counts messages needs the list emptied or untouched before it.
 * Others compare the payload bytes, follow the holder of each card through its colour and enabled
 * state, and check how a session swaps delegates and undo targets.
 */
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"

#include "board/model/QSBoardCommandBatch.h"
#include "collabedit/board/CollabBoardFixture.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/streams/QSStreamObjectMap.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using qs::test::CollabBoardTest;
using qs::test::PlacingBoard;

namespace {

// The author and recipients come from the first message only. They stay 0 and empty when nothing
// was sent.
struct Outcome {
    bool runsHere;
    std::vector<std::string> sent;
    std::uint64_t author = 0;
    std::vector<std::uint64_t> recipients;
};

} // namespace

class QSDisplayBoardCollabCmdDelegateTest : public CollabBoardTest {
protected:
    // A command issued here on the board: whether it runs, and what leaves.
    Outcome Issue(QSDisplayBoard& board, const std::string& name) {
        // A test may have dropped the controller, hence the check. The list is emptied before the
        // card is added, so the exact lists expected by the callers also show that adding a card
        // sends nothing.
        if (mController.controller)
            mController->sent.clear();
        const QSUUID card = AddCard(board);
        bool granted = false;
        {
            // The token is destroyed before the batch, and the batch holds its messages until it
            // ends. The outcome can therefore be read only after this block.
            const QSCollabCommandBatch transaction;
            QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&> token(&board, name, true,
                                                                           card);
            granted = token.TryAcquire();
        }
        Outcome outcome;
        outcome.runsHere = granted;
        // With no controller there is no message list to read, so the outcome keeps its empty
        // defaults.
        if (!mController.controller)
            return outcome;
        outcome.sent = SentNames();
        if (!mController->sent.empty()) {
            // The payload is parsed back to get the author from its header. The 0 is only the
            // sender's number and has no effect on the author.
            outcome.author = QSRemoteCommandState::FromCommandPayload(
                                 mController->sent.front().GetPayload(), 0, nullptr)
                                 ->GetAuthor();
            outcome.recipients = mController->sent.front().GetRecipients();
        }
        return outcome;
    }
};

TEST_F(QSDisplayBoardCollabCmdDelegateTest, LocalCommandsRunHereOrGoToTheHostByRoleAndName) {
    auto placing = std::make_shared<PlacingBoard>();
    const QSUUID placingList = Script().GetDefaultSubscriberID(2);
    // The board is added before Attach(), and the assertion below makes sure the delegate reached
    // it. Without that, the story map rows would not test the delegate at all.
    Script().AddBoard(0, placing, &placingList);
    Attach();
    ASSERT_EQ(placing->GetCommandDelegate(), &mDelegate);
    // On the placing board a rectangle runs but is not sent, for host and client alike, while the
    // same command on the other board goes out. An empty list in a row means that the command runs
    // without a message.
    struct Row {
        const char* name;
        std::uint64_t host;
        bool story;
        const char* command;
        bool runsHere;
        std::vector<std::string> sent;
    } rows[] = {
        {"host: any", kLocal, false, "SelectItem", true, {"SelectItem to 2"}},
        {"host: any other", kLocal, false, "RemoveItem", true, {"RemoveItem to 2"}},
        {"client: a selection", kOther, false, "SelectItem", false, {"SelectItem to 3"}},
        {"client: undo start",
         kOther,
         false,
         "DisplayBoardStartUndoRecording",
         false,
         {"DisplayBoardStartUndoRecording to 3"}},
        {"client: undo stop",
         kOther,
         false,
         "DisplayBoardStopUndoRecording",
         false,
         {"DisplayBoardStopUndoRecording to 3"}},
        {"client: any other", kOther, false, "ToggleSnapToGrid", true, {"ToggleSnapToGrid to 2"}},
        {"host: a rectangle on the story map", kLocal, true, "SetItemRect", true, {}},
        {"client: a rectangle on the story map", kOther, true, "SetItemRect", true, {}},
        {"client: a rectangle in place", kOther, false, "SetItemRect", true, {"SetItemRect to 2"}},
        {"host: undo start", kLocal, false, "DisplayBoardStartUndoRecording", true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One delegate and one pair of boards serve every row. A role remembered from an earlier
        // row would show up as a failure in a later one.
        Share(row.host);
        const Outcome outcome =
            Issue(row.story ? static_cast<QSDisplayBoard&>(*placing) : *mRuru, row.command);
        EXPECT_EQ(outcome.runsHere, row.runsHere);
        EXPECT_EQ(outcome.sent, row.sent);
        if (!outcome.sent.empty()) {
            EXPECT_EQ(outcome.author, kLocal);
        }
        // A command that does not run here has to reach the host and nobody else, so the recipient
        // list must hold exactly that one writer.
        if (!row.runsHere) {
            EXPECT_EQ(outcome.recipients, std::vector<std::uint64_t>{row.host});
        }
    }
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest, WithoutASessionDocumentOnlyTheHostingWriterRuns) {
    Attach();
    mController->documentReady = false;
    EXPECT_FALSE(Issue(*mRuru, "RemoveItem").runsHere);
    // Only this flag changes between the two calls, so the different answer comes from hosting
    // alone.
    mController->hosting = true;
    EXPECT_TRUE(Issue(*mRuru, "RemoveItem").runsHere) << "the host before its document is shared";
    // Issue() empties the list first, so this covers the host's command only. It has to come
    // before Drop(), after which there is no list to look at.
    EXPECT_TRUE(mController->sent.empty());
    mController.Drop();
    EXPECT_TRUE(Issue(*mRuru, "SelectItem").runsHere) << "without a controller, as a local board";
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest, TwoCommandsOfOneTransactionLeaveTogetherInOrder) {
    Attach();
    const QSUUID card = AddCard(*mRuru);
    {
        // The batch keeps both messages back until the closing brace, which is why the list is
        // still empty inside the block.
        const QSCollabCommandBatch transaction;
        mRuru->SelectItemByID(card);
        // This setter goes out under the command name ToggleSnapToGrid, not under its own.
        mRuru->SetSnapToGrid(false);
        EXPECT_TRUE(mController->sent.empty());
    }
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"SelectItem to 2", "ToggleSnapToGrid to 2"}));
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest, ACommandInsideAnotherIsNotSentApart) {
    Attach();
    const QSUUID card = AddCard(*mRuru);
    {
        // No batch is open here, so the message leaves when this token ends. The selection made
        // while the token is held runs as part of the paste and adds no message of its own.
        QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&> outer(&*mRuru, "PasteItems", true,
                                                                       card);
        ASSERT_TRUE(outer.TryAcquire());
        mRuru->SelectItemByID(card);
        EXPECT_TRUE(mController->sent.empty());
    }
    EXPECT_EQ(SentNames(), std::vector<std::string>{"PasteItems to 2"});
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest, PayloadMatchesTheListingByteForByte) {
    // The payload carries the identifiers of both the board and the card. Generated ones would
    // differ on each run and could not match a stored listing.
    mRuru->SetSubscriberID(QSUUIDTools::FromString("0a0b0c0d-0000-4000-8000-000000000001"));
    const QSUUID card = QSUUIDTools::FromString("00000000-0000-4000-8000-0000000000ff");
    const QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&> token(&*mRuru, "SelectItem",
                                                                         true, card);
    // All eight bytes of this author differ, so a wrong byte order would show in the comparison.
    const std::vector<std::uint8_t> payload =
        QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(0x0102030405060708ULL, token);
    std::ifstream listing(std::string(QS_SOURCE_DIR) + "/tests/board/data/select-item-command.hex");
    ASSERT_TRUE(listing) << "the listing is checked in";
    std::string expected;
    // Empty lines and lines starting with '#' are skipped. The added space keeps the last byte of
    // one line from running into the first byte of the next.
    for (std::string line; std::getline(listing, line);)
        if (!line.empty() && line[0] != '#')
            expected += line + ' ';
    // The listing is decoded and written out again, so its own spacing and letter case do not
    // matter.
    EXPECT_EQ(QSHex(std::string(payload.begin(), payload.end())), QSHex(QSBytesFromHex(expected)));
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest, HolderColoursAreShadedAndFollowTheHolder) {
    const QSUUID mine = AddCard(*mRuru);
    const QSUUID theirs = AddCard(*mRuru);
    const QSUUID colourless = AddCard(*mRuru);
    const QSUUID free = AddCard(*mRuru);
    Attach(); // the host's cards take the delegate's colours
    mRuru->SelectItemByID(mine);
    // One card goes to each of the two other writers; the fourth card is left with no holder.
    for (const QSUUID& id : {theirs, colourless})
        Receive(*mRuru, "SelectItem", id == theirs ? kOther : kThird, id);
    const auto colour = [this](const QSUUID& id) {
        return mDelegate.GetHolderColor(*mRuru->FindItem(id));
    };
    EXPECT_EQ(colour(mine), QSColor(49344, 0, 0)) << "65535 × 49344 / 65535";
    EXPECT_EQ(colour(theirs), QSColor(0, 49344, 0));
    // The fallback is the card's own background. It applies to a card held by kThird as well as to
    // a card nobody holds.
    EXPECT_EQ(colour(colourless), mRuru->FindItem(colourless)->GetBackgroundColor());
    EXPECT_EQ(colour(free), mRuru->FindItem(free)->GetBackgroundColor());
    EXPECT_FALSE(mRuru->FindItem(theirs)->IsEnabled()) << "held cards cannot be selected here";
    EXPECT_TRUE(mRuru->FindItem(free)->IsEnabled());
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest,
       AJoiningWriterLearnsTheHeldCardsAndALeavingOneFreesThem) {
    Attach();
    const QSUUID heldByOther = AddCard(*mRuru);
    const QSUUID mine = AddCard(*mRuru);
    Receive(*mRuru, "SelectItem", kOther, heldByOther);
    mRuru->SelectItemByID(mine);
    // This attempt must not take the card over: the map read below still names kOther as its
    // holder.
    mRuru->SelectItemByID(heldByOther);
    mController->sent.clear();

    mDelegate.DidAddWriter(*mController.controller, kThird);
    ASSERT_EQ(SentNames(), std::vector<std::string>{"UpdateDisplayBoardSelections to 3"});
    EXPECT_EQ(mController->sent[0].GetRecipients(), std::vector<std::uint64_t>{kThird});
    const auto state =
        QSRemoteCommandState::FromCommandPayload(mController->sent[0].GetPayload(), 0, nullptr);
    QSUUID board;
    // The payload names its board first, so the identifier has to be read before the map.
    state->GetStream() >> board;
    std::map<QSUUID, unsigned long long> held;
    // The wrapper fills the map it points to, so that map must outlive it.
    QSStreamObjectMap<QSUUID, unsigned long long> map(&held);
    state->GetStream().ReadObject(map);
    EXPECT_EQ(held, (std::map<QSUUID, unsigned long long>{{heldByOther, kOther}, {mine, kLocal}}));

    mDelegate.DidRemoveWriter(kOther);
    EXPECT_FALSE(mDelegate.GetHolder(heldByOther));
    EXPECT_TRUE(mRuru->FindItem(heldByOther)->IsEnabled());
}

// A script sent again to every writer reloads theirs: the holders follow it to all of them.
TEST_F(QSDisplayBoardCollabCmdDelegateTest, AScriptSentToEveryWriterIsFollowedByItsHolders) {
    Attach();
    const QSUUID heldByOther = AddCard(*mRuru);
    Receive(*mRuru, "SelectItem", kOther, heldByOther);
    mController->sent.clear();

    mDelegate.DidAddWriter(*mController.controller, QSCollabController::kEveryWriter);
    ASSERT_EQ(SentNames(), std::vector<std::string>{"UpdateDisplayBoardSelections to 2"});
    // An empty recipient list goes with the message for everyone, whereas a single joining writer
    // is named in it.
    EXPECT_TRUE(mController->sent[0].GetRecipients().empty());
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest, SessionStartAndEndSwapTheBoardsDelegates) {
    QSDisplayBoardCmdDelegate* const own = mRuru->GetCommandDelegate();
    Attach();
    // Attach() has already started the session once. If this second start noted the collaboration
    // delegate as the earlier one, the end of the session would put that back instead of the
    // board's own.
    mDelegate.DidStartSession(*mController->FindDocumentInfo(""));
    EXPECT_EQ(mRuru->GetCommandDelegate(), &mDelegate);
    const QSUUID card = AddCard(*mRuru);
    Receive(*mRuru, "SelectItem", kOther, card);
    mDelegate.EndSessionForDocument();
    // Tests that end the session themselves also clear this fixture flag by hand.
    mAttached = false;
    EXPECT_EQ(mRuru->GetCommandDelegate(), own) << "attached twice, the first delegate comes back";
    EXPECT_FALSE(mDelegate.GetHolder(card));
}

TEST_F(QSDisplayBoardCollabCmdDelegateTest, ABoardThatGoesTellsTheOthersWhoLeaves) {
    Attach();
    mDelegate.WillDestroyBoard(*mRuru);
    ASSERT_EQ(mController->sent.size(), 1u);
    EXPECT_EQ(mController->sent[0].GetType(), "disconn");
    // The first four bytes give the length of the name, 2, the next two are the name, and the last
    // two are the flag.
    EXPECT_EQ(QSHex(std::string(mController->sent[0].GetPayload().begin(),
                                mController->sent[0].GetPayload().end())),
              "00 00 00 02 4D 65 00 01")
        << "the name, then the host flag";
}

namespace {

// Takes the history of one undoable only.
class OneTargetUndoDelegate : public QSUndoMgrDelegate {
public:
    bool AllowsUndo(QSUndoMgr&, QSUndoable* target) override { return target == accepted; }
    // It stays null in the test below, so the delegate refuses the board's history.
    QSUndoable* accepted = nullptr;
};

// Serves only as a second target that can be told apart from the board by its address.
class OtherUndoable : public QSUndoable {
public:
    QSUndoMgr* GetUndoMgr() override { return nullptr; }
};

} // namespace

TEST_F(QSDisplayBoardCollabCmdDelegateTest, TheUndoTargetIsTheBoardAndAForeignHistoryGoes) {
    QSUndoMgr& manager = *mRuru->GetUndoMgr();
    OneTargetUndoDelegate undo;
    manager.PushDelegate(&undo);
    const QSUUID card = AddCard(*mRuru);
    {
        // As every move does, the step is told its board before the card moves.
        const QSUndoRecordingScope recording(static_cast<QSUndoable&>(*mRuru), 1055);
        // The value passed is the address of the board's own identifier, not a copy of it.
        mRuru->SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                            reinterpret_cast<std::intptr_t>(&mRuru->GetSubscriberID()));
        mRuru->MoveItemRect(*mRuru->FindItem(card), 10, 0, {0, 0}, false);
    }
    // Without a history at this point, the check after SetUndoTarget() would pass for no reason.
    ASSERT_TRUE(manager.CanUndo());
    OtherUndoable other;
    // With this target in place, one pop tells the two cases apart: null if the board replaced it,
    // this object if the board was stacked on top.
    undo.PushTarget(&other);

    mDelegate.SetUndoTarget(*mRuru);
    EXPECT_FALSE(manager.CanUndo()) << "a history the delegate does not take for the board";
    EXPECT_EQ(undo.GetTarget(), static_cast<QSUndoable*>(&*mRuru));
    undo.PopTarget();
    EXPECT_EQ(undo.GetTarget(), nullptr) << "the earlier target was replaced, not stacked";
    // The delegate is a local of this test, so the manager has to let go of it before the test
    // returns.
    manager.PopDelegate();
}
