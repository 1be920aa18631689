/*
 * Drives the strip widget with Qt mouse, wheel and paint calls and checks the result against the
 * board object it shows. The fixture builds one widget over the board and shows it off screen, so
 * geometry, scroll range and painting can be read as from a real window. Work meant for the main
 * thread waits in a fake dispatcher until Drain is called, so the tests that look at card pictures
 * zoom, drain and then read the view's cache. The zoom tests give the delegate a visible area
 * before they set a level.
 */
#include "board/qt/QKRozovEdoStripView.h"

#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKCachedItemBox.h"
#include "board/qt/QKItemBox.h"
#include "board/qt/QKRozovEdoPanel.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "board/rozovedo/QSRozovEdoPanel.h"
#include "core/base/QSScopedAction.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSThemes.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScriptBoardFactory.h"
#include "support/board/RozovEdoBoard.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

using qs::test::RozovEdoTest;

class RozovEdoStripViewTest : public RozovEdoTest {
protected:
    // The target length and the item refresh come before the widget is made, so its first layout
    // already meets the full-length board. At 120 that board is wider than the 1000 pixels given
    // below, and the wheel test needs this to have a range to scroll.
    RozovEdoStripViewTest() {
        mScript.SetTargetScriptLength(120);
        mStrip->RefreshItems();
        mView = std::make_unique<QKRozovEdoStripView>(mStrip);
        // With this attribute show() still runs polish, layout and resize events but puts no
        // window on the screen. Without show() the scroll view's geometry would not be settled
        // when the tests read it.
        mView->setAttribute(Qt::WA_DontShowOnScreen);
        mView->resize(1000, 120);
        mView->show();
    }

    // Declared before mView, so it is destroyed after it: the widget can still reach the fake
    // dispatcher while it is taken down.
    ScopedFake<QSMainThreadDispatcher, FakeMainThreadDispatcher> mMainThread;
    std::unique_ptr<QKRozovEdoStripView> mView;
};

TEST_F(RozovEdoStripViewTest, TheLanePanelStandsLeftOfASidewaysOnlyStrip) {
    EXPECT_EQ(mView->panel().width(), 70);
    // QRect::right() is the last column inside the rectangle, so a panel 70 wide at x 0 gives 69.
    // The strict comparison thus still holds for a scroll view that starts directly beside it, at
    // 70.
    EXPECT_LT(mView->panel().geometry().right(), mView->scrollView().geometry().left());
    EXPECT_EQ(mView->scrollView().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(mView->boardView().GetBoard(), mStrip);
    // The lanes stand above the scroll bar, and the strip asks for their height and the bar's.
    EXPECT_EQ(mStrip->GetDisplayArea().height, mView->scrollView().viewport()->height());
    EXPECT_EQ(mView->displayHeight(), mView->scrollView().height());
    EXPECT_GT(mStrip->GetLaneRect(0).y, 47);
}

TEST_F(RozovEdoStripViewTest, EachLaneHasItsTooltipAndTheLanesBelowNone) {
    struct Case {
        int lane;
        const char* tip;
    };
    const Case cases[] = {{0, "Actual script content"}, {1, "Sub level"}, {2, "Top level"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        const QSGenericRect<int> r = mView->panel().panel().GetLaneRect(c.lane);
        // The middle of the lane's rectangle goes back through the hit test, so the drawn lanes
        // and laneAt must agree on one geometry.
        const int lane = mView->panel().laneAt(r.y + r.height / 2);
        EXPECT_EQ(lane, c.lane);
        EXPECT_EQ(mView->panel().panel().GetLane(lane).mToolTip, c.tip);
    }
    // A point five pixels below the display area lies on no lane, which laneAt reports as -1.
    EXPECT_EQ(mView->panel().laneAt(mStrip->GetDisplayArea().height + 5), -1);
    // Asking for the lane after the three with tooltips is allowed and gives an empty text.
    EXPECT_EQ(mView->panel().panel().GetLane(3).mToolTip, "");
}

TEST_F(RozovEdoStripViewTest, ThePanelDrawsItsTitlesTopLaneFirstInTheBoardsColours) {
    QImage image(70, mStrip->GetDisplayArea().height, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    mView->panel().render(&image);
    const QSColor background = mStrip->GetThemeColors().background;
    const QColor corner = image.pixelColor(3, 2);
    // QSColor holds 16 bits a channel and QColor::red() gives 8, so the low byte is dropped: 65535
    // becomes 255 and 40000 becomes 156.
    EXPECT_EQ(corner.red(), background.GetRed() >> 8);
}

// A part of the strip painted alone, scrolled along and zoomed, shows what the whole strip
// painted shows there: lanes, ruler, lines and labels. At night the lines across the lanes
// stand out from the lanes.
TEST_F(RozovEdoStripViewTest, APartOfTheStripPaintedAloneShowsWhatTheWholeStripShowsThere) {
    QSThemes& themes = QSThemes::The();
    // The capture reads the theme's name here, before the switch to night below. The themes object
    // is shared by the whole process, so a theme left changed would reach the tests that run
    // afterwards.
    const QSScopedAction night([&themes, before = themes.GetCurrentThemeName()] {
        themes.SetCurrentTheme(before);
    });
    themes.SetCurrentTheme(QSThemes::kNightMode);
    mStripDelegate->mVisibleArea = {true, {0, 0, 1000, 75}};
    QKBoardView& view = mView->boardView();
    for (const double level : {100.0, 250.0}) {
        mView->setZoomLevel(level);
        // Runs what the zoom left for the main thread. Otherwise the whole picture and the parts
        // could be painted from different states of the cards.
        mMainThread->Drain();
        for (const int scrolled : {0, 333}) {
            view.ScrollPoint({scrolled, 0});
            const QImage whole = view.grab().toImage();
            // The parts cut the strip at its left edge, within the top 40 rows, from row 20 down
            // and at its right edge. Anything that takes its place from the painted region instead
            // of the strip, such as a label or a line's start, would come out different in one of
            // them.
            for (const QRect part : {QRect(0, 0, 7, view.height()), QRect(101, 0, 59, 40),
                                     QRect(400, 20, 203, view.height() - 20),
                                     QRect(view.width() - 13, 0, 13, view.height())}) {
                SCOPED_TRACE(testing::Message() << level << " % from " << scrolled << ": "
                                                << part.x() << ", " << part.y() << ", "
                                                << part.width() << " by " << part.height());
                EXPECT_EQ(view.grab(part).toImage(), whole.copy(part));
            }
        }
    }
}

TEST_F(RozovEdoStripViewTest, TheZoomGoesToTheBoardUntilTheBoardIsGone) {
    mStripDelegate->mVisibleArea = {true, {0, 0, 500, 75}};
    mView->setZoomLevel(200);
    EXPECT_EQ(mView->zoomLevel(), 200);
    EXPECT_EQ(mStrip->GetZoomLevel(), 200);
    // The owners let go in turn: the view, the script, then the fixture's own pointers. The widget
    // stays alive with no board behind it, and must answer -1 for the level and 0 for the height.
    mView->boardView().RevertView();
    mScript.RemoveBoard(mStrip->GetSubscriberID());
    mStrip.reset();
    mStripDelegate.reset();
    EXPECT_EQ(mView->zoomLevel(), -1);
    EXPECT_EQ(mView->displayHeight(), 0);
    // Nothing is expected of this call but that it returns: setting a level without a board must
    // be harmless.
    mView->setZoomLevel(50);
}

// The strip has no vertical scroll bar: a wheel turned up or down moves it along instead, within
// its ends, while a sideways movement scrolls as the platform scrolls it.
TEST_F(RozovEdoStripViewTest, AWheelTurnedUpOrDownMovesTheStripAlong) {
    QScrollBar& bar = *mView->scrollView().horizontalScrollBar();
    // With no range to scroll, every expected position would be 0 and the cases would prove
    // nothing.
    ASSERT_GT(bar.maximum(), 0);
    // Qt counts one wheel notch as 120 units of angle and scrolls that by the user's line count
    // times the bar's step. With 3 lines and a step of 20, a notch is 60 pixels. Both values are
    // read here because they depend on the platform.
    const int notch = QApplication::wheelScrollLines() * bar.singleStep();
    const auto turn = [this](QPoint pixels, QPoint angle) {
        QWidget& view = mView->boardView();
        QWheelEvent wheel({50, 50}, view.mapToGlobal(QPointF(50, 50)), pixels, angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the bar can be read as soon as turn returns.
        QApplication::sendEvent(&view, &wheel);
    };
    struct Case {
        const char* name;
        int from;
        QPoint pixels;
        QPoint angle;
        int to;
    };
    // A negative y turns the wheel down and raises the bar's value. The precise case carries both
    // deltas and must follow the pixels: from 10, a delta of -7 gives 17, whereas an angle of -7
    // would be only a small part of a notch. At the two ends the value stays where it is.
    const Case cases[] = {
        {"a notch down moves on", 0, {}, {0, -120}, notch},
        {"a notch up moves back", notch, {}, {0, 120}, 0},
        {"a notch up at the start stays", 0, {}, {0, 120}, 0},
        {"a precise movement moves by its pixels", 10, {0, -7}, {0, -7}, 17},
        {"a notch down at the end stays", bar.maximum(), {}, {0, -120}, bar.maximum()},
        {"a sideways movement scrolls as usual", 0, {}, {-120, 0}, notch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the start for this case, so no case depends on where the one before it left the
        // bar.
        bar.setValue(c.from);
        turn(c.pixels, c.angle);
        EXPECT_EQ(bar.value(), c.to);
    }
}

TEST_F(RozovEdoStripViewTest, TheFactoryMakesAStripOnlyForAScriptWithARozovEdo) {
    // The document receives the platform's address while the platform is still being constructed,
    // so at that point the pointer may be kept but not used.
    QSFlagPlatformDocument platform(new QSSPDocument(&platform));
    // The cast holds because the line above created the document as a QSSPDocument.
    QSSPDocument& document = static_cast<QSSPDocument&>(*platform.GetDocument());
    QKRozovEdoStripFactory factory;
    EXPECT_EQ(factory.CreateStrip(document), nullptr);
    auto board = std::make_shared<QSRozovEdoDisplayBoard>();
    // The factory finds the board under this key in the script. The same call gave null above only
    // because nothing was stored there yet.
    document.GetScript().AddBoard(QSScriptBoardFactory::kRozovEdo, board);
    const std::unique_ptr<QKRozovEdoStrip> strip = factory.CreateStrip(document);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->zoomLevel(), 100);
}

namespace {

// Counts the requests to show a card on the Ruru Rired.
class ShowRequests : public QSObserver {
public:
    ShowRequests() {
        QSNotificationCenter::The().AddObserver(this, QSUpdateBoardMessage::kName, nullptr);
    }
    // The notification center outlives the test and was given a plain pointer to this object, so
    // the observer has to take itself out before it dies.
    ~ShowRequests() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // The cast gives null for a notification without a message or with one of another type.
        // Other board updates arrive under the same name, so the text is compared as well before
        // counting.
        const auto* message = dynamic_cast<const QSUpdateBoardMessage*>(notification.GetMessage());
        if (message != nullptr && message->GetUpdate() == QSBoardMessageTexts::kShowBoardItem)
            ++mCount;
    }
    int mCount = 0;
};

} // namespace

TEST_F(RozovEdoStripViewTest, ADoubleClickOnABeatReachesTheBoardAsADoubleClick) {
    const std::shared_ptr<QSListItem> beat = Beat(10, 2);
    mStrip->AddBeatCard(beat);
    // The layout has to come before the rectangle is read, since the clicks below are aimed at the
    // card's middle.
    mStrip->LayoutItem(*beat);
    const QSGenericRect<int> r = mStrip->FindItem(beat->GetUUID())->GetRect();
    // Made after the card is in place, so messages sent while adding it are not counted.
    ShowRequests shown;
    // As a desktop sends it: press, release, press, the double click, release.
    QKBoardView& view = mView->boardView();
    const QPoint at(r.x + r.width / 2, r.y + r.height / 2);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(shown.mCount, 0);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), view.mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &twice);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, at);
    // Two presses and the double click itself add up to a single request.
    EXPECT_EQ(shown.mCount, 1);
}

// Each step zooms, changes a card, drains and keeps the pictures shown. It then has them taken
// again twice, first by a full refresh of the cache and then card by card, and expects the same
// pixels both times.
TEST_F(RozovEdoStripViewTest,
       AfterZoomStepsEveryCardInViewShowsAPictureOfItsNewSizeAsAFreshOneWould) {
    mStripDelegate->mVisibleArea = {true, {0, 0, 1000, 75}};
    std::vector<std::shared_ptr<QSListItem>> beats;
    for (int n = 0; n < 6; ++n) {
        // Six cards with first arguments 3, 20, 37, 54, 71 and 88. The second argument runs 1, 2,
        // 3 and repeats, and the third alternates between 3 and 4, so neighbours differ in more
        // than their place.
        beats.push_back(Beat(3.0 + 17 * n, 1 + n % 3, 3 + n % 2));
        // Every other card is dressed: one card view serves the cards of a step in turn.
        if (n % 2 == 0) {
            beats.back()->SetColor(QSColor(0, 40000, 65535));
            beats.back()->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Storm at the pier");
        }
        mStrip->AddBeatCard(beats.back());
        mStrip->LayoutItem(*beats.back());
    }
    QKBoardView& view = mView->boardView();
    mMainThread->Drain();
    // The levels go both down and up, so a picture left over from a larger or a smaller step would
    // be noticed.
    for (const double level : {200.0, 150.0, 100.0, 250.0}) {
        SCOPED_TRACE(level);
        mView->setZoomLevel(level);
        // A card that changes while the step's pictures are still to be taken.
        beats[1]->GetAttributeValue(QSListItemKeys::kGoalLength)->SetValue(level / 50);
        mStrip->LayoutItem(*beats[1]);
        mMainThread->Drain();
        // The card in the live editor is shown by the editor, not by a picture.
        const QKItemBox* live = view.GetForegroundEditor();
        // Holds one entry for each beat, in the same order. An empty image marks a card without a
        // picture to compare, and the loops below skip it.
        std::vector<QImage> shown;
        for (const std::shared_ptr<QSListItem>& beat : beats) {
            const QSGenericRect<int> rect = mStrip->FindItem(beat->GetUUID())->GetRect();
            const QKCachedItemBox* cached = view.FindCachedItemBox(beat->GetUUID());
            if (live != nullptr && live->GetID() == beat->GetUUID()) {
                shown.emplace_back();
                continue;
            }
            // A card out of view may wait to be pictured until it comes into view.
            if (cached == nullptr && !QSGenericRect<int>::Intersects(rect, view.GetVisibleRect())) {
                shown.emplace_back();
                continue;
            }
            ASSERT_NE(cached, nullptr);
            ASSERT_FALSE(cached->picture.isNull());
            // The picture may hold more pixels than the card has units: at a device pixel ratio of
            // 2, a card of 100 by 20 has a picture of 200 by 40. The size is therefore compared in
            // device independent units.
            const QSize size = cached->picture.deviceIndependentSize().toSize();
            EXPECT_EQ(size, QSize(rect.width, rect.height));
            // Kept as an image of its own, because the refresh below replaces the cache's entries.
            // They are looked up again afterwards for the same reason.
            shown.push_back(cached->picture.toImage());
        }
        view.RefreshItemBoxCache(true);
        for (std::size_t n = 0; n < beats.size(); ++n) {
            const QKCachedItemBox* fresh = view.FindCachedItemBox(beats[n]->GetUUID());
            if (!shown[n].isNull() && fresh != nullptr) {
                EXPECT_EQ(fresh->picture.toImage(), shown[n]) << "card " << n;
            }
        }
        // Each card pictured alone, by a card view of its own, looks as the step showed it.
        const QKItemBox* liveNow = view.GetForegroundEditor();
        for (std::size_t n = 0; n < beats.size(); ++n) {
            const bool live = liveNow != nullptr && liveNow->GetID() == beats[n]->GetUUID();
            if (shown[n].isNull() || live)
                continue;
            // A dressed card's colour or title that stayed in the shared card view would show on
            // the plain card pictured next. A picture taken alone has no such neighbour, so
            // equality rules that out.
            view.RepictureCard(beats[n]->GetUUID());
            const QKCachedItemBox* alone = view.FindCachedItemBox(beats[n]->GetUUID());
            ASSERT_NE(alone, nullptr);
            EXPECT_EQ(alone->picture.toImage(), shown[n]) << "card " << n << " alone";
        }
    }
}

// After a zoom step every card in view has its picture but the one its live editor shows, which
// has none to take: a paint then asks for no more pictures, and the strip shows the same.
TEST_F(RozovEdoStripViewTest, APaintAfterAZoomStepAsksForNoPictureOfTheLiveCard) {
    mStripDelegate->mVisibleArea = {true, {0, 0, 1000, 75}};
    for (int n = 0; n < 4; ++n) {
        const std::shared_ptr<QSListItem> beat = Beat(3.0 + 11 * n, 2);
        mStrip->AddBeatCard(beat);
        mStrip->LayoutItem(*beat);
    }
    QKBoardView& view = mView->boardView();
    mView->setZoomLevel(150);
    mMainThread->Drain();
    const QKItemBox* live = view.GetForegroundEditor();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(view.FindCachedItemBox(live->GetID()), nullptr);
    const QImage painted = view.grab().toImage();
    // A result of 0 means that the paint above left no work waiting.
    EXPECT_EQ(mMainThread->Drain(), 0);
    EXPECT_EQ(view.grab().toImage(), painted);
}

TEST_F(RozovEdoStripViewTest, CardsDraggedAlongTheStripAreFramedWhereTheyWouldLand) {
    const std::shared_ptr<QSListItem> beat = Beat(10, 2);
    mStrip->AddBeatCard(beat);
    mStrip->LayoutItem(*beat);
    const QSGenericRect<int> r = mStrip->FindItem(beat->GetUUID())->GetRect();
    QKBoardView& view = mView->boardView();
    const auto render = [&view] {
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        view.render(&image);
        return image;
    };
    const QPoint grab(r.x + 2, r.y + 3);
    // The target is 300 pixels past the card's right edge at the same height, so the landing place
    // is well clear of the card's old one.
    const QPoint far(r.x + r.width + 300, grab.y());
    const QImage before = render();
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(&view, grab + QPoint(40, 0));
    QTest::mouseMove(&view, far);
    ASSERT_EQ(mStrip->GetDragFeedback().size(), 1u);
    // Copied, because the release below empties the feedback list.
    const QSGenericRect<int> landing = mStrip->GetDragFeedback().front();
    const QPoint inside(landing.x + landing.width / 2, landing.y + landing.height / 2);
    EXPECT_NE(render().pixel(inside), before.pixel(inside));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, far);
    EXPECT_TRUE(mStrip->GetDragFeedback().empty());
}

TEST_F(RozovEdoStripViewTest, TheStripNeverTakesTheKeyboardFromTheScript) {
    const std::shared_ptr<QSListItem> beat = Beat(10, 2);
    mStrip->AddBeatCard(beat);
    // Stands for the script's text view beside the strip in one window.
    auto* script = new QLineEdit(mView.get());
    script->show();
    script->setFocus();
    // focusWidget() tells which child was last given the focus, even when the window is not
    // active, so the test does not need a real active window.
    ASSERT_EQ(mView->focusWidget(), script);
    // The caret moving in the script lays the strip's cards out again, and each card pictured
    // anew lets its card view go.
    mStrip->LayoutItem(*beat);
    // Letting go of a card view is the moment when Qt could pass the focus on to another widget,
    // so the focus is checked after it.
    mView->boardView().ReleaseEditor();
    EXPECT_EQ(mView->focusWidget(), script);
}
