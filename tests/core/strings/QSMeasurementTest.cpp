#include "core/strings/QSMeasurement.h"

#include <gtest/gtest.h>

TEST(QSMeasurement, ReadsTypedLengths) {
    struct Case {
        const char* text;
        int defaultUnit;
        double inches;
        int unit;
    };
    const Case cases[] = {
        {"12cm", 0, 12 / 2.54, 1},
        {"12 cm", 0, 12 / 2.54, 1},
        {"12 CM", 3, 12 / 2.54, 1},
        {"12 Cm", 0, 12 / 2.54, 1},
        {"36 pts and more", 0, 0.5, 3},
        {"36pt.", 0, 0.5, 3},
        {"2.5", 2, 2.5 / 25.4, 2},
        {"2.5", 0, 2.5, 0},
        {"  -1.5in", 3, -1.5, 0},
        {"3 inches", 1, 3, 0},
        {"1\"", 3, 1, 0},
        {"7.2e1 pt", 0, 1, 3},
        {"+4 mm", 0, 4 / 25.4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QSMeasurement measurement(c.text, c.defaultUnit);
        ASSERT_TRUE(measurement.IsValid());
        EXPECT_DOUBLE_EQ(measurement.GetInches(), c.inches);
        EXPECT_EQ(measurement.GetUnit(), c.unit);
    }
}

TEST(QSMeasurement, UnreadableTextIsInvalid) {
    const char* const texts[] = {
        "12 centimeters",   "cm",     "",    "   ",
        "               5", // the number starts after the fifteenth character
        "5 feet",           "inf in", "nan", "1e999 pt",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(QSMeasurement(text, 0).IsValid());
    }
}

TEST(QSMeasurement, FormatsInEachUnit) {
    const QSMeasurement inch(QSMeasurement::kInches, 1.0);
    EXPECT_EQ(inch.Format(QSMeasurement::kInches), "1.000\"");
    EXPECT_EQ(inch.Format(QSMeasurement::kCentimeters), "2.5 cm");
    EXPECT_EQ(inch.Format(QSMeasurement::kMillimeters), "25 mm");
    EXPECT_EQ(inch.Format(QSMeasurement::kPoints), "72 pt");
    EXPECT_EQ(inch.Format(17), "1.000\"");
}

TEST(QSMeasurement, ValueConstructorAndArithmetic) {
    QSMeasurement length(QSMeasurement::kPoints, 36);
    EXPECT_DOUBLE_EQ(length.GetInches(), 0.5);
    EXPECT_EQ(length.GetUnit(), QSMeasurement::kInches);
    EXPECT_DOUBLE_EQ(QSMeasurement(9, 3).GetInches(), 3);
    length += QSMeasurement(QSMeasurement::kCentimeters, 2.54);
    EXPECT_DOUBLE_EQ(length.GetPoints(), 108);
    length -= QSMeasurement(QSMeasurement::kMillimeters, 25.4);
    EXPECT_DOUBLE_EQ(length.Negate().GetInches(), -0.5);
    length.SetUnit(QSMeasurement::kMillimeters);
    length.SetCentimeters(5.08);
    EXPECT_DOUBLE_EQ(length.GetInches(), 2);
    EXPECT_EQ(length.GetUnit(), QSMeasurement::kMillimeters);
}

TEST(QSMeasurement, ScalarConversions) {
    EXPECT_EQ(QSInchesToPoints(0.0625), 5);
    EXPECT_EQ(QSInchesToPoints(-0.0625), -4);
    EXPECT_EQ(QSInchesToPoints(8.5), 612);
    EXPECT_DOUBLE_EQ(QSPointsToInches(36), 0.5);
    EXPECT_EQ(QSPointsToTwips(12), 240);
    EXPECT_EQ(QSTwipsToPoints(-25), -1);
    EXPECT_EQ(QSTwipsToPoints(39), 1);
}

TEST(QSMeasurement, RectanglesThatTouchInInchesTouchInPoints) {
    const QSGenericRect<double> left(0.0, 0.0, 1.0 / 144, 1.0);
    const QSGenericRect<double> right(1.0 / 144, 0.0, 1.0 / 144, 1.0);
    const QSGenericRect<int> a = QSInchesToPoints(left);
    const QSGenericRect<int> b = QSInchesToPoints(right);
    EXPECT_EQ(a.GetRight(), b.x);
    EXPECT_EQ(a, QSGenericRect<int>(0, 0, 1, 72));
    EXPECT_EQ(b, QSGenericRect<int>(1, 0, 0, 72));

    const QSGenericRect<double> inches = QSPointsToInches(QSGenericRect<int>(36, 72, 36, 144));
    EXPECT_DOUBLE_EQ(inches.x, 0.5);
    EXPECT_DOUBLE_EQ(inches.width, 0.5);
    EXPECT_DOUBLE_EQ(inches.height, 2);

    EXPECT_EQ(QSPointsToTwips(QSGenericRect<int>(1, 2, 3, 4)), QSGenericRect<int>(20, 40, 60, 80));
    // Edges are truncated one by one: 19..59 twips are the points 0..2.
    EXPECT_EQ(QSTwipsToPoints(QSGenericRect<int>(19, -30, 40, 30)),
              QSGenericRect<int>(0, -1, 2, 1));
}

TEST(QSMeasurement, PointConversions) {
    const QSGenericPoint<double> inches = QSPointsToInches(QSGenericPoint<int>{-36, 144});
    EXPECT_DOUBLE_EQ(inches.x, -0.5);
    EXPECT_DOUBLE_EQ(inches.y, 2);
    const QSGenericPoint<int> points = QSInchesToPoints(QSGenericPoint<double>{0.0625, 1});
    EXPECT_EQ(points.x, 5);
    EXPECT_EQ(points.y, 72);
    const QSGenericDimension<int> size = QSInchesToPoints(QSGenericDimension<double>{8.5, 11});
    EXPECT_EQ(size.width, 612);
    EXPECT_EQ(size.height, 792);
}
