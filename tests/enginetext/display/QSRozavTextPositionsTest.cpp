#include "enginetext/pages/QSMultiPageText.h"

#include "core/notify/QSNotificationNames.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;
using Rect = QSGenericRect<int>;
using Point = QSGenericPoint<int>;
namespace range = qs::textinterface::range;

namespace {

// Lines of "line" (five units with the return), 54 lines to a US Letter page: line n of page 0
// stands at y = 72 + 12n, and the first line of page 1 at 792 + 72.
class QSRozavTextPositionsTest : public EngineTextTest {
protected:
    static constexpr int kLine = 5;
    static constexpr int kSecondPageTop = 864;

    // Only the last line lacks its return, so line n starts at offset 5n and 60 lines make 299
    // units.
    std::shared_ptr<QSMultiPageText> TextOfLines(int lines) {
        auto text = std::make_shared<QSMultiPageText>(nullptr, nullptr);
        std::string content;
        for (int i = 0; i < lines; ++i)
            content += i + 1 < lines ? "line\r" : "line";
        text->InsertText(content, range::DOCUMENT, false, false);
        text->Pages().GetPageCount(true);
        return text;
    }

    // A surface of a view in a window, showing the bounds.
    static QSPaintSurface Surface(const Rect& bounds) {
        // Gives the surface a non-null window address that stays valid after the call; the value
        // is not used here.
        static int window = 0;
        return QSPaintSurface(
            std::make_unique<DetachedPaintSurfaceImp>(&window, &window, bounds, Point{}, 1.0));
    }

    // A point well inside the box keeps the way back from point to offset clear of the edges
    // shared with neighbours: {0, 72, 6, 12} gives {3, 78}.
    static Point Centre(const Rect& rect) {
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    ScopedFixedWidthLayout mLayout;
};

struct CharCase {
    int offset;
    Rect rect;
};

// Around the page break: the last line of page 0 and the first of page 1.
const CharCase kCharCases[] = {
    {0, {0, 72, 6, 12}},
    {7, {12, 84, 6, 12}},
    {53 * 5, {0, 708, 6, 12}},
    {53 * 5 + 3, {18, 708, 6, 12}},
    {54 * 5, {0, 864, 6, 12}},
    {54 * 5 + 2, {12, 864, 6, 12}},
    {59 * 5 + 3, {18, 924, 6, 12}},
};

} // namespace

TEST_F(QSRozavTextPositionsTest, CharacterRectanglesAndTheOffsetsAtTheirPointsAreInverse) {
    const auto text = TextOfLines(60);
    for (const CharCase& c : kCharCases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(text->GetCharRectAt(QSPositionSpec(c.offset)), c.rect);
        // Page 0 ends at 792, so a box that starts above it belongs to page 0.
        EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(c.offset), true), c.rect.y < 792 ? 0 : 1);
        EXPECT_EQ(text->Geometry().PositionFromPoint(Centre(c.rect)), c.offset);
    }
}

TEST_F(QSRozavTextPositionsTest, ScrolledAndScaledRectanglesStayInverseToThePointsInThem) {
    const auto text = TextOfLines(60);
    text->SetPaintSurface(Surface({0, 0, 612, 400}), false);
    text->GetScroller().SetScrollPosition({0, 600});
    text->SetScaling(1500);
    for (const CharCase& c : kCharCases) {
        SCOPED_TRACE(c.offset);
        // The scroll is taken off in unscaled units and ToScreenRect applies the scaling after
        // that. For offset 0 the y is 72 - 600 = -528: characters above the view have to map back
        // to their offsets too.
        const Rect scrolled{c.rect.x, c.rect.y - 600, c.rect.width, c.rect.height};
        const Rect drawn = text->GetCharRectAt(QSPositionSpec(c.offset));
        EXPECT_EQ(drawn, text->Geometry().ToScreenRect(scrolled));
        // With both flags false the box ignores scroll and scaling and equals the table's value.
        EXPECT_EQ(text->GetCharRect(false, false, QSPositionSpec(c.offset)), c.rect);
        EXPECT_EQ(text->Geometry().PositionFromPoint(Centre(drawn)), c.offset);
    }
}

TEST_F(QSRozavTextPositionsTest, CaretLineAndTextRectangles) {
    const auto text = TextOfLines(60);
    const QSPositionSpec secondPage(54 * 5 + 2);
    // The recording graphics measure every font 10 up and 2 down.
    EXPECT_EQ(text->Geometry().GetCaretRect(secondPage), Rect(12, kSecondPageTop, 1, 12));
    // The width is four characters of 6; the return at the end of the line adds nothing.
    EXPECT_EQ(text->GetLineRect(true, true, secondPage), Rect(0, kSecondPageTop, 24, 12));
    EXPECT_EQ(text->Geometry().GetEffectiveLineRect(false, false, secondPage),
              Rect(0, kSecondPageTop, 24, 12));
    // A range of one unit is that character's box, also while the selection is a caret; a
    // longer range leaves out its last unit.
    text->SetSelectionRange(QSRangeSpec(0), false);
    EXPECT_EQ(text->Geometry().GetTextRect(QSRangeSpec(1, 2), true, true), Rect(6, 72, 6, 12));
    EXPECT_EQ(text->Geometry().GetTextRect(QSRangeSpec(1, 4), true, true), Rect(6, 72, 12, 12));
    // Across the break the rectangle covers both pages' lines.
    const Rect across = text->Geometry().GetTextRect(QSRangeSpec(53 * 5, 54 * 5 + 3), true, true);
    EXPECT_EQ(across.y, 708);
    EXPECT_EQ(across.GetBottom(), kSecondPageTop + 12);
}

TEST_F(QSRozavTextPositionsTest, AnEmptyTextHasALineOneCaretHigh) {
    const auto text = std::make_shared<QSMultiPageText>(nullptr, nullptr);
    const Rect line = text->GetLineRect(false, false, QSPositionSpec(0));
    EXPECT_GE(line.height, 1);
    // With no characters, a point far from the line still gives the only offset there is.
    EXPECT_EQ(text->Geometry().PositionFromPoint({300, 300}), 0);
    // The range reaches past the end of the empty text and must still give a rectangle on its one
    // line.
    EXPECT_EQ(text->Geometry().GetTextRect(QSRangeSpec(0, 50), true, true).y, line.y);
}

TEST_F(QSRozavTextPositionsTest, HitTestsTellTheSelectionTheTextAndOutside) {
    const auto text = TextOfLines(60);
    text->SetPaintSurface(Surface({0, 0, 612, 792}), false);
    text->SetSelectionRange(QSRangeSpec(5, 9), false);
    struct Case {
        Point point;
        QSRozavTextGeometry::QSHitTestResult result;
    };
    for (const Case c : {Case{{3, 78}, QSRozavTextGeometry::kHitText},
                         Case{{3, 90}, QSRozavTextGeometry::kHitSelection},
                         Case{{20, 90}, QSRozavTextGeometry::kHitSelection},
                         Case{{3, 102}, QSRozavTextGeometry::kHitText},
                         Case{{700, 90}, QSRozavTextGeometry::kHitOutside},
                         Case{{3, -5}, QSRozavTextGeometry::kHitOutside}}) {
        SCOPED_TRACE(ToText(c.point));
        EXPECT_EQ(text->Geometry().HitTest(c.point), c.result);
    }
    // A caret is no selection to hit.
    text->SetSelectionRange(QSRangeSpec(6), false);
    EXPECT_EQ(text->Geometry().HitTest({3, 90}), QSRozavTextGeometry::kHitText);
}

TEST_F(QSRozavTextPositionsTest, AnEmbeddedObjectIsHitWhereItIsDrawn) {
    const auto text = TextOfLines(3);
    text->SetPaintSurface(Surface({0, 0, 612, 792}), false);
    QSEmbeddedRef object(QSEmbeddedRef::kOmittedScene);
    object.SetSize({30, 20});
    object.SetBaseline(15);
    text->Embedded().InsertEmbeddedRef(object, QSPositionSpec(5));
    const Rect drawn = text->GetCharRectAt(QSPositionSpec(5));
    EXPECT_EQ(text->Geometry().HitTest(Centre(drawn)), QSRozavTextGeometry::kHitEmbedded);
    EXPECT_EQ(text->Geometry().HitTest({3, 78}), QSRozavTextGeometry::kHitText);
}

TEST_F(QSRozavTextPositionsTest, ScrollValuesOfTheViewEdgesAtTopMiddleAndEnd) {
    const auto text = TextOfLines(200);
    text->SetPaintSurface(Surface({0, 0, 612, 400}), false);
    const int end = text->GetScroller().GetMaxScrollPosition().y;
    // Keeps the case at 800 a true middle position; with a shorter text it would fall at the end
    // or beyond it.
    ASSERT_GT(end, 800);
    struct Case {
        int scroll;
        int top;
        int bottom;
    };
    for (const Case c : {Case{0, 0, 400}, Case{800, 800, 1200}, Case{end, end, end + 400}}) {
        SCOPED_TRACE(c.scroll);
        text->GetScroller().SetScrollPosition({0, c.scroll});
        EXPECT_EQ(text->Geometry().GetScrollOrigin().v, c.scroll);
        EXPECT_EQ(text->Geometry().GetScrollValueAtViewTop(), c.top);
        EXPECT_EQ(text->Geometry().GetScrollValueAtViewBottom(), c.bottom);
    }
    // At twice the size the view shows half as much of the text.
    text->GetScroller().SetScrollPosition({0, 0});
    text->SetScaling(2000);
    // The view's 400 is divided by the scaling of 2.
    EXPECT_EQ(text->Geometry().GetScrollValueAtViewBottom(), 200);
}

TEST_F(QSRozavTextPositionsTest, SelectionRegionsOverTwoPages) {
    const auto text = TextOfLines(60);
    // Lines 52 to 55: two at the foot of page 0, two at the head of page 1, the last of them
    // up to its fourth character.
    text->SetSelectionRange(QSRangeSpec(52 * 5, 56 * 5 - 1), false);
    const QSRegion whole = text->Geometry().MakeSelectionRegion();
    for (const Point inside : {Point{3, 702}, Point{3, 714}, Point{3, kSecondPageTop + 6},
                               Point{20, kSecondPageTop + 18}})
        EXPECT_TRUE(whole.ContainsPoint(inside)) << ToText(inside);
    for (const Point outside :
         {Point{3, 690}, Point{30, kSecondPageTop + 18}, Point{3, kSecondPageTop + 30}})
        EXPECT_FALSE(whole.ContainsPoint(outside)) << ToText(outside);

    // A view that ends in line 52 shows only that line's part.
    text->SetPaintSurface(Surface({0, 0, 612, 700}), false);
    const QSRegion visible = text->Geometry().MakeVisibleSelectionRegion();
    EXPECT_TRUE(visible.ContainsPoint({3, 702}));
    EXPECT_FALSE(visible.ContainsPoint({3, 714}));
    // One visible line is enough to get the whole selection back, not just the part in view.
    EXPECT_EQ(text->Geometry().GetVisibleSelectionOrCentre(),
              QSGenericRange<int>(52 * 5, 56 * 5 - 1));

    // Scrolled and scaled, the region lies where the text is drawn.
    text->GetScroller().SetScrollPosition({0, 300});
    text->SetScaling(2000);
    EXPECT_TRUE(text->Geometry().MakeSelectionRegion().ContainsPoint(
        Centre(text->GetCharRectAt(QSPositionSpec(52 * 5)))));

    text->SetSelectionRange(QSRangeSpec(3), false);
    // A caret has no area, so the region is empty and not one unit wide.
    EXPECT_EQ(text->Geometry().MakeSelectionRegion().GetRectCount(), 0);
}

TEST_F(QSRozavTextPositionsTest, ASelectionOutOfViewGivesACaretAtTheViewsMiddle) {
    const auto text = TextOfLines(120);
    text->SetPaintSurface(Surface({0, 0, 612, 400}), false);
    text->SetSelectionRange(QSRangeSpec(110 * 5, 111 * 5), false);
    // The middle of the view, 200 down, is line (200 - 72) / 12 = 10.
    EXPECT_EQ(text->Geometry().GetVisibleSelectionOrCentre(), QSGenericRange<int>(50, 50));
}

TEST_F(QSRozavTextPositionsTest, RecalcRangeLaysTheRangeOutAgain) {
    const auto text = TextOfLines(54);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(53 * 5), false), 0);
    text->Geometry().SetPageSetting(&page_settings::page_gap_v, 0);
    // The 54 lines need 648 of the page's 792 and fill it between margins of 72. With 12 more at
    // the top only 53 fit, so the last line goes to page 1 once the range is laid out again.
    text->SetTopMargin(84);
    text->RecalcRange(range::DOCUMENT);
    EXPECT_EQ(text->Pages().GetPageAt(QSPositionSpec(53 * 5), false), 1);
}

TEST_F(QSRozavTextPositionsTest, APageGapMovesTheLaterPagesDown) {
    const auto text = TextOfLines(60);
    text->Geometry().SetPageSetting(&page_settings::page_gap_v, 20);
    EXPECT_EQ(text->Geometry().GetPageInfo().page_gap_v, 20);
    // Only what follows the gap moves: the first line of page 1 goes from 864 to 884, while page 0
    // stays.
    EXPECT_EQ(text->GetCharRectAt(QSPositionSpec(54 * 5)).y, kSecondPageTop + 20);
    EXPECT_EQ(text->GetCharRectAt(QSPositionSpec(0)).y, 72);
}

TEST_F(QSRozavTextPositionsTest, ScrollingTowardsAPointGoesOnByHalfAView) {
    const auto text = TextOfLines(200);
    text->SetPaintSurface(Surface({0, 0, 612, 400}), false);
    struct Case {
        int scaling;
        int earlier;
        int after;
    };
    // Positive steps of the engine move towards the start.
    for (const Case c : {Case{1000, 600, 1000}, Case{1000, 1000, 600}, Case{1000, 800, 800},
                         Case{2000, 600, 900}}) {
        SCOPED_TRACE(c.earlier);
        text->SetScaling(c.scaling);
        text->GetScroller().SetScrollPosition({0, 800});
        // Made after the position is set, so that this first scroll is not counted.
        NotificationRecorder scrolls({QSNotificationNames::kScrollPositionChanged});
        text->ScrollTowardsPoint({0, c.earlier});
        EXPECT_EQ(text->GetScroller().GetScrollPosition().y, c.after);
        // One notification is expected in every case, even in the one that stays at 800.
        EXPECT_EQ(scrolls.mSeen.size(), 1u);
    }
}
