#include "engine/qt/QKEngineDevice.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "support/engine/qt/QtEngineRecord.h"

#include <QImage>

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
