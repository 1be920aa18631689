/*
 * Checks the drawing front end against two fakes: a graphics factory that answers for resolutions
 * and screens, and a maker whose drawing objects write each call into a log. The conversion and
 * screen tests use static functions, which depend on the factory installed at that moment. The
 * context tests draw through a QSGraphics and compare the log, which shows what reaches the
 * implementation after the front end has prepared it. Both fakes are scoped, so a test has to
 * install what it needs before making its first call.
 */
#include "text/graphics/QSGraphics.h"

#include "core/ui/QSGraphicsFactory.h"
#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSEngineDrawing.h"
#include "text/regions/QSShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using Rect = QSGenericRect<int>;

// Answers with the resolutions and screens a test gives it. The device and display resolutions are
// separate values, so a function that asks for the wrong one is noticed.
class FakeGraphicsFactory : public QSGraphicsFactory {
public:
    FakeGraphicsFactory(float device, float screen, std::vector<Rect> screens = {})
        : mDevice(device), mScreen(screen), mScreens(std::move(screens)) {}
    int CheckCapability(const void*) const override { return 1; }
    float GetResolution() const override { return mDevice; }
    float GetDisplayResolution() const override { return mScreen; }
    int GetScreenCount() const override { return static_cast<int>(mScreens.size()); }
    Rect GetScreenBounds(int index, bool) const override {
        // An index without a screen gets an empty rectangle, which is also the answer for screen 0
        // when the list is empty.
        return index >= 0 && index < GetScreenCount() ? mScreens[index] : Rect();
    }
    // The union of the screens with the menu bar off, as the platform answers it.
    Rect GetDesktopBounds(bool excludeMenuBar) const override {
        // The union starts from a 10 by 10 area at the origin, which is the whole desktop when
        // there are no screens. A larger screen at the origin covers it.
        Rect bounds(0, 0, 10, 10);
        for (const Rect& screen : mScreens)
            bounds = Rect::Union(bounds, screen);
        // Only the height shrinks and the top stays where it is: a 900 high screen leaves 878.
        if (excludeMenuBar)
            bounds.height -= 22;
        return bounds;
    }

    // Public so that a test can change the answer while the factory is installed.
    float mDevice;

private:
    float mScreen;
    std::vector<Rect> mScreens;
};

using ScopedGraphicsFactory = ScopedFake<QSGraphicsFactory, FakeGraphicsFactory>;

class DrawingContextTest : public testing::Test {
protected:
    std::vector<std::string> mLog;
    // The order of these members matters: the maker writes to mLog, and mGraphics is made without
    // a drawing object of its own, which throws unless a maker is already installed.
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mMaker{mLog};
    QSGraphics mGraphics;
};
} // namespace

// The resolution used is the larger of device and request. Device units are length * resolution /
// 72 and points are length * 72 / resolution. With 36 at a request of 144 on a 72 dpi device that
// gives 72 units and 18 points; with 72 on a 300 dpi device a request of 144 changes nothing,
// giving 300 units and 17.28 points.
TEST(GraphicsConversions, ConvertAtTheDeviceOrTheLargerRequestedResolution) {
    struct Case {
        const char* name;
        float device;
        int length;
        unsigned requested;
        float deviceUnits;
        float points;
    } cases[] = {
        {"no request at 72 dpi", 72, 36, 0, 36, 36},
        {"higher request wins", 72, 36, 144, 72, 18},
        {"lower request loses", 300, 72, 144, 300, 17.28f},
        {"negative length", 72, -36, 144, -72, -18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, since the device resolution comes from the factory.
        ScopedGraphicsFactory factory(c.device, 96.0f);
        EXPECT_FLOAT_EQ(QSGraphics::PointsToDeviceUnits(c.length, c.requested), c.deviceUnits);
        EXPECT_FLOAT_EQ(QSGraphics::DeviceUnitsToPoints(c.length, c.requested), c.points);
    }
}

TEST(GraphicsConversions, ScreenResolutionIsTheFactorysDisplayResolution) {
    ScopedGraphicsFactory factory(72.0f, 96.0f);
    EXPECT_DOUBLE_EQ(QSGraphics::GetScreenResolution(), 96.0);
    EXPECT_FLOAT_EQ(QSGraphics::GetResolution(0), 72);
}

// No other test asks for the startup resolution, so the first answer is this test's 120, and a
// later change of the factory's answer does not reach it.
TEST(GraphicsStartup, TheStartupResolutionIsReadOnceAndKept) {
    ScopedGraphicsFactory factory(120.0f, 96.0f);
    EXPECT_FLOAT_EQ(QSGraphics::GetStartupResolution(), 120);
    factory->mDevice = 300;
    EXPECT_FLOAT_EQ(QSGraphics::GetStartupResolution(), 120);
    // Unlike the startup value, this one follows the factory's present answer.
    EXPECT_FLOAT_EQ(QSGraphics::GetResolution(0), 300);
}

TEST(GraphicsConversions, WithoutAFactoryConversionsFailClearly) {
    // No factory is installed here, and the call must report that with an exception instead of
    // using a null one.
    EXPECT_THROW(QSGraphics::PointsToDeviceUnits(36, 0), QSException);
}

// The first window spans 900 to 1300, so 100 of its width lies on the left screen and 300 on the
// right. The second has 200 on each, and the earlier screen wins the tie. The others touch no
// screen and go by distance: the one at 2100 is 100 past the right edge, and the one off the
// corner has gaps of 200 to the left screen both across and down.
TEST(GraphicsScreens, AWindowBelongsToTheScreenItCoversMostElseTheNearest) {
    const std::vector<Rect> screens = {{0, 0, 1000, 800}, {1000, 0, 1000, 800}};
    ScopedGraphicsFactory factory(72.0f, 72.0f, screens);
    struct Case {
        const char* name;
        Rect window;
        Rect screen;
    } cases[] = {
        {"more on the right screen", {900, 100, 400, 300}, screens[1]},
        {"equal halves: the first", {800, 100, 400, 300}, screens[0]},
        {"below the right screen, facing it", {1500, 900, 100, 100}, screens[1]},
        {"beyond the right edge, facing it", {2100, 100, 100, 100}, screens[1]},
        {"off a corner: the nearest gap", {-300, -300, 100, 100}, screens[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSGraphics::GetScreenForRect(c.window), c.screen);
    }
}

// A window below two screens of different heights belongs to the one whose bottom edge is
// nearer, not to the one whose top edge is.
TEST(GraphicsScreens, BelowTwoScreensTheNearerBottomEdgeWins) {
    // The window's top is at 600. The first screen ends at 500, a gap of 100; the second ends at
    // 450, a gap of 150, although its top at 400 is nearer than the first one's at 0.
    const std::vector<Rect> screens = {{0, 0, 1000, 500}, {0, 400, 1000, 50}};
    ScopedGraphicsFactory factory(72.0f, 72.0f, screens);
    EXPECT_EQ(QSGraphics::GetScreenForRect({100, 600, 100, 10}), screens[0]);
}

TEST(GraphicsScreens, WithoutScreensAWindowGetsScreenZerosAnswer) {
    ScopedGraphicsFactory factory(72.0f, 72.0f);
    EXPECT_EQ(QSGraphics::GetScreenForRect({0, 0, 100, 100}), Rect());
}

TEST(GraphicsScreens, WindowsAreKeptOnTheDesktopOrCentredOnIt) {
    ScopedGraphicsFactory factory(72.0f, 72.0f, std::vector<Rect>{{0, 0, 1440, 900}});
    EXPECT_EQ(QSGraphics::GetDesktopBounds(true), Rect(0, 0, 1440, 878));
    // Constraining uses the desktop without the menu bar: the left edge moves from -20 to 0, and
    // the top to 878 - 200 = 678.
    EXPECT_EQ(QSGraphics::ConstrainToDesktop({-20, 800, 300, 200}), Rect(0, 678, 300, 200));
    EXPECT_EQ(QSGraphics::ConstrainToDesktop({100, 100, 300, 200}), Rect(100, 100, 300, 200));
    // A window wider than the desktop keeps its right edge on it, so its left goes to 1440 - 2000
    // = -560.
    EXPECT_EQ(QSGraphics::ConstrainToDesktop({100, 100, 2000, 200}), Rect(-560, 100, 2000, 200));
    // Both calls leave 878 - 300 = 578 of spare height. The flag puts a third of it above the
    // window, 192 after truncation; without the flag it is half, 289. Across, the window is
    // centred either way: (1440 - 300) / 2 = 570.
    EXPECT_EQ(QSGraphics::CenterOnDesktop({5, 5, 300, 300}, true), Rect(570, 192, 300, 300));
    EXPECT_EQ(QSGraphics::CenterOnDesktop({5, 5, 300, 300}, false), Rect(570, 289, 300, 300));
}

TEST_F(DrawingContextTest, EmptyTextMeasuresZeroWithoutAskingTheImplementation) {
    const QSFontSpec font;
    EXPECT_EQ(mGraphics.GetTextExtent("", font), QSGenericDimension<int>());
    EXPECT_EQ(mGraphics.GetTextExtentInRect("", font, {0, 0, 50, 50}), QSGenericDimension<int>());
    // The empty log shows that the zero size came from the front end itself.
    EXPECT_TRUE(mLog.empty());
}

// The sample word changes length in capitals, because ß becomes SS. Measuring the stored text
// would therefore give the width of other letters than those shown, while drawing passes the text
// on unchanged together with its font.
TEST_F(DrawingContextTest, MeasuringUsesTheCaseTheFontShowsButDrawingGetsTheTextAsItIs) {
    struct Case {
        const char* name;
        uint64_t style;
        const char* measured;
    } cases[] = {
        {"plain", 0, "Straße"},
        {"all capitals", QSFontSpec::kAllCaps, "STRASSE"},
        {"all lower case", QSFontSpec::kAllLower, "straße"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases, so it starts empty for each one.
        mLog.clear();
        QSFontSpec font;
        font.SetStyle(c.style);
        mGraphics.GetTextExtent("Straße", font);
        mGraphics.TruncateText("Straße", 30, font, false);
        mGraphics.DrawTextAt("Straße", {1, 2}, font, false);
        const std::string measured = c.measured;
        EXPECT_EQ(mLog, (std::vector<std::string>{"measure '" + measured + "'",
                                                  "truncate '" + measured + "' to 30",
                                                  "text 'Straße' at (1,2)"}));
    }
}

TEST_F(DrawingContextTest, FocusFrameOutlinesInGreyAndFillsNothing) {
    // The flag picks the grey: 0x6666 in each channel when false, the lighter 0xCCCC when true.
    mGraphics.DrawFocusFrame({1, 2, 30, 40}, false);
    mGraphics.DrawFocusFrame({1, 2, 30, 40}, true);
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"rect (1,2,30,40) pen 1x1 #666666666666 style 0 hollow",
                                        "rect (1,2,30,40) pen 1x1 #CCCCCCCCCCCC style 0 hollow"}));
}

TEST_F(DrawingContextTest, PreparedDrawingCallsPassWhatTheyPrepared) {
    QSGraphics source;
    // The tinted call below has no colour argument; it takes this current colour.
    mGraphics.SetColor(QSColor(0xFFFF, 0, 0));
    // Given a point alone, the image goes out with a width and height of 0.
    mGraphics.DrawImage(9, QSGenericPoint<int>(5, 6));
    mGraphics.DrawGraphicsTinted(source, {0, 0, 4, 4}, {8, 8, 4, 4});
    // The two stacked rectangles reach the implementation as one region with their common bounds,
    // 10 by 20.
    QSShape shape;
    shape.AddRect({0, 0, 10, 10});
    shape.AddRect({0, 10, 10, 10});
    mGraphics.DrawShape(shape, QSPen(QSColor(), QSPen::kSolid), kHollowBrush);
    // Segments go out as one line call each, in the order given, with the same pen.
    mGraphics.DrawSegments({{{0, 0}, {5, 0}}, {{0, 1}, {5, 1}}}, QSPen(QSColor(), QSPen::kDashed));
    EXPECT_EQ(mLog, (std::vector<std::string>{
                        "image 9 (5,6,0,0)",
                        "tinted (8,8,4,4) #FFFF00000000",
                        "region of 2 (0,0,10,20) hollow",
                        "line (0,0)-(5,0) pen 1x1 #000000000000 style 1",
                        "line (0,1)-(5,1) pen 1x1 #000000000000 style 1",
                    }));
}

TEST_F(DrawingContextTest, OffscreenContextsGetTheirBoundsOrAreNotMade) {
    const std::unique_ptr<QSGraphics> small = QSGraphics::CreateOffscreen();
    ASSERT_NE(small, nullptr);
    // Without an argument the context is 10 by 10 at the origin.
    EXPECT_EQ(small->GetBounds(), Rect(0, 0, 10, 10));

    // From here on the maker refuses. The caller then gets null, not an exception, and the log
    // shows that the zero width was still passed on as it was.
    mMaker->mOffscreenPossible = false;
    mLog.clear();
    EXPECT_EQ(QSGraphics::CreateOffscreen({0, 0, 0, 10}), nullptr);
    EXPECT_EQ(mLog, std::vector<std::string>{"offscreen (0,0,0,10)"});
}

TEST_F(DrawingContextTest, EngineDrawingMakesEveryContextOutputOnly) {
    // The flag lives in the installed QSEngineDrawing and not in a context, so mGraphics changes
    // its answer although it was made earlier.
    const ScopedFake<QSEngineDrawing, QSEngineDrawing> drawing;
    EXPECT_FALSE(mGraphics.IsOutputOnly());
    QSGraphics::SetEngineDrawing(true);
    EXPECT_TRUE(mGraphics.IsOutputOnly());
    QSGraphics::SetEngineDrawing(false);
    EXPECT_FALSE(mGraphics.IsOutputOnly());
}

TEST(DrawingContext, NeedsADrawingObject) {
    EXPECT_THROW(QSGraphics(std::shared_ptr<QSGraphicsImp>()), QSException);
    // The default constructor asks the installed maker for a drawing object, and this test
    // installs none.
    EXPECT_THROW(QSGraphics(), QSException);
}

TEST(DrawingValues, PensBrushesAndMetricsKeepWhatTheyAreGiven) {
    const QSPen pen(QSColor(1, 2, 3), QSPen::kDashed);
    // A pen made from a colour and a style is one unit wide and high.
    EXPECT_EQ(pen.GetSize(), QSGenericPoint<int>(1, 1));
    EXPECT_EQ(pen.GetStyle(), QSPen::kDashed);
    const QSBrush hollow(true, 4);
    EXPECT_TRUE(hollow.IsHollow());
    // A brush made hollow without a colour reports black, so IsHollow has to be asked before its
    // colour is used.
    EXPECT_EQ(hollow.GetColor(), QSColor(0, 0, 0));
    EXPECT_FALSE(QSBrush(QSColor(1, 2, 3), 0).IsHollow());
    EXPECT_EQ(QSFontMetrics(10, 2, 1, 3).GetHeight(), 9);
}
