#include "views/qt/script/QKScriptRozavTextView.h"

#include "core/events/QSKeyEvent.h"
#include "script/runs/QSParagraphControls.h"
#include "script/runs/QSSPParagraphRun.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/utils/QKCursorRects.h"
#include "views/qt/view/QKRozavTextPP.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Gives every run two adornments beside its first line, 12 pixels square, or none once told so,
// and notes what it is asked.
class FakeParagraphControls : public QSParagraphControls {
public:
    struct Drawn {
        int offset;
        signed char type;
        bool hover;
        bool operator==(const Drawn&) const = default;
    };

    std::vector<QSParagraphControl> GetControls(QSSPParagraphRun& run, QSSPText& text) override {
        ++mAsked;
        const int start = run.GetRange().start;
        mAskedFor.push_back(start);
        if (!mAdorned)
            return {};
        const QSGenericRect<int> line = text.GetCharRect(true, true, QSPositionSpec(start));
        return {{{4, line.y, 12, 12}, 2, nullptr}, {{20, line.y, 12, 12}, 3, nullptr}};
    }
    std::string GetToolTip(QSSPParagraphRun&, signed char type) override {
        return "Adornment " + std::to_string(type);
    }
    void DrawControl(QSSPParagraphRun& run, QSGraphics&, QSSPText&, signed char type, void*,
                     bool hover) override {
        mDrawn.push_back({run.GetRange().start, type, hover});
    }

    bool mAdorned = true;
    int mAsked = 0;
    std::vector<int> mAskedFor;
    std::vector<Drawn> mDrawn;
};

class QKScriptAdornmentsTest : public SampleScriptView {
protected:
    explicit QKScriptAdornmentsTest(FakeParagraphControls* controls = new FakeParagraphControls)
        : SampleScriptView(
              new QKScriptRozavTextView(std::unique_ptr<QSParagraphControls>(controls))),
          mControls(controls) {
        // The two first cues carry runs.
        RunOf(ParagraphStart(2));
        RunOf(ParagraphStart(5));
    }

    QKScriptRozavTextView& View() { return static_cast<QKScriptRozavTextView&>(*mView); }
    FakeParagraphControls& Controls() { return *mControls; }
    void MoveTo(const QPoint& point) { QTest::mouseMove(mView, point); }
    // The tip a tool-tip event at the point shows; empty when the view lets the event go.
    QString TipAt(const QPoint& point) {
        QHelpEvent help(QEvent::ToolTip, point, mView->mapToGlobal(point));
        QApplication::sendEvent(mView, &help);
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    FakeParagraphControls* mControls; // owned by the view
};

TEST_F(QKScriptAdornmentsTest, EachAdornmentOfAVisibleParagraphGetsATargetAndATip) {
    ShowAndBind();
    Text().SetNormalView();
    MoveTo(QPoint(450, 1000));
    const std::vector<QKTrackingAreas::Area>& areas = View().trackingAreas().GetAreas();
    // Every run in view has its two adornments, in the order the run gave them.
    ASSERT_GE(areas.size(), 4U);
    ASSERT_EQ(areas.size() % 2, 0U);
    EXPECT_EQ(areas[0].mToolTip, "Adornment 2");
    EXPECT_EQ(areas[1].mToolTip, "Adornment 3");
    EXPECT_EQ(areas[0].mData.offset, areas[1].mData.offset);

    // Only runs of the visible range were asked.
    const QSGenericRange<int> visible = Text().ResolveRange(qs::textinterface::range::VISIBLE);
    for (int start : Controls().mAskedFor)
        EXPECT_LE(start, visible.end);

    const QPoint onFirst = areas[0].mRect.center();
    EXPECT_EQ(TipAt(onFirst), "Adornment 2");
    EXPECT_EQ(TipAt(areas[1].mRect.center()), "Adornment 3");
    EXPECT_EQ(TipAt(QPoint(450, areas[0].mRect.center().y())), "");
    // The pointer is an arrow over an adornment, the I-beam beside it.
    MoveTo(onFirst);
    EXPECT_EQ(mView->cursor().shape(), Qt::ArrowCursor);
    MoveTo(QPoint(450, onFirst.y()));
    EXPECT_EQ(mView->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(QKScriptAdornmentsTest, HoveringAnAdornmentDrawsItsHoverStateAndLeavingItDrawsItPlain) {
    ShowAndBind();
    Text().SetNormalView();
    MoveTo(QPoint(450, 1000));
    const auto areas = View().trackingAreas().GetAreas();
    ASSERT_GE(areas.size(), 2U);
    const int offset = areas[0].mData.offset;
    MoveTo(areas[0].mRect.center());
    MoveTo(areas[1].mRect.center());
    MoveTo(areas[1].mRect.center() + QPoint(1, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mView, &leave);
    using Drawn = FakeParagraphControls::Drawn;
    EXPECT_EQ(Controls().mDrawn,
              (std::vector<Drawn>{
                  {offset, 2, true}, {offset, 2, false}, {offset, 3, true}, {offset, 3, false}}));
}

TEST_F(QKScriptAdornmentsTest, TargetsAreRebuiltForTheNextMouseEventNeverPerKeystroke) {
    // Short enough for the sample to scroll.
    mWindow.resize(900, 400);
    ShowAndBind();
    Text().SetNormalView();
    MoveTo(QPoint(450, 300));
    const int built = Controls().mAsked;
    const QRect first = View().trackingAreas().GetAreas().at(0).mRect;

    // Keys change the text; the targets wait for the pointer.
    Text().Selection().SetSelection(QSRangeSpec(QSPositionSpec(0)), false);
    mView->displayPane()->InsertKey(QSKey(std::string("x")));
    mView->displayPane()->InsertKey(QSKey(std::string("y")));
    EXPECT_EQ(Controls().mAsked, built);
    ASSERT_TRUE(QKCursorRects::Of(mView)->IsStale());

    // A scroll moves them with the text at the next move.
    Text().GetScroller().SetScrollPosition({0, 40});
    ASSERT_EQ(Text().GetScroller().GetScrollPosition().y, 40);
    MoveTo(QPoint(450, 299));
    EXPECT_GT(Controls().mAsked, built);
    const auto& areas = View().trackingAreas().GetAreas();
    ASSERT_FALSE(areas.empty());
    EXPECT_NE(areas.at(0).mRect, first);
}

TEST_F(QKScriptAdornmentsTest, WithoutAdornmentsOrAScriptTextThereAreNoTargets) {
    ShowAndBind();
    Controls().mAdorned = false;
    MoveTo(QPoint(450, 1000));
    EXPECT_TRUE(View().trackingAreas().GetAreas().empty());
    Controls().mAdorned = true;
    Controls().mAsked = 0;
    auto plain = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    plain->InsertText("Plain", qs::textinterface::range::DOCUMENT, false, false);
    View().setTheRozavText(plain);
    QKCursorRects::Of(mView)->Invalidate();
    MoveTo(QPoint(450, 999));
    EXPECT_TRUE(View().trackingAreas().GetAreas().empty());
    EXPECT_EQ(Controls().mAsked, 0);
    // A hover for a paragraph that is gone draws nothing.
    View().mouseAction({5, {{0, 0, 1, 1}, 2, nullptr}}, true);
    EXPECT_TRUE(Controls().mDrawn.empty());
}

} // namespace
