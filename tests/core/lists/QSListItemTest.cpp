/*
 * Follows a list item through its life: the attributes its kind gives it, references to other
 * items, page goals, its items on display boards, and assignment. Attributes are reached by typed
 * keys and are value objects whose changes the item passes on, one message for each board that
 * shows it. Kinds are plain integers, and the tests rely on which attributes each kind has.
 * UpdateRecorder listens at the shared notification centre, and FakeDisplayBoard takes the place
 * of a real board.
 */
#include "core/lists/QSListItem.h"

#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/core/FakeDisplayBoard.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

using namespace QSListItemKeys;

namespace {

// Records the boards that "Did update ListItem" names, in order.
class UpdateRecorder : public QSObserver {
public:
    // Subscribes by message name with no subject, so updates of any item are recorded. The
    // destructor has to undo this, as the centre outlives the recorder.
    UpdateRecorder() {
        QSNotificationCenter::The().AddObserver(this, QSDidUpdateItem::kName, nullptr);
    }
    ~UpdateRecorder() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // The notification carries a general message, so its type is checked first. A failed
        // ASSERT leaves only this method; the test goes on and reports the failure.
        const auto* message = dynamic_cast<const QSDidUpdateItem*>(notification.GetMessage());
        ASSERT_NE(message, nullptr);
        mItems.push_back(message->GetItem());
        mBoards.push_back(message->GetSubscriber());
    }
    std::vector<QSUUID> mItems;
    std::vector<QSUUID> mBoards;
};

// Counting through the visitor sees the item's own attributes, so tests can compare whole sets by
// number.
int CountAttributes(QSListItem& item) {
    int count = 0;
    item.ForEachAttribute([&count](const QSKeyBase&, QSValueBase&) { ++count; });
    return count;
}

} // namespace

// Kinds 1 and 4 start with 13 attributes, kind 3 with 6, kind 6 with 4 and kind 5 with the page
// goal alone. A key may be known and still be absent from an item.
TEST(QSListItem, DefaultAttributesByKind) {
    QSListItem beat(1);
    EXPECT_EQ(CountAttributes(beat), 13);
    EXPECT_EQ(beat.GetAttributeValue(kStyleID)->GetValue(), 0);
    EXPECT_EQ(beat.GetAttributeValue(kLevel)->GetValue(), 1);
    EXPECT_EQ(beat.GetAttributeValue(kColor)->GetValue(), QSColor::White());
    EXPECT_EQ(beat.GetAttributeValue(kPage)->GetValue(), -1.0);
    EXPECT_FALSE(beat.HasAttribute(kSummary));
    // The shared pointer lives to the end of the statement, long enough for the item to be
    // counted.
    EXPECT_EQ(CountAttributes(*std::make_shared<QSListItem>(4)), 13);

    QSListItem scene(3);
    EXPECT_EQ(CountAttributes(scene), 6);
    EXPECT_TRUE(scene.HasAttribute(kSummary));
    EXPECT_EQ(scene.GetAttributeValue(kColor)->GetValue(), QSColor::White());

    QSListItem link(6);
    EXPECT_EQ(CountAttributes(link), 4);
    EXPECT_EQ(link.GetAttributeValue(kFrontCap)->GetValue(), "None");
    EXPECT_EQ(link.GetAttributeValue(kEndCap)->GetValue(), "None");
    EXPECT_EQ(link.GetAttributeValue(kColor)->GetValue(), QSColor::kNone);

    EXPECT_EQ(CountAttributes(*std::make_shared<QSListItem>(5)), 1);
    // Zero is the kind of a default item, and kinds without a definition behave like it: no
    // attributes and no exception. GetAttributeValue then answers null, so callers have to check
    // it unless they know the kind.
    for (QSListItemType kind : {0, 7, 42}) {
        SCOPED_TRACE(int(kind));
        QSListItem empty(kind);
        EXPECT_EQ(CountAttributes(empty), 0);
        EXPECT_FALSE(empty.HasAttribute(kTitle));
        EXPECT_EQ(empty.GetAttributeValue(kTitle), nullptr);
    }
    EXPECT_EQ(QSListItem().GetType(), 0);
    // An empty function is called all the same once there is an attribute to visit, so it throws
    // instead of doing nothing.
    EXPECT_THROW(beat.ForEachAttribute({}), std::bad_function_call);
}

// Initializing adds the missing attributes and keeps those present. Pointers taken earlier stay
// valid, here the goal of 2.0, while the count rises from 1 to 13.
TEST(QSListItem, InitializingAgainKeepsTheValueObjects) {
    QSListItem item(5);
    QSAttributeValue<double>* goal = item.GetAttributeValue(kPageGoal);
    goal->SetValue(2.0);
    item.InitializeAttributes(1);
    EXPECT_EQ(item.GetType(), 1);
    EXPECT_EQ(item.GetAttributeValue(kPageGoal), goal);
    EXPECT_EQ(goal->GetValue(), 2.0);
    EXPECT_EQ(CountAttributes(item), 13);
}

// Kind 2 stands in for another item. Lookups it cannot answer go on to its principal and return
// the very same value object, so writing through a reference would change the principal.
TEST(QSListItem, AReferenceAnswersForItsPrincipal) {
    auto principal = std::make_shared<QSListItem>(1);
    principal->GetAttributeValue(kTitle)->SetValue("Midpoint");
    QSListItem reference(2);
    reference.GetAttributeValue(kPrincipal)->SetValue(principal);

    EXPECT_TRUE(reference.HasAttribute(kTitle));
    EXPECT_EQ(reference.GetAttributeValue(kTitle), principal->GetAttributeValue(kTitle));
    // The principal key is answered by the reference itself and not passed on; otherwise the link
    // could not be read.
    EXPECT_TRUE(reference.HasAttribute(kPrincipal));
    EXPECT_EQ(reference.GetPrincipal(), principal);

    // Through a second reference as well.
    auto middle = std::make_shared<QSListItem>(2);
    middle->GetAttributeValue(kPrincipal)->SetValue(principal);
    QSListItem outer(2);
    outer.GetAttributeValue(kPrincipal)->SetValue(middle);
    EXPECT_EQ(outer.GetAttributeValue(kTitle)->GetValue(), "Midpoint");
}

// Following principals must stop when they come back to an item already visited. The lookup then
// reports the attribute as absent.
TEST(QSListItem, APrincipalChainThatLoopsEnds) {
    auto a = std::make_shared<QSListItem>(2);
    auto b = std::make_shared<QSListItem>(2);
    a->GetAttributeValue(kPrincipal)->SetValue(b);
    b->GetAttributeValue(kPrincipal)->SetValue(a);
    EXPECT_FALSE(a->HasAttribute(kTitle));
    EXPECT_EQ(a->GetAttributeValue(kTitle), nullptr);
    // Each item owns the other through a shared pointer, so without this neither would be
    // destroyed.
    b->GetAttributeValue(kPrincipal)->SetValue(nullptr); // break the cycle so both can go
}

// Goals are rounded to the nearest eighth of a page, halves up: 1.0625 is 8.5 eighths, becomes 9
// and gives 1.125, while 2.93 is 23.44 eighths and gives 2.875.
TEST(QSListItem, PageGoals) {
    struct Case {
        double pages;
        double answer;
    };
    const Case cases[] = {{2.5, 2.5}, {2.97, 3.0}, {2.93, 2.875}, {0.0, 0.0}, {1.0625, 1.125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        QSListItem item(1);
        const double length = 1.0;
        EXPECT_EQ(item.SetPageGoal(c.pages, &length), c.answer);
        EXPECT_EQ(item.GetSubordinateTo().GetKind(), QSSubordinateTo::kPageGoal);
        EXPECT_EQ(item.GetSubordinateNumber(), c.answer);
        EXPECT_EQ(item.GetSubordinateTo().GetOrder(), 0);
        // The attributes hold an eighth of what was passed or answered: a goal of 2.5 is stored as
        // 0.3125 and a length of 1.0 as 0.125. The subordinate number keeps the unscaled goal.
        EXPECT_EQ(item.GetAttributeValue(kPageGoal)->GetValue(), c.answer * 0.125);
        EXPECT_EQ(item.GetAttributeValue(kGoalLength)->GetValue(), 0.125);
    }
}

// Goals arrive from files and from collaborators as any double.
TEST(QSListItem, PageGoalsThatAreNoNumberOrHugeStayWellDefined) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QSListItem none(1);
    // NaN takes the same path as a cleared goal, which keeps it out of the stored values.
    EXPECT_EQ(none.SetPageGoal(nan, nullptr), -1.0) << "no number is no goal";
    EXPECT_EQ(none.GetSubordinateTo().GetKind(), QSSubordinateTo::kNone);
    for (const double pages : {8.7e252, inf}) {
        SCOPED_TRACE(pages);
        QSListItem item(1);
        // Huge and infinite goals are capped at 1.0e12.
        EXPECT_EQ(item.SetPageGoal(pages, nullptr), 1.0e12);
    }
    QSListItem lengths(1);
    lengths.GetAttributeValue(kGoalLength)->SetValue(0.25);
    // An unusable length does not spoil the goal: 2.0 is accepted and the length already stored
    // remains.
    EXPECT_EQ(lengths.SetPageGoal(2.0, &nan), 2.0);
    EXPECT_EQ(lengths.GetAttributeValue(kGoalLength)->GetValue(), 0.25) << "the length stays";
}

// With no length given, the stored one is set again, unchanged, and its observers hear of it once.
// The goal is still scaled by 0.125, not by the stored length of 0.25.
TEST(QSListItem, PageGoalWithoutLengthReportsTheLengthAgain) {
    QSListItem item(1);
    item.GetAttributeValue(kGoalLength)->SetValue(0.25);
    struct Counter : QSObserver {
        void Notify(const QSNotification&) override { ++mReports; }
        int mReports = 0;
    } counter;
    // Naming the subject limits the reports to the length value, so the change of the goal does
    // not count.
    QSNotificationCenter::The().AddObserver(&counter, kQSAttributeValueChangeNotification,
                                                 item.GetAttributeValue(kGoalLength));
    EXPECT_EQ(item.SetPageGoal(2.5, nullptr), 2.5);
    EXPECT_EQ(item.GetAttributeValue(kPageGoal)->GetValue(), 0.3125);
    EXPECT_EQ(item.GetAttributeValue(kGoalLength)->GetValue(), 0.25);
    EXPECT_EQ(counter.mReports, 1);
    // The counter is a local without a destructor of its own, so it has to be taken off the centre
    // by hand before the test ends.
    QSNotificationCenter::The().RemoveObserver(&counter, "");
}

TEST(QSListItem, ClearingAPageGoal) {
    QSListItem item(1);
    item.SetPageGoal(3.0, nullptr);
    item.GetAttributeValue(kPageString)->SetValue("4");
    // A negative goal means none. It also detaches the item from the goal, empties the page text
    // and leaves the length at 0.5.
    EXPECT_EQ(item.SetPageGoal(-1, nullptr), -1.0);
    EXPECT_EQ(item.GetSubordinateTo().GetKind(), QSSubordinateTo::kNone);
    EXPECT_EQ(item.GetSubordinateNumber(), -1.0);
    EXPECT_EQ(item.GetAttributeValue(kPageGoal)->GetValue(), -1.0);
    EXPECT_EQ(item.GetAttributeValue(kGoalLength)->GetValue(), 0.5);
    EXPECT_EQ(item.GetAttributeValue(kPageString)->GetValue(), "");

    QSListItem beat(1);
    // ClearPageGoal undoes a subordination only if it is to a page goal; one to a scene survives
    // with its order.
    beat.SetSubordinateTo(QSSubordinateTo::kScene, 4, 7.0);
    beat.ClearPageGoal();
    EXPECT_EQ(beat.GetSubordinateTo().GetKind(), QSSubordinateTo::kScene);
    EXPECT_EQ(beat.GetSubordinateTo().GetOrder(), 4);

    // A kind-5 item holds only the goal itself.
    QSListItem goal(5);
    EXPECT_EQ(goal.SetPageGoal(1.5, nullptr), 1.5);
    goal.ClearPageGoal();
    EXPECT_EQ(goal.GetAttributeValue(kPageGoal)->GetValue(), -1.0);
}

// Positions count from zero and pages from one, so 2.5 reads as page 3 and a half. The fraction is
// cut down to whole eighths: 0.9 shows as seven eighths, and the 0.1 of 1.1 disappears. Positions
// below 0 or from 9999 on give no text.
TEST(QSListItem, PagePositions) {
    struct Case {
        double position;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "1"}, {2.5, "3\u00BD"},   {9998.9, "9999\u215E"}, {9999.0, ""},
        {-0.5, ""}, {0.125, "1\u215B"}, {4.75, "5\u00BE"},      {1.1, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(FormatPagePosition(c.position), c.text);
    }
    auto page = std::make_shared<QSAttributeValue<double>>();
    page->SetValue(2.5);
    // The weak form lets a caller keep a page value without owning it; once the value is gone, the
    // text is empty.
    std::weak_ptr<QSValueBase> weak = page;
    EXPECT_EQ(FormatPagePosition(weak), "3\u00BD");
    page.reset();
    EXPECT_EQ(FormatPagePosition(weak), "");
}

// An item keeps at most one display item per board, found by the board's identifier.
TEST(QSListItem, BoardItems) {
    auto board = std::make_shared<FakeDisplayBoard>();
    QSListItem item(1);
    std::shared_ptr<QSDisplayDataBase> shown = item.CreateDisplayItem(board->mID, 2, board.get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->mListItem, &item);
    EXPECT_EQ(shown->GetBoard(), board);
    EXPECT_EQ(board->mCreated, 1);
    EXPECT_EQ(item.FindDisplayItem(board->mID), shown);
    // A null board is accepted here only because the display item exists already, so nothing has
    // to be created; the count of 1 below confirms it.
    EXPECT_EQ(item.GetOrCreateDisplayItem(board->mID, 2, nullptr), shown);
    EXPECT_EQ(board->mCreated, 1);

    // Both refusals, of kind 6 and of a null board, throw and leave the existing display item in
    // place.
    EXPECT_THROW(item.CreateDisplayItem(board->mID, 6, board.get()), std::domain_error);
    EXPECT_THROW(item.CreateDisplayItem(board->mID, 2, nullptr), std::domain_error);
    EXPECT_EQ(item.FindDisplayItem(board->mID), shown);

    item.RemoveDisplayItem(board->mID);
    // Removing twice is allowed; the second call finds nothing to do.
    item.RemoveDisplayItem(board->mID);
    EXPECT_FALSE(item.FindDisplayItem(board->mID));
    EXPECT_TRUE(item.GetDisplayBoardIDs().empty());
}

// Display items are shared, and a board may keep one longer than the list item lives. The list
// item clears the back pointer as it is destroyed, so holders must check mListItem for null.
TEST(QSListItem, BoardItemThatOutlivesItsListItemNoLongerPointsAtIt) {
    auto board = std::make_shared<FakeDisplayBoard>();
    std::shared_ptr<QSDisplayDataBase> shown;
    {
        auto item = std::make_shared<QSListItem>(1);
        shown = item->CreateDisplayItem(board->mID, 2, board.get());
        ASSERT_EQ(shown->mListItem, item.get());
    }
    EXPECT_EQ(shown->mListItem, nullptr); // a board still holds it
}

TEST(QSListItem, ChangesReachEveryBoardInIdentifierOrder) {
    auto first = std::make_shared<FakeDisplayBoard>();
    auto second = std::make_shared<FakeDisplayBoard>();
    // The board with the higher identifier is attached first, so that attachment order and
    // identifier order differ.
    first->mID = QSUUIDTools::FromString("f0000000-0000-0000-0000-000000000000");
    second->mID = QSUUIDTools::FromString("10000000-0000-0000-0000-000000000000");
    UpdateRecorder recorder;

    QSListItem alone(1);
    // Without a display item there is no board to name, and so no message.
    alone.GetAttributeValue(kTitle)->SetValue("nobody sees this");
    EXPECT_TRUE(recorder.mBoards.empty());

    QSListItem item(1);
    item.CreateDisplayItem(first->mID, 1, first.get());
    item.CreateDisplayItem(second->mID, 1, second.get());
    item.GetAttributeValue(kTitle)->SetValue("Opening Image");
    ASSERT_EQ(recorder.mBoards.size(), 2u);
    EXPECT_EQ(recorder.mBoards[0], second->mID);
    EXPECT_EQ(recorder.mBoards[1], first->mID);
    EXPECT_EQ(recorder.mItems[0], item.GetUUID());
}

// Change reporting has to be connected when attributes are added, not only in the constructor that
// takes a kind; otherwise items being read in would change unnoticed.
TEST(QSListItem, AnItemWhoseKindIsLearnedLateStillReportsItsChanges) {
    auto board = std::make_shared<FakeDisplayBoard>();
    UpdateRecorder recorder;
    QSListItem item; // as a reader makes it before it knows the kind
    item.InitializeAttributes(1);
    item.CreateDisplayItem(board->mID, 1, board.get());
    item.GetAttributeValue(kTitle)->SetValue("Fun and Games");
    EXPECT_EQ(recorder.mBoards.size(), 1u);
}

// Assignment copies the identifier, creation time and subordination, but the attribute values
// become common property. A later change through either item shows in both, so this is no way to
// get an independent copy.
TEST(QSListItem, AssignedItemsShareTheirValues) {
    QSListItem a(1);
    QSListItem b(1);
    b.SetSubordinateTo(QSSubordinateTo::kBeat, 2, 1.5);
    a = b;
    EXPECT_EQ(a.GetUUID(), b.GetUUID());
    EXPECT_EQ(a.GetSubordinateNumber(), 1.5);
    EXPECT_EQ(a.GetCreationTime(), b.GetCreationTime());
    b.GetAttributeValue(kTitle)->SetValue("shared");
    EXPECT_EQ(a.GetAttributeValue(kTitle)->GetValue(), "shared");
    a.SetColor(QSColor::kRed);
    EXPECT_EQ(b.GetAttributeValue(kColor)->GetValue(), QSColor::kRed);
}

TEST(QSListItem, IdentifiersAndBoardItemKindNames) {
    QSListItem item(1);
    item.SetUUID(std::string("01234567-89ab-cdef-0123-456789abcdef"));
    EXPECT_EQ(QSUUIDTools::ToString(item.GetUUID()), "01234567-89ab-cdef-0123-456789abcdef");
    item.SetUUID(std::string("garbage"));
    // Text that is no identifier throws nothing here and does not leave the item with a nil
    // identifier.
    EXPECT_FALSE(item.GetUUID().is_nil());

    EXPECT_EQ(QSItemTypeToString(8), "PeerLink");
    EXPECT_EQ(QSItemTypeToString(2), "Beat");
    // Kinds 1, 3 and 6 have no name, so writing one of them out and reading it back does not carry
    // the kind itself.
    for (QSItemType kind : {1, 3, 6})
        EXPECT_EQ(QSItemTypeToString(kind), "");
    EXPECT_EQ(QSItemTypeFromString("Structure"), 5);
    EXPECT_EQ(QSItemTypeFromString("Scene"), 4);
    EXPECT_EQ(QSItemTypeFromString("StructurePoint"), 1);
    // Names are matched by exact case, and a name that is not recognised gives 1 instead of an
    // error.
    EXPECT_EQ(QSItemTypeFromString("beat"), 1);
    EXPECT_EQ(QSItemTypeFromString(""), 1);
    EXPECT_EQ(kQSOutlineGoalName, "Outline Goal");
}
