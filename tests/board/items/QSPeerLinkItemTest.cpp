/*
 * Checks the links between two cards: where they start and end, the area they cover, which points
 * hit them and how they are drawn. Card and Link put named items on the fixture's board, and a
 * link is given the names of its two cards. UpdateLayout runs before the geometry is read, because
 * it works out the link points from the card rectangles. Where it finds no geometry, the points
 * are null, and hit testing and drawing still have to cope.
 */
#include "board/items/QSPeerLinkItem.h"

#include "support/board/CardBoard.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace QSListItemKeys;

using qs::test::CardBoardTest;

namespace {
using Rect = QSGenericRect<int>;
} // namespace

class PeerLinkItemTest : public CardBoardTest {};

// The first card stands at (0, 0, 240, 100), its centre at (120, 50).
TEST_F(PeerLinkItemTest, LinksRunBetweenTheFacingCardEdges) {
    // The rectangle spans the two edge points plus 10 units all round. For "below right" the line
    // from (120, 50) to (520, 350) leaves the first card at x = 186.67 and meets the second at
    // 453.33. Rounded outwards to 186 and 454, this gives x = 176 and a width of 268 + 20 = 288. A
    // level link takes the corners of one running below, an upright link those of one running to
    // the right.
    struct Case {
        const char* name;
        Rect last;
        int start, end;
        Rect rect;
    } cases[] = {
        {"right, level", {400, 0, 240, 100}, 0, 11, {230, 40, 180, 20}},
        {"left, level", {-400, 0, 240, 100}, 1, 10, {-170, 40, 180, 20}},
        {"below, upright", {0, 300, 240, 100}, 0, 11, {110, 90, 20, 220}},
        {"above, upright", {0, -300, 240, 100}, 10, 1, {110, -210, 20, 220}},
        {"below right", {400, 300, 240, 100}, 0, 11, {176, 90, 288, 220}},
        {"below left", {-400, 300, 240, 100}, 1, 10, {-224, 90, 288, 220}},
        {"above right", {400, -300, 240, 100}, 10, 1, {176, -210, 288, 220}},
        {"above left", {-400, -300, 240, 100}, 11, 0, {-224, -210, 288, 220}},
    };
    Card("p", {0, 0, 240, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card(c.name, c.last);
        const std::shared_ptr<QSPeerLinkItem> link =
            Link(std::string("link ") + c.name, "p", c.name);
        link->UpdateLayout();
        ASSERT_NE(link->GetLinkPoints(), nullptr);
        EXPECT_TRUE(link->IsLayoutValid());
        // The upright cases have a horizontal distance of zero, where a slope found by plain
        // division would not be finite.
        EXPECT_TRUE(std::isfinite(link->GetAngle()));
        EXPECT_EQ(link->GetStartCorner(), c.start);
        EXPECT_EQ(link->GetEndCorner(), c.end);
        EXPECT_EQ(link->GetRect(), c.rect);
        // The rectangle follows the cards, whatever it is given.
        link->SetRect({1, 2, 3, 4});
        EXPECT_EQ(link->GetRect(), c.rect);
    }
}

TEST_F(PeerLinkItemTest, CardsOnOneCentreOrMissingCardsGiveNoGeometry) {
    Card("p", {0, 0, 240, 100});
    Card("q", {0, 0, 240, 100});
    // "q" has the same centre as "p", which leaves the line without a direction, and "nowhere"
    // names no card on this board.
    for (const char* to : {"q", "nowhere"}) {
        SCOPED_TRACE(to);
        const std::shared_ptr<QSPeerLinkItem> link = Link(std::string("link ") + to, "p", to);
        link->UpdateLayout();
        EXPECT_EQ(link->GetLinkPoints(), nullptr);
        EXPECT_FALSE(link->IsLayoutValid());
        // This is the centre of both cards, the point a line of zero length would lie on.
        EXPECT_FALSE(link->HitTest({120, 50}));
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        link->DrawBackground(graphics, link->GetRect());
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(PeerLinkItemTest, HitsOnlyNearTheLineBetweenTheCentres) {
    Card("p", {0, 0, 240, 100});
    Card("q", {200, 0, 240, 100});
    const std::shared_ptr<QSPeerLinkItem> link = Link("link", "p", "q");
    link->UpdateLayout();
    // The cards overlap from x = 200 to 240, yet the line still counts from centre (120, 50) to
    // centre (320, 50). A point 7 units off it hits and one 8 units off misses. (330, 50) is level
    // with the line but 10 units past its end.
    struct Case {
        QSGenericPoint<int> point;
        bool hit;
    } cases[] = {
        {{220, 50}, true}, {{120, 50}, true}, {{220, 57}, true},
        {{220, 58}, false}, {{330, 50}, false}, {{220, 150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToText(c.point));
        EXPECT_EQ(link->HitTest(c.point), c.hit);
    }
}

TEST_F(PeerLinkItemTest, AnEndCapEndsTheLineAtItsCentre) {
    Card("p", {0, 0, 240, 100});
    Card("q", {400, 0, 240, 100});
    const std::shared_ptr<QSPeerLinkItem> link = Link("link", "p", "q", "None", "Arrow");
    link->UpdateLayout();
    std::vector<std::string> log;
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
    // The cap fills a box of 10 by 10 that ends at the card's edge, x = 400. The line stops at the
    // middle of that box, 390 + 5 = 395, while the end without a cap starts right on the edge at
    // 240.
    link->DrawBackground(graphics, link->GetRect());
    const std::string color = ToText(QSColor(100, 200, 300));
    const std::vector<std::string> expected = {
        "mask 11 " + ToText(Rect(390, 45, 10, 10)) + " " + color,
        "line (240,50)-(395,50) pen 1x1 " + color + " style 0",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(PeerLinkItemTest, IsNoCardToSelectDragOrEdit) {
    Card("p", {0, 0, 240, 100});
    Card("q", {400, 0, 240, 100});
    const std::shared_ptr<QSPeerLinkItem> link = Link("link", "p", "q");
    // Starting from 4 gives the 0 below a meaning: the link resets the board's location and does
    // not pass on its own 16.
    mBoard->SetBoundaryLocation(4);
    link->SetBoundaryLocation(16);
    EXPECT_EQ(mBoard->GetBoundaryLocation(), 0);
    link->SetEditState(2);
    EXPECT_FALSE(link->IsEditing());
    EXPECT_FALSE(link->IsEnabled());
    EXPECT_FALSE(link->IsDraggable());
    EXPECT_FALSE(link->HasCardView());
    EXPECT_EQ(link->GetMaxBorderWidth(), 0);
    EXPECT_EQ(link->GetDefaultBackgroundColor(), QSColor::kNone);
}
