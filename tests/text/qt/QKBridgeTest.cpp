#include "text/qt/QKStringBridge.h"
#include "text/qt/QKStyleBridge.h"

#include <gtest/gtest.h>

TEST(Bridging, TextRoundTripsAndMalformedBytesBecomeReplacements) {
    EXPECT_EQ(QKToStdString(QKToQString("Straße 😀")), "Straße 😀");
    EXPECT_EQ(QKToQString(""), QString());
    EXPECT_EQ(QKToQString(std::string("a\0b", 3)).size(), 3);
    EXPECT_EQ(QKToQString("a\xC3"
                          "b"),
              QString::fromUtf8("a\xEF\xBF\xBD"
                                "b"));
    EXPECT_EQ(QKToStdString(QString(QChar(0xD800))), "?");
}

TEST(Bridging, ColoursCrossOnTheirOwnScaleAndOpaque) {
    QSColor color(65535, 0, 32768);
    color.SetAlpha(0.5);
    const QColor qt = QKToQColor(color);
    EXPECT_FLOAT_EQ(qt.redF(), 1.0f);
    EXPECT_FLOAT_EQ(qt.greenF(), 0.0f);
    EXPECT_NEAR(qt.blueF(), 0.50001, 1e-5);
    EXPECT_FLOAT_EQ(qt.alphaF(), 1.0f);
    EXPECT_EQ(QKFromQColor(qt), QSColor(65535, 0, 32768));
    EXPECT_EQ(QKFromQColor(QColor::fromHsvF(0, 0, 1)), QSColor(65535, 65535, 65535));
    EXPECT_EQ(QKFromQColor(QColor()), QSColor::kInvalid);
}

TEST(Bridging, AlignmentsCrossByTheirTable) {
    struct Case {
        int core;
        Qt::Alignment qt;
        int back;
    } cases[] = {
        {0, Qt::AlignLeft, 0},    {1, Qt::AlignHCenter, 1}, {2, Qt::AlignRight, 2},
        {3, Qt::AlignJustify, 3}, {7, Qt::AlignLeft, 0},    {-1, Qt::AlignLeft, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.core);
        EXPECT_EQ(QKToQtAlignment(c.core), c.qt);
        EXPECT_EQ(QKFromQtAlignment(c.qt), c.back);
    }
}
