/*
 * Checks that a text's scroller moves the view, announces the move and keeps the paint surface's
 * origin in step, and which calls do only part of that. The fixture lays out forty short lines at
 * fixed widths, so a line starts at 6 times its number and its top is at 12 times its number,
 * counting from 0. Recorders are made after the setup, so they count nothing from it. Tests use
 * the silent SetScrollPosition or ScrollTo to put the view at a known place before the call they
 * check.
 */
#include "enginetext/text/QSRozavTextScroller.h"

#include "core/notify/QSNotificationNames.h"
#include "engine/display/PgEngineScroll.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace qs::test;
namespace names = QSNotificationNames;

// Forty lines of 12 points seen through a view of ten.
class QSRozavTextScrollerTest : public EngineTextTest {
protected:
    // The area rectangles are set first because the lines are laid out within them, and the layout
    // is carried to the text's end before the view is scrolled. Caret and view then go to the
    // start, whatever the insertion left behind. A rectangle is given as top, left, bottom, right,
    // so the view is 120 points high.
    void SetUp() override {
        mText = NewText();
        const rectangle page{0, 0, 10000, 400};
        const rectangle visible{0, 0, 120, 400};
        PgEngineSetAreaRects(mText->GetRozavRef(), &page, &visible);
        std::string lines;
        for (int i = 0; i < 40; ++i)
            lines += "line" + std::to_string(i % 10) + "\r";
        mText->InsertText(lines, qs::textinterface::range::DOCUMENT, false, false);
        mText->Pages().LayOutTo(mText->GetTextLength());
        mText->SetSelectionRange(QSRangeSpec(0), false);
        mText->GetScroller().ScrollTo({0, 0});
    }

    // Declared before the text, so it is made first and destroyed last: the fixed widths are in
    // force for as long as the fixture holds the text.
    ScopedFixedWidthLayout mLayout;
    std::shared_ptr<QSRozavText> mText;
};

// The switches are read back from the scroller, while the attribute word of the engine record must
// be the same before and after they change.
TEST_F(QSRozavTextScrollerTest, TheSwitchesLeaveTheEnginesAttributesAlone) {
    const uint64_t attributes = PgEngineGetAttributes(mText->GetRozavRef());
    EXPECT_TRUE(mText->GetScroller().IsScrollEnabled());
    EXPECT_TRUE(mText->GetScroller().IsAutoScrollEnabled());
    mText->GetScroller().SetScrollEnabled(false);
    mText->GetScroller().SetAutoScrollEnabled(false);
    EXPECT_FALSE(mText->GetScroller().IsScrollEnabled());
    EXPECT_FALSE(mText->GetScroller().IsAutoScrollEnabled());
    EXPECT_EQ(PgEngineGetAttributes(mText->GetRozavRef()), attributes);
}

TEST_F(QSRozavTextScrollerTest, TheCaretScrollsIntoViewOnlyWithAutomaticScrolling) {
    mText->SetSelectionRange(QSRangeSpec(30 * 6), false);
    NotificationRecorder recorder({names::kScrollPositionChanged});
    mText->GetScroller().SetAutoScrollEnabled(false);
    mText->GetScroller().ScrollCaretIntoView();
    EXPECT_TRUE(recorder.mSeen.empty());
    EXPECT_EQ(mText->GetScroller().GetScrollPosition().y, 0);

    mText->GetScroller().SetAutoScrollEnabled(true);
    mText->GetScroller().ScrollCaretIntoView();
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    EXPECT_GT(mText->GetScroller().GetScrollPosition().y, 0);
}

// One line of 100 characters, 6 points each, seen through a view 120 points wide: a selection
// whose active end lies past a side of the view brings the selected character beside that end
// into view, where the engine would have shown the end alone.
TEST_F(QSRozavTextScrollerTest, PastASideOfTheViewTheSelectedCharacterBesideTheEndIsShown) {
    const rectangle page{0, 0, 10000, 1000};
    const rectangle visible{0, 0, 120, 120};
    PgEngineSetAreaRects(mText->GetRozavRef(), &page, &visible);
    mText->InsertText(std::string(100, 'x'), qs::textinterface::range::DOCUMENT, false, false);
    mText->Pages().LayOutTo(mText->GetTextLength());

    // Here scrolledTo is the left edge of the view before the call, and shown is the offset that
    // must end up in view.
    struct Case {
        const char* name;
        int anchor;
        int active;
        int scrolledTo;
        int shown;
    };
    // A view at 300 shows characters 50 to 69, so an end at 20 is off to the left and the selected
    // character before it, 19, is wanted. A view at 0 shows characters 0 to 19, so the end at 40
    // is off to the right; the selected character there spans 240 to 246 points, and offset 41 is
    // its far edge. An end already in view, or a caret, is shown as it is.
    const Case cases[] = {
        {"made forwards, ending left of the view", 10, 20, 300, 19},
        {"made backwards, ending right of the view", 50, 40, 0, 41},
        {"made forwards, ending inside the view", 50, 60, 300, 60},
        {"a caret right of the view", 40, 40, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Finds where the engine itself puts the view for an offset, so the table needs no scroll
        // positions as results. It leaves the view moved, which is why the position is set again
        // before the scroller's turn.
        const auto engineShowing = [&](int offset) {
            mText->GetScroller().SetScrollPosition({c.scrolledTo, 0});
            PgEngineScrollToOffset(mText->GetRozavRef(), offset, 0, 1, false, 0);
            return mText->GetScroller().GetScrollPosition();
        };
        const QSGenericPoint<int> expected = engineShowing(c.shown);
        if (c.shown != c.active) {
            // If both offsets led to the same position, the case could not tell the two behaviours
            // apart.
            ASSERT_NE(engineShowing(c.active), expected);
        }

        mText->GetScroller().SetScrollPosition({c.scrolledTo, 0});
        mText->SetSelectionRange(
            QSRangeSpec(std::min(c.anchor, c.active), std::max(c.anchor, c.active)), false);
        // A range specification has no direction, so the anchor is written straight into the
        // record once the selection is set. The lock is a temporary and is gone before the
        // scroller is called.
        PgEngineRecordLock(mText->GetRozavRef())->anchor_offset = c.anchor;
        mText->GetScroller().ScrollCaretIntoView();
        EXPECT_EQ(mText->GetScroller().GetScrollPosition(), expected);
    }
}

// The second argument works vertically. How far a unit goes is left open: the test asks only for a
// position below the top, one notification and the same origin on the paint surface.
TEST_F(QSRozavTextScrollerTest, ScrollingByUnitsTellsOnceAndMovesTheSurfaceOrigin) {
    NotificationRecorder recorder({names::kScrollPositionChanged});
    mText->GetScroller().ScrollByUnits(0, 1);
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    const QSGenericPoint<int> moved = mText->GetScroller().GetScrollPosition();
    EXPECT_GT(moved.y, 0);
    EXPECT_EQ(mText->GetPaintSurface().GetScrollPosition(), moved);
    // A code outside 1 to 6 scrolls nothing in its direction.
    mText->GetScroller().ScrollByUnits(7, 7);
    EXPECT_EQ(mText->GetScroller().GetScrollPosition(), moved);
}

TEST_F(QSRozavTextScrollerTest, ScrollingByADistanceTellsOnceAndToTheSelectionMovesTheSurface) {
    NotificationRecorder recorder({names::kScrollPositionChanged});
    mText->GetScroller().ScrollBy(0, -36);
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    EXPECT_EQ(mText->GetScroller().GetScrollPosition(), QSGenericPoint<int>(0, 36));
    mText->SetSelectionRange(QSRangeSpec(30 * 6), false);
    mText->GetScroller().ScrollToSelection();
    const QSGenericPoint<int> shown = mText->GetScroller().GetScrollPosition();
    EXPECT_GT(shown.y, 36);
    EXPECT_EQ(mText->GetPaintSurface().GetScrollPosition(), shown);
}

// SetScrollPosition changes the scroller's position alone: no notification goes out and the paint
// surface keeps its origin. Only the ScrollTo that follows is recorded.
TEST_F(QSRozavTextScrollerTest, SettingThePositionTellsNobody) {
    NotificationRecorder recorder({names::kScrollPositionChanged});
    mText->GetScroller().SetScrollPosition({0, 60});
    EXPECT_EQ(mText->GetScroller().GetScrollPosition(), QSGenericPoint<int>(0, 60));
    EXPECT_TRUE(recorder.mSeen.empty());
    EXPECT_EQ(mText->GetPaintSurface().GetScrollPosition(), QSGenericPoint<int>(0, 0));
    mText->GetScroller().ScrollTo({0, 24});
    EXPECT_EQ(mText->GetScroller().GetScrollPosition(), QSGenericPoint<int>(0, 24));
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    // The document is 41 lines high, the last one empty after the final return, and ten are
    // seen.
    EXPECT_EQ(mText->GetScroller().GetMaxScrollPosition().y, 41 * 12 - 120);
}

TEST_F(QSRozavTextScrollerTest, ARangeScrollsIntoViewWithAThirdOfTheViewAround) {
    NotificationRecorder recorder({names::kScrollPositionChanged});
    mText->GetScroller().ScrollToRange(2, QSRangeSpec(25 * 6, 25 * 6 + 4));
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    const int top = mText->GetScroller().GetScrollPosition().y;
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 25 * 12);
    EXPECT_GE(top + 120, 26 * 12);
}

// The last constructor argument decides whether the scroller observes its text.
TEST_F(QSRozavTextScrollerTest, OnlyAnObservingScrollerListensToTheText) {
    EXPECT_TRUE(mText->GetScroller().IsObserving());
    QSRozavText quiet(nullptr, nullptr, nullptr, false);
    EXPECT_FALSE(quiet.GetScroller().IsObserving());
}

// A reader holds back the scroll that ends each paste: only the last is made, when it ends, and
// to where that paste left the selection, as if no scroll had been held back.
TEST_F(QSRozavTextScrollerTest, HeldBackPasteScrollsEndInTheLastOne) {
    // The scrap is the first line with its return.
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(0, 6), false);
    const auto pasteTwiceAtTheEnd = [&] {
        for (int turn = 0; turn < 2; ++turn) {
            // Read again on each turn, since the paste before it has moved the end.
            const int end = mText->GetTextLength();
            mText->ScrapPaste(*scrap, QSRangeSpec(end, end), false, false);
        }
    };
    // Pastes that are not held back do scroll. Without this check, the 0 expected below would
    // prove nothing.
    pasteTwiceAtTheEnd();
    ASSERT_GT(mText->GetScroller().GetScrollPosition().y, 0);

    mText->GetScroller().ScrollTo({0, 0});
    mText->GetScrapper().DeferPasteScrolls();
    pasteTwiceAtTheEnd();
    EXPECT_EQ(mText->GetScroller().GetScrollPosition().y, 0);
    // The text inserted next goes in behind this range, so its offsets still name the last paste
    // afterwards.
    const QSGenericRange<int> pasted = mText->GetSelection();
    // The selection moves on; the held-back scroll still goes to the last paste.
    mText->InsertText("after\r", QSRangeSpec(mText->GetTextLength()), false, false);
    mText->SetSelectionRange(QSRangeSpec(0), false);
    mText->GetScrapper().EndDeferredPasteScrolls(true);
    EXPECT_FALSE(mText->GetScrapper().ArePasteScrollsDeferred());
    const QSGenericPoint<int> held = mText->GetScroller().GetScrollPosition();
    EXPECT_GT(held.y, 0);
    // The same scroll is made directly and from the same place, 0, so the two positions can be
    // compared.
    mText->GetScroller().ScrollTo({0, 0});
    mText->GetScroller().ScrollToRange(2, QSRangeSpec(pasted));
    EXPECT_EQ(mText->GetScroller().GetScrollPosition(), held);

    // Ended without scrolling, as a failed read ends, the held-back scroll is forgotten.
    mText->GetScroller().ScrollTo({0, 0});
    mText->GetScrapper().DeferPasteScrolls();
    pasteTwiceAtTheEnd();
    mText->GetScrapper().EndDeferredPasteScrolls(false);
    // This call does ask for the scroll, but the one before it has already dropped what was held
    // back.
    mText->GetScrapper().EndDeferredPasteScrolls(true);
    EXPECT_EQ(mText->GetScroller().GetScrollPosition().y, 0);
}
