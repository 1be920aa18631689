#include "views/qt/controller/QKRozavTextViewController.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "core/strings/QSStringResource.h"
#include "editing/find/QSFindDialog.h"
#include "script/typing/QSTypingUndoActions.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/controller/ShownController.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/controller/QKScrollers.h"
#include "views/qt/ruler/QKRuler.h"
#include "views/qt/ruler/QKRulerView.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace qs::test;

// The command numbers written out in these tests are stored in documents and menus and sent to
// collaborators: they must not change.
namespace {

class QKRozavTextViewControllerTest : public ShownControllerTest {
protected:
    ~QKRozavTextViewControllerTest() override {
        QSPreference().Remove(QSPreferenceKeys::kRulerShown);
    }

    // The state the controller leaves in a menu item of the tag, and whether it answered.
    static std::pair<FakeCommandUIObject, bool> Updated(QKRozavTextViewController& controller,
                                                        int32_t tag) {
        auto item = std::make_shared<FakeCommandUIObject>(tag);
        QSCommandUIObject element(item);
        const bool answered = controller.updateCommand(element);
        return {*item, answered};
    }
};

} // namespace

TEST(QKScrollersTest, AScrollBarSpansTheScrollLimitWithAPageOfTheViewsExtent) {
    struct Case {
        const char* name;
        int maximum, position, extent;
        QKScrollerSetting expected;
    } const cases[] = {
        {"no overflow hides the bar", 0, 0, 600, {}},
        {"a negative limit counts as none", -5, 10, 600, {}},
        {"at the top", 1000, 0, 600, {true, 1000, 600, 0}},
        {"in the middle", 1000, 400, 600, {true, 1000, 600, 400}},
        {"past the end shows at the end", 1000, 1300, 600, {true, 1000, 600, 1000}},
        {"above the top shows at the top", 1000, -20, 600, {true, 1000, 600, 0}},
        {"one unit of overflow", 1, 1, 600, {true, 1, 600, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QKScrollerSettingOf(c.maximum, c.position, c.extent), c.expected);
    }
}

TEST(QKScrollersTest, EachHitPartScrollsByItsUnitOrToTheKnob) {
    struct Case {
        QAbstractSlider::SliderAction action;
        int unit;
    } const cases[] = {
        {QAbstractSlider::SliderNoAction, 0},
        {QAbstractSlider::SliderSingleStepAdd, 1},
        {QAbstractSlider::SliderSingleStepSub, 2},
        {QAbstractSlider::SliderPageStepAdd, 3},
        {QAbstractSlider::SliderPageStepSub, 4},
        {QAbstractSlider::SliderMove, kQKScrollToKnob},
        {QAbstractSlider::SliderToMinimum, kQKScrollToKnob},
        {QAbstractSlider::SliderToMaximum, kQKScrollToKnob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(QKScrollUnitOfAction(c.action), c.unit);
    }
}

TEST_F(QKRozavTextViewControllerTest, TheScrollBarsFollowTheTextAndHideWithoutOverflow) {
    Lengthen();
    auto shown = Show({700, 900});
    QKRozavTextViewController& controller = shown->Controller();
    QScrollBar& vertical = *controller.verticalScroller();
    QScrollBar& horizontal = *controller.horizontalScroller();
    const QSGenericPoint<int> maximum = Text().GetScroller().GetMaxScrollPosition();
    ASSERT_GT(maximum.y, 0);

    EXPECT_TRUE(vertical.isVisible());
    EXPECT_EQ(vertical.maximum(), maximum.y);
    EXPECT_EQ(vertical.pageStep(), controller.rozavTextView()->height());
    EXPECT_EQ(horizontal.isVisible(), maximum.x > 0);

    // A page down moves the text and the knob together.
    vertical.triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int afterPage = shown->Pane().GetScrollPosition().y;
    EXPECT_GT(afterPage, 0);
    EXPECT_EQ(vertical.value(), afterPage);

    // Dragging the knob scrolls the text to where it was let go.
    vertical.setSliderPosition(maximum.y / 2);
    EXPECT_EQ(Text().GetScroller().GetScrollPosition().y, shown->Pane().GetScrollPosition().y);
    EXPECT_EQ(vertical.value(), shown->Pane().GetScrollPosition().y);
    EXPECT_NE(vertical.value(), afterPage);
}

TEST_F(QKRozavTextViewControllerTest, AWideTextShowsTheHorizontalScrollBarANarrowOneHidesIt) {
    auto shown = Show({300, 600});
    QKRozavTextViewController& controller = shown->Controller();
    controller.setZoom(2857);
    ASSERT_GT(Text().GetScroller().GetMaxScrollPosition().x, 0);
    EXPECT_TRUE(controller.horizontalScroller()->isVisible());
    EXPECT_EQ(controller.horizontalScroller()->maximum(),
              Text().GetScroller().GetMaxScrollPosition().x);

    controller.setZoom(714);
    shown->mWindow.resize(1400, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text().GetScroller().GetMaxScrollPosition().x, 0);
    EXPECT_FALSE(controller.horizontalScroller()->isVisible());
}

// A panel is made before its window lays it out, at a size of its own; a selection beyond that
// size, at the page's right margin, is brought into view at the size the panel shows at, so
// that a window that shows the whole line opens at the page's left edge.
TEST_F(QKRozavTextViewControllerTest, ASelectionAtTheRightMarginOpensWithThePageAtItsLeftEdge) {
    const std::string text = Text().GetText(qs::textinterface::range::DOCUMENT, 0);
    const int cut = static_cast<int>(text.find("CUT TO:") + std::string("CUT TO:").size());
    Text().Selection().SetSelection(QSRangeSpec(cut, cut), false);
    auto shown = Show({790, 700});
    ASSERT_GT(Text().GetScroller().GetMaxScrollPosition().x, 0);
    EXPECT_EQ(Text().GetScroller().GetScrollPosition().x, 0);
    EXPECT_EQ(shown->Pane().GetScrollPosition().x, 0);
    EXPECT_EQ(shown->Controller().horizontalScroller()->value(), 0);
}

// A pane wider than the page shows the page in its middle, the ruler over it; a narrower one
// gives the text all its width and scrolls it. The page's width follows the zoom.
TEST_F(QKRozavTextViewControllerTest, AWidePaneShowsThePageInItsMiddleAndTheRulerOverIt) {
    Text().SetPageView();
    QSPreference().SetBool(QSPreferenceKeys::kRulerShown, true);
    auto shown = Show({1400, 700});
    QKRozavTextViewController& controller = shown->Controller();
    QKRozavTextView& view = *controller.rozavTextView();
    const auto pageWidth = [&] {
        return static_cast<int>(std::ceil(Text().Pages().GetPageAreaBounds().width *
                                          controller.textPane()->GetBaseScaling() / 1000.0));
    };
    const auto centred = [&] {
        const int well = view.parentWidget()->width();
        const int margin = (well - pageWidth()) / 2;
        EXPECT_EQ(view.x(), margin);
        EXPECT_EQ(view.width(), well - 2 * margin);
        EXPECT_EQ(controller.rulerView()->mapTo(&shown->mWindow, QPoint()).x(),
                  view.mapTo(&shown->mWindow, QPoint()).x());
    };
    ASSERT_LT(pageWidth(), view.parentWidget()->width());
    centred();

    controller.setZoom(714);
    QCoreApplication::processEvents();
    centred();

    controller.setZoom(1000);
    shown->mWindow.resize(500, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.x(), 0);
    EXPECT_EQ(view.width(), view.parentWidget()->width());
    EXPECT_GT(Text().GetScroller().GetMaxScrollPosition().x, 0);
}

namespace {

// The leftmost dark pixel of the image's rows from top to bottom, or -1 when they hold none.
int LeftmostInk(const QImage& shown, int top, int bottom) {
    int leftmost = -1;
    for (int y = std::max(top, 0); y < std::min(bottom, shown.height()); ++y) {
        for (int x = 0; x < shown.width() && (leftmost < 0 || x < leftmost); ++x) {
            if (qGray(shown.pixel(x, y)) < 128) {
                leftmost = x;
                break;
            }
        }
    }
    return leftmost;
}

} // namespace

// The ruler measures the page the text is drawn on, whose inches are the screen's: at every
// zoom, and scrolled sideways, its 0 stands on the page's left edge and a paragraph's left
// indent over the paragraph's first letters.
TEST_F(QKRozavTextViewControllerTest, TheRulerMarksTheIndentsWhereTheTextStands) {
    Text().SetPageView();
    QSPreference().SetBool(QSPreferenceKeys::kRulerShown, true);
    auto shown = Show({1000, 700});
    QKRozavTextViewController& controller = shown->Controller();
    QKRozavTextView& view = *controller.rozavTextView();
    QKRulerView& rulerView = *controller.rulerView();
    QKRuler& ruler = *rulerView.ruler();
    QKRozavTextPP& pane = *controller.textPane();
    ASSERT_TRUE(rulerView.isVisible());
    // A marker's x on the text view, through the window they share.
    const auto onView = [&](int rulerX) {
        const QPoint at = rulerView.mapTo(&shown->mWindow, QPoint(ruler.ToViewX(rulerX), 0));
        return view.mapFrom(&shown->mWindow, at).x();
    };
    struct Case {
        const char* name;
        int scaling;
        bool scrolled;
    };
    const Case cases[] = {
        {"75 %", 750, false},
        {"100 %", 1000, false},
        {"150 %, wider than the pane", 1500, false},
        {"150 %, scrolled sideways", 1500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.setZoom(c.scaling);
        QCoreApplication::processEvents();
        if (c.scrolled) {
            const int most = Text().GetScroller().GetMaxScrollPosition().x;
            ASSERT_GT(most, 0);
            pane.ScrollToCoordinate(false, most / 2);
        }
        const double inch = view.logicalDpiX() * c.scaling / 1000.0;
        EXPECT_NEAR(ruler.GetPixelsPerInch(), inch, 0.5);
        // An action and a dialogue paragraph: two indents fix both the ruler's 0 and its inch.
        for (int paragraph : {1, 4}) {
            SCOPED_TRACE(paragraph);
            int start = 0;
            for (int before = 0; before < paragraph; ++before)
                start = Text().GetParagraphRange(start).end;
            Text().Selection().SetSelection(QSRangeSpec(start, start), false);
            ruler.Update();
            const QSRulerMarginMarker& left = ruler.GetMarker(QSRulerMarginMarker::kLeftIndent);
            const double indent =
                pane.GetParagraphDesc(qs::textinterface::range::SELECTION).GetLeftIndent() / 72.0;
            ASSERT_DOUBLE_EQ(left.GetPosition(), indent);
            const QSGenericRect<int> line = Text().GetCharRect(true, true, QSPositionSpec(start));
            const int ink = LeftmostInk(view.grab().toImage(), line.y, line.y + line.height);
            ASSERT_GE(ink, 0);
            // A glyph's side bearing keeps its ink a pixel or two inside the indent.
            EXPECT_NEAR(onView(ruler.InchesToPixels(indent)), ink, 3);
            EXPECT_NEAR(onView(0), ink - indent * inch, 3);
        }
    }
}

// The left-indent marker dragged to where two inches of the page lie on the screen gives the
// paragraph a two-inch indent, at a zoom whose inch is not the text's 72 points.
TEST_F(QKRozavTextViewControllerTest, TheLeftIndentGoesWhereItsMarkerIsDropped) {
    Text().SetPageView();
    QSPreference().SetBool(QSPreferenceKeys::kRulerShown, true);
    auto shown = Show({1000, 700});
    QKRozavTextViewController& controller = shown->Controller();
    controller.setZoom(1500);
    QCoreApplication::processEvents();
    QKRozavTextView& view = *controller.rozavTextView();
    QKRulerView& rulerView = *controller.rulerView();
    QKRuler& ruler = *rulerView.ruler();
    const int action = Text().GetParagraphRange(0).end;
    Text().Selection().SetSelection(QSRangeSpec(action, action), false);
    ruler.Update();
    const auto indent = [&] {
        return controller.textPane()->GetParagraphDesc(qs::textinterface::range::SELECTION)
            .GetLeftIndent();
    };
    const int before = indent();
    ASSERT_NE(before, 144);

    // Two inches of the page, measured from the action's first letters on the text view.
    const QSGenericRect<int> line = Text().GetCharRect(true, true, QSPositionSpec(action));
    const int ink = LeftmostInk(view.grab().toImage(), line.y, line.y + line.height);
    const double inch = view.logicalDpiX() * 1.5;
    const int twoInches = static_cast<int>(std::lround(ink + (2 - before / 72.0) * inch));
    const int dropX = rulerView.mapFrom(&shown->mWindow,
                                        view.mapTo(&shown->mWindow, QPoint(twoInches, 0))).x();
    const QSGenericRect<int> marker = ruler.GetMarker(QSRulerMarginMarker::kLeftIndent).GetRect();
    const QPoint press(ruler.ToViewX(marker.x + marker.width / 2), marker.y + 2);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), rulerView.mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&rulerView, &event);
    };
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {dropX, press.y()}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {dropX, press.y()}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(indent(), 144);

    controller.textPane()->GetUndoMgr()->Undo();
    EXPECT_EQ(indent(), before);
}

TEST_F(QKRozavTextViewControllerTest, ZoomInAtTheLastStepIsDisabledYetReportsItsUsage) {
    auto shown = Show();
    QKRozavTextViewController& controller = shown->Controller();
    controller.setZoom(2857);

    const auto [zoomIn, answered] = Updated(controller, 13119);
    EXPECT_TRUE(answered);
    EXPECT_EQ(zoomIn.mTitle, "Zoom In");
    EXPECT_FALSE(zoomIn.mEnabled);
    EXPECT_TRUE(Updated(controller, 13120).first.mEnabled);

    // As the View menu validates its items when it opens.
    const ScopedFake<QSApp, ValidationApp> application;
    QMenu view;
    QAction* zoomInItem = view.addAction(QStringLiteral("Zoom In"));
    zoomInItem->setProperty(QKNSWindow::kTagProperty, 13119);
    QAction* zoomOutItem = view.addAction(QStringLiteral("Zoom Out"));
    zoomOutItem->setProperty(QKNSWindow::kTagProperty, 13120);
    EXPECT_FALSE(controller.validateUserInterfaceItem(*zoomInItem));
    EXPECT_TRUE(controller.validateUserInterfaceItem(*zoomOutItem));

    controller.zoomIn();
    EXPECT_EQ(shown->Pane().GetScaling(), 2857);
    EXPECT_EQ(mEvents, std::vector<std::string>{"Zoom Script In"});

    controller.zoomOut();
    EXPECT_EQ(shown->Pane().GetScaling(), 2429);
    EXPECT_EQ(mEvents.back(), "Zoom Script Out");
}

TEST_F(QKRozavTextViewControllerTest, AScalingOffTheLadderStaysAndChecksNoStep) {
    auto shown = Show();
    QKRozavTextViewController& controller = shown->Controller();
    controller.setZoom(1100);
    ASSERT_EQ(shown->Pane().GetScaling(), 1100);

    controller.zoomIn();
    controller.zoomOut();
    EXPECT_EQ(shown->Pane().GetScaling(), 1100);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Zoom Script In", "Zoom Script Out"}));

    for (int32_t tag = 13121; tag <= 13129; ++tag) {
        SCOPED_TRACE(tag);
        const auto [item, answered] = Updated(controller, tag);
        EXPECT_TRUE(answered);
        EXPECT_TRUE(item.mEnabled);
        EXPECT_FALSE(item.mChecked);
    }
    controller.updatePlacards();
    EXPECT_EQ(shown->mWindowController.mZoom.currentText(), "100%");

    controller.setZoom(1571);
    const auto [step, answered] = Updated(controller, 13125);
    EXPECT_EQ(step.mTitle, "150%");
    EXPECT_TRUE(step.mChecked);
}

TEST_F(QKRozavTextViewControllerTest, TheSliderAndThePopUpStepTheZoomAndReportTheirLabels) {
    auto shown = Show();
    QKRozavTextViewController& controller = shown->Controller();
    PlacardWindowController& placards = shown->mWindowController;
    controller.updatePlacards();
    ASSERT_EQ(placards.mZoom.count(), 9);
    EXPECT_EQ(placards.mZoom.itemData(4).toInt(), 13125);
    EXPECT_EQ(placards.mSlider.maximum(), 8);
    EXPECT_EQ(placards.mSlider.value(), 2);

    placards.mSlider.setValue(4);
    EXPECT_EQ(shown->Pane().GetScaling(), 1571);
    EXPECT_EQ(placards.mZoom.currentText(), "150%");

    placards.mZoom.activated(6);
    EXPECT_EQ(shown->Pane().GetScaling(), 2000);

    // The view menu's step, as its item sends it.
    QAction item(QStringLiteral("2&50%"));
    controller.changeZoomLevel(&item);
    EXPECT_EQ(shown->Pane().GetScaling(), 2429);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Zoom 150%", "Zoom 200%", "Zoom 250%"}));

    // Set up once: another update does not connect the controls a second time.
    controller.updatePlacards();
    mEvents.clear();
    placards.mSlider.setValue(0);
    EXPECT_EQ(mEvents, std::vector<std::string>{"Zoom 75%"});
}

TEST_F(QKRozavTextViewControllerTest, ThePagePlacardNamesThePageOfTheSelectionAndTheLastPage) {
    Lengthen();
    auto shown = Show();
    QKRozavTextViewController& controller = shown->Controller();
    QPushButton& page = shown->mWindowController.mPage;

    controller.updatePlacards();
    EXPECT_EQ(page.text().toStdString(), QSStringResource(238).GetString());
    EXPECT_FALSE(page.text().isEmpty());

    // The window shows the caret at the end of the script: scrolled back to the top, the view
    // no longer shows the selection.
    shown->Pane().ScrollToCoordinate(true, 0);
    Text().SetPageView();
    const std::string last = Text().FormatPageNumber(Text().Pages().GetPageCount(true) - 1);
    ASSERT_NE(last, "1");
    controller.updatePlacards();
    EXPECT_EQ(page.text().toStdString(), "1 of " + last);

    // A window that is not key shows the page of the pane's kept selection.
    auto other = Show();
    const int end = Text().GetTextLength();
    shown->Pane().SetSelection(QSRangeSpec(end, end), false);
    controller.updatePlacards();
    EXPECT_EQ(page.text().toStdString(), last + " of " + last);
}

// A range shown at the top of the view (as the reformat dialog shows its paragraph) stands at the
// top, whatever the zoom: the engine scrolls by unzoomed units.
TEST_F(QKRozavTextViewControllerTest, ARangeShownAtTheTopStandsThereAtAnyZoom) {
    Lengthen();
    auto shown = Show();
    const int at = Text().GetParagraphRange(Text().GetTextLength() / 2).start;
    for (const int zoom : {1000, 1750, 750}) {
        SCOPED_TRACE(zoom);
        shown->Controller().setZoom(zoom);
        shown->Pane().ShowRange(0, QSRangeSpec(at, at));
        EXPECT_NEAR(Text().GetCharRectAt(QSPositionSpec(at)).y, 0, 3);
    }
}

// However the pages change, by an edit or by Edit ▸ Undo and Redo through the document's undo
// manager, the placard counts them once the event is done, nobody asking it to.
TEST_F(QKRozavTextViewControllerTest, ThePagePlacardFollowsEveryChangeOfThePages) {
    Lengthen();
    auto shown = Show();
    Text().SetPageView();
    QPushButton& page = shown->mWindowController.mPage;
    QSUndoMgr* undo = Text().GetUndoMgr();
    ASSERT_NE(undo, nullptr);
    const auto lastPage = [&] {
        return Text().FormatPageNumber(Text().Pages().GetPageCount(true) - 1);
    };
    const auto shownLastPage = [&] {
        QCoreApplication::processEvents();
        const std::string title = page.text().toStdString();
        const size_t of = title.rfind(" of ");
        return of == std::string::npos ? title : title.substr(of + 4);
    };
    const std::string longest = lastPage();
    shown->Controller().updatePlacards();
    ASSERT_EQ(shownLastPage(), longest);

    const int cut = Text().GetPageRange(1).start;
    ASSERT_GT(cut, 0);
    {
        const QSUndoRecordingScope step(Text(), QSTypingUndoActions::kDeletion);
        Text().DeleteText(QSRangeSpec(cut, Text().GetTextLength()), -1);
    }
    ASSERT_NE(lastPage(), longest);
    EXPECT_EQ(shownLastPage(), lastPage()) << "deleted";
    undo->Undo();
    EXPECT_EQ(lastPage(), longest);
    EXPECT_EQ(shownLastPage(), longest) << "undone";
    undo->Redo();
    EXPECT_EQ(shownLastPage(), lastPage()) << "redone";
}

TEST_F(QKRozavTextViewControllerTest, ThePagePlacardOpensTheGoToPageOnceSetUp) {
    // A find window that keeps the pages it was shown on.
    class ShownPages : public QSFindDialog {
    public:
        void Show(int page) override { mPages.push_back(page); }
        void Hide() override {}
        std::vector<int> mPages;
    };
    const ScopedFake<QSFindDialog, ShownPages> find;
    auto shown = Show();
    QPushButton& page = shown->mWindowController.mPage;
    // However often the placards are updated, a click runs the action once.
    shown->Controller().updatePlacards();
    shown->Controller().updatePlacards();
    page.click();
    EXPECT_EQ(find->mPages, std::vector<int>{QSFindDialog::kGoToPageNumber});
}

TEST_F(QKRozavTextViewControllerTest, TheMenuItemsOfTheViewFollowTheTextAndTheRuler) {
    auto shown = Show();
    QKRozavTextViewController& controller = shown->Controller();

    struct Case {
        const char* name;
        bool readOnly;
        bool showAlts;
        bool speedEnabled;
        const char* altsTitle;
        bool altsEnabled;
    } const cases[] = {
        {"editable, alternates hidden", false, false, true, "Show Alts.", true},
        {"editable, alternates shown", false, true, true, "Hide Alts.", true},
        {"read-only", true, false, false, "Show Alts.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text().SetReadOnly(c.readOnly);
        QSAppPrefs::The().SetShowAlts(c.showAlts);
        EXPECT_EQ(Updated(controller, 50308).first.mEnabled, c.speedEnabled);
        const auto [alts, answered] = Updated(controller, 2702);
        EXPECT_TRUE(answered);
        EXPECT_EQ(alts.mTitle, c.altsTitle);
        EXPECT_EQ(alts.mEnabled, c.altsEnabled);
    }
    Text().SetReadOnly(false);
    QSAppPrefs::The().SetShowAlts(false);

    EXPECT_EQ(Updated(controller, 1300).first.mTitle, "Show Ruler");
    controller.showRuler();
    const auto [ruler, answered] = Updated(controller, 1300);
    EXPECT_EQ(ruler.mTitle, "Hide Ruler");
    EXPECT_TRUE(ruler.mEnabled);
    EXPECT_FALSE(ruler.mChecked);

    const auto [other, known] = Updated(controller, 5);
    EXPECT_FALSE(known);
    EXPECT_EQ(other.mTitle, "untouched");
}

TEST_F(QKRozavTextViewControllerTest, ARulerToggleReachesEveryPanelAndNewOnes) {
    auto first = std::make_unique<ControllerWindow>(SharedText(), QSize(700, 900));
    auto second = std::make_unique<ControllerWindow>(SharedText(), QSize(700, 900));
    ASSERT_FALSE(first->Controller().isRulerShown());

    second->Controller().toggleRuler();
    EXPECT_TRUE(first->Controller().isRulerShown());
    EXPECT_TRUE(second->Controller().isRulerShown());
    EXPECT_EQ(mEvents, std::vector<std::string>{"Ruler"});
    EXPECT_TRUE(ControllerWindow(SharedText(), {700, 900}).Controller().isRulerShown());

    first->Controller().toggleRuler();
    EXPECT_FALSE(first->Controller().isRulerShown());
    EXPECT_FALSE(second->Controller().isRulerShown());
    EXPECT_FALSE(ControllerWindow(SharedText(), {700, 900}).Controller().isRulerShown());
}

TEST_F(QKRozavTextViewControllerTest, TheRulerFollowsThePaneWhileThePanelIsShown) {
    auto shown = Show();
    QKRozavTextViewController& controller = shown->Controller();
    controller.showRuler();
    ASSERT_NE(controller.rulerView()->ruler(), nullptr);
    EXPECT_EQ(controller.rulerView()->height(), controller.rulerHeight());
    EXPECT_EQ(controller.rulerView()->ruler()->GetClient(), &shown->Pane());

    shown->mWindow.hide();
    EXPECT_EQ(controller.rulerView()->ruler()->GetClient(), nullptr);
}

TEST_F(QKRozavTextViewControllerTest, APanelDeletedByItsWindowLeavesTheControllerHarmless) {
    auto shown = Show();
    QKRozavTextViewController& controller = shown->Controller();
    delete controller.view();
    controller.adjustScrollers();
    controller.toggleRuler();
    controller.zoomIn();
    controller.updatePlacards();
    EXPECT_EQ(controller.rozavText(), nullptr);
    EXPECT_FALSE(Updated(controller, 13119).first.mChecked);
}
