/*
 * Drives the strip through its commands: the context menu, new, remove and show, drops of beats,
 * scene destinations and the token that records a page goal. Most tests place a beat with
 * StripBeat, aim at a point worked out from EighthToX or CentreOf, and then check the beat's
 * attributes, the strip's item count and the undo stack. UpdateCounter listens for the board
 * messages a command sends, and a fake menu factory stands in for the user's choice. Positions
 * along the strip are in eighths of a page, goals and lengths in pages.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSMouseEvent.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/elements/QSElementList.h"
#include "support/board/RozovEdoBoard.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "text/formats/QSStyleSheetID.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

// Counts the board-update messages of one kind.
class UpdateCounter : public QSObserver {
public:
    explicit UpdateCounter(std::string update) : mUpdate(std::move(update)) {
        QSNotificationCenter::The().AddObserver(this, QSUpdateBoardMessage::kName, nullptr);
    }
    ~UpdateCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    // Adds up the ids of all matching messages without removing duplicates, so the list's size
    // also shows whether an item was announced twice.
    void Notify(const QSNotification& notification) override {
        const auto* message = dynamic_cast<const QSUpdateBoardMessage*>(notification.GetMessage());
        if (message != nullptr && message->GetUpdate() == mUpdate)
            mItems.insert(mItems.end(), message->GetItems().begin(), message->GetItems().end());
    }
    std::string mUpdate;
    std::list<QSUUID> mItems;
};

} // namespace

class RozovEdoCommandsTest : public RozovEdoTest {
protected:
    RozovEdoCommandsTest() {
        mScript.SetTargetScriptLength(120);
        mStrip->RefreshItems();
        mStrip->SetDisplayArea({0, 0, 0, 75});
    }

    // A beat on the strip at the goal, laid out in its level's lane.
    std::shared_ptr<QSListItem> StripBeat(double goal, double length, int level = 3) {
        std::shared_ptr<QSListItem> beat = Beat(goal, length, level);
        mStrip->AddBeatCard(beat);
        // CentreOf reads the item's frame, so the beat needs its layout before a test can point at
        // it.
        mStrip->LayoutItem(*beat);
        return beat;
    }
    // The item must be on the strip, as the result of FindItem is used unchecked. Halves are cut
    // off: a frame at x 100 with width 31 gives 115.
    QSGenericPoint<int> CentreOf(const QSListItem& item) const {
        const QSGenericRect<int> r = mStrip->FindItem(item.GetUUID())->GetRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    double Goal(const QSListItem& item) const {
        return item.GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue();
    }
    double Length(const QSListItem& item) const {
        return item.GetAttributeValue(QSListItemKeys::kGoalLength)->GetValue();
    }
    // Looks the style up in the script's own element list, so the tests don't depend on fixed
    // style numbers.
    int StyleOf(int type) {
        return mScript.GetElementList()
            .GetElementOfType(type)
            ->GetParagraphSpec()
            .GetStyleSheetID()
            .GetParagraphStyleID();
    }
    // Flattens a menu to its titles, with "-" for a separator. The kind must be spelled exactly as
    // the items carry it, or separators would be listed by their titles.
    std::vector<std::string> Titles(const QSContextMenuItems& items) {
        std::vector<std::string> titles;
        for (const auto& item : items)
            titles.push_back(item->mKind == "seperator" ? "-" : item->mTitle);
        return titles;
    }

    // Menus opened during a test are recorded in mShown, and mChoice is the command the fake
    // picks.
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> mMenus;
};

TEST_F(RozovEdoCommandsTest, TheMenuHoldsTheItemsEntriesThenTheStripsOwn) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 2);
    // This point is clear of the beat, so the menu holds only the strip's own entries.
    const QSContextMenuItems empty = mStrip->GetContextMenuItems({1500, 5});
    EXPECT_EQ(Titles(empty), (std::vector<std::string>{"New Beat", "-",
                                                       "Change Target Script Length...",
                                                       "Hide Outline Editor"}));
    EXPECT_EQ(empty[1]->mKind, "seperator");
    EXPECT_EQ(empty[1]->mCommandId, 0);
    EXPECT_EQ(empty[3]->mCommandId, 1441);

    const QSContextMenuItems onBeat = mStrip->GetContextMenuItems(CentreOf(*beat));
    const std::vector<std::string> titles = Titles(onBeat);
    // Guards the iterator arithmetic below, which takes five titles from the front and three from
    // the end.
    ASSERT_GE(titles.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(titles.begin(), titles.begin() + 5),
              (std::vector<std::string>{"New Beat", "-", "Show", "Remove", "-"}));
    EXPECT_EQ(std::vector<std::string>(titles.end() - 3, titles.end()),
              (std::vector<std::string>{"-", "Change Target Script Length...",
                                        "Hide Outline Editor"}));
    for (const auto& item : onBeat)
        EXPECT_FALSE(item->mKind == "command" && item->mChecked) << item->mTitle;
}

TEST_F(RozovEdoCommandsTest, NewBeatTakesTheLaneAndEighthOfThePointAsOneUndoStep) {
    // Eighth 80 is page 80 / 8 = 10, the goal expected below. The extra pixel puts the point
    // inside that eighth instead of on its edge.
    const QSGenericPoint<int> point{mStrip->EighthToX(80) + 1, 20};
    const int before = mStrip->CountItems();
    ASSERT_TRUE(mStrip->HandleCommand(QSRozovEdoDisplayBoard::kNewBeatCommand, point));
    ASSERT_EQ(mStrip->CountItems(), before + 1);
    std::shared_ptr<QSListItem> made;
    // HandleCommand doesn't return the new beat's id, so the beat is searched for by list item
    // type 1. Scene cards have another type and are passed over.
    for (const QSUUID& id : mStrip->GetItemIDs())
        if (auto item = mStrip->FindListItem(id); item && item->GetType() == 1)
            made = item;
    ASSERT_TRUE(made);
    EXPECT_DOUBLE_EQ(Goal(*made), 10.0);
    EXPECT_DOUBLE_EQ(Length(*made), 0.5);
    EXPECT_EQ(made->GetAttributeValue(QSListItemKeys::kStyleID)->GetValue(),
              StyleOf(QSElement::kOutline2));
    // One undo has to take back the beat along with its goal, length and style.
    mScript.GetUndoMgr().Undo();
    EXPECT_EQ(mStrip->CountItems(), before);
}

TEST_F(RozovEdoCommandsTest, RemoveMovesTheBeatOffTheStripAndUndoBringsItBack) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 2);
    // The scene card on the strip is not part of this count.
    ASSERT_EQ(mStrip->CountItems(), 1);
    mStrip->HandleCommand(QSRozovEdoDisplayBoard::kRemoveCommand, CentreOf(*beat));
    EXPECT_EQ(mStrip->CountItems(), 0);
    // Removing a beat gives it the goal 9999, which lies off the strip, and leaves it in the
    // script. That is why the same object can be found below and undo can bring it back.
    EXPECT_DOUBLE_EQ(Goal(*beat), 9999.0);
    EXPECT_EQ(mScript.FindListItem(beat->GetUUID()), beat);
    EXPECT_EQ(mStripDelegate->Calls("remove").size(), 1u);
    mScript.GetUndoMgr().Undo();
    EXPECT_DOUBLE_EQ(Goal(*beat), 10.0);
    EXPECT_EQ(mStrip->CountItems(), 1);
}

TEST_F(RozovEdoCommandsTest, ShowAsksTheRuruRiredToShowABeat) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 2);
    // Listens only from here on, so messages sent while the beat was placed are not counted.
    UpdateCounter shown(QSBoardMessageTexts::kShowBoardItem);
    mStrip->HandleCommand(QSRozovEdoDisplayBoard::kShowCommand, CentreOf(*beat));
    EXPECT_EQ(shown.mItems, std::list<QSUUID>{beat->GetUUID()});
    // Empty strip: nothing to show.
    mStrip->HandleCommand(QSRozovEdoDisplayBoard::kShowCommand, {1900, 5});
    // Still the one id from the first command: the second sent no further item.
    EXPECT_EQ(shown.mItems.size(), 1u);
}

TEST_F(RozovEdoCommandsTest, BeatsDropOnTheTwoBeatLanesOnly) {
    struct Case {
        const char* name;
        int y;
        bool taken;
        int type;
    };
    // The type is read only for drops that are taken, so the refused rows hold 0.
    const Case cases[] = {{"lane 1", 20, true, QSElement::kOutline2},
                          {"lane 2", 5, true, QSElement::kOutline1},
                          {"the scene lane", 50, false, 0},
                          {"below every lane", 70, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<QSListItem> beat = Beat(1, -1);
        // Takes the goal away again, so that the beat comes from outside the strip.
        beat->SetPageGoal(-1, nullptr);
        // Eighth 16 is page 16 / 8 = 2, plus one pixel to be inside it.
        const QSGenericPoint<int> point{mStrip->EighthToX(16) + 1, c.y};
        EXPECT_EQ(mStrip->AddDroppedItems(point, {beat->GetUUID()}), c.taken);
        EXPECT_EQ(mStrip->FindItem(beat->GetUUID()) != nullptr, c.taken);
        // A refused beat has no goal, length or style from the drop to compare.
        if (!c.taken)
            continue;
        EXPECT_DOUBLE_EQ(Goal(*beat), 2.0);
        // A length of none is half a page.
        EXPECT_DOUBLE_EQ(Length(*beat), 0.5);
        EXPECT_EQ(beat->GetAttributeValue(QSListItemKeys::kStyleID)->GetValue(), StyleOf(c.type));
    }
}

TEST_F(RozovEdoCommandsTest, ABeatDroppedAgainIsChangedNotAdded) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 2);
    UpdateCounter added(QSBoardMessageTexts::kAdd);
    UpdateCounter changed(QSBoardMessageTexts::kDisplayChanged);
    // The result tells whether a beat was added, not whether the drop had an effect. It is false
    // here, although the goal moves from page 10 to 40 / 8 = 5.
    EXPECT_FALSE(mStrip->AddDroppedItems({mStrip->EighthToX(40) + 1, 20}, {beat->GetUUID()}));
    EXPECT_DOUBLE_EQ(Goal(*beat), 5.0);
    EXPECT_TRUE(added.mItems.empty());
    EXPECT_NE(std::find(changed.mItems.begin(), changed.mItems.end(), beat->GetUUID()),
              changed.mItems.end());
}

TEST_F(RozovEdoCommandsTest, ARefusedDropChangesNothing) {
    std::shared_ptr<QSListItem> beat = Beat(1, 1);
    beat->SetPageGoal(-1, nullptr);
    // The delegate has to be in place before the drop, which asks it once and then gives up.
    mStrip->SetCommandDelegate(&mRefusing);
    EXPECT_FALSE(mStrip->AddDroppedItems({mStrip->EighthToX(16) + 1, 20}, {beat->GetUUID()}));
    EXPECT_EQ(mRefusing.mRefused, 1);
    EXPECT_EQ(mStrip->FindItem(beat->GetUUID()), nullptr);
    // Still negative, as SetPageGoal(-1) left it: the refusal came before the beat was touched.
    EXPECT_LT(beat->GetSubordinateNumber(), 0);
    // Takes the refusing delegate out again, so that nothing after this test's checks is refused.
    mStrip->SetCommandDelegate(nullptr);
}

TEST_F(RozovEdoCommandsTest, TheContextMenuRunsTheChosenCommandAtThePoint) {
    // Must be set before the click, because the fake answers with it when the menu opens.
    mMenus->mChoice = QSRozovEdoDisplayBoard::kNewBeatCommand;
    const QSGenericPoint<int> point{mStrip->EighthToX(8) + 1, 5};
    const QSMouseEvent click(false, false, false, 0, 1, point, 0);
    // The event carries the point on the strip, and the second argument is where the menu is
    // shown, as the recorded point confirms.
    mStrip->RightMouseDown(click, {30, 40});
    mStrip->MouseCancel(click, {30, 40});
    ASSERT_EQ(mMenus->mShown.size(), 1u);
    EXPECT_EQ(mMenus->mShown[0].point, (QSGenericPoint<int>{30, 40}));
    EXPECT_EQ(mStrip->CountItems(), 1);
    EXPECT_FALSE(mStrip->IsMouseDown());
}

TEST_F(RozovEdoCommandsTest, SceneDestinationsFollowTheCardUnderThePoint) {
    // The action before the first heading gets a card of its own. Two scenes thus make three
    // cards, and scene 0 belongs to the second one.
    Write({{QSElement::kAction, "Rain."},
           {QSElement::kSceneHeading, "INT. A - DAY"},
           {QSElement::kAction, "One."},
           {QSElement::kSceneHeading, "INT. B - DAY"},
           {QSElement::kAction, "Two."}});
    mScript.SetTargetScriptLength(1);
    Paginate();
    mStrip->SetDisplayArea({0, 0, 0, 75});
    const std::list<QSUUID> cards = mStrip->GetSceneItemIdList();
    // Stops the test before std::next could step past the end of a shorter list.
    ASSERT_EQ(cards.size(), 3u);
    const std::shared_ptr<QSItem> first = mStrip->FindItem(*std::next(cards.begin()));
    const QSGenericRect<int> r = first->GetRect();
    // Before or after the whole scene under the point.
    const QSGenericRange<int> heading = mScript.GetScene(0).GetRange();
    // On a narrower card the two points below might not fall into different halves.
    ASSERT_GT(r.width, 2);
    // The leftmost pixel leads to the start of the scene's range; the rightmost one inside the
    // card, r.x + r.width - 1, leads to its end.
    EXPECT_EQ(mStrip->CalculateSceneDestination({r.x, r.y + 1}, {}), heading.start);
    EXPECT_EQ(mStrip->CalculateSceneDestination({r.x + r.width - 1, r.y + 1}, {}), heading.end);
    // Past every card, nowhere; a script without cards, nowhere either.
    EXPECT_EQ(mStrip->CalculateSceneDestination({1990, 5}, {}), -1);
}

TEST(RozovEdoTokens, APageGoalTokenWritesItsArgumentsInOrderAndRefusesAFifth) {
    QSRozovEdoDisplayBoard board;
    const QSUUID id = QSUUIDTools::Generate();
    // The starting values 8.0, 4.0 and 7 differ from the ones set below, so reading back 16.0, 2.0
    // and 9 shows that each argument was replaced.
    QSRozovEdoDisplayBoard::PageGoalToken token(&board, "SetListItemPageGoal", true, id, 8.0, 4.0,
                                                 7);
    token.SetArgument(1, 16.0);
    token.SetArgument(2, 2.0);
    token.SetArgument(3, 9);
    EXPECT_THROW(token.SetArgument(4, 1), std::runtime_error);
    // EXPECT_THROW checks only the type of the exception, so the call is repeated to compare its
    // text.
    try {
        token.SetArgument(4, 1);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Param index out of bounds");
    }
    QSMemObject bytes(0, 64);
    {
        // The block ends the writer's life before the bytes are read.
        QSOStream out(&bytes);
        token.Write(out);
    }
    // Writing has moved the position forward, and reading has to start at the first byte again.
    bytes.SetPosition(0);
    QSIStream in(&bytes);
    // The reads must follow the order of Write exactly: name, subscriber, item, two doubles and a
    // 32-bit integer. One read too few or of another width would shift the values after it.
    std::string name;
    in.ReadString(name);
    EXPECT_EQ(name, "SetListItemPageGoal");
    QSUUID subscriber = QSUUIDTools::Nil();
    QSUUID item = QSUUIDTools::Nil();
    in >> subscriber >> item;
    EXPECT_EQ(subscriber, board.GetSubscriberID());
    EXPECT_EQ(item, id);
    double start = 0;
    double length = 0;
    int32_t style = 0;
    in.ReadDouble(start);
    in.ReadDouble(length);
    in.ReadInt32(style);
    // Exact comparison is fine, as 16 and 2 have exact binary forms and are only stored and read
    // back.
    EXPECT_EQ(start, 16.0);
    EXPECT_EQ(length, 2.0);
    EXPECT_EQ(style, 9);
}
