/*
 * Draws watermarks through a recording graphics object and examines the size, angle and box that
 * come out. The fixture's Draw builds a paged text and a print context over a chosen printable
 * area, and the shared graphics object keeps what was measured and drawn after both are gone. Text
 * extents follow a simple formula, so the expected sizes can be worked out by hand. The records
 * grow with each Draw, so a test that draws in a loop has to clear them or expect them to stay
 * empty.
 */
#include "printing/QSDrawWatermark.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/graphics/QSPrintContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {
// A monospaced face: each byte is 0.6 of the size wide, and a line is the size high.
class WatermarkGraphicsImp : public RecordingGraphicsImp {
public:
    explicit WatermarkGraphicsImp(std::vector<std::string>& log) : RecordingGraphicsImp(log) {}

    QSGenericDimension<int> GetTextExtent(const std::string& text,
                                          const QSFontSpec& font) override {
        // Recording the size of each measurement lets the tests follow the search for a fitting
        // size step by step.
        mMeasuredSizes.push_back(font.GetSize());
        // The cast cuts off the fraction: one character at size 288 is 172.8 wide and is reported
        // as 172.
        return {static_cast<int>(text.size() * font.GetSize() * 0.6), font.GetSize()};
    }
    void DrawRotatedText(const std::string& text, const QSGenericRect<int>& rect, int alignment,
                         const QSFontSpec& font, int angle) override {
        mDrawn.push_back({text, rect, alignment, font, angle});
    }

    struct Drawn {
        std::string mText;
        QSGenericRect<int> mRect;
        int mAlignment;
        QSFontSpec mFont;
        int mAngle;
    };
    std::vector<int> mMeasuredSizes;
    std::vector<Drawn> mDrawn;
};

// A page whose printable area is the given rectangle, drawn through one graphics.
class PageContextImp : public QSPrintContextImp {
public:
    PageContextImp(const QSGenericRect<int>& printable, std::shared_ptr<WatermarkGraphicsImp> imp)
        : mPrintable(printable), mImp(std::move(imp)) {}

    bool BeginDocument(const std::string&) override { return true; }
    bool EndDocument() override { return true; }
    void BeginPage() override {}
    void EndPage() override {}
    // Each graphics object handed out shares the same recorder, so the test can read the result
    // after the context is destroyed.
    QSGraphics GetGraphics() override { return QSGraphics(mImp); }
    QSGenericRect<int> GetPrintableRect() override { return mPrintable; }
    QSGenericRect<int> GetPageRect() override { return mPrintable; }
    QSGenericPoint<int> GetPageOffset() override { return {}; }
    void SetPaperSize(const QSGenericRect<int>&) override {}
    bool IsPrintingToFile() override { return true; }

private:
    QSGenericRect<int> mPrintable;
    std::shared_ptr<WatermarkGraphicsImp> mImp;
};

// A paged text whose watermark is drawn on a page of the given printable area.
class QSDrawWatermarkTest : public qs::test::EngineTextTest {
protected:
    // The text and the context live only for this call. What was drawn is read from mImp
    // afterwards.
    void Draw(const std::string& watermark, const QSGenericRect<int>& printable) {
        QSMultiPageText text(nullptr, nullptr);
        text.SetWatermarkText(watermark, false);
        QSPrintContext context(std::make_unique<PageContextImp>(printable, mImp));
        QSDrawWatermark(text, context);
    }

    // Has to stay above mImp, whose initialiser takes a reference to it; members are initialised
    // in the order they are declared.
    std::vector<std::string> mPageLog;
    std::shared_ptr<WatermarkGraphicsImp> mImp = std::make_shared<WatermarkGraphicsImp>(mPageLog);
};

const QSGenericRect<int> kLetter{0, 0, 612, 792};

TEST_F(QSDrawWatermarkTest, AShortTextIsDrawnAtFullSizeAlongTheLetterPagesDiagonal) {
    Draw("A", kLetter);

    ASSERT_EQ(mImp->mDrawn.size(), 1u);
    const WatermarkGraphicsImp::Drawn& drawn = mImp->mDrawn[0];
    EXPECT_EQ(drawn.mText, "A");
    // atan(792 / 612) is 52.3 degrees.
    EXPECT_EQ(drawn.mAngle, 52);
    EXPECT_EQ(drawn.mAlignment, 0);
    // The full size fits here: turned by 52 degrees, the 172 by 288 box spans about 333 by 313
    // points, well inside 612 by 792.
    EXPECT_EQ(drawn.mFont.GetSize(), 288);
    EXPECT_EQ(drawn.mFont.GetName(), "Arial");
    EXPECT_EQ(drawn.mFont.GetStyle(), QSFontSpec::kBold);
    EXPECT_EQ(drawn.mFont.GetTextColor(), QSColor(61000, 61000, 61000));
    // The text's box, 172 by 288 points, drawn from its lower left corner.
    EXPECT_EQ(drawn.mRect.width, 172);
    EXPECT_EQ(drawn.mRect.height, 288);
    // A single measurement means the first size tried was accepted.
    EXPECT_EQ(mImp->mMeasuredSizes, std::vector<int>{288});
}

// The corners of the drawn text once turned: the box rises from its lower left corner.
std::vector<std::pair<double, double>> TurnedCorners(const WatermarkGraphicsImp::Drawn& drawn) {
    const double radians = drawn.mAngle * std::numbers::pi / 180.0;
    const double x = drawn.mRect.x;
    const double y = drawn.mRect.y + drawn.mRect.height;
    // Page y grows downwards, so moving along a rising baseline lowers y. At 90 degrees this step
    // would be 0 across and the full width upwards.
    const double along[] = {std::cos(radians) * drawn.mRect.width,
                            -std::sin(radians) * drawn.mRect.width};
    // The step from the baseline to the top of the letters, at a right angle to the one above. At
    // 90 degrees it points straight left by the height.
    const double up[] = {-std::sin(radians) * drawn.mRect.height,
                         -std::cos(radians) * drawn.mRect.height};
    // The order is lower left, lower right, upper left, upper right. The first and last are
    // therefore opposite corners, which the centre calculation relies on.
    return {{x, y},
            {x + along[0], y + along[1]},
            {x + up[0], y + up[1]},
            {x + along[0] + up[0], y + along[1] + up[1]}};
}

TEST_F(QSDrawWatermarkTest, TheTurnedTextIsCentredOnTheAreaAndLiesWhollyInsideIt) {
    struct Case {
        const char* name;
        std::string text;
        QSGenericRect<int> area;
    };
    // The area with its origin at 400, 1200 would fail if the origin were left out of the
    // position, which the areas starting at 0, 0 cannot show.
    const Case cases[] = {
        {"a letter at full size", "A", kLetter},
        {"a word made smaller", "DRAFT COPY", kLetter},
        {"a page away from the origin", "CONFIDENTIAL", {400, 1200, 612, 792}},
        {"a printable area inside the paper", "DRAFT", {18, 18, 576, 756}},
        {"a landscape page", "SCREENER", {0, 0, 792, 612}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all the cases, and the size check below expects only this
        // case's drawing.
        mImp->mDrawn.clear();
        Draw(c.text, c.area);
        ASSERT_EQ(mImp->mDrawn.size(), 1u);
        const auto corners = TurnedCorners(mImp->mDrawn[0]);
        // The midpoint of two opposite corners is the centre of the box at whatever angle it is
        // turned.
        const double centreX = (corners[0].first + corners[3].first) / 2;
        const double centreY = (corners[0].second + corners[3].second) / 2;
        // The box and the angle are whole numbers, so a point of tolerance absorbs the rounding
        // here and in the bounds below.
        EXPECT_NEAR(centreX, c.area.x + c.area.width / 2.0, 1.0);
        EXPECT_NEAR(centreY, c.area.y + c.area.height / 2.0, 1.0);
        for (const auto& [x, y] : corners) {
            EXPECT_GE(x, c.area.x - 1.0);
            EXPECT_LE(x, c.area.x + c.area.width + 1.0);
            EXPECT_GE(y, c.area.y - 1.0);
            EXPECT_LE(y, c.area.y + c.area.height + 1.0);
        }
    }
}

TEST_F(QSDrawWatermarkTest, ALongTextShrinksOnePointAtATimeToTwentyAndIsDrawnThere) {
    // Even at size 20 this text is 200 * 20 * 0.6 = 2400 points wide, while the page's diagonal is
    // about 1001. No size in the range fits, so the lower limit decides.
    Draw(std::string(200, 'W'), kLetter);

    const std::vector<int>& sizes = mImp->mMeasuredSizes;
    // Sizes 288 down to 20, both included, make 269 measurements.
    ASSERT_EQ(sizes.size(), 269u);
    for (size_t i = 0; i < sizes.size(); ++i)
        ASSERT_EQ(sizes[i], 288 - static_cast<int>(i));
    ASSERT_EQ(mImp->mDrawn.size(), 1u);
    EXPECT_EQ(mImp->mDrawn[0].mFont.GetSize(), 20);
}

TEST_F(QSDrawWatermarkTest, ATextThatFitsPartWayDownStopsShrinkingThere) {
    // Ten characters are 1728 points wide at size 288, longer than the page's diagonal, so some
    // shrinking is certain.
    Draw("DRAFT COPY", kLetter);

    ASSERT_EQ(mImp->mDrawn.size(), 1u);
    const int size = mImp->mDrawn[0].mFont.GetSize();
    EXPECT_LT(size, 288);
    EXPECT_GT(size, 20);
    // It was measured at each size down to the one it fits at, and no further.
    EXPECT_EQ(mImp->mMeasuredSizes.back(), size);
    // Both ends count, hence the extra one: stopping at 280, for example, would take 9
    // measurements.
    EXPECT_EQ(mImp->mMeasuredSizes.size(), static_cast<size_t>(288 - size + 1));
}

TEST_F(QSDrawWatermarkTest, NothingIsDrawnWithoutATextOrAPrintableArea) {
    struct Case {
        const char* name;
        std::string text;
        QSGenericRect<int> printable;
    };
    const Case cases[] = {
        {"empty text", "", kLetter},
        {"no width", "DRAFT", {0, 0, 0, 792}},
        {"no area at all", "DRAFT", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.text, c.printable);
        // Nothing is cleared between the cases, since both records must stay empty throughout. The
        // empty list of sizes shows that the text is not even measured.
        EXPECT_TRUE(mImp->mDrawn.empty());
        EXPECT_TRUE(mImp->mMeasuredSizes.empty());
    }
}
} // namespace
