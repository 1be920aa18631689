/*
 * Checks drawing, measuring and context state of QKGraphicsImp, mostly on small offscreen bitmaps.
 * Shapes are compared pixel for pixel with a reference that a plain QPainter draws, or probed at
 * chosen pixels; text is checked through its extents. Callers pass whole document units and a zoom
 * in thousandths, while the bitmap is in device pixels, so many expected values are the given ones
 * times the zoom. Font mapping and stock images come from singletons, which some tests replace
 * with a ScopedFake while they run.
 */
#include "text/qt/QKGraphicsImp.h"
#include "text/qt/QKImageFactory.h"

#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"

#include <QPainter>

#include "support/core/ScopedFake.h"
#include "support/text/qt/FontSpecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {
using Rect = QSGenericRect<int>;
using Point = QSGenericPoint<int>;

// A drawing object over a fresh bitmap, beside a reference bitmap that a plain QPainter draws
// what the operation should come to.
class DrawingTest : public testing::Test {
protected:
    // The size is in device pixels and is not multiplied by the zoom: 40 x 30 at 2000 covers 20 x
    // 15 document units. The bitmap has to exist before it can be drawn on, so a failed creation
    // is reported here.
    std::unique_ptr<QKGraphicsImp> MakeOffscreen(int width, int height, int perMille = 1000) {
        auto graphics = std::make_unique<QKGraphicsImp>();
        EXPECT_TRUE(graphics->CreateOffscreenContext({0, 0, width, height}));
        graphics->SetScale(perMille);
        return graphics;
    }

    // Size, format and pixel ratio are taken from the bitmap under test, because images of another
    // size or format would compare unequal whatever was drawn.
    static QImage Reference(const QImage& like, const std::function<void(QPainter&)>& draw) {
        QImage reference(like.size(), like.format());
        reference.setDevicePixelRatio(like.devicePixelRatio());
        reference.fill(Qt::transparent);
        QPainter painter(&reference);
        draw(painter);
        return reference;
    }

    // Qt's own default pen has square caps and bevelled joins, which would lengthen lines and cut
    // corners compared with the flat caps and mitred joins expected here.
    static QPen Pen(double width = 1) {
        QPen pen(Qt::black, width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }

    // The rows of the bitmap that hold any ink.
    static std::pair<int, int> InkedRows(const QImage& image) {
        // The pair stays (-1, -1) when nothing was drawn, which several tests use as their check
        // for a blank bitmap.
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0) {
                    if (first < 0)
                        first = y;
                    last = y;
                    // One inked pixel settles the row.
                    break;
                }
            }
        }
        return {first, last};
    }

    const QSPen mSolid{QSColor(0, 0, 0), QSPen::kSolid};
    const QSPen mDashed{QSColor(0, 0, 0), QSPen::kDashed};
};
} // namespace

// At 125 % the end 3 becomes 3.75 and is rounded to 4; the dashes are 2 and 6 points, zoomed.
TEST_F(DrawingTest, LinesAreZoomedRoundedAndDashedAtTheZoom) {
    auto graphics = MakeOffscreen(40, 6, 1250);
    graphics->SetAntialias(true);
    graphics->DrawLine({1, 1}, {3, 1}, mSolid);
    // At 125 % the end 24 becomes exactly 30, and the row 3 becomes 3.75 and is drawn at 4.
    graphics->DrawLine({0, 3}, {24, 3}, mDashed);
    const QImage expected = Reference(*graphics->GetImage(), [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Pen());
        painter.drawLine(QPointF(1, 1), QPointF(4, 1));
        QPen dashed = Pen();
        // Qt counts dash lengths in pen widths. The pen is 1 wide, so these are pixels: 2 x 1.25 =
        // 2.5 and 6 x 1.25 = 7.5.
        dashed.setDashPattern({2.5, 7.5});
        painter.setPen(dashed);
        painter.drawLine(QPointF(0, 4), QPointF(30, 4));
    });
    EXPECT_TRUE(*graphics->GetImage() == expected);
}

TEST_F(DrawingTest, RectanglesDashThreeOnThreeOffAtAnyZoom) {
    auto graphics = MakeOffscreen(60, 60, 2000);
    graphics->DrawRect({2, 2, 20, 20}, mDashed, kHollowBrush);
    const QImage expected = Reference(*graphics->GetImage(), [](QPainter& painter) {
        QPen dashed = Pen();
        // The rectangle doubles from (2, 2, 20, 20) to (4, 4, 40, 40) at 200 %, but its dashes
        // stay at 3 pixels, unlike those of a line.
        dashed.setDashPattern({3, 3});
        painter.setPen(dashed);
        painter.drawRect(QRectF(4, 4, 40, 40));
    });
    EXPECT_TRUE(*graphics->GetImage() == expected);
}

TEST_F(DrawingTest, SegmentsAreSeparateLinesNotOneClosedPath) {
    auto graphics = MakeOffscreen(40, 20);
    // The gap from x = 10 to x = 20 shows the difference: a path through all four points would
    // draw across it and back to the start.
    graphics->DrawSegments({{{0, 5}, {10, 5}}, {{20, 5}, {30, 15}}}, mSolid);
    const QImage expected = Reference(*graphics->GetImage(), [](QPainter& painter) {
        painter.setPen(Pen());
        painter.drawLine(QPointF(0, 5), QPointF(10, 5));
        painter.drawLine(QPointF(20, 5), QPointF(30, 15));
    });
    EXPECT_TRUE(*graphics->GetImage() == expected);
}

TEST_F(DrawingTest, AFocusFrameOutlinesAndFillsNothing) {
    auto graphics = MakeOffscreen(30, 30);
    // The deleter does nothing because the unique_ptr still owns the object; an ordinary
    // shared_ptr would delete it a second time.
    QSGraphics(std::shared_ptr<QSGraphicsImp>(graphics.get(), [](QSGraphicsImp*) {
    })).DrawFocusFrame({5, 5, 20, 20}, false);
    const QImage& image = *graphics->GetImage();
    // The middle must stay fully transparent, while x = 5 on the left edge carries the grey of the
    // outline.
    EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
    EXPECT_EQ(image.pixelColor(5, 15), QColor(0x66, 0x66, 0x66));
}

TEST_F(DrawingTest, AGradientHasItsSecondColourAtTheStartAndStopsAtTheEnd) {
    auto graphics = MakeOffscreen(100, 10);
    // The gradient runs from x = 10 to x = 60, from the second colour, blue, to the first, red. At
    // x = 58 about 48 of the 50 pixels are covered, so red is near 0.96 x 255 = 245.
    graphics->FillGradient({0, 0, 100, 10}, {10, 0}, {60, 0}, QSColor(65535, 0, 0),
                           QSColor(0, 0, 65535));
    const QImage& image = *graphics->GetImage();
    EXPECT_EQ(image.pixelColor(2, 5), QColor(0, 0, 255)) << "extended before the start";
    EXPECT_LT(image.pixelColor(10, 5).red(), 5) << "the start";
    EXPECT_GT(image.pixelColor(58, 5).red(), 240);
    EXPECT_EQ(qAlpha(image.pixel(80, 5)), 0) << "nothing beyond the end";
}

// Filled once at the zoom: at 200 % the rectangle (10, 10, 100, 20) fills from x = 20, where a
// second scaling would start at 40.
TEST_F(DrawingTest, RotatedTextFillsItsBackgroundScaledOnce) {
    auto graphics = MakeOffscreen(300, 100, 2000);
    QSFontSpec font = MakeFontSpec("Courier Quillstone", 12);
    font.SetBackgroundColor(QSColor(0, 65535, 0));
    graphics->DrawRotatedText("WATERMARK", {10, 10, 100, 20}, 0, font, 0);
    // The pixel (25, 22) lies just inside the rectangle scaled once, which starts at (20, 20), and
    // outside one scaled twice, which would start at (40, 40).
    EXPECT_EQ(graphics->GetImage()->pixelColor(25, 22), QColor(0, 255, 0));
}

// The top of a short rectangle moves up by a quarter of its height, so a 12-high rectangle
// draws as the 15-high one above it; bit 31 of the style keeps the rectangle as given.
TEST_F(DrawingTest, ShortTextRectanglesGrowUpwardsUnlessTheFontSaysNot) {
    // The drawing object is gone when the lambda returns, so a deep copy of its bitmap is handed
    // back.
    const auto draw = [this](const Rect& rect, uint64_t style) {
        auto graphics = MakeOffscreen(100, 40);
        graphics->DrawTextInRect("Title", rect, 0, MakeFontSpec("Courier Quillstone", 12, style),
                                 false);
        return graphics->GetImage()->copy();
    };
    // A quarter of 12 is 3, so the top moves from 12 to 9 and the height becomes 15, while the
    // bottom stays at 24.
    const QImage grown = draw({0, 12, 100, 12}, 0);
    // Without any ink the comparison after this would hold for two blank bitmaps.
    EXPECT_NE(InkedRows(grown).first, -1);
    EXPECT_TRUE(grown == draw({0, 9, 100, 15}, QSFontSpec::kInterfaceFont));
    // The last comparison makes sure that growing the rectangle really moves the text; otherwise
    // the equality above would show nothing.
    EXPECT_FALSE(grown == draw({0, 12, 100, 12}, QSFontSpec::kInterfaceFont));
}

// "M" at 167 points is 0.6 em, 100.2 points wide.
TEST_F(DrawingTest, TheScriptFontsWidthsRoundToTheNearestPointOthersUp) {
    auto graphics = MakeOffscreen(10, 10);
    // The same 100.2 points come out as 100 under the script font's name and 101 under FreeMono,
    // so the rounding follows the name asked for and not the face drawn with.
    EXPECT_EQ(graphics->GetTextExtent("M", MakeFontSpec("Courier Quillstone", 167)).width, 100);
    EXPECT_EQ(graphics->GetTextExtent("M", MakeFontSpec("FreeMono", 167)).width, 101);
    EXPECT_EQ(graphics->GetTextExtent("MM", MakeFontSpec("Courier Quillstone", 12)),
              QSGenericDimension<int>(14, 12));
    // Measured at the zoom.
    graphics->SetScale(2000);
    // At 200 % two characters measure 2 x 14.4 = 28.8, rounded to 29. Doubling the rounded width
    // of 14 would give 28.
    EXPECT_EQ(graphics->GetTextExtent("MM", MakeFontSpec("Courier Quillstone", 12)).width, 29);
}

// One context keeps the face of the font it last measured in: every change of family, of bold
// or italic, and back again, measures as a context of its own does.
TEST_F(DrawingTest, OneContextMeasuresEachFontInTurnAsAFreshContextDoes) {
    // Neighbouring entries differ in family, boldness, slant, underline or size, so each step
    // changes something that may or may not need another face.
    const QSFontSpec fonts[] = {
        MakeFontSpec("FreeSans", 30),
        MakeFontSpec("FreeSans", 30, QSFontSpec::kBold),
        MakeFontSpec("FreeSerif", 30),
        MakeFontSpec("FreeSerif", 30, QSFontSpec::kItalic),
        MakeFontSpec("FreeSerif", 30, QSFontSpec::kItalic | QSFontSpec::kUnderline),
        MakeFontSpec("FreeSerif", 45, QSFontSpec::kItalic),
        MakeFontSpec("FreeSans", 30),
        MakeFontSpec("FreeMono", 30, QSFontSpec::kBold),
    };
    const std::string text = "Whisky in a jar, Mollie";
    auto shared = MakeOffscreen(10, 10);
    // The second round also measures the first font straight after the last one, and meets each
    // font again after others have been in use.
    for (int round = 0; round < 2; ++round) {
        for (const QSFontSpec& font : fonts) {
            SCOPED_TRACE(font.GetName() + " " + std::to_string(font.GetStyle()) + " " +
                         std::to_string(font.GetSize()));
            // The fresh context has measured nothing before, so a face left over in the shared one
            // shows up as a difference.
            EXPECT_EQ(shared->GetTextExtent(text, font),
                      MakeOffscreen(10, 10)->GetTextExtent(text, font));
        }
    }
    // The faces differ, so that the comparisons show which face each was measured in.
    EXPECT_NE(shared->GetTextExtent(text, fonts[0]).width,
              shared->GetTextExtent(text, fonts[1]).width);
    EXPECT_NE(shared->GetTextExtent(text, fonts[2]).width,
              shared->GetTextExtent(text, fonts[3]).width);
}

// A mapping that sends one name wherever the test says.
class MovableMapping : public QSFontMappingMgr {
public:
    // Names other than "Story" map to themselves, so FreeSans and FreeSerif can serve as the
    // expected faces.
    std::string GetMappedFontName(const std::string& requested) override {
        return requested == "Story" ? mTarget : requested;
    }
    std::string mTarget = "FreeSans";
};

// The font mapping may change while a context lives: the same name then measures in the face
// it maps to now.
TEST_F(DrawingTest, AContextMeasuresANameInTheFaceTheMappingGivesNow) {
    // The fake stands in for the mapping singleton as long as this object lives, and the arrow
    // reaches the fake itself.
    const ScopedFake<QSFontMappingMgr, MovableMapping> mapping;
    const std::string text = "Whisky in a jar, Mollie";
    const QSFontSpec story = MakeFontSpec("Story", 30);
    auto shared = MakeOffscreen(10, 10);
    const int sans = shared->GetTextExtent(text, story).width;
    EXPECT_EQ(sans, MakeOffscreen(10, 10)->GetTextExtent(text, MakeFontSpec("FreeSans", 30)).width);
    // The requested name stays "Story" while its target changes. A context that remembered the
    // face by the requested name alone would go on measuring in FreeSans.
    mapping->mTarget = "FreeSerif";
    const int serif = shared->GetTextExtent(text, story).width;
    // The two faces must give different widths for the text, or the next check could not tell them
    // apart.
    EXPECT_NE(serif, sans);
    EXPECT_EQ(serif,
              MakeOffscreen(10, 10)->GetTextExtent(text, MakeFontSpec("FreeSerif", 30)).width);
}

TEST_F(DrawingTest, MalformedTextMeasuresWithReplacementCharacters) {
    // The text counts as "a", two replacement characters and "b": 4 x 6 = 24 points. The literal
    // is split before the "b" because a hex escape would otherwise take it in as a further digit.
    auto graphics = MakeOffscreen(10, 10);
    // Each bad byte is one replacement character, as wide as any other in FreeMono.
    EXPECT_EQ(graphics
                  ->GetTextExtent("a\xC3\xFF"
                                  "b",
                                  MakeFontSpec("Courier Quillstone", 10))
                  .width,
              24);
    // These two bytes begin a four-byte sequence that breaks off. The call has to come through it;
    // the result is not checked.
    graphics->DrawTextAt("\xF0\x9F", {0, 0}, MakeFontSpec("Courier Quillstone", 10), false);
}

TEST_F(DrawingTest, FilledShapesTakeTheBrushInsideAndThePenAround) {
    auto graphics = MakeOffscreen(40, 40);
    const QSBrush green(QSColor(0, 65535, 0), 0);
    graphics->DrawEllipse({0, 0, 40, 40}, mSolid, green);
    // The small rectangle lies inside the green ellipse, so any filling by the hollow brush would
    // show at (12, 12), while its left edge at x = 10 is black.
    graphics->DrawRoundRect({10, 10, 4, 4}, {2, 2}, mSolid, kHollowBrush);
    const QImage& image = *graphics->GetImage();
    EXPECT_EQ(image.pixelColor(20, 30), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(12, 12), QColor(0, 255, 0)) << "a hollow brush fills nothing";
    EXPECT_EQ(image.pixelColor(10, 12), QColor(0, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << "outside the ellipse";
}

TEST_F(DrawingTest, TextInARectangleWrapsAtBlanksAndStopsAtItsHeight) {
    auto graphics = MakeOffscreen(10, 10);
    // "abc def" is seven characters, 50.4 points, and does not fit 45, so each word gets its own
    // line: 3 x 12 = 36 high and 3 x 7.2 = 21.6 wide, rounded to 22.
    const QSFontSpec font = MakeFontSpec("Courier Quillstone", 12);
    // Six characters of 7.2 points fit 45 points.
    EXPECT_EQ(graphics->GetTextExtentInRect("abc def ghi", font, {0, 0, 45, 100}),
              QSGenericDimension<int>(22, 36));
    // The three lines need 36 points, but the height reported is held to the 20 of the rectangle.
    EXPECT_EQ(graphics->GetTextExtentInRect("abc def ghi", font, {0, 0, 45, 20}).height, 20);
    // With no blank to break at, the word is split after six characters: two lines, 24 high, and
    // 43.2 wide, rounded to 43.
    EXPECT_EQ(graphics->GetTextExtentInRect("abcdefghijkl", font, {0, 0, 45, 100}),
              QSGenericDimension<int>(43, 24));
}

TEST_F(DrawingTest, ShortenedTextKeepsItsFirstCharacterAndEndsInAnEllipsis) {
    QKGraphicsImp graphics;
    const QSFontSpec font = MakeFontSpec("Courier Quillstone", 12);
    // Five characters of 7.2 points fill 36 exactly, hence "Inte…". At width 3 the first character
    // and the ellipsis are kept although they are wider, and at width 1 nothing is left. The emoji
    // takes several code units but counts as one character and must not be cut in half.
    struct Case {
        const char* text;
        int width;
        const char* shortened;
    } cases[] = {
        {"Interior", 100, "Interior"},
        {"Interior", 36, "Inte…"},
        {"Interior", 3, "I…"},
        {"I", 3, "I"},
        {"Interior", 1, ""},
        {"", 100, ""},
        {"😀😀😀", 10, "😀…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" to ") + std::to_string(c.width));
        EXPECT_EQ(graphics.TruncateText(c.text, c.width, font, false), c.shortened);
    }
}

TEST_F(DrawingTest, WithoutAPainterNothingIsDrawnOrMeasured) {
    // No bitmap is created, so the object has no painter. Drawing must return quietly and
    // measuring must give an empty size.
    QKGraphicsImp graphics;
    graphics.DrawLine({0, 0}, {5, 5}, mSolid);
    graphics.DrawTextInRect("text", {0, 0, 50, 20}, 0, MakeFontSpec("Courier Quillstone", 12),
                            true);
    EXPECT_EQ(graphics.GetTextExtent("text", MakeFontSpec("Courier Quillstone", 12)),
              QSGenericDimension<int>());
    // The origin is kept in the object itself, so it can be set and read back without a painter.
    graphics.SetOrigin({3, 4});
    EXPECT_EQ(graphics.GetOrigin(), Point(3, 4));
}

TEST_F(DrawingTest, OffscreenContextsNeedASize) {
    QKGraphicsImp graphics;
    EXPECT_FALSE(graphics.CreateOffscreenContext({0, 0, 0, 10}));
    EXPECT_FALSE(graphics.CreateOffscreenContext({0, 0, 10, -1}));
    // Each side is a valid int, but together they ask for 2^40 pixels, more than a QImage can
    // hold. A failed creation must leave no image behind.
    EXPECT_FALSE(graphics.CreateOffscreenContext({0, 0, 1 << 20, 1 << 20}));
    EXPECT_EQ(graphics.GetImage(), nullptr);
}

TEST_F(DrawingTest, OriginsMoveThePainterUnlessLocked) {
    auto imp = MakeOffscreen(40, 40);
    // Ownership moves into the shared_ptr below, so this plain pointer is valid as long as
    // graphics lives.
    QKGraphicsImp* raw = imp.get();
    QSGraphics graphics{std::shared_ptr<QSGraphicsImp>(std::move(imp))};
    graphics.SetOrigin({10, 10});
    graphics.FillRect({0, 0, 1, 1}, QSColor(0, 0, 0));
    // The rectangle was filled at (0, 0), and the origin moves it to the pixel (10, 10).
    EXPECT_EQ(qAlpha(raw->GetImage()->pixel(10, 10)), 255);

    // Locking sets the origin to (20, 20) itself, and later calls of SetOrigin have no effect
    // until the lock is released.
    QKGraphicsImp::SetOriginLocked(graphics, {20, 20});
    graphics.SetOrigin({0, 0});
    EXPECT_EQ(graphics.GetOrigin(), Point(20, 20));
    // Unlocking names no object, so the lock is state outside this graphics and has to be released
    // before the test ends.
    QKGraphicsImp::UnlockOrigin();
    graphics.SetOrigin({0, 0});
    EXPECT_EQ(graphics.GetOrigin(), Point(0, 0));
}

TEST_F(DrawingTest, ClipBoundsAreInDocumentUnits) {
    auto graphics = MakeOffscreen(40, 30, 2000);
    EXPECT_EQ(graphics->GetClipBounds(), Rect(0, 0, 20, 15));
    // The painter's own clip is in device pixels, so at 200 % the rectangle (10, 10, 20, 10) reads
    // back as (5, 5, 10, 5).
    graphics->GetContext()->setClipRect(QRectF(10, 10, 20, 10));
    EXPECT_EQ(graphics->GetClipBounds(), Rect(5, 5, 10, 5));
}

TEST_F(DrawingTest, ScaleAndBoundsAreKeptAsGiven) {
    QKGraphicsImp graphics;
    graphics.SetScale(1250);
    int perMille = 0;
    double exact = 0;
    // Both results are in thousandths: the double is 1250.0 for 125 %, not 1.25.
    graphics.GetScale(perMille, exact);
    EXPECT_EQ(perMille, 1250);
    EXPECT_DOUBLE_EQ(exact, 1250.0);
    graphics.SetBounds({1, 2, 3, 4});
    EXPECT_EQ(graphics.GetBounds(), Rect(1, 2, 3, 4));
    // An unbalanced restore is ignored.
    graphics.RestoreState();
    graphics.SaveState();
    graphics.RestoreState();
}

// Turned by a quarter to the right, the end cap points right: its base stands on the left.
TEST_F(DrawingTest, TheEndCapIsAFilledArrowheadTurnedAboutItsCentre) {
    // The centre is (20, 20), and a quarter turn to the right takes an offset (x, y) to (-y, x).
    // The base corner (12, 28) is at (-8, 8) from the centre and moves to (-8, -8), the pixel (12,
    // 12); the other two probes turn alike. Angles are in radians, acos(0) being a quarter turn.
    struct Case {
        const char* name;
        double angle;
        Point tip, baseCorner, besideTip;
    } cases[] = {
        {"unturned, pointing up", 0, {20, 15}, {12, 28}, {12, 12}},
        {"a quarter turn, pointing right", std::acos(0.0), {25, 20}, {12, 12}, {28, 12}},
    };
    const QColor red(255, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto graphics = MakeOffscreen(40, 40);
        graphics->DrawImageMask(11, {10, 10, 20, 20}, QSColor(65535, 0, 0), c.angle);
        const QImage& image = *graphics->GetImage();
        EXPECT_EQ(image.pixelColor(c.tip.x, c.tip.y), red);
        EXPECT_EQ(image.pixelColor(c.baseCorner.x, c.baseCorner.y), red);
        EXPECT_EQ(qAlpha(image.pixel(c.besideTip.x, c.besideTip.y)), 0);
        EXPECT_EQ(qAlpha(image.pixel(35, 35)), 0) << "nothing outside the rectangle";
    }
    auto graphics = MakeOffscreen(40, 40);
    // Number 9 has no mask to draw, and an angle that is not a number must draw nothing either.
    // Both go to one bitmap, which has to stay blank.
    graphics->DrawImageMask(9, {10, 10, 20, 20}, QSColor(65535, 0, 0), 0);
    graphics->DrawImageMask(11, {10, 10, 20, 20}, QSColor(65535, 0, 0), std::nan(""));
    EXPECT_EQ(InkedRows(*graphics->GetImage()), std::make_pair(-1, -1));
}

TEST_F(DrawingTest, StockImagesDrawByNumberAtTheirOwnSizeOrScaledAndOthersDrawNothing) {
    // The factory is replaced by one reading the source tree, so the pictures do not depend on
    // where the test is run.
    const ScopedFake<QKImageFactory, QKImageFactoryImp> images(std::string(QS_SOURCE_DIR) +
                                                               "/resources/Images");
    for (uint32_t index = 0; index < QKImageFactory::kImageCount; ++index)
        EXPECT_NE(QSAbstractSingleton<QKImageFactory>::The().GetImage(index), nullptr) << index;
    EXPECT_EQ(QSAbstractSingleton<QKImageFactory>::The().GetImage(12), nullptr);

    // The beat is a 16-pixel disc: at its own size from a 0 x 0 rectangle, or scaled.
    const struct {
        const char* name;
        QSGenericRect<int> rect;
        std::pair<int, int> rows;
    } cases[] = {
        {"its own size", {4, 4, 0, 0}, {7, 16}},
        {"scaled into the rectangle", {0, 0, 32, 32}, {6, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto graphics = MakeOffscreen(40, 40);
        graphics->DrawImage(10, c.rect);
        // At its own size the image starts at row 4 and has ink in its rows 3 to 12, giving 7 to
        // 16. Scaled to 32 pixels each row doubles, so 3 becomes 6 and 12 becomes 24 and 25.
        EXPECT_EQ(InkedRows(*graphics->GetImage()), c.rows);
    }
    auto graphics = MakeOffscreen(40, 40);
    graphics->DrawImage(12, {0, 0, 0, 0});
    // The number is out of range on the other side: as an unsigned index -1 would be very large,
    // and nothing may be drawn for it.
    graphics->DrawImage(-1, {0, 0, 0, 0});
    EXPECT_EQ(InkedRows(*graphics->GetImage()), std::make_pair(-1, -1));
}

TEST(QKImageFactory, AMissingFolderGivesNoImages) {
    // Construction must succeed even so; the lack of files shows later as a null image for each
    // number asked.
    const QKImageFactoryImp images("/nonexistent/Images");
    EXPECT_EQ(images.GetImage(0), nullptr);
    EXPECT_EQ(images.GetImage(11), nullptr);
}
