/*
 * Checks the board's context menu in two ways: by reading what a right click shows, and by running
 * the commands behind the entries. A right click leaves its menu in mMenus->mShown and, when
 * mMenus->mChoice holds a command number, runs that command at the clicked point, so a test sets
 * the choice before it clicks. Other tests skip the menu and call HandleCommand themselves.
 * Results are read back from the script's items, the cards on the board and the records of the
 * fixture, which are cleared first where earlier steps would otherwise count.
 */
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/model/QSBoardCommandNumbers.h"
#include "board/ruru/RuruEditFixture.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "script/document/QSScript.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/text/FakeImageDecoder.h"

#include <gtest/gtest.h>

using qs::test::Calls;
using qs::test::RuruEditTest;

namespace {

// Must match none of the named swatches, so that the menu has to fall back on "Custom..." for it.
const QSColor kOdd(0x1234, 0x5678, 0x9ABC);

// Each entry as its title, "(off)" when disabled; "|" a separator; the colour swatches with
// their "Custom..." as "colours".
Calls Layout(const QSContextMenuItems& menu) {
    Calls titles;
    for (const auto& entry : menu) {
        // Swatches are dropped here and "Custom..." alone stands for the group, so the expected
        // lists need not name the colours.
        if (entry->mKind == "color")
            continue;
        // The odd spelling is the kind string compared with the menu's entries; spelled otherwise,
        // separators would come out under their titles instead of as "|".
        std::string title = entry->mKind == "seperator"    ? "|"
                            : entry->mTitle == "Custom..." ? "colours"
                                                           : entry->mTitle;
        // A separator gets no "(off)" whatever its enabled flag says, which keeps the expected
        // lists readable.
        if (!entry->mEnabled && title != "|")
            title += " (off)";
        titles.push_back(title);
    }
    return titles;
}

// Looks through one level only; for a submenu, pass the mSubItems of the entry found. The first
// match wins, and a missing title throws, which ends the test with that title in the message. The
// result refers to the entry inside the menu and is no copy.
const QSContextMenuItem& Named(const QSContextMenuItems& menu, const std::string& title) {
    for (const auto& entry : menu)
        if (entry->mTitle == title)
            return *entry;
    throw std::runtime_error("no entry " + title);
}

Calls Checked(const QSContextMenuItems& menu) {
    Calls checked;
    for (const auto& entry : menu)
        if (entry->mChecked)
            checked.push_back(entry->mTitle);
    return checked;
}

QSContextMenuItem Picked(int command, const std::string& kind = "command") {
    QSContextMenuItem item;
    item.mTitle = "x";
    item.mCommandId = command;
    item.mKind = kind;
    return item;
}

// Collects the item lists of the "sub to" notices sent while it lives. One entry is kept per
// notice, so the size of mItems is also the number of notices.
class SubToNotices : public QSObserver {
public:
    SubToNotices() {
        QSNotificationCenter::The().AddObserver(this, QSBeatStatusChangedMessage::kName, nullptr);
    }
    // The centre was given a bare pointer to this object, so it has to be taken back before the
    // object goes.
    ~SubToNotices() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // The cast gives null for a message of another type, which is then passed over; the status
        // check drops the other beat changes sent under the same name.
        const auto* m = dynamic_cast<const QSBeatStatusChangedMessage*>(notification.GetMessage());
        if (m != nullptr && m->GetStatus() == QSBoardMessageTexts::kBeatSubTo)
            mItems.push_back(m->GetItems());
    }
    std::vector<std::list<QSUUID>> mItems;
};

} // namespace

class RuruMenuTest : public RuruEditTest {
protected:
    // Returns a reference into the record of shown menus, so finish reading one menu before the
    // next right click adds another.
    const QSContextMenuItems& MenuAt(QSGenericPoint<int> point) {
        RightClick(point);
        return mMenus->mShown.back().items;
    }
    void PutText(const std::string& text) {
        // The text goes in by its length, without a terminating zero.
        QSMemObject data(0, 256);
        data.Write(text.data(), static_cast<int>(text.size()));
        mClipboard->SetData(kQSPlainTextClipboardType, data, kQSGeneralClipboard);
    }
};

TEST_F(RuruMenuTest, TheFourLayoutsOfTheMenu) {
    // Free space, nothing selected.
    EXPECT_EQ(Layout(MenuAt({3000, 3000})), (Calls{"New Beat", "New Beat from Image...", "|",
                                                   "Cut (off)", "Copy (off)", "Paste (off)"}));
    // Has to come after the first check, which relies on an empty clipboard to see "Paste (off)".
    // The text stays there, so "Paste" is enabled in the later layouts.
    PutText("text");
    EXPECT_EQ(Layout(MenuAt({3000, 3000})).back(), "Paste");

    // A beat alone, without connectors, then with one.
    const QSContextMenuItems& single = MenuAt(CentreOf("a"));
    EXPECT_EQ(Layout(single),
              (Calls{"Align Selected", "Send to Script", "Remove Outline Goal (off)", "|", "Cut",
                     "Copy", "Paste", "|", "colours"}));
    // One card can be moved to the grid, but a column, a row or a cascade needs at least a second
    // one.
    EXPECT_EQ(Layout(Named(single, "Align Selected").mSubItems),
              (Calls{"To Grid", "|", "Make Column (off)", "Make Row (off)", "Cascade (off)"}));
    // The connector entries appear only now: without a connector, the menu of a single beat ended
    // at the colours.
    Link("a", "b");
    EXPECT_EQ(
        Layout(MenuAt(CentreOf("a"))),
        (Calls{"Align Selected", "Send to Script", "Remove Outline Goal (off)", "|", "Cut", "Copy",
               "Paste", "|", "colours", "|", "Connect", "Connection Color", "Disconnect"}));

    // Two beats with no connector between them: only connecting makes sense.
    Link("c", "d");
    // b is tied to a, and c to d, so both have a connector but share none. That is why
    // "Disconnect" is off below.
    Select({"b", "c"});
    const QSContextMenuItems& two = MenuAt(CentreOf("b"));
    EXPECT_EQ(Layout(two), (Calls{"Align Selected", "Send to Script", "Remove Outline Goal (off)",
                                  "|", "Cut", "Copy", "Paste", "|", "colours", "|", "Connect",
                                  "Connection Color", "Disconnect (off)"}));
    EXPECT_EQ(Layout(Named(two, "Connect").mSubItems),
              (Calls{"Connect", "Connect with Arrow", "Connect with Reverse Arrow",
                     "Connect with Double Arrow"}));
    // There is no connector between b and c to colour, so the custom colour is off although its
    // parent entry is enabled.
    EXPECT_EQ(Layout(Named(two, "Connection Color").mSubItems).back(), "colours (off)");
    EXPECT_EQ(Layout(Named(two, "Align Selected").mSubItems),
              (Calls{"To Grid", "|", "Make Column", "Make Row", "Cascade"}));

    // A connector, nothing selected: no separator before "Cut", since the menu is still empty.
    EXPECT_EQ(Layout(MenuAt({320, 50})), (Calls{"Cut (off)", "Copy (off)", "Paste", "|", "Connect",
                                                "Connection Color", "Disconnect"}));
}

TEST_F(RuruMenuTest, TheConnectionColourOfTheClickedConnectorOrTheGroupIsChecked) {
    const QSUUID ab = Link("a", "b", QSColor::kRed);
    const QSUUID bc = Link("b", "c", QSColor::kRed);
    // Clicks anew on each call, so a colour changed between two calls shows up in the next menu.
    const auto colors = [this](QSGenericPoint<int> at) {
        return Checked(Named(MenuAt(at), "Connection Color").mSubItems);
    };
    // This point lies on the connector from a to b; {720, 50} below lies on the one from b to c.
    EXPECT_EQ(colors({320, 50}), Calls{"Red"});
    // The clicked beat is the one selected: its own connectors count, not those between it
    // and itself.
    EXPECT_EQ(colors(CentreOf("b")), Calls{"Red"}) << "both connectors of b are red";
    // Now ab is red and bc is odd, so b sees two colours, while a click on bc itself sees just the
    // one.
    mScript.FindListItem(bc)->SetColor(kOdd);
    EXPECT_EQ(colors(CentreOf("b")), Calls{}) << "two colours check none";
    EXPECT_EQ(colors({720, 50}), Calls{"Custom..."}) << "no named colour";
    mScript.FindListItem(ab)->SetColor(QSColor::kNone);
    // No colour counts as a choice of its own and has its own entry to check.
    EXPECT_EQ(colors({320, 50}), Calls{"None"});
}

// A connector handed to HandleCommand is the target in place of the selection, so c and d are
// selected here to show that they stay untouched.
TEST_F(RuruMenuTest, ConnectorEntriesOnAClickedConnectorWorkOnItsOwnCards) {
    const QSUUID ab = Link("a", "b");
    Select({"c", "d"});
    EXPECT_TRUE(mBoard->HandleCommand(Picked(QSBoardCommands::kConnectReverseArrow),
                                      mScript.FindListItem(ab)));
    EXPECT_EQ(Links(), Calls{"a>b"}) << "c and d are not connected";
    const std::shared_ptr<QSListItem> link = mScript.FindListItem(ab);
    // On an existing connector the command sets the caps and keeps the direction: the link still
    // reads a>b, with the arrow at its end cap.
    EXPECT_EQ(link->GetAttributeValue(QSListItemKeys::kFrontCap)->GetValue(), "None");
    EXPECT_EQ(link->GetAttributeValue(QSListItemKeys::kEndCap)->GetValue(), "Arrow");

    // A swatch picked on a connector that is not selected colours that connector.
    mMenus->mChoice = QSBoardCommands::kConnectionColorBase + 1426;
    // The choice is the colour base plus the swatch's offset; the command finds its swatch by that
    // difference.
    RightClick({320, 50});
    EXPECT_EQ(link->GetAttributeValue(QSListItemKeys::kColor)->GetValue(), QSColor::kRed);

    // "Disconnect" on it takes it away.
    mMenus->mChoice = QSBoardCommands::kDisconnect;
    RightClick({320, 50});
    EXPECT_EQ(Links(), Calls{});
}

TEST_F(RuruMenuTest, NewBeatAndPasteLandAtTheClickPoint) {
    mMenus->mChoice = QSBoardCommands::kNewBeat;
    RightClick({2000, 2100});
    std::deque<QSUUID> selected = mBoard->GetSelectedItemIDs();
    // Stops the test here if nothing is selected, since front() on an empty deque is undefined.
    ASSERT_EQ(selected.size(), 1u);
    // The click point becomes the top left corner of the card, not its centre.
    EXPECT_EQ(mBoard->FindItem(selected.front())->GetRect(),
              QSGenericRect<int>(2000, 2100, 240, 100));
    EXPECT_EQ(mEvents, Calls{"RtClickAddBeat"});

    PutText("Pasted");
    mMenus->mChoice = QSBoardCommands::kPasteAtClick;
    const int before = mBoard->GetItemCount();
    RightClick({3000, 3100});
    EXPECT_EQ(mBoard->GetItemCount(), before + 1);
    // The id of the pasted beat is not known, so the cards are searched for its x. The beat made
    // above sits at 2000 and cannot be mistaken for it.
    bool landed = false;
    for (const QSUUID& id : mBoard->GetItemIDs())
        landed = landed || mBoard->FindItem(id)->GetRect().x == 3000;
    EXPECT_TRUE(landed);
}

TEST_F(RuruMenuTest, RemoveOutlineGoalTakesOnlyTheBeatsUnderAGoalAndSaysSo) {
    mScript.FindListItem(Find("a"))->SetSubordinateTo(QSSubordinateTo::kPageGoal, 0, 2.0);
    mScript.FindListItem(Find("b"))->SetSubordinateTo(QSSubordinateTo::kScene, 0, 3.0);
    // b hangs under a scene, which is no goal, so the entry is off for b alone. With a in the
    // selection, one beat under a goal is enough to enable it.
    EXPECT_FALSE(Named(MenuAt(CentreOf("b")), "Remove Outline Goal").mEnabled);
    Select({"a", "b"});
    EXPECT_TRUE(Named(MenuAt(CentreOf("a")), "Remove Outline Goal").mEnabled);

    const SubToNotices notices;
    mUndo.clear();
    mBoard->HandleCommand(QSBoardCommands::kRemoveOutlineGoal, {0, 0});
    EXPECT_EQ(mScript.FindListItem(Find("a"))->GetSubordinateTo().GetKind(),
              QSSubordinateTo::kNone);
    EXPECT_EQ(mScript.FindListItem(Find("b"))->GetSubordinateTo().GetKind(),
              QSSubordinateTo::kScene);
    ASSERT_EQ(notices.mItems.size(), 1u);
    // The notice names the beats that were changed, not the whole selection: b is left out.
    EXPECT_EQ(Names(notices.mItems[0]), Calls{"a"});
    EXPECT_EQ(mUndo, Calls{"action 1053"});
    // Nothing is under a goal now: nothing is said.
    mBoard->HandleCommand(QSBoardCommands::kRemoveOutlineGoal, {0, 0});
    EXPECT_EQ(notices.mItems.size(), 1u);
}

TEST_F(RuruMenuTest, EveryNumberedCommandLaysTheSelectionsConnectorsOutAgain) {
    const QSUUID ab = Link("a", "b");
    // Copied before the command, because the same card is laid out again and compared with it at
    // the end.
    const QSGenericRect<int> placed = mBoard->FindItem(ab)->GetRect();
    Select({"a"});
    mDelegate->mCalls.clear();
    // A dismissed menu comes back as command 0 and runs only this.
    EXPECT_TRUE(mBoard->HandleCommand(Picked(0), nullptr));
    // Spells the rectangle as the delegate records it, x first, then y, width and height.
    const std::string old = "invalidate " + std::to_string(placed.x) + "," +
                            std::to_string(placed.y) + "," + std::to_string(placed.width) + "," +
                            std::to_string(placed.height);
    // Searched for among all calls, as the command may cause others too.
    EXPECT_NE(std::find(mDelegate->mCalls.begin(), mDelegate->mCalls.end(), old),
              mDelegate->mCalls.end());
    // Laid out again from its cards.
    EXPECT_EQ(mBoard->FindItem(ab)->GetRect(), placed);
}

TEST_F(RuruMenuTest, NewBeatFromImageDropsThePickedPictureAtTheClickPoint) {
    // Declared before the fake factory that writes to it, so it is destroyed after it.
    std::vector<std::string> dialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogFactory(dialogs);
    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> store;
    ScopedFake<QSImageDecoder, qs::test::FakeImageDecoder> decoder;
    const int before = mBoard->GetItemCount();
    // Cancelled: nothing.
    EXPECT_TRUE(mBoard->HandleCommand(QSBoardCommands::kNewBeatFromImage, {100, 100}));
    // No file has been set as the dialog's answer yet, which counts as cancelling. The command
    // still reports itself as handled.
    EXPECT_EQ(mBoard->GetItemCount(), before);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("\"Insert Image\" \"OK\""), std::string::npos) << dialogs[0];

    QSTemporaryFolder folder;
    folder.WriteFile("one.png", qs::test::FakePictureBytes(40, 30));
    // From here on the dialog answers with this file, which has to exist before the click below.
    dialogFactory->mOpenChoice = {(folder.Path() / "one.png").string()};
    mMenus->mChoice = QSBoardCommands::kNewBeatFromImage;
    RightClick({2000, 2100});
    const std::deque<QSUUID> selected = mBoard->GetSelectedItemIDs();
    ASSERT_EQ(selected.size(), 1u);
    // The title is the bare file name, without the folder.
    EXPECT_EQ(mScript.FindListItem(selected.front())
                  ->GetAttributeValue(QSListItemKeys::kTitle)
                  ->GetValue(),
              "one.png");
    EXPECT_EQ(mBoard->FindItem(selected.front())->GetRect().x, 2000);
    EXPECT_EQ(mBoard->FindItem(selected.front())->GetRect().y, 2100);
}

TEST_F(RuruMenuTest, AFailingCommandIsReportedAndTheMenuGoesOn) {
    Link("a", "b");
    Select({"a", "b"});
    // Makes the cascade throw. HandleCommand must catch that, pass the text to the delegate and
    // still return true.
    mBoard->mFailCascade = true;
    mDelegate->mCalls.clear();
    EXPECT_TRUE(mBoard->HandleCommand(QSBoardCommands::kCascade, {10, 10}));
    EXPECT_EQ(mDelegate->Calls("exception"), Calls{"exception cascade failed"});
    // The connectors are still laid out again.
    EXPECT_FALSE(mDelegate->Calls("invalidate 2").empty());
}
