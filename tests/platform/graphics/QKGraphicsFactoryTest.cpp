/*
 * Compares what the platform's graphics factory reports about screens with what Qt itself reports,
 * then checks the drawing objects that the installed makers produce. Expected values are read from
 * the running screen, so the first test needs a primary screen but no particular size.
 */
#include "platform/graphics/QKGraphicsFactory.h"

#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSOffscreenGraphics.h"
#include "text/graphics/QSPaintSurface.h"
#include "text/qt/QKGraphicsImp.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using Rect = QSGenericRect<int>;

TEST(PlatformGraphics, ScreensAreQtsScreens) {
    const QKGraphicsFactory factory;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(factory.GetScreenCount(), QGuiApplication::screens().size());
    const QRect available = screen->availableGeometry();
    EXPECT_EQ(factory.GetScreenBounds(0, false),
              Rect(available.x(), available.y(), available.width(), available.height()));
    // Valid indexes end at the count less one; an index outside them gives an empty rectangle
    // instead of an error.
    EXPECT_EQ(factory.GetScreenBounds(factory.GetScreenCount(), false), Rect());
    EXPECT_EQ(factory.GetScreenBounds(-1, false), Rect());

    // The desktop is expected to take in a 10 by 10 square at the origin besides the screen.
    const QRect full = screen->geometry().united(QRect(0, 0, 10, 10));
    EXPECT_EQ(factory.GetDesktopBounds(false),
              Rect(full.x(), full.y(), full.width(), full.height()));
    // Passing true takes 22 off the height.
    EXPECT_EQ(factory.GetDesktopBounds(true).height, full.height() - 22);
    EXPECT_FLOAT_EQ(QSGraphics::GetScreenResolution(), 72.0f);
}

// The platform's makers are installed by the tests' environment, as at start-up.
TEST(PlatformGraphics, TheMakersGiveQtDrawingAndSurfacesAttachedToNothing) {
    const std::unique_ptr<QSGraphics> offscreen = QSGraphics::CreateOffscreen();
    ASSERT_NE(offscreen, nullptr);
    EXPECT_EQ(offscreen->GetBounds(), Rect(0, 0, 10, 10));
    EXPECT_NE(dynamic_cast<QKGraphicsImp*>(offscreen->GetImp()), nullptr);
    // A width of 0 leaves nothing to draw on, so no graphics is made.
    EXPECT_EQ(QSGraphics::CreateOffscreen({0, 0, 0, 10}), nullptr);

    const QSPaintSurface surface;
    EXPECT_FALSE(surface.IsValid());
    // Without a view the point comes back unchanged here, while WindowToView gives a default
    // point.
    EXPECT_EQ(surface.ViewToScreen({3, 4}), QSGenericPoint<int>(3, 4));
    EXPECT_EQ(surface.WindowToView({3, 4}), QSGenericPoint<int>());

    // The page hands out the very graphics it was given, not a copy.
    const QSOffscreenGraphics page(*offscreen);
    EXPECT_EQ(page.GetGraphics(), offscreen.get());
}
