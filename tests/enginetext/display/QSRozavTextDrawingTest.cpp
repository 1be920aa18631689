/*
 * Drives a multi-page text through its surfaces, drawing passes, caret blinking and invalidation,
 * with fakes in place of the platform's graphics, fonts and devices. The fixture's factory hands
 * the engine one kind of device for a surface with a context and another for a graphics it draws
 * into; the latter leaves the drawn texts in a log that the tests compare. Events sent by the text
 * end up as reason values in a collecting target. Drawing needs an open drawing guard, so the
 * tests open one in a block and look at the log after it.
 */
#include "enginetext/pages/QSMultiPageText.h"

#include "engine/display/PgEngineScroll.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "support/core/FakeClock.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/DirectOffscreenFactory.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextEvent.h"
#include "text/textinterface/QSTextEventTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
using Rect = QSGenericRect<int>;
using Point = QSGenericPoint<int>;
namespace range = qs::textinterface::range;

namespace {

// Leaves the texts of the runs drawn on it in the log when it goes.
class LoggingDevice : public FakeDevice {
public:
    explicit LoggingDevice(std::vector<std::u16string>& drawn) : mDrawn(drawn) {}
    // The log is filled only here, so a test sees the drawn texts once the engine has let go of
    // the device. The runs belong to the base class and still exist at this point, since a derived
    // destructor runs before that of its base.
    ~LoggingDevice() override {
        for (const DrawnRun& run : mRuns)
            mDrawn.push_back(run.text);
    }

private:
    std::vector<std::u16string>& mDrawn;
};

// Devices for surfaces with a context and for every graphics the engine draws a text into.
class DeviceFactory : public RecordingRozavFactory {
public:
    DeviceFactory(std::vector<std::string>& log, std::vector<std::u16string>& drawn)
        : RecordingRozavFactory(log), mDrawn(drawn) {}
    // A surface without a context gets no device. Otherwise the caller owns the new device and
    // mSurfaceDevice merely remembers its address, for comparison with the engine's port; it is
    // replaced by the next surface device and does not keep the device alive.
    std::unique_ptr<PgEngineDevice> NewRozavDevice(void* context) override {
        if (!context)
            return nullptr;
        auto device = std::make_unique<FakeDevice>();
        mSurfaceDevice = device.get();
        return device;
    }
    // Each graphics gets a device of its own, but they all write to the same log, in the order in
    // which the devices are destroyed.
    std::unique_ptr<PgEngineDevice> NewRozavDevice(mem_reference, QSGraphics&) override {
        return std::make_unique<LoggingDevice>(mDrawn);
    }
    PgEngineDevice* mSurfaceDevice = nullptr;

private:
    std::vector<std::u16string>& mDrawn;
};

// A view's surface in a window, with the platform's drawing context when given one.
class ContextSurfaceImp : public DetachedPaintSurfaceImp {
public:
    ContextSurfaceImp(const Rect& bounds, const Point& scroll, void* context)
        : DetachedPaintSurfaceImp(&sWindow, &sWindow, bounds, scroll, 1.0), mContext(context) {}
    void* GetContext() const override { return mContext; }

private:
    // Only the address matters: it stands in for the window handles that the base class is given.
    static inline int sWindow = 0;
    void* mContext;
};

class CollectingTarget : public QSTextEventTarget {
public:
    void HandleTextEvent(const QSTextEvent& event) override {
        mReasons.push_back(event.GetReasons());
    }
    std::vector<int> mReasons;
};

class QSRozavTextDrawingTest : public ::testing::Test {
protected:
    // The context is null unless a test passes one, and then DeviceFactory makes no surface
    // device.
    static QSPaintSurface Surface(const Rect& bounds, const Point& scroll = {},
                                  void* context = nullptr) {
        return QSPaintSurface(std::make_unique<ContextSurfaceImp>(bounds, scroll, context));
    }
    // Joins the lines with returns and ends without one, so that no empty line follows: 3 gives
    // "line0\rline1\rlast". The distinct names let the drawing tests tell which lines were drawn.
    std::shared_ptr<QSMultiPageText> TextOfLines(int lines) {
        auto text = std::make_shared<QSMultiPageText>(nullptr, &mTarget);
        std::string content;
        for (int i = 0; i < lines; ++i)
            content += i + 1 < lines ? "line" + std::to_string(i) + "\r" : "last";
        text->InsertText(content, range::DOCUMENT, false, false);
        return text;
    }
    // Returns a copy of the port, made while the record is still locked; the temporary lock is
    // released at the end of the statement. The copy does not follow later changes, so call this
    // again to see the current port.
    static pg_port PortOf(QSRozavText& text) {
        return PgEngineRecordLock(text.GetRozavRef())->port;
    }

    // The two logs have to stand before the factories that keep references to them: members are
    // built in this order and destroyed in reverse.
    std::vector<std::string> mLog;
    std::vector<std::u16string> mDrawn;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mGraphics{mLog};
    ScopedFake<QSRozavFactory, DeviceFactory> mRozavFactory{mLog, mDrawn};
    ScopedFake<QSFontMappingMgr, KeepingFontMapping> mFontMapping;
    ScopedFake<QSOffscreenGraphicsFactory, DirectOffscreenFactory> mOffscreen;
    ScopedFixedWidthLayout mLayout;
    CollectingTarget mTarget;
};

} // namespace

TEST_F(QSRozavTextDrawingTest, AValidSurfaceBecomesTheEnginesViewAndAnInvalidOneLetsItGo) {
    const auto text = TextOfLines(200);
    // Set before there is a surface, to show below that neither attaching nor detaching one resets
    // the scaling.
    text->SetScaling(1250);
    // Any non-null address will do as a context; its value is not read here.
    int context = 0;
    text->SetPaintSurface(Surface({0, 0, 600, 300}, {0, 240}, &context), false);
    rectangle visible;
    PgEngineGetAreaBounds(text->GetRozavRef(), nullptr, &visible);
    EXPECT_EQ(FromRozavRect(visible), Rect(0, 0, 600, 300));
    int16_t units[4] = {};
    PgEngineGetScrollParams(text->GetRozavRef(), &units[0], &units[1], &units[2], &units[3]);
    EXPECT_EQ(std::vector<int>(units, units + 4), (std::vector<int>{32, 32, 0, 100}));
    EXPECT_EQ(text->GetScroller().GetScrollPosition(), Point(0, 240));
    EXPECT_EQ(text->GetScaling(), 1250);
    EXPECT_NE(mRozavFactory->mSurfaceDevice, nullptr);
    EXPECT_EQ(PortOf(*text).context, mRozavFactory->mSurfaceDevice);

    // The same surface again changes nothing; a detached one gives the default port back.
    text->SetPaintSurface(text->GetPaintSurface(), false);
    EXPECT_EQ(PortOf(*text).context, mRozavFactory->mSurfaceDevice);
    text->Drawing().DetachPaintSurface();
    EXPECT_EQ(PortOf(*text).context, QKRozavDependancyMgr::Globals().default_port.context);
    EXPECT_FALSE(text->GetPaintSurface().IsValid());
    EXPECT_EQ(text->GetScaling(), 1250);
}

TEST_F(QSRozavTextDrawingTest, ThePageAreaFollowsTheSurfaceOrIsCentredInIt) {
    const auto text = TextOfLines(3);
    text->Drawing().SetFitPageAreaToSurface(true);
    text->SetPaintSurface(Surface({0, 0, 500, 300}), false);
    EXPECT_EQ(text->Pages().GetPageAreaBounds(), Rect(0, 0, 500, 300));

    const auto centred = TextOfLines(3);
    centred->Drawing().SetCentrePageArea(true);
    centred->SetPaintSurface(Surface({0, 0, 1000, 300}), false);
    // A page 612 wide in a view of 1000 leaves 388, half of it on each side: x is 194.
    EXPECT_EQ(centred->Pages().GetPageAreaBounds().x, (1000 - 612) / 2);
    // New paper is centred again, and at twice the size the page is wider than the view.
    centred->SetPaperName("A4");
    EXPECT_EQ(centred->Pages().GetPageAreaBounds(), Rect((1000 - 595) / 2, 0, 595, 842));
    // The A4 page is now 1190 wide in a view of 1000. Centring would give a negative x, and the
    // page's left edge would be out of reach, so x stops at 0.
    centred->SetScaling(2000);
    centred->Drawing().FitPageArea();
    EXPECT_EQ(centred->Pages().GetPageAreaBounds().x, 0);
}

TEST_F(QSRozavTextDrawingTest, HiddenTextAndInvisiblesSwitchAndAskForRedisplay) {
    const auto text = TextOfLines(3);
    text->SetPaintSurface(Surface({0, 0, 600, 300}), false);
    // Sends whatever the new surface has left pending, so that after the clear only the reasons of
    // the switches below are recorded.
    text->Invalidate(0, true);
    mTarget.mReasons.clear();
    EXPECT_TRUE(text->Drawing().ShouldDisplayHiddenText());
    text->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
    EXPECT_FALSE(text->Drawing().ShouldDisplayHiddenText());
    text->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
    EXPECT_TRUE(text->Drawing().ShouldDisplayHiddenText());
    text->SetShowInvisibles(true);
    EXPECT_TRUE(text->AreInvisiblesShown());
    text->Invalidate(0, true);
    // Three switches make one event: their equal reasons are collected until the forced call with
    // no reason of its own sends them.
    EXPECT_EQ(mTarget.mReasons, std::vector<int>{QSRozavTextInvalidation::kAppearanceReason});
    EXPECT_FALSE(text->Drawing().IsPrinting());
}

TEST_F(QSRozavTextDrawingTest, TheEngineDrawsIntoTheGraphicsGivenAndWithinTheRectangle) {
    const auto text = TextOfLines(3);
    text->SetPaintSurface(Surface({0, 0, 612, 792}), false);
    // Taken before any drawing, to check afterwards that the engine got its own port back from the
    // graphics.
    const pg_port own = PortOf(*text);
    QSGraphics graphics;
    // Outside a drawing pass nothing is drawn.
    text->DrawInGraphics(graphics);
    EXPECT_TRUE(mDrawn.empty());
    {
        const auto pass = QSRozavDrawingGuard::Make(text->GetRozavRef());
        text->DrawInGraphics(graphics);
    }
    EXPECT_EQ(mDrawn, (std::vector<std::u16string>{u"line0", u"line1", u"last"}));
    EXPECT_EQ(PortOf(*text).context, own.context);

    // The second line of the page's text lies from 84 to 96.
    mDrawn.clear();
    {
        const auto pass = QSRozavDrawingGuard::Make(text->GetRozavRef());
        // The rectangle covers 86 to 90, inside the second line, so neither neighbour is touched.
        text->Drawing().DrawInRect(graphics, {0, 86, 600, 4});
    }
    EXPECT_EQ(mDrawn, std::vector<std::u16string>{u"line1"});

    // At twice the size the lines are drawn from 144 and 168 down; the rectangle's size is
    // halved, so that it ends at 168 and meets the first line only.
    mDrawn.clear();
    text->SetScaling(2000);
    {
        const auto pass = QSRozavDrawingGuard::Make(text->GetRozavRef());
        text->Drawing().DrawScaledInRect(graphics, {0, 160, 1200, 16});
    }
    EXPECT_EQ(mDrawn, std::vector<std::u16string>{u"line0"});
}

TEST_F(QSRozavTextDrawingTest, TheCaretBlinksInThePanesDrawingPassWhileTheTextIsActive) {
    FakeClock clock;
    auto text = TextOfLines(3);
    CountingDrawPrepMgr pane;
    text->SetDrawPrepMgr(&pane);
    text->SetSelectionRange(QSRangeSpec(2), false);
    // Idle only leaves a request with the pane; the caret changes when the pane runs its deferred
    // draws, and that has to happen inside a drawing pass. The text is captured by reference, so
    // the lambda does not keep it alive for the reset at the end.
    const auto blinkOnce = [&] {
        text->Idle();
        const auto pass = QSRozavDrawingGuard::Make(text->GetRozavRef());
        pane.RunDeferredDraws();
        return PgEngineIsCaretShown(text->GetRozavRef());
    };
    // Inactive texts do not blink.
    EXPECT_FALSE(text->IsTextActive());
    EXPECT_FALSE(blinkOnce());
    text->SetActive(true);
    EXPECT_TRUE(text->IsTextActive());
    const bool first = blinkOnce();
    // Until 34 sixtieths of a second have passed the caret stays as it is.
    clock.Advance(kQSClockTicksPerSecond / 4);
    EXPECT_EQ(blinkOnce(), first);
    // The wait counts from the last blink, not from the last call: 15 and 30 sixtieths make 45,
    // which is past 34, though neither would be enough alone.
    clock.Advance(kQSClockTicksPerSecond / 2);
    EXPECT_EQ(blinkOnce(), !first);
    clock.Advance(kQSClockTicksPerSecond);
    EXPECT_EQ(blinkOnce(), first);

    // A text gone before the pane draws leaves nothing to blink.
    text->Idle();
    text.reset();
    pane.RunDeferredDraws();
}

TEST_F(QSRozavTextDrawingTest, ReasonsCollectedForTheOldSurfaceGoBeforeTheNewSurfaceCollects) {
    const auto text = TextOfLines(3);
    // Leaves one reason pending that was collected for a surface other than the current one. The
    // forced call and the clear first remove what the first surface caused, and the extra 100 of
    // height makes the second surface differ from it.
    const auto switchSurfaceWithPending = [&](int height) {
        text->SetPaintSurface(Surface({0, 0, 600, height}), false);
        text->Invalidate(0, true);
        mTarget.mReasons.clear();
        text->Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
        text->SetPaintSurface(Surface({0, 0, 600, height + 100}), false);
    };
    switchSurfaceWithPending(300);
    // The selection reason belongs to the new surface, so the pending text change is sent first,
    // by itself, although this call does not ask for sending. The selection reason then waits for
    // the forced call.
    text->Invalidate(QSRozavTextInvalidation::kSelectionReason, false);
    EXPECT_EQ(mTarget.mReasons, std::vector<int>{QSRozavTextInvalidation::kTextChangedReason});
    text->Invalidate(0, true);
    EXPECT_EQ(mTarget.mReasons.back(), QSRozavTextInvalidation::kSelectionReason);

    // A scroll sends nothing: what was pending goes on with it.
    switchSurfaceWithPending(500);
    text->Invalidate(QSRozavTextInvalidation::kScrollReason, false);
    EXPECT_TRUE(mTarget.mReasons.empty());
    text->Invalidate(0, true);
    EXPECT_EQ(mTarget.mReasons, std::vector<int>{QSRozavTextInvalidation::kTextChangedReason |
                                                 QSRozavTextInvalidation::kScrollReason});
}
