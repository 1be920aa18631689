/*
 * Checks how a scene beat card sets up and lays out its heading and summary controls. The first
 * test reads a bare item straight after construction; the second puts one on a fixture board,
 * sizes it and asks for the layout before it reads the same controls again.
 */
#include "board/items/QSSceneBeatItem.h"

#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <memory>

using qs::test::BoardTest;

namespace {
using Rect = QSGenericRect<int>;
} // namespace

TEST(QSSceneBeatItem, ShowsTheHeadingAndTheSummaryInPlaceOfTheBeatsFields) {
    QSSceneBeatItem scene;
    EXPECT_EQ(scene.GetItemType(), 4);
    EXPECT_FALSE(scene.PublishesChanges());
    EXPECT_EQ(scene.GetBackgroundColor(), QSColor::White());
    const QSItem::ControlSpecs& specs = scene.GetControlSpecs();
    ASSERT_EQ(specs.size(), 3u);
    EXPECT_EQ(specs.at("Content").mControlType, 2);
    EXPECT_EQ(specs.at("Content").mEditControlID, 0u);
    EXPECT_EQ(specs.at("Summary").mControlType, 2);
    EXPECT_EQ(specs.at("Summary").mEditControlID, 1u);
    EXPECT_EQ(specs.at("Color").mControlType, -1);
    EXPECT_EQ(specs.at("Color").mEditControlID, 2u);
    EXPECT_EQ(specs.at("Content").mRect, Rect(10, 10, 220, 14));
    EXPECT_EQ(specs.at("Summary").mRect, Rect(10, 26, 220, 61));
    // A beat's title control must be absent altogether, so the lookup gives null and not a hidden
    // control.
    EXPECT_EQ(scene.FindControlSpec("Title"), nullptr);
}

class SceneBeatItemTest : public BoardTest {};

TEST_F(SceneBeatItemTest, LaysOutAgainOnEveryCallInCardCoordinates) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    const std::shared_ptr<qs::test::TestBoard> board = MakeBoard(delegate);
    auto scene = std::make_shared<QSSceneBeatItem>();
    scene->SetBoard(board.get());
    scene->SetRect({500, 400, 300, 120});
    scene->UpdateLayout();
    // The width is the card's less 10 on each side, 300 - 20 = 280, and the summary's height the
    // card's less 39, 120 - 39 = 81. The card's place at (500, 400) must not enter.
    EXPECT_EQ(scene->FindControlSpec("Content")->mRect, Rect(10, 10, 280, 14));
    EXPECT_EQ(scene->FindControlSpec("Summary")->mRect, Rect(10, 26, 280, 81));
    // A script that lists no scene heading leaves the heading's font as it was.
    EXPECT_EQ(scene->FindControlSpec("Content")->mFont.GetName(),
              QSAttributeControlSpec().mFont.GetName());
}
