/*
 * Hands the delegate commands as if other writers had sent them, and checks what they do to the
 * board, the script, the table of card holders and the messages relayed. Receive() covers the
 * ordinary case with a name, an author and arguments. Tests that need a cut payload or an
 * unhandled name build the state with WriteCommandPayload() and FromCommandPayload() and call
 * HandleRemoteCommand() directly. The role matters: a host records and relays a selection, while a
 * client selects what comes back to it under its own number. The last test checks the payload
 * parser alone, without a board.
 */
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"

#include "board/clipboard/QSListItemStream.h"
#include "board/clipboard/QSListItemsStream.h"
#include "collabedit/board/CollabBoardFixture.h"
#include "core/base/QSException.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/streams/QSStreamObjectMap.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/core/QSStreamBytes.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using qs::test::CollabBoardTest;
using qs::test::PlacingBoard;

namespace {

// Notes the selection changes announced, as "previous -> new" counts.
class SelectionAnnouncements : public QSObserver {
public:
    SelectionAnnouncements() {
        QSNotificationCenter::The().AddObserver(this, QSBeatSelectionChangedMessage::kName,
                                                nullptr);
    }
    // The notification center outlives this object, which is a local of a test, so the observer
    // must take itself off the list before it goes.
    ~SelectionAnnouncements() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // The cast gives null when a notification carries no message of this class, as when a test
        // posts the name with a null message. Such a notification is noted as "posted".
        const auto* message =
            dynamic_cast<const QSBeatSelectionChangedMessage*>(notification.GetMessage());
        if (message == nullptr)
            seen.push_back("posted");
        else
            seen.push_back(std::to_string(message->GetPreviousSelection().size()) + " -> " +
                           std::to_string(message->GetNewSelection().size()));
    }
    std::vector<std::string> seen;
};

using HeldMap = std::map<QSUUID, unsigned long long>;

} // namespace

class QSDisplayBoardRemoteCommandsTest : public CollabBoardTest {
protected:
    // Attaches before the test body runs. A test that calls Share(kOther) afterwards becomes a
    // client in a session that has already started.
    QSDisplayBoardRemoteCommandsTest() { Attach(); }

    std::optional<std::uint64_t> Holder(const QSUUID& id) const { return mDelegate.GetHolder(id); }
    bool IsSelected(const QSUUID& id) { return mRuru->FindItem(id)->IsSelected(); }
    // A map of held cards as the host sends it.
    void ReceiveHeld(HeldMap held, std::uint64_t author = kOther) {
        // The wrapper points to the map instead of copying it. The map is therefore taken by
        // value, which gives the wrapper a modifiable object that lives until Receive() returns.
        const QSStreamObjectMap<QSUUID, unsigned long long> map(&held);
        Receive(*mRuru, "UpdateDisplayBoardSelections", author, map);
    }
};

TEST_F(QSDisplayBoardRemoteCommandsTest, TheHostHoldsAnotherWritersSelectionAndRelaysIt) {
    const QSUUID card = AddCard(*mRuru);
    // Has to exist before the first command arrives, or the first change would be missed.
    SelectionAnnouncements announced;
    Receive(*mRuru, "SelectItem", kOther, card);
    EXPECT_EQ(Holder(card), kOther);
    EXPECT_FALSE(IsSelected(card)) << "the host's own selection stays";
    ASSERT_EQ(SentNames(), std::vector<std::string>{"SelectItem to 2"});
    EXPECT_EQ(
        QSRemoteCommandState::FromCommandPayload(mController->sent[0].GetPayload(), 0, nullptr)
            ->GetAuthor(),
        kOther)
        << "relayed for the writer who issued it";

    Receive(*mRuru, "UnSelectItem", kOther, card);
    EXPECT_FALSE(Holder(card));
    // Another writer's selection is announced here even though the host's own selection never
    // changes.
    EXPECT_EQ(announced.seen, (std::vector<std::string>{"0 -> 1", "1 -> 0"}));
}

TEST_F(QSDisplayBoardRemoteCommandsTest, AClientSelectsItsRelayedSelectionUnlessAnotherHoldsIt) {
    Share(kOther);
    const QSUUID free = AddCard(*mRuru);
    const QSUUID taken = AddCard(*mRuru);
    // This command comes first so that the card already has a holder when the local writer's
    // selection of it arrives.
    Receive(*mRuru, "SelectItem", kThird, taken);
    // A client's selection does not run when it is issued. It takes effect when it arrives as a
    // command with the client's own number as author, which is what this line plays.
    Receive(*mRuru, "SelectItem", kLocal, free);
    // Differs from the line above only in the card, so the existing holder is the one reason for
    // the refusal.
    Receive(*mRuru, "SelectItem", kLocal, taken);
    EXPECT_TRUE(IsSelected(free));
    EXPECT_FALSE(IsSelected(taken));
    EXPECT_TRUE(mController->sent.empty()) << "a client relays nothing";
}

// A fixture of its own is needed because the other one attaches in its constructor, before a test
// could make this machine a client.
class QSDisplayBoardClientSessionTest : public CollabBoardTest {};

TEST_F(QSDisplayBoardClientSessionTest, TheCardsAskTheDelegateOnlyOnceTheHeldMapCame) {
    // The role must be set before Attach(), since the test is about what a client gets at the
    // start of a session.
    Share(kOther);
    const QSUUID card = AddCard(*mRuru);
    Attach();
    // The delegate records the holder at once, but the card does not ask it yet and so still
    // counts as enabled.
    Receive(*mRuru, "SelectItem", kThird, card);
    ASSERT_EQ(mDelegate.GetHolder(card), kThird);
    EXPECT_TRUE(mRuru->FindItem(card)->IsEnabled()) << "the session start gave no delegate";
    HeldMap held{{card, kThird}};
    const QSStreamObjectMap<QSUUID, unsigned long long> map(&held);
    // The map names the same holder as before. What changes is that the cards now ask the
    // delegate, and the card becomes disabled.
    Receive(*mRuru, "UpdateDisplayBoardSelections", kOther, map);
    EXPECT_FALSE(mRuru->FindItem(card)->IsEnabled());
}

TEST_F(QSDisplayBoardRemoteCommandsTest, CardCommandsChangeTheBoardAsSent) {
    const QSUUID card = AddCard(*mRuru, {40, 40, 200, 100});
    const QSUUID added = QSUUIDTools::Generate();
    const QSItemType kind = 1;
    Receive(*mRuru, "AddItem", kOther, added, kind, QSGenericRect<int>(100, 300, 240, 100));
    ASSERT_TRUE(mRuru->FindItemEntry(added));
    EXPECT_EQ(mRuru->FindItem(added)->GetRect(), QSGenericRect<int>(100, 300, 240, 100));
    EXPECT_EQ(Holder(added), kOther) << "a card added is its author's";

    // The two numbers are offsets added to the position, and the size is kept: 40 + 20 = 60 and 40
    // + 40 = 80, still 200 by 100.
    Receive(*mRuru, "MoveItemRect", kOther, card, 20, 40, QSGenericPoint<int>(0, 0));
    EXPECT_EQ(mRuru->FindItem(card)->GetRect(), QSGenericRect<int>(60, 80, 200, 100));
    // Unlike a move, this replaces position and size together.
    Receive(*mRuru, "SetItemRect", kOther, card, QSGenericRect<int>(0, 0, 300, 120));
    EXPECT_EQ(mRuru->FindItem(card)->GetRect(), QSGenericRect<int>(0, 0, 300, 120));

    // Starts from the opposite of the current state, so a command that did nothing would fail the
    // check.
    const bool snap = !mRuru->IsSnapToGrid();
    Receive(*mRuru, "ToggleSnapToGrid", kOther, snap);
    EXPECT_EQ(mRuru->IsSnapToGrid(), snap);

    const QSColor pink(65535, 40000, 50000);
    // The colour is looked up in the script's list item, which shows that the command changes the
    // script's data and not just the card on the board.
    Receive(*mRuru, "SetListItemColor", kOther, card, pink);
    EXPECT_EQ(Script().FindListItem(card)->GetAttributeValue(QSListItemKeys::kColor)->GetValue(),
              pink);
    Receive(*mRuru, "SetListItemString", kOther, card, std::string("Title"),
            std::string("Midpoint"));
    EXPECT_EQ(Script().FindListItem(card)->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(),
              "Midpoint");

    Receive(*mRuru, "RemoveItem", kOther, added);
    EXPECT_FALSE(mRuru->FindItem(added));
    // Nothing has emptied the list since the test began, so this covers every command above.
    EXPECT_TRUE(mController->sent.empty()) << "applied commands are not sent again";
}

TEST_F(QSDisplayBoardRemoteCommandsTest, AReceivedScrapReplacesTheCardsWholeText) {
    namespace range = qs::textinterface::range;
    const auto textOf = [](const std::string& words) {
        auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
        text->InsertText(words, range::DOCUMENT, false, false);
        auto scrap = std::make_shared<QSSPScrapText>();
        scrap->SetText(text);
        return scrap;
    };
    const QSUUID card = AddCard(*mRuru);
    const std::shared_ptr<QSListItem> item = Script().FindListItem(card);
    item->AddAttribute(QSListItemKeys::kContent);
    // The old words are there so that replacing can be told from inserting: a scrap merely added
    // would leave them in the result.
    item->GetAttributeValue(QSListItemKeys::kContent)->SetValue(textOf("Old words."));
    const std::shared_ptr<QSSPScrapText> sent = textOf("She waits.");
    // The scrap itself is the argument, not the shared pointer to it.
    Receive(*mRuru, "SetListItemScrap", kOther, card, std::string("Content"),
            static_cast<const QSSPScrapText&>(*sent));
    // The text is looked up again after the command, so the check holds whether the handler
    // changed the old text object or put in a new one.
    QSRozavText& content =
        *item->GetAttributeValue(QSListItemKeys::kContent)->GetValue()->GetText();
    EXPECT_EQ(content.GetText(range::DOCUMENT, 0), "She waits.");
}

TEST_F(QSDisplayBoardRemoteCommandsTest, APageGoalMakesTheBeatItNamesAndHoldsIt) {
    const QSUUID beat = QSUUIDTools::Generate();
    // The script does not know this identifier, so the command has to create the beat first. The
    // goal is the first number divided by the second: 16.0 / 8.0 = 2.0.
    Receive(*mRuru, "SetListItemPageGoal", kOther, beat, 16.0, 8.0, 0);
    const std::shared_ptr<QSListItem> item = Script().FindListItem(beat);
    ASSERT_TRUE(item);
    EXPECT_TRUE(mRuru->FindItemEntry(beat)) << "shown as a beat card";
    EXPECT_DOUBLE_EQ(item->GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue(), 2.0)
        << "16 eighths";
    EXPECT_EQ(Holder(beat), kOther);

    auto placing = std::make_shared<PlacingBoard>();
    const QSUUID list = Script().GetDefaultSubscriberID(2);
    Script().AddBoard(0, placing, &list);
    const QSUUID placed = QSUUIDTools::Generate();
    // A goal of zero, 0.0 / 8.0, still creates the beat and is stored as 0.0.
    Receive(*placing, "SetListItemPageGoal", kOther, placed, 0.0, 8.0, 0);
    EXPECT_TRUE(placing->FindItemEntry(placed)) << "on a board that places its cards itself";
    EXPECT_DOUBLE_EQ(
        Script().FindListItem(placed)->GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue(),
        0.0);
}

TEST_F(QSDisplayBoardRemoteCommandsTest, PastedCardsTakeTheSendersIdentifiers) {
    const QSUUID card = AddCard(*mRuru, {40, 40, 200, 100});
    const QSUUID sendersCopy = QSUUIDTools::Generate();
    QSListItemsStream items(
        {QSListItemsStream::Count, QSListItemsStream::Items, QSListItemsStream::Post},
        QSListItemsStream::MakeBoardItemFactory(mRuru));
    items.AddListItem(Script().FindListItem(card));
    QSMemObject block(0, 256);
    {
        QSOStream stream(&block);
        stream.WriteObject(items);
    }
    // Maps each copied card to the identifier its copy got at the sender. The receiver has to use
    // that one and not generate another, or later commands naming the copy would find no card
    // here.
    std::map<QSUUID, QSUUID> ids{{card, sendersCopy}};
    const QSStreamObjectMap<QSUUID, QSUUID> map(&ids);
    Receive(*mRuru, "PasteItems", kOther, block, map);
    EXPECT_TRUE(mRuru->FindItemEntry(sendersCopy));
    // The original keeps its identifier and its place on the board, so the paste adds a card and
    // does not rename one.
    EXPECT_TRUE(mRuru->FindItemEntry(card));
}

TEST_F(QSDisplayBoardRemoteCommandsTest, APastedCardTheScriptHasKeepsItsObject) {
    const QSUUID card = AddCard(*mRuru, {40, 40, 200, 100});
    const std::shared_ptr<QSListItem> held = Script().FindListItem(card);
    // A separate object with the identifier of a card the script already has, which makes the
    // paste an update.
    const auto revised = std::make_shared<QSListItem>(1, card);
    revised->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Revised");
    QSListItemStream itemStream;
    itemStream.SetBoard(mRuru);
    itemStream.SetListItem(revised);
    Receive(*mRuru, "PasteItem", kOther, itemStream);
    // Compares pointers. The new values are taken into the existing object, so code that already
    // holds it sees the revised title.
    EXPECT_EQ(Script().FindListItem(card), held);
    EXPECT_EQ(held->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(), "Revised");
    EXPECT_TRUE(mRuru->FindItemEntry(card));
}

TEST_F(QSDisplayBoardRemoteCommandsTest, ABoardThatPlacesItsCardsIgnoresReceivedRectangles) {
    auto placing = std::make_shared<PlacingBoard>();
    const QSUUID list = Script().GetDefaultSubscriberID(2);
    Script().AddBoard(0, placing, &list);
    const QSUUID card = AddCard(*placing, {10, 10, 100, 50});
    // Only the position differs from the card's rectangle, and even that is not taken over.
    Receive(*placing, "SetItemRect", kOther, card, QSGenericRect<int>(500, 500, 100, 50));
    EXPECT_EQ(placing->FindItem(card)->GetRect(), QSGenericRect<int>(10, 10, 100, 50));
}

TEST_F(QSDisplayBoardRemoteCommandsTest, TheHeldMapIsReplacedWholeOrNotAtAll) {
    const QSUUID a = AddCard(*mRuru);
    const QSUUID b = AddCard(*mRuru);
    ReceiveHeld({{a, kOther}});
    EXPECT_EQ(Holder(a), kOther);
    EXPECT_FALSE(mRuru->FindItem(a)->IsEnabled()) << "the cards ask the delegate now";

    // A map of two entries cut after the first: the writers keep the map they had.
    HeldMap two{{a, kThird}, {b, kThird}};
    // Both entries name kThird, while the map in force names kOther for the first card. A map
    // applied halfway would therefore show in the first holder.
    const QSStreamObjectMap<QSUUID, unsigned long long> map(&two);
    QSSubscriberDelegateToken<QSDisplayBoard, const QSStreamObjectMap<QSUUID, unsigned long long>&>
        token(&*mRuru, "UpdateDisplayBoardSelections", true, map);
    std::vector<std::uint8_t> payload =
        QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(kOther, token);
    // An eight-byte writer number, the 36 characters of an identifier and the four bytes of its
    // length: 48 bytes off the end.
    const std::size_t cut = 8 + 36 + 4; // the second value and key
    payload.resize(payload.size() - cut);
    // The token's length and the map's frame say what is left.
    const auto patch = [&payload](std::size_t at, std::int32_t by) {
        // Reads four bytes with the highest first, subtracts, and writes them back in the same
        // order with shifts of 24, 16, 8 and 0.
        std::int32_t value = (payload[at] << 24) | (payload[at + 1] << 16) |
                             (payload[at + 2] << 8) | payload[at + 3];
        value -= by;
        for (int i = 0; i < 4; ++i)
            payload[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    // The token's length follows a header of 24 bytes. Left as it was, it would reach past the
    // bytes, and the parser would refuse the payload before the map was ever read.
    patch(24, static_cast<std::int32_t>(cut));
    // Counts 28 bytes of header and token length, 4 for the length of the name, 28 for the name,
    // and 4 + 36 for the board's identifier, which puts the map's frame at 100.
    const std::size_t mapFrame = 28 + 4 + 28 + 4 + 36;
    patch(mapFrame, static_cast<std::int32_t>(cut));
    std::unique_ptr<QSRemoteCommandState> state =
        QSRemoteCommandState::FromCommandPayload(payload, kOther, Script().GetSPText());
    mDelegate.HandleRemoteCommand(state);
    // Still kOther and not kThird, so the readable first entry was not applied either.
    EXPECT_EQ(Holder(a), kOther);
    EXPECT_FALSE(Holder(b));
}

TEST_F(QSDisplayBoardRemoteCommandsTest, AnUndoRecordingEndsWithItsStopOrItsAuthor) {
    const int action = 1055;
    Receive(*mRuru, "DisplayBoardStartUndoRecording", kOther, action, false);
    EXPECT_TRUE(mRuru->GetUndoMgr()->IsRecording());
    // Arrives while a recording is running. If it had taken the recording over, the removal of
    // kThird on the next line would end it.
    Receive(*mRuru, "DisplayBoardStartUndoRecording", kThird, action, false);
    mDelegate.DidRemoveWriter(kThird);
    EXPECT_TRUE(mRuru->GetUndoMgr()->IsRecording()) << "the second start was passed over";
    // The stop comes from a writer who did not start the recording, and it ends it all the same.
    Receive(*mRuru, "DisplayBoardStopUndoRecording", kThird);
    EXPECT_FALSE(mRuru->GetUndoMgr()->IsRecording());

    Receive(*mRuru, "DisplayBoardStartUndoRecording", kOther, action, false);
    mDelegate.DidRemoveWriter(kThird);
    EXPECT_TRUE(mRuru->GetUndoMgr()->IsRecording()) << "another writer left";
    mDelegate.DidRemoveWriter(kOther);
    EXPECT_FALSE(mRuru->GetUndoMgr()->IsRecording()) << "its author left: no stop will come";

    // Starts another recording so that the end of the session, with neither a stop nor a leaving
    // author, is what closes it.
    Receive(*mRuru, "DisplayBoardStartUndoRecording", kOther, action, false);
    mDelegate.EndSessionForDocument();
    mAttached = false;
    EXPECT_FALSE(mRuru->GetUndoMgr()->IsRecording());
}

TEST_F(QSDisplayBoardRemoteCommandsTest, CommandsWithoutHandlersStayWithTheCaller) {
    for (const char* name : {"DisplayBoardUndo", "TypeText", "NoSuchCommand"}) {
        SCOPED_TRACE(name);
        const QSSubscriberDelegateToken<QSDisplayBoard> token(&*mRuru, name, true);
        std::unique_ptr<QSRemoteCommandState> state = QSRemoteCommandState::FromCommandPayload(
            QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(kOther, token), kOther,
            Script().GetSPText());
        // The state is passed by reference. That it is still set afterwards tells the caller that
        // the delegate did not take the command over.
        mDelegate.HandleRemoteCommand(state);
        EXPECT_TRUE(state);
    }
}

TEST_F(QSDisplayBoardRemoteCommandsTest, DamagedCommandsChangeNothing) {
    const QSUUID card = AddCard(*mRuru, {40, 40, 200, 100});
    const std::string damaged = "not-an-identifier";
    // Counted beforehand, because a beat created under some other identifier could not be looked
    // up by name.
    const std::size_t beats = Script().GetList(1)->GetItems().size();

    Receive(*mRuru, "SelectItem", kOther, damaged);
    Receive(*mRuru, "SetListItemPageGoal", kOther, damaged, 16.0, 8.0, 0);
    EXPECT_EQ(Script().GetList(1)->GetItems().size(), beats) << "no beat under a fresh identifier";
    // The host relays a valid selection, so an empty list shows that the damaged one was dropped
    // before that step.
    EXPECT_TRUE(mController->sent.empty());

    const QSUUID nobodys = QSUUIDTools::Generate();
    // This identifier is well formed but belongs to no card, unlike the damaged text above.
    Receive(*mRuru, "SelectItem", kOther, nobodys);
    EXPECT_FALSE(Holder(nobodys)) << "a card the script lacks is held by nobody";

    // The left edge would still fit, 40 + 2147483600 = 2147483640, but adding the width of 200
    // passes the int limit of 2147483647.
    Receive(*mRuru, "MoveItemRect", kOther, card, 2147483600, 0, QSGenericPoint<int>(0, 0));
    // Here 2147483000 + 2000 passes the same limit, so the whole rectangle is refused and not cut
    // to fit.
    Receive(*mRuru, "SetItemRect", kOther, card, QSGenericRect<int>(2147483000, 0, 2000, 100));
    EXPECT_EQ(mRuru->FindItem(card)->GetRect(), QSGenericRect<int>(40, 40, 200, 100));
}

TEST_F(QSDisplayBoardRemoteCommandsTest, WithoutAControllerNothingIsApplied) {
    const QSUUID card = AddCard(*mRuru);
    mDelegate.EndSessionForDocument();
    mAttached = false;
    // The session is ended while the controller still exists, and only then is the controller
    // dropped.
    mController.Drop();
    Receive(*mRuru, "RemoveItem", kOther, card);
    EXPECT_TRUE(mRuru->FindItemEntry(card));
}

TEST_F(QSDisplayBoardRemoteCommandsTest, AThrowingHandlerEndsItsCommandOnly) {
    auto placing = std::make_shared<PlacingBoard>();
    const QSUUID list = Script().GetDefaultSubscriberID(2);
    Script().AddBoard(0, placing, &list);
    const QSUUID id = QSUUIDTools::Generate();
    const QSItemType kind = 1;
    // On this board the command leaves neither a card nor a holder, so no writer ends up holding a
    // card that was never added.
    Receive(*placing, "AddItem", kOther, id, kind, QSGenericRect<int>(0, 0, 100, 50));
    EXPECT_FALSE(placing->FindItem(id));
    EXPECT_FALSE(Holder(id));

    SelectionAnnouncements announced;
    // Posted by hand to see whether notifications pass again after the failed command. One still
    // held back would leave the list empty.
    QSNotificationCenter::The().PostNotification(QSBeatSelectionChangedMessage::kName, nullptr);
    EXPECT_EQ(announced.seen, std::vector<std::string>{"posted"}) << "the filter was closed";
    const QSUUID card = AddCard(*mRuru);
    // The card was not selected before, yet the announcement counts one card before and none
    // after.
    Receive(*mRuru, "UnSelectItem", kOther, card);
    EXPECT_EQ(announced.seen, (std::vector<std::string>{"posted", "1 -> 0"}))
        << "the next command runs";
}

TEST(QSRemoteCommandStateTest, RefusesAHeaderTheBytesCannotHold) {
    // The four bytes give the length of the name: hexadecimal 0A is 10, the number of characters
    // in SelectItem.
    const std::string name = "00 00 00 0A " + QSHex(std::string("SelectItem"));
    // These are 24 bytes, and the last eight-byte group on this line carries the author, 2.
    const std::string header = "7F FF FF FF 00 00 00 00 00 00 00 00 00 00 00 02 "
                               "00 00 00 00 00 00 00 00 ";
    // Each case breaks one length. Hexadecimal 20 announces 32 bytes where 14 follow, FF FF FF FF
    // reads as -1, and a token of 8 bytes has room for the length of the name and only four of its
    // ten characters.
    struct Case {
        const char* name;
        std::string hex;
    } cases[] = {
        {"empty", ""},
        {"a short header", "7F FF FF FF 00 00 00 00 00 00 00"},
        {"a token past the bytes", header + "00 00 00 20 " + name},
        {"a negative token length", header + "FF FF FF FF " + name},
        {"a name past the token", header + "00 00 00 08 00 00 00 0A 53 65 6C 65"},
        {"no name", header + "00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = QSBytesFromHex(c.hex);
        EXPECT_THROW(QSRemoteCommandState::FromCommandPayload(
                         std::vector<std::uint8_t>(bytes.begin(), bytes.end()), 2, nullptr),
                     QSException);
    }
    // The intact counterpart: hexadecimal 0E is 14, four bytes of length and ten of name. It shows
    // that the refusals above come from the damage alone.
    const std::string whole = QSBytesFromHex(header + "00 00 00 0E " + name);
    // The author comes from the header and the sender from the argument. They differ here so that
    // a mix-up would show.
    const auto state = QSRemoteCommandState::FromCommandPayload(
        std::vector<std::uint8_t>(whole.begin(), whole.end()), 5, nullptr);
    EXPECT_EQ(state->GetName(), "SelectItem");
    EXPECT_EQ(state->GetAuthor(), 2u);
    EXPECT_EQ(state->GetSender(), 5u);
}
