/*
 * Checks how a beat board manages connectors: finding, visiting, creating, removing, recolouring
 * and laying them out, and what a drop does to them. A connector is a list item of type 6 whose
 * peer links attribute holds the ids of its two ends, so the tests build and read connectors
 * through the script and compare them as "from>to" names. The board subclass replaces the undo
 * objects with ones that write to a log, where one "action" line followed by "change" lines stands
 * for one undo step. A refusing command delegate, set late in some tests, shows what happens when
 * permission is denied.
 */
#include "board/items/QSPeerLinkItem.h"
#include "board/model/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/base/QSAnalytics.h"
#include "core/commands/QSUndoObject.h"
#include "support/board/BoardFixture.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace QSListItemKeys;
using qs::test::BoardTest;

namespace {

using Rect = QSGenericRect<int>;
using Calls = std::vector<std::string>;

// Writes down each value the board hands the open recording.
class RecordingUndo : public QSUndoObject {
public:
    explicit RecordingUndo(Calls& log) : mLog(log) {}
    void SetValue(std::int32_t key, std::intptr_t value) override {
        std::string line = "change " + std::to_string(key);
        // For this key the value is a pointer to a deque of ids passed as an integer. The size is
        // read at once and the pointer is not kept.
        if (key == 1064)
            line +=
                " of " + std::to_string(reinterpret_cast<const std::deque<QSUUID>*>(value)->size());
        mLog.push_back(line);
    }

private:
    Calls& mLog;
};

// Its undo recordings go to a log: "action n" when one opens, then its changes.
class RuruRired : public QSBeatDisplayBoard {
public:
    explicit RuruRired(Calls& log) : mLog(log) {}
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t action) override {
        mLog.push_back("action " + std::to_string(action));
        // All recordings write to the same log, so a change appears after the action that opened
        // its step. Two "action" lines mean two steps.
        return std::make_unique<RecordingUndo>(mLog);
    }
    using QSBeatDisplayBoard::GetItemMap;

private:
    Calls& mLog;
};

const QSColor kRed(0xFFFF, 0, 0);
const QSColor kBlue(0, 0, 0xFFFF);

} // namespace

// Beats a, b and c in a row, 400 apart, a structure point p below b and a scene card s below c.
class BeatLinksTest : public BoardTest {
protected:
    BeatLinksTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mDelegate->mActive = true;
        mBoard->AddDelegate(mDelegate);
        // The letter gives the place: a is at 0, b at 400 and c at 800, which leaves gaps of 160
        // between cards 240 wide.
        for (const char* name : {"a", "b", "c"})
            AddCard(*mBoard, name, {400 * (name[0] - 'a'), 0, 240, 100});
        AddCard(*mBoard, "p", {400, 400, 240, 100}, 4);
        AddCard(*mBoard, "s", {800, 400, 240, 100}, 3);
        // Teaches the delegate the names, so that its log reads "update b" instead of an id.
        for (const auto& [id, name] : mIDs)
            mDelegate->Name(id, name);
    }

    // A connector, named "from>to", from one card to the other, "None" unless coloured.
    QSUUID Link(const std::string& from, const std::string& to, const QSColor* color = nullptr) {
        // Adds the connector directly instead of through CreatePeerLink. Tests can thus have two
        // connectors between the same cards, such as a>b and b>a, and no undo action is recorded.
        const QSUUID id = AddCard(*mBoard, from + ">" + to, {}, 6);
        const std::shared_ptr<QSListItem> link = mScript.FindListItem(id);
        // The order of the ids is the direction: Links() reads the first as "from" and the last as
        // "to".
        link->GetAttributeValue(kPeerLinks)->SetValue({Find(from), Find(to)});
        // kNone is a colour value of its own, distinct from kInvalid; the tests of shared colours
        // rely on the difference.
        link->SetColor(color != nullptr ? *color : QSColor::kNone);
        mDelegate->Name(id, from + ">" + to);
        return id;
    }
    // The board's connectors as "from>to", in the board's order.
    std::vector<std::string> Links() {
        std::vector<std::string> links;
        // The item map is keyed by item type, so this range holds the connectors alone.
        const auto [first, last] = mBoard->GetItemMap().equal_range(QSPeerLinkItem::kItemType);
        for (auto entry = first; entry != last; ++entry) {
            // The ends come from the script's list item, so the result shows what is stored and
            // not what is drawn.
            const auto ends =
                mBoard->FindListItem(entry->second)->GetAttributeValue(kPeerLinks)->GetValue();
            links.push_back(NameOf(ends.front()) + ">" + NameOf(ends.back()));
        }
        return links;
    }
    std::string NameOf(const QSUUID& id) const {
        const auto found = mIDs.find(id);
        // An id without a name gives "?", while a missing item gives "-" in the overload below, so
        // the two cases stay apart in a failed comparison.
        return found != mIDs.end() ? found->second : "?";
    }
    std::string NameOf(const std::shared_ptr<QSItem>& item) const {
        return item ? NameOf(item->GetID()) : "-";
    }
    QSGenericPoint<int> CentreOf(const std::string& name) {
        const Rect r = mBoard->FindItem(Find(name))->GetRect();
        // Integer halves: for a this is (120,50).
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::list<QSUUID> IDs(const std::vector<std::string>& names) const {
        std::list<QSUUID> ids;
        for (const std::string& name : names)
            ids.push_back(Find(name));
        return ids;
    }
    QSColor ColorOf(const std::string& name) {
        // Reads the colour from the script, so a refused change shows up as the old value.
        return mScript.FindListItem(Find(name))->GetAttributeValue(kColor)->GetValue();
    }

    // The logs are declared before the board and the tracker that hold references to them, and so
    // are destroyed after both.
    Calls mUndo;
    Calls mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    std::shared_ptr<RuruRired> mBoard = std::make_shared<RuruRired>(mUndo);
    std::shared_ptr<RecordingBoardDelegate> mDelegate = std::make_shared<RecordingBoardDelegate>();
};

TEST_F(BeatLinksTest, FindPeerLinkFindsEitherDirectionOnlyFromACard) {
    Link("a", "b");
    Link("c", "a");
    Link("b", "p");
    struct Case {
        const char *a, *b, *found;
    } cases[] = {
        {"a", "a", "a>b"}, {"b", "a", "a>b"}, {"a", "c", "c>a"}, {"c", "c", "c>a"},
        {"p", "b", "b>p"}, {"b", "c", "-"},   {"s", "s", "-"},   {"a>b", "a", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        // The same card given twice means any connector touching it, and the first one is
        // returned: a has both a>b and c>a, and the answer is a>b. A connector's own id in place
        // of the first card finds nothing.
        EXPECT_EQ(NameOf(mBoard->FindPeerLink(Find(c.a), Find(c.b))), c.found);
    }
}

TEST_F(BeatLinksTest, VisitPeerLinksReachesTouchingOrInnerConnectorsAndStopsAtOne) {
    Link("a", "b");
    Link("b", "c");
    Link("c", "p");
    Link("a", "p");
    struct Case {
        std::vector<std::string> cards;
        // When false, one end in the group is enough. When true, both ends must be in it, so a and
        // c with no connector between them give none. A connector whose own id is in the group is
        // visited too, as with a>p.
        bool bothEnds;
        Calls visited;
    } cases[] = {
        {{"b"}, false, {"a>b", "b>c"}},
        {{"a", "b", "c"}, true, {"a>b", "b>c"}},
        {{"a", "c"}, true, {}},
        {{"a>p", "s"}, true, {"a>p"}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        Calls visited;
        mBoard->VisitPeerLinks(
            IDs(c.cards),
            [&](QSListItem* link, std::shared_ptr<QSItem> shown) {
                // The visitor gets the same connector twice, as the script's item and as the
                // board's, and the two must belong together.
                EXPECT_EQ(shown->mListItem, link);
                visited.push_back(NameOf(link->GetUUID()));
                // Zero continues the visit; the visitor further down returns 1 to end it.
                return static_cast<QSVisitorStatus>(0);
            },
            c.bothEnds);
        EXPECT_EQ(visited, c.visited);
    }
    int calls = 0;
    mBoard->VisitPeerLinks(
        {Find("a")},
        [&](QSListItem*, std::shared_ptr<QSItem>) {
            ++calls;
            return static_cast<QSVisitorStatus>(1);
        },
        false);
    // Card a touches both a>b and a>p, so a single call proves that the visit stopped early.
    EXPECT_EQ(calls, 1);
}

TEST_F(BeatLinksTest, CreatePeerLinkJoinsTwoCardsOnceBehindTheCards) {
    const std::shared_ptr<QSItem> ab = mBoard->CreatePeerLink(Find("a"), Find("b"));
    ASSERT_NE(ab, nullptr);
    mIDs[ab->GetID()] = "a>b";
    EXPECT_EQ(Links(), Calls{"a>b"});
    // The last id in the board's order lies behind the others, so a connector never covers the
    // cards it joins.
    EXPECT_EQ(mBoard->GetItemIDs().back(), ab->GetID());
    EXPECT_EQ(ab->GetItemType(), QSPeerLinkItem::kItemType);
    // Laid out between the two cards' facing edges.
    EXPECT_EQ(ab->GetRect(), Rect(230, 40, 180, 20));
    // The reverse finds the one there is.
    EXPECT_EQ(mBoard->CreatePeerLink(Find("b"), Find("a")), ab);
    // The event is reported for each successful call, also when the existing connector is
    // returned.
    EXPECT_EQ(mEvents, (Calls{"ConnectBeat", "ConnectBeat"}));
    // Neither a scene card, a connector nor a card the board lacks is connected.
    EXPECT_EQ(mBoard->CreatePeerLink(Find("a"), Find("s")), nullptr);
    EXPECT_EQ(mBoard->CreatePeerLink(ab->GetID(), Find("c")), nullptr);
    EXPECT_EQ(mBoard->CreatePeerLink(Find("a"), QSUUIDTools::Generate()), nullptr);
    // A structure point may be one end, unlike a scene card.
    ASSERT_NE(mBoard->CreatePeerLink(Find("p"), Find("c")), nullptr);
    EXPECT_EQ(Links(), (Calls{"a>b", "p>c"}));

    mBoard->SetCommandDelegate(&mRefusing);
    EXPECT_EQ(mBoard->CreatePeerLink(Find("b"), Find("c")), nullptr);
    // Permission is asked once, and after the refusal no connector is left behind.
    EXPECT_EQ(mRefusing.mRefused, 1);
    EXPECT_EQ(Links(), (Calls{"a>b", "p>c"}));
}

TEST_F(BeatLinksTest, RemovePeerLinksRemovesEveryConnectorBetweenThemAsOneStep) {
    Link("a", "b");
    Link("b", "a");
    Link("c", "a");
    Link("b", "c");
    // False means that there was nothing between the two cards, and then no undo step is opened
    // either.
    EXPECT_FALSE(mBoard->RemovePeerLinks(Find("a"), Find("p")));
    EXPECT_TRUE(mUndo.empty());

    EXPECT_TRUE(mBoard->RemovePeerLinks(Find("b"), Find("a")));
    EXPECT_EQ(Links(), (Calls{"c>a", "b>c"}));
    // Direction does not matter: a>b and b>a both go. The step has one "change 1048" for each
    // removed connector.
    EXPECT_EQ(mUndo, (Calls{"action 1051", "change 1063", "change 1048", "change 1048"}));

    // A card with itself: all of its connectors.
    EXPECT_TRUE(mBoard->RemovePeerLinks(Find("c"), Find("c")));
    EXPECT_EQ(Links(), Calls{});
}

// Removing a beat or a structure point takes its connectors with it; removing a connector
// leaves the cards' other connectors.
TEST_F(BeatLinksTest, ACardRemovedTakesItsConnectorsWithIt) {
    Link("a", "b");
    Link("b", "p");
    Link("c", "a");
    // b touches a>b and b>p, so both go, while c>a has no end in b and stays.
    mBoard->RemoveItemByID(Find("b"));
    EXPECT_EQ(Links(), Calls{"c>a"});
    mBoard->RemoveItemByID(Find("p"));
    EXPECT_EQ(Links(), Calls{"c>a"});
    mBoard->RemoveItemByID(Find("c>a"));
    EXPECT_EQ(Links(), Calls{});
    EXPECT_TRUE(mBoard->FindItemEntry(Find("a")));
    EXPECT_TRUE(mBoard->FindItemEntry(Find("c")));
}

TEST_F(BeatLinksTest, ARefusedRemovalLeavesTheConnectorAndStops) {
    Link("a", "b");
    mBoard->SetCommandDelegate(&mRefusing);
    // The result is true although nothing was removed: it tells that connectors were found, not
    // that they are gone.
    EXPECT_TRUE(mBoard->RemovePeerLinks(Find("a"), Find("b")));
    EXPECT_EQ(mRefusing.mRefused, 1);
    EXPECT_EQ(Links(), Calls{"a>b"});
}

// Each drop starts from connectors a>b and c>b; the cards are dropped with the pointer on the
// target's centre.
TEST_F(BeatLinksTest, ADropOnACardConnectsOrDisconnectsAndMovesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> dropped;
        const char* on;
        Calls links;
        Calls undo;
    } cases[] = {
        {"connected, either way",
         {"b"},
         "a",
         {"c>b"},
         {"action 1051", "change 1063", "change 1048"}},
        {"to a structure point", {"a"}, "p", {"a>b", "c>b", "a>p"}, {"action 1050"}},
        {"two, each its own step",
         {"a", "p"},
         "c",
         {"a>b", "c>b", "a>c", "p>c"},
         {"action 1050", "action 1050"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QSUUID& id : mBoard->GetItemIDs())
            if (mScript.FindListItem(id)->GetType() == 6)
                mBoard->RemoveItemByID(id);
        Link("a", "b");
        Link("c", "b");
        // Removing the former case's connectors may have been recorded, so the log starts afresh
        // just before the drop.
        mUndo.clear();
        std::vector<Rect> before;
        for (const char* name : {"a", "b", "c", "p"})
            before.push_back(mBoard->FindItem(Find(name))->GetRect());

        // The pointer's place decides the target. In the first case b lands on a and a>b exists,
        // so the pair is disconnected even though the connector runs the other way. In the last
        // case a and p land on c, and since neither is connected to it, two connectors are made in
        // two steps.
        mBoard->MoveItems(IDs(c.dropped), {0, 0}, CentreOf(c.on));
        EXPECT_EQ(Links(), c.links);
        EXPECT_EQ(mUndo, c.undo);
        std::vector<Rect> after;
        for (const char* name : {"a", "b", "c", "p"})
            after.push_back(mBoard->FindItem(Find(name))->GetRect());
        // The pointer travelled from (0,0) to the target's centre, yet no card was shifted by that
        // distance.
        EXPECT_EQ(after, before);
    }
}

TEST_F(BeatLinksTest, ADropOnItselfOnFreeSpaceOrOnASceneMovesTheCards) {
    // With snapping on, the cards could land on the grid instead of exactly 30 and 20 further on.
    mBoard->SetSnapToGrid(false);
    struct Case {
        const char* name;
        QSGenericPoint<int> to;
    } cases[] = {
        {"itself", {120 + 10, 50 + 5}},
        {"free space", {2000, 2000}},
        {"a scene card", {900, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each case, because a keeps the place the former case gave it: it starts at
        // (0,0), then (30,20), then (60,40).
        const Rect was = mBoard->FindItem(Find("a"))->GetRect();
        // The start is the end less (30,20), so the distance is the same in all cases and only
        // what lies under the pointer differs.
        mBoard->MoveItems({Find("a")}, {c.to.x - 30, c.to.y - 20}, c.to);
        EXPECT_EQ(mBoard->FindItem(Find("a"))->GetRect(), Rect(was.x + 30, was.y + 20, 240, 100));
        EXPECT_EQ(Links(), Calls{});
    }
}

TEST_F(BeatLinksTest, ACardDraggedOverAnotherBeatMayAlwaysBeDropped) {
    // Far beyond the plane: only a drop on another card takes it.
    const QSGenericPoint<int> offPlane(30000, 0);
    struct Case {
        const char* over;
        bool canMove;
    } cases[] = {{"b", true}, {"p", true}, {"a", false}, {"s", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        // CanMoveItemBy looks for a drop target under the last drag point, so this has to be set
        // first. Over b or p the drop will connect and not move, and the distance is irrelevant.
        // Over a itself or the scene card s it is a real move, which must stay on the plane.
        mBoard->SetLastDragPoint(CentreOf(c.over));
        EXPECT_EQ(mBoard->CanMoveItemBy(Find("a"), offPlane), c.canMove);
        EXPECT_TRUE(mBoard->CanMoveItemBy(Find("a"), {10, 10}));
    }
}

TEST_F(BeatLinksTest, ConnectorsFollowTheirCards) {
    Link("a", "b");
    Link("c", "b");
    Link("a", "c");
    // The old rectangles are copied before the move, since the repaint of the places left behind
    // is checked against them.
    const Rect ab = mBoard->FindItem(Find("a>b"))->GetRect();
    const Rect cb = mBoard->FindItem(Find("c>b"))->GetRect();
    mDelegate->mCalls.clear();
    // Moves b by 0 across and 300 down, from (400,0) to (400,300).
    mBoard->MoveItemRect(*mBoard->FindItem(Find("b")), 0, 300, {0, 0}, false);

    // Each connector of b is placed anew, its old place repainted, before b itself.
    EXPECT_EQ(mDelegate->Calls("update"), (Calls{"update a>b", "update c>b", "update b"}));
    const Calls repaint = mDelegate->Calls("invalidate");
    for (const Rect& old : {ab, cb}) {
        // The old place is repainted as a rectangle and not by item, so the expected line is built
        // from coordinates. It is searched for anywhere in the log; its position does not matter.
        const std::string line = "invalidate " + std::to_string(old.x) + "," +
                                 std::to_string(old.y) + "," + std::to_string(old.width) + "," +
                                 std::to_string(old.height);
        EXPECT_NE(std::find(repaint.begin(), repaint.end(), line), repaint.end()) << line;
    }
    // Between the facing edges at their new places; a>c, which b does not touch, stays.
    EXPECT_EQ(mBoard->FindItem(Find("a>b"))->GetRect(), Rect(176, 90, 288, 220));
    EXPECT_EQ(mBoard->FindItem(Find("c>b"))->GetRect(), Rect(576, 90, 288, 220));
}

TEST_F(BeatLinksTest, TheConnectionColourIsTheOneTheConnectorsShare) {
    const QSColor unset = QSColor::kInvalid;
    const QSColor none = QSColor::kNone;
    struct Case {
        const char* name;
        std::vector<const QSColor*> colors; // of a>b, then b>c
        std::vector<std::string> cards;
        QSColor expected;
    } cases[] = {
        {"one card, both red", {&kRed, &kRed}, {"b"}, kRed},
        {"one card, red and blue", {&kRed, &kBlue}, {"b"}, unset},
        {"unset, then red", {&unset, &kRed}, {"b"}, kRed},
        {"red, then unset", {&kRed, &unset}, {"b"}, unset},
        {"two cards: only between them", {&kRed, &kBlue}, {"a", "b"}, kRed},
        {"no connector", {&kRed, &kBlue}, {"p"}, unset},
        {"both uncoloured", {nullptr, nullptr}, {"b"}, none},
        {"uncoloured, then red", {nullptr, &kRed}, {"b"}, unset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QSUUID& id : mBoard->GetItemIDs())
            if (mScript.FindListItem(id)->GetType() == 6)
                mBoard->RemoveItemByID(id);
        Link("a", "b", c.colors[0]);
        Link("b", "c", c.colors[1]);
        // The connectors are taken in order, and an invalid colour found so far gives way to the
        // next one. So unset then red gives red, while red then unset is a mismatch and gives
        // unset. kNone counts as a colour: two uncoloured connectors agree on it, but one with a
        // red one does not.
        EXPECT_EQ(mBoard->GetConnectionColorForPeerLinksInGroup(IDs(c.cards)), c.expected);
    }
    // The selection's colour; nothing selected leaves the answer alone.
    QSColor out = kBlue;
    mBoard->GetSelectionConnectionColor(out);
    // With no selection the argument is not written, so a caller has to give it a meaningful value
    // beforehand.
    EXPECT_EQ(out, kBlue);
    // The last case left a>b uncoloured and b>c red. Card a touches the first alone, so the answer
    // is kNone.
    mBoard->SelectItemByID(Find("a"));
    mBoard->GetSelectionConnectionColor(out);
    EXPECT_EQ(out, none);
}

TEST_F(BeatLinksTest, SetConnectionColorColoursTheGroupsConnectorsAsOneStep) {
    Link("a", "b");
    Link("b", "c");
    Link("c", "p");
    QSColor red = kRed;
    // Two cards mean the connectors between them. a>b and c>p each have one end outside the group
    // and keep their colour.
    mBoard->SetConnectionColor(red, {Find("b"), Find("c")});
    EXPECT_EQ(ColorOf("b>c"), kRed);
    EXPECT_EQ(ColorOf("a>b"), QSColor::kNone);
    EXPECT_EQ(ColorOf("c>p"), QSColor::kNone);
    EXPECT_EQ(mUndo, (Calls{"action 1052", "change 1063", "change 1064 of 1"}));

    // The colour they share already: nothing at all.
    mUndo.clear();
    mBoard->SetConnectionColor(red, {Find("b"), Find("c")});
    // The shared colour is compared first, so choosing the same colour again adds no empty undo
    // step.
    EXPECT_TRUE(mUndo.empty());

    // No cards: recorded and reported, nothing coloured.
    mBoard->SetConnectionColor(red, {});
    EXPECT_EQ(mUndo, (Calls{"action 1052", "change 1063", "change 1064 of 0"}));

    // One card: every connector that touches it; a refused one keeps its colour.
    mUndo.clear();
    QSColor blue = kBlue;
    mBoard->SetConnectionColor(blue, {Find("c")});
    EXPECT_EQ(ColorOf("b>c"), kBlue);
    EXPECT_EQ(ColorOf("c>p"), kBlue);
    EXPECT_EQ(mUndo, (Calls{"action 1052", "change 1063", "change 1064 of 2"}));
    mBoard->SetCommandDelegate(&mRefusing);
    mBoard->SetConnectionColor(red, {Find("c")});
    // Both b>c and c>p are asked about, so a refusal skips that connector and does not end the
    // loop, unlike the removal of connectors.
    EXPECT_EQ(mRefusing.mRefused, 2);
    EXPECT_EQ(ColorOf("b>c"), kBlue);
}

TEST_F(BeatLinksTest, CardColoursAreOneStepFromTheFirstItemsKind) {
    Link("a", "b");
    QSColor red = kRed;
    for (const char* name : {"c", "a"})
        mBoard->SelectItemByID(Find(name));
    mBoard->SetSelectedItemsColor(red);
    EXPECT_EQ(mEvents, Calls{"ChangeBeatColor"});
    // One action covers both cards, with a pair of change lines for each.
    EXPECT_EQ(mUndo,
              (Calls{"action 1059", "change 1063", "change 1068", "change 1063", "change 1068"}));
    EXPECT_EQ(ColorOf("a"), kRed);
    EXPECT_EQ(ColorOf("c"), kRed);
    // Colouring both ends does not colour the connector between them.
    EXPECT_EQ(ColorOf("a>b"), QSColor::kNone);

    // One item with its own step: a connector's is a connector colour step.
    struct Case {
        const char* item;
        Calls undo;
    } cases[] = {
        {"a>b", {"action 1052", "change 1063", "change 1068"}},
        {"p", {"action 1059", "change 1063", "change 1068"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        mUndo.clear();
        // The last argument asks for an undo step of its own. The action follows the item's kind:
        // 1052 for a connector, 1059 for a card.
        mBoard->SetItemColor(Find(c.item), kBlue, true);
        EXPECT_EQ(mUndo, c.undo);
        EXPECT_EQ(ColorOf(c.item), kBlue);
    }
    // Refused: nothing changes or is recorded.
    mUndo.clear();
    mBoard->SetCommandDelegate(&mRefusing);
    mBoard->SetItemColor(Find("p"), kRed, true);
    mBoard->SetSelectedItemsColor(red);
    EXPECT_EQ(ColorOf("p"), kBlue);
    // One refusal comes from the single call for p, and two from c and a, which are still
    // selected.
    EXPECT_EQ(mRefusing.mRefused, 3);
    // The group call opens its step before it asks for permission, so its action is logged without
    // changes. The single call asks first and logs nothing.
    EXPECT_EQ(mUndo, Calls{"action 1059"});
}
