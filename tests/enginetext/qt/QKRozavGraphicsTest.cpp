/*
 * Draws engine text into small white images and looks at the pixels to see what reached which
 * painter. The fixture ties an image, its painter and an engine device to the record of one text,
 * and NewGraphics asks the factory for graphics over that record. The tests then check scale and
 * bounds, clipping to a rectangle, a record with no painter, and drawing into graphics that belong
 * to another painter.
 */
#include "enginetext/qt/QKRozavGraphics.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/qt/QKRozavServices.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/qt/RozavServicesEnvironment.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/qt/QKFontFamilyProvider.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// Initialising this global registers the environment before the tests start, as gtest requires.
// Gtest takes ownership of the object, and the pointer is not read again.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new RozavServicesEnvironment);

// The image is declared before the painter, the painter before the device and the device before
// the text, so each outlives what points to it.
class QKRozavGraphicsTest : public ::testing::Test {
protected:
    QKRozavGraphicsTest() : mImage(200, 60, QImage::Format_ARGB32_Premultiplied) {
        mImage.fill(Qt::white);
        mPainter.begin(&mImage);
        mDevice.SetPainter(&mPainter);
        mText.Drawing().SetPageAreaBounds({0, 0, 200, 60});
        PgEngineRecordLock rec(mText.GetRozavRef());
        // The record keeps a bare pointer to the device. Swapping the device's painter later, as
        // one test does, therefore reaches the record without touching it again.
        rec->port.context = &mDevice;
    }
    // Ends the painting while the image it draws on still exists.
    ~QKRozavGraphicsTest() override { mPainter.end(); }

    QSRozavGraphics NewGraphics() {
        return QSRozavGraphics(
            QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(mText.GetRozavRef()));
    }
    // The columns of the image that hold dark pixels.
    std::vector<int> DarkColumns() {
        std::vector<int> columns;
        for (int x = 0; x < mImage.width(); ++x) {
            for (int y = 0; y < mImage.height(); ++y) {
                if (qGray(mImage.pixel(x, y)) < 128) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    }

    // The pane's own drawing, which these tests leave alone.
    std::vector<std::string> mPaneLog;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mPaneGraphics{mPaneLog};
    QImage mImage;
    QPainter mPainter;
    QKEngineDevice mDevice;
    QSRozavText mText{nullptr, nullptr, nullptr, true};
};

} // namespace

TEST_F(QKRozavGraphicsTest, TheGraphicsOfARecordDrawOnItsPainterAtItsScale) {
    // Set before the graphics are made, which then report this scale.
    mText.SetScaling(1500);
    QSRozavGraphics graphics = NewGraphics();
    ASSERT_NE(dynamic_cast<QKRozavGraphics*>(graphics.GetImp()), nullptr);
    EXPECT_EQ(graphics.GetScale(), 1500);
    EXPECT_EQ(graphics.GetBounds(), (QSGenericRect<int>{0, 0, 200, 60}));
}

TEST_F(QKRozavGraphicsTest, DrawingATextDrawsItsRecordWithinTheRectangleAndKeepsThePainter) {
    // Ten 7-point cells, of which the rectangle shows the first three.
    mText.InsertText("IIIIIIIIII", qs::textinterface::range::DOCUMENT, false, false);
    QSRozavGraphics graphics = NewGraphics();
    // Kept to show that any shift or scale made for the drawing is undone on the shared painter.
    const QTransform transform = mPainter.transform();
    {
        const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
        // 3 cells of 7 points make 21, so dark pixels may reach column 20 at most; the other seven
        // letters must be clipped away.
        graphics.DrawRozavText(mText, {0, 0, 21, 60});
    }
    const std::vector<int> dark = DarkColumns();
    ASSERT_FALSE(dark.empty());
    EXPECT_LT(dark.back(), 21);
    EXPECT_EQ(mPainter.transform(), transform);
    EXPECT_FALSE(mPainter.hasClipping());
    // The engine-drawing mark must be down again once the guard's block has closed.
    EXPECT_FALSE(QSGraphics::IsEngineDrawing());
}

TEST_F(QKRozavGraphicsTest, ARecordWithoutAPainterGivesGraphicsThatDrawNothing) {
    mText.InsertText("III", qs::textinterface::range::DOCUMENT, false, false);
    // The record still has its device, but the device now has no painter.
    mDevice.SetPainter(nullptr);
    QSRozavGraphics graphics = NewGraphics();
    {
        const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
        graphics.DrawRozavText(mText, {0, 0, 200, 60});
    }
    EXPECT_TRUE(DarkColumns().empty());
}

TEST_F(QKRozavGraphicsTest, ATextDrawsIntoGraphicsOverAnotherPainterAndKeepsItsOwn) {
    mText.InsertText("IIIIIIIIII", qs::textinterface::range::DOCUMENT, false, false);
    QImage other(200, 60, QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::white);
    QPainter painter(&other);
    // Built straight over the second painter, so it goes past both the factory and the record's
    // own device.
    QSGraphics graphics(std::make_shared<QKGraphicsImp>(&painter, QRectF(0, 0, 200, 60)));
    {
        const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
        mText.Drawing().DrawInRect(graphics, {0, 0, 21, 60});
    }
    // Painting must be finished before the pixels are read.
    painter.end();
    int dark = 0;
    for (int x = 0; x < other.width(); ++x)
        for (int y = 0; y < other.height(); ++y)
            if (qGray(other.pixel(x, y)) < 128) {
                EXPECT_LT(x, 21);
                ++dark;
            }
    EXPECT_GT(dark, 0);
    // The text's own image stays white, and below, the record points at its own device again: the
    // other painter was borrowed for this one drawing.
    EXPECT_TRUE(DarkColumns().empty());
    EXPECT_EQ(PgEngineRecordLock(mText.GetRozavRef())->port.context, &mDevice);
}
