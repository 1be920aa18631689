/*
 * Checks the colour swatches by their pixels and by the identity of their pixmaps. Asking twice
 * for a colour must return the same cached pixmap.
 */
#include "text/qt/QKColorPill.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(ColorPill, DrawsEachColourOnceAsARoundedSwatch) {
    const QSColor red(65535, 0, 0);
    const QPixmap pill = QKColorPill::PillWithColor(red);
    EXPECT_EQ(QKColorPill::PillWithColor(red).cacheKey(), pill.cacheKey());
    EXPECT_NE(QKColorPill::PillWithColor(QSColor(0, 0, 65535)).cacheKey(), pill.cacheKey());

    // The size is compared in device-independent units because the image may hold more pixels,
    // which is also why the centre is taken from the image itself.
    EXPECT_EQ(pill.deviceIndependentSize().toSize(), QSize(QKColorPill::kSize, QKColorPill::kSize));
    const QImage image = pill.toImage();
    const QPoint centre(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixelColor(centre), QColor(255, 0, 0));
    // The rounded corner and the inset leave the edges clear.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST(ColorPill, TheNoneColourIsAnEmptyPill) {
    const QImage image = QKColorPill::PillWithColor(QSColor::kNone).toImage();
    // Both the middle and a point near the corner must be fully transparent.
    for (const QPoint point : {QPoint(image.width() / 2, image.height() / 2), QPoint(3, 3)})
        EXPECT_EQ(image.pixelColor(point).alpha(), 0);
}
