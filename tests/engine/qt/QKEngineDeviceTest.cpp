#include "engine/qt/QKEngineDevice.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "support/engine/qt/QtEngineRecord.h"

#include <QImage>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

class QKEngineDeviceTest : public QtEngineRecord {
protected:
    QKEngineDeviceTest() : mImage(200, 60, QImage::Format_ARGB32_Premultiplied) {
        mImage.fill(Qt::white);
        mPainter.begin(&mImage);
        mDevice.SetPainter(&mPainter);
        PgEngineRecordLock rec(mRecord);
        rec->port.context = &mDevice;
        PgEngineSetActive(mRecord);
        SetPage({0, 0, 60, 200}, false);
    }
    ~QKEngineDeviceTest() override { mPainter.end(); }

    void Draw() {
        PgEngineRecordLock rec(mRecord);
        PgEngineDisplay(rec.Get(), nullptr, 0, -1, nullptr, nullptr, 5, false);
    }
    // The columns of a band of rows that hold dark pixels.
    std::vector<int> DarkColumns(int top, int bottom) {
        std::vector<int> columns;
        for (int x = 0; x < mImage.width(); ++x) {
            for (int y = top; y < bottom; ++y) {
                if (qGray(mImage.pixel(x, y)) < 128) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    }

    QImage mImage;
    QPainter mPainter;
    QKEngineDevice mDevice;
};

TEST_F(QKEngineDeviceTest, TextIsDrawnAtItsMeasuredPositions) {
    // Two blanks put the "I" in the third 7-point cell of its line.
    Insert("  I\rI");
    Draw();
    const std::vector<int> first = DarkColumns(0, 12);
    ASSERT_FALSE(first.empty());
    EXPECT_GE(first.front(), 14);
    EXPECT_LT(first.back(), 21);
    const std::vector<int> second = DarkColumns(12, 24);
    ASSERT_FALSE(second.empty());
    EXPECT_LT(second.back(), 7);
}

TEST_F(QKEngineDeviceTest, DrawingARunLeavesThePaintersPenAsItWas) {
    const QPen given(QColor(10, 200, 30), 3, Qt::DashLine);
    mPainter.setPen(given);
    const std::u16string family = u"Courier Quillstone";
    pg_font_request font;
    font.name = reinterpret_cast<const uint16_t*>(family.data());
    font.name_length = int64_t(family.size());
    const uint16_t units[] = {'t', 'e', 'x', 't'};
    const float positions[] = {0, 7, 14, 21, 28};
    mDevice.DrawRun(font, color_value{0, 0, 0, 0xFFFF}, units, 4, positions, {0, 10});
    EXPECT_EQ(mPainter.pen(), given);
    // The run itself was drawn in its own colour, black, not in the given pen's green.
    bool black = false;
    for (int x = 0; x < mImage.width() && !black; ++x)
        for (int y = 0; y < 12 && !black; ++y)
            black = qGreen(mImage.pixel(x, y)) < 64;
    EXPECT_TRUE(black);
}

// Runs of several colours in turn, one colour twice over and back to the first: each run
// draws in its own colour, whatever the run before it drew in.
TEST_F(QKEngineDeviceTest, EachRunDrawsInItsOwnColour) {
    const std::u16string family = u"Courier Quillstone";
    pg_font_request font;
    font.name = reinterpret_cast<const uint16_t*>(family.data());
    font.name_length = int64_t(family.size());
    const uint16_t units[] = {'M', 'M', 'M', 'M'};
    const float positions[] = {0, 7, 14, 21, 28};
    const struct {
        color_value color;
        QColor shown;
    } runs[] = {
        {{0, 0, 0, 0xFFFF}, Qt::black},    {{0xFFFF, 0, 0, 0xFFFF}, Qt::red},
        {{0xFFFF, 0, 0, 0xFFFF}, Qt::red}, {{0, 0, 0xFFFF, 0xFFFF}, Qt::blue},
        {{0, 0, 0, 0xFFFF}, Qt::black},
    };
    // Five bands of twelve rows fill the page, a run on the baseline of each.
    constexpr int kBand = 12;
    for (size_t r = 0; r < std::size(runs); ++r) {
        const int top = int(r) * kBand;
        mDevice.DrawRun(font, runs[r].color, units, 4, positions, {0, double(top + 10)});
        // The darkest pixel is one of the run's strokes.
        QColor inked = Qt::white;
        for (int x = 0; x < 40; ++x)
            for (int y = top; y < top + kBand; ++y) {
                const QColor pixel = mImage.pixelColor(x, y);
                if (pixel.red() + pixel.green() + pixel.blue() <
                    inked.red() + inked.green() + inked.blue())
                    inked = pixel;
            }
        // The strokes' edges blend with the page; each channel stays near the colour's own.
        EXPECT_NEAR(inked.red(), runs[r].shown.red(), 64) << "run " << r;
        EXPECT_NEAR(inked.green(), runs[r].shown.green(), 64) << "run " << r;
        EXPECT_NEAR(inked.blue(), runs[r].shown.blue(), 64) << "run " << r;
    }
}

// One device draws runs of several lengths in turn, a long one, a short one and one between:
// each glyph stands in the seven-point cell its own run places it in, whatever the run before
// it left in the device.
TEST_F(QKEngineDeviceTest, EachRunDrawsItsGlyphsAtItsOwnPositions) {
    const std::u16string family = u"Courier Quillstone";
    pg_font_request font;
    font.name = reinterpret_cast<const uint16_t*>(family.data());
    font.name_length = int64_t(family.size());
    const struct {
        std::u16string text;
        std::vector<int> cells;
    } runs[] = {
        {u"IIIIII", {0, 1, 2, 3, 4, 5}},
        {u"I", {4}},
        {u"III", {1, 3, 5}},
    };
    constexpr int kBand = 18;
    for (size_t r = 0; r < std::size(runs); ++r) {
        std::vector<float> positions;
        for (int cell : runs[r].cells)
            positions.push_back(float(7 * cell));
        positions.push_back(positions.back() + 7);
        const int top = int(r) * kBand;
        mDevice.DrawRun(font, color_value{0, 0, 0, 0xFFFF},
                        reinterpret_cast<const uint16_t*>(runs[r].text.data()),
                        int64_t(runs[r].text.size()), positions.data(), {0, double(top + 12)});
        const std::vector<int> dark = DarkColumns(top, top + kBand);
        for (int cell = 0; cell < 7; ++cell) {
            const bool placed =
                std::find(runs[r].cells.begin(), runs[r].cells.end(), cell) != runs[r].cells.end();
            const bool drawn = std::any_of(dark.begin(), dark.end(), [cell](int x) {
                return x >= 7 * cell && x < 7 * cell + 7;
            });
            EXPECT_EQ(drawn, placed) << "run " << r << ", cell " << cell;
        }
    }
}

// One device draws runs of several sizes in turn, side by side on one baseline, a size again
// after others: each run's glyphs stand as tall as its own size makes them, whatever the run
// before it drew in.
TEST_F(QKEngineDeviceTest, EachRunDrawsInItsOwnSize) {
    const std::u16string family = u"Courier Quillstone";
    const uint16_t units[] = {'I', 'I'};
    const double sizes[] = {24, 8, 16, 8, 24};
    constexpr int kColumn = 40;
    std::vector<int> heights;
    for (size_t r = 0; r < std::size(sizes); ++r) {
        pg_font_request font;
        font.name = reinterpret_cast<const uint16_t*>(family.data());
        font.name_length = int64_t(family.size());
        font.size = sizes[r];
        const float step = float(sizes[r]) * 0.6f;
        const float positions[] = {0, step, 2 * step};
        const int left = int(r) * kColumn;
        mDevice.DrawRun(font, color_value{0, 0, 0, 0xFFFF}, units, 2, positions,
                        {double(left), 50});
        int top = mImage.height();
        int bottom = -1;
        for (int x = left; x < left + kColumn; ++x)
            for (int y = 0; y < mImage.height(); ++y)
                if (qGray(mImage.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top) << "run " << r;
        heights.push_back(bottom - top + 1);
    }
    EXPECT_EQ(heights[1], heights[3]);
    EXPECT_EQ(heights[0], heights[4]);
    EXPECT_LT(heights[1], heights[2]);
    EXPECT_LT(heights[2], heights[0]);
}

TEST_F(QKEngineDeviceTest, TheCaretInvertsAndShowingItTwicePutsBackThePixels) {
    Insert("text");
    Draw();
    const QImage before = mImage.copy();
    PgEngineSetSelection(mRecord, 2, 2, 0, false);
    PgEngineDrawCaret(mRecord, kPgCursorShow);
    EXPECT_NE(mImage, before);
    PgEngineDrawCaret(mRecord, kPgCursorHide);
    EXPECT_EQ(mImage, before);
}

TEST_F(QKEngineDeviceTest, AHighlightMultipliesOverLightBackgrounds) {
    Insert("text");
    Draw();
    PgEngineSetSelection(mRecord, 0, 4, 0, true);
    const QRgb highlighted = mImage.pixel(27, 1);
    color_value fill;
    color_value stroke;
    double width = 0;
    PgEngineGetHighlightColors(&fill, &stroke, &width);
    EXPECT_EQ(qBlue(highlighted), fill.blue >> 8);
    EXPECT_NE(highlighted, qRgb(255, 255, 255));
}
