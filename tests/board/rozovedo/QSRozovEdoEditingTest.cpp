/*
 * Plays mouse gestures on the strip and reads the outcome from the beats' goal attributes, the
 * card frames and the script's scenes. A gesture runs in a fixed order: select the card, press,
 * set the boundary, drag through points, let go. Goals and lengths are in pages of eight eighths,
 * so a goal of 10 starts at eighth 80, and X turns an eighth into the pixel to press or drop on.
 * The last test calls the scene move directly, without the mouse.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSMouseEvent.h"
#include "script/document/QSScriptUtils.h"
#include "support/board/RozovEdoBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

QSMouseEvent At(const QSGenericPoint<int>& point) {
    return QSMouseEvent(false, false, false, 0, 1, point, 0);
}

} // namespace

// The strip holds 120 pages, or 960 eighths, and is 75 high. At that height the level 4 lane
// covers y 0 to 13, the level 3 lane 13 to 26 and the scene lane 47 to 60, which is what the
// literal y values in the tests aim at.
class RozovEdoEditingTest : public RozovEdoTest {
protected:
    // The target length comes before the refresh, since the eighths that X and the card frames
    // depend on are counted from it.
    RozovEdoEditingTest() {
        mScript.SetTargetScriptLength(120);
        mStrip->RefreshItems();
        mStrip->SetDisplayArea({0, 0, 0, 75});
    }

    // Goal and length are in pages. The card is laid out at once, so Frame can be read straight
    // after.
    std::shared_ptr<QSListItem> StripBeat(double goal, double length, int level = 3) {
        std::shared_ptr<QSListItem> beat = Beat(goal, length, level);
        mStrip->AddBeatCard(beat);
        mStrip->LayoutItem(*beat);
        return beat;
    }
    // Returns a copy of the card's present rect, so a frame taken before a drag can be compared
    // with the one after it. The beat must be on the strip, as the found item is used unchecked.
    QSGenericRect<int> Frame(const QSListItem& item) const {
        return mStrip->FindItem(item.GetUUID())->GetRect();
    }
    double Goal(const QSListItem& item) const {
        return item.GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue();
    }
    double Length(const QSListItem& item) const {
        return item.GetAttributeValue(QSListItemKeys::kGoalLength)->GetValue();
    }
    int X(int eighth) const { return mStrip->EighthToX(eighth); }

    // Presses on the card, drags through the points and lets go at the last one.
    void Drag(const std::shared_ptr<QSListItem>& card, const QSGenericPoint<int>& press,
              int boundary, std::initializer_list<QSGenericPoint<int>> path) {
        mStrip->SelectOnlyItem(card);
        mStrip->MouseDown(At(press));
        // Comes after the press and names the part of the card that is held, whatever the press
        // itself found: in these tests 32 is the right edge, 8 the left edge and 4 the body, which
        // moves the card.
        mStrip->SetBoundaryLocation(boundary);
        QSGenericPoint<int> last = press;
        for (const QSGenericPoint<int>& point : path) {
            mStrip->MouseDragged(At(point), {0, 0, 2000, 75});
            last = point;
        }
        mStrip->MouseUp(At(last));
    }
};

// The x drops back to the start of its eighth and the y to the top of a lane. A y of 13, where the
// two beat lanes meet, belongs to the upper one and gives 0. A point over the scene lane goes to
// the beat lane nearest to it, at 13.
TEST_F(RozovEdoEditingTest, PointsSnapToTheirEighthAndABeatLaneNeverTheSceneLane) {
    struct Case {
        const char* name;
        QSGenericPoint<int> point;
        QSGenericPoint<int> snapped;
    };
    const Case cases[] = {
        {"inside lane 1", {X(5) + 1, 20}, {X(5), 13}},
        {"on lane 2's bottom edge", {X(5) + 1, 13}, {X(5), 0}},
        {"the scene lane", {X(7) + 1, 50}, {X(7), 13}},
        {"the top edge", {X(0), 0}, {X(0), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mStrip->ApplySnapToGrid(c.point), c.snapped);
    }
}

TEST_F(RozovEdoEditingTest, ARightEdgeStretchesTheGoalAsOneUndoStep) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 1);
    const QSGenericRect<int> frame = Frame(*beat);
    // The last pixel column inside the card is pressed. The edge ends at eighth 104, so the length
    // is (104 - 80) / 8 = 3 pages and the start at eighth 80 stays.
    Drag(beat, {frame.x + frame.width - 1, frame.y + 2}, 32,
         {{X(96) + 1, 20}, {X(104) + 1, 20}});
    EXPECT_DOUBLE_EQ(Goal(*beat), 10.0);
    EXPECT_DOUBLE_EQ(Length(*beat), 3.0);
    EXPECT_EQ(mStrip->GetTrackingMode(), QSDisplayBoard::kNoTracking);
    EXPECT_EQ(mStrip->GetPendingToken(), nullptr);
    // The drag had two steps, yet a single undo brings back the old length.
    mScript.GetUndoMgr().Undo();
    EXPECT_DOUBLE_EQ(Goal(*beat), 10.0);
    EXPECT_DOUBLE_EQ(Length(*beat), 1.0);
}

// The beat covers eighths 80 to 88. The right edge taken to 64 leaves 64 to 80, so goal 8 and
// length 2; the left edge taken to 100 leaves 88 to 100, so goal 11 and length 1.5. With both
// edges on 80 the length would be zero, and one eighth, 0.125, is kept instead.
TEST_F(RozovEdoEditingTest, AResizeKeepsAnEighthAndFlipsPastTheOtherEdge) {
    struct Case {
        const char* name;
        int boundary;
        int to;
        double goal;
        double length;
    };
    const Case cases[] = {
        // The end dragged onto the start keeps one eighth.
        {"right edge onto the start", 32, 80, 10.0, 0.125},
        // The end dragged before the start turns the card round.
        {"right edge past the start", 32, 64, 8.0, 2.0},
        {"left edge past the end", 8, 100, 11.0, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSListItem> beat = StripBeat(10, 1);
        const QSGenericRect<int> frame = Frame(*beat);
        const int press = c.boundary == 32 ? frame.x + frame.width - 1 : frame.x + 1;
        Drag(beat, {press, frame.y + 2}, c.boundary, {{X(c.to) + 1, 20}});
        EXPECT_DOUBLE_EQ(Goal(*beat), c.goal);
        EXPECT_DOUBLE_EQ(Length(*beat), c.length);
        EXPECT_GT(Frame(*beat).width, 0);
        // Each case adds a beat at page 10, so this one leaves the strip before the next is
        // placed.
        mScript.RemoveListItem(mStrip->GetSubscriberID(), beat->GetUUID());
    }
}

TEST_F(RozovEdoEditingTest, ARefusedGoalTokenStartsNoResize) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 1);
    const QSGenericRect<int> frame = Frame(*beat);
    // Must be in place before the press, so that the request for a token during the gesture meets
    // the refusal.
    mStrip->SetCommandDelegate(&mRefusing);
    mStrip->SelectOnlyItem(beat);
    mStrip->MouseDown(At({frame.x + frame.width - 1, frame.y + 2}));
    mStrip->SetBoundaryLocation(32);
    mStrip->MouseDragged(At({X(104) + 1, 20}), {0, 0, 2000, 75});
    // With the token refused, the drag leaves neither a tracking mode nor a pending token behind.
    // The release that follows must then change nothing, which the length and the frame show.
    EXPECT_EQ(mStrip->GetTrackingMode(), QSDisplayBoard::kNoTracking);
    EXPECT_EQ(mStrip->GetPendingToken(), nullptr);
    mStrip->MouseUp(At({X(104) + 1, 20}));
    mStrip->SetCommandDelegate(nullptr);
    EXPECT_DOUBLE_EQ(Length(*beat), 1.0);
    EXPECT_EQ(Frame(*beat), frame);
}

TEST_F(RozovEdoEditingTest, AParentCarriesItsChildrenOnlyAlongItsOwnLevelsLane) {
    struct Case {
        const char* name;
        int y;
        double parentGoal;
        double childGoal;
    };
    // The parent (level 4, pages 10 to 12) moves to page 20; its child at page 11 follows only
    // while the parent stays in the top lane.
    const Case cases[] = {{"own lane", 5, 20.0, 21.0}, {"another lane", 20, 20.0, 11.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSListItem> parent = StripBeat(10, 2, 4);
        const std::shared_ptr<QSListItem> child = StripBeat(11, 0.5, 3);
        const std::shared_ptr<QSListItem> outside = StripBeat(13, 0.5, 3);
        const QSGenericRect<int> frame = Frame(*parent);
        // The parent is held one pixel inside its left edge and dropped one pixel inside eighth
        // 160, which is page 20. That shifts it by 10 pages, and the child goes from 11 to 21.
        // Both cases pass through the top lane first, so the lane of the last point decides.
        Drag(parent, {frame.x + 1, frame.y + 2}, 4, {{X(100), 5}, {X(160) + 1, c.y}});
        EXPECT_DOUBLE_EQ(Goal(*parent), c.parentGoal);
        EXPECT_DOUBLE_EQ(Goal(*child), c.childGoal);
        EXPECT_DOUBLE_EQ(Goal(*outside), 13.0);
        // One undo restores parent and child together, so the carried child is part of the same
        // step.
        mScript.GetUndoMgr().Undo();
        EXPECT_DOUBLE_EQ(Goal(*parent), 10.0);
        EXPECT_DOUBLE_EQ(Goal(*child), 11.0);
        for (const auto& beat : {parent, child, outside})
            mScript.RemoveListItem(mStrip->GetSubscriberID(), beat->GetUUID());
    }
}

// The feedback is a list of rects in strip coordinates with the card's own size, moved to the
// snapped eighth and lane. It is empty after a bare press, while the pointer is off the strip, and
// after the drop.
TEST_F(RozovEdoEditingTest, ADraggedCardShowsWhereItWouldLandUntilTheDrop) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 2);
    const QSGenericRect<int> frame = Frame(*beat);
    mStrip->SelectOnlyItem(beat);
    mStrip->MouseDown(At({frame.x + 1, frame.y + 2}));
    EXPECT_TRUE(mStrip->GetDragFeedback().empty());
    struct Step {
        const char* name;
        QSGenericPoint<int> point;
        std::vector<QSGenericRect<int>> landing;
    };
    const Step steps[] = {
        {"along its lane", {X(160) + 1, 5}, {{X(160), 0, frame.width, frame.height}}},
        {"into lane 1", {X(200) + 1, 20}, {{X(200), 13, frame.width, frame.height}}},
        {"off the strip", {X(200), 90}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        mStrip->MouseDragged(At(step.point), {0, 0, 2000, 75});
        EXPECT_EQ(mStrip->GetDragFeedback(), step.landing);
        // The card itself stays where it was.
        EXPECT_EQ(Frame(*beat), frame);
    }
    // The last step left the strip at y 90. Coming back shows that leaving does not end the drag:
    // the drop at eighth 160 still sets the goal to 160 / 8 = 20.
    mStrip->MouseDragged(At({X(160) + 1, 5}), {0, 0, 2000, 75});
    mStrip->MouseUp(At({X(160) + 1, 5}));
    EXPECT_TRUE(mStrip->GetDragFeedback().empty());
    EXPECT_DOUBLE_EQ(Goal(*beat), 20.0);
}

// The strip is 75 high, so the release at y 90 lies below it. The earlier point over a lane must
// not count, and tracking has to end all the same.
TEST_F(RozovEdoEditingTest, AMoveEndingOffTheStripLeavesEveryCard) {
    const std::shared_ptr<QSListItem> beat = StripBeat(10, 2);
    const QSGenericRect<int> frame = Frame(*beat);
    Drag(beat, {frame.x + 1, frame.y + 2}, 4, {{X(160), 20}, {X(160), 90}});
    EXPECT_DOUBLE_EQ(Goal(*beat), 10.0);
    EXPECT_EQ(mStrip->GetTrackingMode(), QSDisplayBoard::kNoTracking);
}

TEST_F(RozovEdoEditingTest, ADroppedSceneCardMovesItsSceneInTheScript) {
    Write({{QSElement::kSceneHeading, "INT. A - DAY"},
           {QSElement::kAction, "One."},
           {QSElement::kSceneHeading, "INT. B - DAY"},
           {QSElement::kAction, "Two."}});
    // One page across the whole strip, so that each scene card is wide.
    mScript.SetTargetScriptLength(1);
    // Paginated after the new target is set, so that the scene cards read next are placed over a
    // single page.
    Paginate();
    mStrip->SetDisplayArea({0, 0, 0, 75});
    const std::list<QSUUID> cards = mStrip->GetSceneItemIdList();
    ASSERT_EQ(cards.size(), 2u);
    const std::shared_ptr<QSListItem> second = mScript.FindListItem(cards.back());
    const QSGenericRect<int> to = mStrip->FindItem(cards.front())->GetRect();
    // The drop point is one pixel inside this card, so a card of two pixels or less would make the
    // drop meaningless.
    ASSERT_GT(to.width, 2);
    // Scene cards are not dragged on their own: a scene card selected with the dragged beat
    // goes where the pointer lets go over the scene lane.
    const std::shared_ptr<QSListItem> beat = StripBeat(0.5, 0.25);
    const QSGenericRect<int> frame = Frame(*beat);
    // The order matters: the first call replaces the selection with the beat, the second adds the
    // scene card to it. The press is then made on the beat, and the scene card goes along.
    mStrip->SelectOnlyItem(beat);
    mStrip->SelectItem(second);
    mStrip->MouseDown(At({frame.x + 1, frame.y + 2}));
    mStrip->SetBoundaryLocation(4);
    mStrip->MouseDragged(At({to.x + 1, to.y + 2}), {0, 0, 2000, 75});
    mStrip->MouseUp(At({to.x + 1, to.y + 2}));
    // The drop near the left edge of the first scene's card puts the second scene in front of it,
    // and the count shows that it was moved, not copied.
    EXPECT_EQ(mScript.GetScene(0).GetSceneHeading(), "INT. B - DAY");
    EXPECT_EQ(mScript.GetScene(1).GetSceneHeading(), "INT. A - DAY");
    EXPECT_EQ(mScript.GetSceneCount(), 2);
}

// The arguments are a scene's index and a position in the text. Refused are an index with no
// scene, positions before the start or beyond the end, and position 3, which lies inside the scene
// being moved. The end itself, equal to the text length, is accepted.
TEST_F(RozovEdoEditingTest, MoveSceneRefusesWhatItCannotMoveAndKeepsParagraphEnds) {
    Write({{QSElement::kSceneHeading, "INT. A - DAY"},
           {QSElement::kAction, "One."},
           {QSElement::kSceneHeading, "INT. B - DAY"},
           {QSElement::kAction, "Two."}});
    QSSPText& text = *mScript.GetSPText();
    const int length = text.GetTextLength();
    EXPECT_FALSE(QSScriptUtils::MoveScene(mScript, 5, 0));
    EXPECT_FALSE(QSScriptUtils::MoveScene(mScript, 0, -1));
    EXPECT_FALSE(QSScriptUtils::MoveScene(mScript, 0, length + 1));
    EXPECT_FALSE(QSScriptUtils::MoveScene(mScript, 0, 3));
    // The last scene, which ends without a return, to the front.
    ASSERT_TRUE(QSScriptUtils::MoveScene(mScript, 1, 0));

    // The moved scene had no return at its end and now stands before another one, so a return has
    // to change places. An equal length shows that none was added or lost overall.
    EXPECT_EQ(text.GetTextLength(), length);
    ASSERT_EQ(mScript.GetSceneCount(), 2);
    EXPECT_EQ(mScript.GetScene(0).GetSceneHeading(), "INT. B - DAY");
    EXPECT_EQ(mScript.GetScene(1).GetSceneHeading(), "INT. A - DAY");
    // And back to the end.
    ASSERT_TRUE(QSScriptUtils::MoveScene(mScript, 0, text.GetTextLength()));

    EXPECT_EQ(mScript.GetScene(0).GetSceneHeading(), "INT. A - DAY");
    EXPECT_EQ(mScript.GetScene(1).GetSceneHeading(), "INT. B - DAY");
    EXPECT_EQ(text.GetTextLength(), length);
}
