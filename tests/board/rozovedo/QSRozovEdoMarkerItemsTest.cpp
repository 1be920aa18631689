/*
 * Covers the two marker items of the strip: the thin line that shows the script location, and the
 * pin that stands for a structure point. The line is tested on its own with hand-set rects. Pins
 * mostly come from the strip by adding a beat of kind 4, and their position, size and colour are
 * then compared with the strip, with the card of the same beat on the main board, and with the
 * beat itself.
 */
#include "board/rozovedo/QSRozovEdoScriptLocationItem.h"
#include "board/rozovedo/QSRozovEdoStructurePointItem.h"

#include "support/board/RozovEdoBoard.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

using Rect = QSGenericRect<int>;

class RozovEdoMarkerItemsTest : public RozovEdoTest {
protected:
    // Kind 4 is what makes the strip build a pin for the beat. The cast gives null if the strip
    // made some other item.
    std::shared_ptr<QSRozovEdoStructurePointItem> Pin(double pageGoal) {
        const std::shared_ptr<QSListItem> point = Beat(pageGoal, 1, 3, 4);
        mStrip->AddBeatCard(point);
        return std::dynamic_pointer_cast<QSRozovEdoStructurePointItem>(
            mStrip->FindItem(point->GetUUID()));
    }
};

// Even points lying right on the line are not hit, so the marker never takes a click from what is
// under it. Background and border together draw a single line, over the full height of the rect.
TEST_F(RozovEdoMarkerItemsTest, TheScriptLocationIsALineNothingHits) {
    QSRozovEdoScriptLocationItem marker;
    marker.SetRect({40, 0, 1, 60});
    for (const QSGenericPoint<int> point : {QSGenericPoint<int>(40, 0), {40, 30}, {0, 0}})
        EXPECT_FALSE(marker.HitTest(point));
    EXPECT_FALSE(marker.IsDraggable());
    EXPECT_FALSE(marker.IsResizable());
    EXPECT_EQ(QSRozovEdoScriptLocationItem::GetMarkerMargin(), 0);
    std::vector<std::string> log;
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
    marker.DrawBackground(graphics, {40, 0, 1, 60});
    marker.DrawBorder(graphics, {40, 0, 1, 60});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "line (40,0)-(40,60) pen 1x1 " +
                          QSRozovEdoScriptLocationItem::kLineColor.ToHexString() + " style 0");
}

// A frame without width gives an empty region. At 16 by 50 the shape starts one pixel in and ends
// at y 52, two below the frame. At y 30 the stem covers x 8 but not x 2.
TEST_F(RozovEdoMarkerItemsTest, APinIsAHeadOnAStemAndOnlyItsHeadIsHit) {
    QSRozovEdoStructurePointItem loose;
    loose.SetRect({0, 0, 0, 50});
    EXPECT_EQ(loose.GetPinShape().GetRectCount(), 0);
    loose.SetRect({0, 0, 16, 50});
    const QSRegion shape = loose.GetPinShape();
    EXPECT_EQ(shape.GetBounds(), Rect(1, 1, 14, 51));
    EXPECT_TRUE(shape.ContainsPoint({8, 30}));
    EXPECT_FALSE(shape.ContainsPoint({2, 30}));

    mScript.SetTargetScriptLength(120);
    mStrip->RefreshItems();
    const auto pin = Pin(10);
    ASSERT_NE(pin, nullptr);
    const Rect frame = pin->GetRect();
    EXPECT_EQ(frame.width, 16);
    EXPECT_EQ(frame.height, 50);
    EXPECT_TRUE(pin->HitTest({frame.x + 8, 8}));
    // This point is on the stem, inside the pin's shape, and is still not hit.
    EXPECT_FALSE(pin->HitTest({frame.x + 8, 30}));
}

TEST_F(RozovEdoMarkerItemsTest, ADraggedPinJumpsFromEighthToEighthAndKeepsItsRow) {
    mScript.SetTargetScriptLength(120);
    mStrip->RefreshItems();
    const auto pin = Pin(10);
    const int eighth = mStrip->EighthToX(81);
    // The pointer is one pixel into eighth 81, and the pin goes to that eighth's start less 8,
    // half its width, so that its stem marks the eighth. The pointer's y of 40 is dropped and the
    // row stays 0.
    const QSGenericPoint<int> to = pin->MapPoint({eighth + 1, 40});
    EXPECT_EQ(to, QSGenericPoint<int>(eighth - 8, 0));
}

// The size falls back to 240 by 89 as long as the main board has no card for this beat, and again
// once that card is removed. It is looked up at each call, so no size is remembered.
TEST_F(RozovEdoMarkerItemsTest, APinTakesTheSizeOfItsRuruRiredCard) {
    const auto pin = Pin(10);
    EXPECT_EQ(pin->GetPreferredSize()->width, 240);
    EXPECT_EQ(pin->GetPreferredSize()->height, 89);
    const QSUUID id = pin->GetID();
    const std::shared_ptr<QSListItem> item = mScript.FindListItem(id);
    // The same list item joins the main board, and asking for its display item there gives the
    // card whose rect the pin then follows.
    mScript.AddListItem(mBoard->GetSubscriberID(), item);
    const auto card = std::static_pointer_cast<QSItem>(
        item->GetOrCreateDisplayItem(mBoard->GetSubscriberID(), 1, mBoard.get()));
    card->SetRect({0, 0, 300, 120});
    EXPECT_EQ(pin->GetPreferredSize()->width, 300);
    EXPECT_EQ(pin->GetPreferredSize()->height, 120);
    mScript.RemoveListItem(mBoard->GetSubscriberID(), id);
    EXPECT_EQ(pin->GetPreferredSize()->width, 240);
}

// Unselected, each channel is four fifths of the beat's colour: 10000 becomes 8000, 20000 becomes
// 16000, 30000 becomes 24000. Selection replaces this with a fixed blue that does not depend on
// the beat, and doubles the width.
TEST_F(RozovEdoMarkerItemsTest, APinsBorderIsTheSelectionsBlueOrADarkerShadeOfItsColour) {
    const auto pin = Pin(10);
    mScript.FindListItem(pin->GetID())->SetColor(QSColor(10000, 20000, 30000));
    EXPECT_EQ(pin->GetBorderWidth(), 1);
    EXPECT_EQ(pin->GetBorderColor(), QSColor(8000, 16000, 24000));
    mStrip->SelectItemByID(pin->GetID());
    EXPECT_EQ(pin->GetBorderWidth(), 2);
    EXPECT_EQ(pin->GetBorderColor(), QSColor(22616, 32886, 63479));
}

} // namespace
