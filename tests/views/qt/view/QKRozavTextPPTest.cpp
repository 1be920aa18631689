/*
 * Calls the pane of a text view directly, without Qt events in between, and checks keys,
 * scrolling, page placement, the guide line and teardown. The text's scroller and the pane each
 * hold a scroll position, and several tests check that the two still agree after a key or after a
 * PrepareDraw and FinishDraw pass. Moving the scroller directly does not tell the pane, so such a
 * move is followed by SyncScrollPosition. ShowAndBind has to come first wherever a text is needed;
 * one test leaves it out to see how the pane behaves without one.
 */
#include "views/qt/view/QKRozavTextPP.h"

#include "core/app/QSApp.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/events/QSPlatformInput.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/view/CommandApp.h"
#include "support/views/qt/view/RecordingKeys.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Rect = QSGenericRect<int>;

class QKRozavTextPPTest : public SampleScriptView {
protected:
    // Asks the view for its pane at each call, so it must not be used once a test has deleted the
    // view.
    QKRozavTextPP& Pane() { return *mView->displayPane(); }
    // Puts recording handlers in place of the pane's own, so that a test can read from mKeys which
    // keys got through and with which modifiers.
    void RecordKeys() { Pane().SetKeyHandlerFactory(std::make_unique<RecordingKeyFactory>(mKeys)); }

    std::vector<QSKeyEvent> mKeys;
};

TEST_F(QKRozavTextPPTest, TypedTextCarriesNoModifiersAndTheKeyPathCarriesTheEvents) {
    ShowAndBind();
    RecordKeys();
    const QSKey a('a', 0);
    Pane().InsertKey(a);
    Pane().HandleKeyEvent(a, QSPlatformInput::kCommandFlag | QSPlatformInput::kShiftFlag);
    Pane().InsertKey(QSKey(0, 58));
    Pane().HandleKeyEvent(a, QSPlatformInput::kControlFlag | QSPlatformInput::kOptionFlag);
    // The loop below indexes the four expected rows by the number of events, so a different count
    // has to stop the test here.
    ASSERT_EQ(mKeys.size(), 4U);
    struct Expected {
        bool command, option, shift, control;
    } const expected[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, false, false},
        {false, true, false, true},
    };
    for (size_t i = 0; i < mKeys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mKeys[i].IsCommandDown(), expected[i].command);
        EXPECT_EQ(mKeys[i].IsAltDown(), expected[i].option);
        EXPECT_EQ(mKeys[i].IsShiftDown(), expected[i].shift);
        EXPECT_EQ(mKeys[i].IsMacControlDown(), expected[i].control);
    }
}

TEST_F(QKRozavTextPPTest, FunctionKeyOneUndoesThroughTheApplicationWhenEnabled) {
    ShowAndBind();
    RecordKeys();
    std::vector<int32_t> performed;
    const ScopedFake<QSApp, CommandApp> app(performed);
    EXPECT_TRUE(Pane().HandleKeyEvent(QSKey(0x2000D), 0));
    // Function key 5 reaches the key handlers alone; without a command factory F2 cuts nothing.
    EXPECT_FALSE(Pane().HandleKeyEvent(QSKey(0x20011), 0));
    EXPECT_FALSE(Pane().HandleKeyEvent(QSKey(0x2000E), 0));
    EXPECT_EQ(performed, (std::vector<int32_t>{kQSUndoCommand}));
    // The key that performed the undo was seen by the handlers too, so all three are counted.
    EXPECT_EQ(mKeys.size(), 3U);
}

TEST_F(QKRozavTextPPTest, ARecordedScrollPositionChangesNothingWhenGivenAgain) {
    ShowAndBind();
    int posts = 0;
    struct Counter : QSObserver {
        explicit Counter(int& count) : mCount(count) {}
        void Notify(const QSNotification&) override { ++mCount; }
        int& mCount;
    } counter(posts);
    // Watches this pane alone. The sender is named through its QSDisplayPane base, whose address
    // can differ from that of the whole object.
    QSNotificationCenter::The().AddObserver(&counter,
                                                 QSNotificationNames::kScrollPositionChanged,
                                                 static_cast<QSDisplayPane*>(&Pane()));
    Pane().SetScrollPosition({0, 40});
    Pane().SetScrollPosition({0, 40});
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Pane().GetScrollPosition(), (QSGenericPoint<int>{0, 40}));
    // The counter lives on the stack, so the centre must forget it before the test returns.
    QSNotificationCenter::The().RemoveObserver(&counter, "");
}

// Each key puts the view's surface into the text again: the surface carries the scroll the pane
// shows, so the text stays where it was scrolled to, however it got there.
TEST_F(QKRozavTextPPTest, AKeyKeepsTheScrollPositionTheTextWasScrolledTo) {
    ShowAndBind();
    RecordKeys();
    const struct Scroll {
        const char* how;
        std::function<void()> scroll;
    } scrolls[] = {
        {"a page down", [this] { Pane().ScrollByUnit(3, true); }},
        {"to a place",
         [this] {
             Text().GetScroller().SetScrollPosition({0, 120});
             Pane().SyncScrollPosition();
         }},
    };
    for (const Scroll& scroll : scrolls) {
        SCOPED_TRACE(scroll.how);
        // Each way of scrolling starts from the top, with the pane told of it, so the second does
        // not gain from the first.
        Text().GetScroller().SetScrollPosition({0, 0});
        Pane().SyncScrollPosition();
        scroll.scroll();
        const QSGenericPoint<int> scrolled = Text().GetScroller().GetScrollPosition();
        // Without a real move the checks after the key would hold for a pane that simply stayed at
        // 0.
        ASSERT_GT(scrolled.y, 0);
        Pane().InsertKey(QSKey('a', 0));
        EXPECT_EQ(Text().GetScroller().GetScrollPosition(), scrolled);
        EXPECT_EQ(Pane().GetScrollPosition(), scrolled);
    }
}

// A pass draws with the view's surface and then leaves the text on it: the surface the text had
// before was made when the pane stood elsewhere, and put back it would scroll the text away from
// what the pane shows, so that the caret and anything placed by the text's own scroll go astray.
TEST_F(QKRozavTextPPTest, ADrawingPassLeavesTheTextWhereThePaneIsScrolled) {
    ShowAndBind();
    Text().GetScroller().SetScrollPosition({0, 0});
    Pane().SyncScrollPosition();
    Pane().ActivatePaintSurface();
    // The text scrolls itself, as when an edit brings the caret into view, and the pane follows.
    for (const int y : {120, 40}) {
        SCOPED_TRACE(y);
        Text().GetScroller().SetScrollPosition({0, y});
        Pane().SyncScrollPosition();
        Pane().PrepareDraw();
        Pane().FinishDraw();
        EXPECT_EQ(Text().GetScroller().GetScrollPosition(), (QSGenericPoint<int>{0, y}));
        EXPECT_EQ(Pane().GetScrollPosition(), (QSGenericPoint<int>{0, y}));
    }
}

// The pane's surfaces carry the pane's scroll position: one left behind by a page key would put
// the text back where it stood at the next drawing pass.
TEST_F(QKRozavTextPPTest, APageKeyMovesThePaneWithTheText) {
    ShowAndBind();
    std::string more;
    // The added paragraphs, each begun by a carriage return, make the text long enough for a page
    // key to scroll.
    for (int line = 0; line < 200; ++line)
        more += "\rHe waits by the door.";
    Text().InsertText(more, QSRangeSpec(Text().GetTextLength()), false, false);
    // The caret goes back to the start, so that Page Down has the whole text ahead of it.
    Text().SetSelectionRange(QSRangeSpec(0), false);
    Text().GetScroller().SetScrollPosition({0, 0});
    Pane().SyncScrollPosition();
    Pane().InsertKey(QSKey(QSKeyMap::kPageDown));
    const QSGenericPoint<int> scrolled = Text().GetScroller().GetScrollPosition();
    ASSERT_GT(scrolled.y, 0);
    EXPECT_EQ(Pane().GetScrollPosition(), scrolled);
    Pane().PrepareDraw();
    Pane().FinishDraw();
    EXPECT_EQ(Text().GetScroller().GetScrollPosition(), scrolled);
}

TEST_F(QKRozavTextPPTest, ThePageIsCentredInAWiderViewAndAtTheLeftOfANarrowerOne) {
    // In a view of 900 the page starts at (900 - 612) / 2 = 144; in one of 500 the result would be
    // negative, so it is held at 0. At 150 % the edges are scaled, not the width: 1 becomes 1.5
    // and rounds to 2, 102 becomes 153, so the width is 151. Then (400 - 151) / 2 = 124.5 gives
    // 125.
    struct Case {
        const char* name;
        Rect pageArea;
        int scaling;
        int viewWidth;
        Rect rect;
    } const cases[] = {
        {"wider view", {0, 0, 612, 792}, 1000, 900, {144, 0, 612, 792}},
        {"narrower view", {0, 0, 612, 792}, 1000, 500, {0, 0, 612, 792}},
        {"at 150 %, halves rounded up", {1, 1, 101, 11}, 1500, 400, {125, 2, 151, 16}},
        {"no view", {0, 0, 612, 792}, 1000, 0, {0, 0, 612, 792}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QKCentredPageRect(c.pageArea, c.scaling, c.viewWidth), c.rect);
    }
}

TEST_F(QKRozavTextPPTest, WithoutATextEveryOperationIsNeutral) {
    QKRozavTextPP& pane = Pane();
    pane.SaveSelection();
    // The start is the largest int and the end 0, a reversed range that cannot be mistaken for a
    // caret or a selection.
    EXPECT_EQ(pane.GetSelectionRange(), (QSResolvedRange{2147483647, 0}));
    EXPECT_FALSE(pane.HandleKeyEvent(QSKey('a', 0), 0));
    EXPECT_FALSE(pane.InsertKey(QSKey('a', 0)));
    EXPECT_EQ(pane.GetPageRect(), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(pane.GetScaling(), 0);
    EXPECT_FALSE(pane.IsReadOnly());
    EXPECT_FALSE(pane.IsSelectionShown());
    EXPECT_EQ(pane.GetTabStops(qs::textinterface::range::SELECTION).size(), 0U);
    EXPECT_EQ(pane.GetTextInterface(), nullptr);
    pane.ScrollByUnit(2, true);
    pane.SetCaretState(3);
    pane.RedrawChanges();
    pane.ShowGuide(10);
    // The guide's place is kept by the pane itself, so it can be read back even with no text to
    // draw it over.
    EXPECT_EQ(pane.GetGuideLine(), 10);
}

TEST_F(QKRozavTextPPTest, TheGuideLineIsDrawnShiftedByTheScaledPageLeftAndRemovedAtOnce) {
    ShowAndBind();
    Text().SetNormalView();
    const int pageLeft = Text().Pages().GetPageAreaBounds().x;
    // The guide is given in page coordinates. Adding the page's left edge, which drawing takes off
    // again, puts the line in column 300 of the picture.
    Pane().ShowGuide(pageLeft + 300);
    const QImage shown = mView->grab().toImage();
    const QColor line = shown.pixelColor(300, shown.height() - 5);
    EXPECT_EQ(line, QColor(Qt::gray));
    Pane().HideGuide();
    EXPECT_NE(mView->grab().toImage().pixelColor(300, shown.height() - 5), QColor(Qt::gray));
}

TEST_F(QKRozavTextPPTest, APaneDestroyedLeavesItsTextWithoutItsSurfaceAndManager) {
    ShowAndBind();
    Pane().BindToText();
    ASSERT_EQ(Text().GetDrawPrepMgr(), &Pane());
    delete mView;
    // The view is already gone, and a null pointer keeps the fixture from touching it again.
    mView = nullptr;
    // The text outlives the pane, so a manager left in place would be a dangling pointer.
    EXPECT_EQ(Text().GetDrawPrepMgr(), nullptr);
    EXPECT_FALSE(Text().GetPaintSurface().IsValid());
}

} // namespace
