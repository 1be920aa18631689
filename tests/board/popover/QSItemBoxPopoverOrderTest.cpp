// The order of a card popover's stack: by page goal for beats and by page for scenes, equal
// places in the order they came, and the list items that are left out.
#include "board/popover/QSItemBoxPopoverOrder.h"

#include "board/model/QSItem.h"
#include "core/lists/QSListItem.h"
#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <vector>

using qs::test::BoardTest;

namespace {

class PopoverOrderTest : public BoardTest {
protected:
    PopoverOrderTest() {
        // The cards a popover shows are the Ruru Rired's.
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
    }
    QSUUID Card(const std::string& name, double place, QSListItemType kind = 1,
                int width = 240) {
        const QSUUID id = AddCard(*mBoard, name, {0, 0, width, 100}, kind);
        const std::shared_ptr<QSListItem> item = mScript.FindListItem(id);
        if (auto* goal = item->GetAttributeValue(QSListItemKeys::kPageGoal))
            goal->SetValue(place);
        if (auto* page = item->GetAttributeValue(QSListItemKeys::kPage))
            page->SetValue(kind == 3 ? place : -1);
        return id;
    }
    std::vector<std::string> Shown(const QSItemBoxPopoverOrder& order) const {
        std::vector<std::string> names;
        for (const auto& [place, id] : order.GetOrder())
            names.push_back(mIDs.at(id));
        return names;
    }

    std::shared_ptr<qs::test::TestBoard> mBoard = std::make_shared<qs::test::TestBoard>();
};

TEST_F(PopoverOrderTest, CardsStandByTheirPlaceAndEqualPlacesInTheOrderTheyCame) {
    const QSUUID late = Card("late", 3);
    const QSUUID first = Card("first", 1, 1, 300);
    const QSUUID second = Card("second", 1);
    QSItemBoxPopoverOrder order;
    EXPECT_EQ(order.AddItem(late, *mBoard), 240);
    EXPECT_EQ(order.AddItem(second, *mBoard), 240);
    EXPECT_EQ(order.AddItem(first, *mBoard), 300);
    EXPECT_EQ(Shown(order), (std::vector<std::string>{"second", "first", "late"}));
    EXPECT_NE(order.FindItem(first), nullptr);

    QSItemBoxPopoverOrder again;
    for (const QSUUID& id : {late, second, first})
        again.AddItem(id, *mBoard);
    EXPECT_TRUE(again == order);
    again.Clear();
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_EQ(again.FindItem(first), nullptr);
}

TEST_F(PopoverOrderTest, ListItemsWithNoPlaceOrNoCardAreLeftOut) {
    const QSUUID scene = Card("scene", 2, 3);
    const QSUUID noScene = Card("no scene", 2, 3);
    mScript.FindListItem(noScene)->GetAttributeValue(QSListItemKeys::kSceneIndex)->SetValue(-4);
    const QSUUID noGoal = Card("no goal", -1);
    const QSUUID link = Card("link", 0, 6);
    QSItemBoxPopoverOrder order;
    EXPECT_EQ(order.AddItem(noScene, *mBoard), 0);
    EXPECT_EQ(order.AddItem(noGoal, *mBoard), 0);
    EXPECT_EQ(order.AddItem(link, *mBoard), 0) << "a link has no place";
    EXPECT_EQ(order.AddItem(QSUUIDTools::Generate(), *mBoard), 0);
    EXPECT_GT(order.AddItem(scene, *mBoard), 0) << "a scene stands by its page";
    EXPECT_EQ(Shown(order), std::vector<std::string>{"scene"});

    // A board without a script shows nothing.
    qs::test::TestBoard loose;
    EXPECT_EQ(order.AddItem(scene, loose), 0);
}

} // namespace
