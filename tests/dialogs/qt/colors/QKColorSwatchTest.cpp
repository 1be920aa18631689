/*
 * Makes a swatch from a valid and from an invalid QColor and compares two opposite corners, which
 * shows that the fill reaches the edges of the 20 by 20 pixels and that an invalid colour turns
 * black.
 */
#include "dialogs/qt/colors/QKColorSwatch.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

TEST(QKColorSwatch, FillsTwentyByTwentyWithTheColourAndNoneWithBlack) {
    struct Case {
        const char* name;
        QColor color;
        QColor expected;
    };
    const Case cases[] = {
        {"pink", QColor(255, 128, 192), QColor(255, 128, 192)},
        {"none", QColor(), QColor(Qt::black)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = QKColorSwatch::Make(c.color).toImage();
        ASSERT_EQ(image.size(), QSize(20, 20));
        EXPECT_EQ(image.pixelColor(0, 0), c.expected);
        EXPECT_EQ(image.pixelColor(19, 19), c.expected);
    }
}
