/*
 * Checks which slices and labels a pie chart view lays out for given values. Each test hands
 * values to SetValues and reads back the Picture that Layout computes for a 220 by 220 area; some
 * also render the view to an image to see that it paints. Angles are in degrees and run
 * counterclockwise from 90, the top of the circle.
 */
#include "navigator/qt/QKPieChartView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QSizeF kSize(220, 220);
// Half of 220 is 110, so the outer circle leaves 10 free on each side.
constexpr double kRadius = 100;

QSPieChartValue Value(double value, const char* label = "") {
    return {value, QSColor::kBlue, label};
}

std::vector<QString> Texts(const QKPieChartView::Picture& picture) {
    std::vector<QString> texts;
    for (const auto& label : picture.mLabels)
        texts.push_back(label.mText);
    return texts;
}

// Draws the view offscreen and answers whether it painted anything but the background.
bool Paints(QKPieChartView& view) {
    view.resize(kSize.toSize());
    QImage image(kSize.toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the comparison below means nothing without this
    // fill.
    image.fill(Qt::white);
    view.render(&image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

TEST(QKPieChartViewTest, OneValueIsARingWithItsRoundedPercentage) {
    QKPieChartView view;
    view.SetValues({{Value(37.6)}});
    const QKPieChartView::Picture picture = view.Layout(kSize);
    ASSERT_EQ(picture.mSlices.size(), 2U);
    EXPECT_DOUBLE_EQ(picture.mSlices[0].mStart, 90);
    // A lone value counts as a percentage: 37.6 of 100 sweeps 135.36 degrees, and a grey second
    // slice stands for the rest.
    EXPECT_NEAR(picture.mSlices[0].mSweep, 37.6 * 3.6, 1e-9);
    EXPECT_TRUE(picture.mSlices[0].mRing);
    EXPECT_EQ(picture.mSlices[1].mColor, QSColor(52000, 52000, 52000));
    EXPECT_EQ(Texts(picture), std::vector<QString>{QStringLiteral("38%")});
    EXPECT_TRUE(Paints(view));
}

TEST(QKPieChartViewTest, ZeroSlicesLeaveNoGapAndNoLabel) {
    QKPieChartView view;
    view.SetValues({{Value(25, "Ann"), Value(0, "Bo"), Value(75, "Cy")}});
    const QKPieChartView::Picture picture = view.Layout(kSize);
    ASSERT_EQ(picture.mSlices.size(), 2U);
    // Bo gets no slice, so index 1 is Cy, who starts where Ann's 90 degrees end.
    EXPECT_DOUBLE_EQ(picture.mSlices[1].mStart, 90 + 90);
    EXPECT_EQ(Texts(picture), (std::vector<QString>{QStringLiteral("Ann:25%"),
                                                    QStringLiteral("Cy:75%")}));
    // The first label sits at the middle of its quarter, up and to the left of the centre,
    // turned so that it does not stand on its head.
    const QKPieChartView::Label& first = picture.mLabels[0];
    const double middle = 135 * 3.14159265358979 / 180;
    EXPECT_NEAR(first.mAt.x(), 110 + 2 * kRadius / 3 * std::cos(middle), 1e-6);
    // The sine is subtracted because y grows downwards in Qt.
    EXPECT_NEAR(first.mAt.y(), 110 - 2 * kRadius / 3 * std::sin(middle), 1e-6);
    EXPECT_DOUBLE_EQ(first.mRotation, -(135 + 180));
}

TEST(QKPieChartViewTest, InnerSeriesAreHalvedWithTheirLabels) {
    QKPieChartView view;
    view.SetValues({{Value(50, "A"), Value(50, "B")}, {Value(30, "C"), Value(70, "D")}});
    const QKPieChartView::Picture picture = view.Layout(kSize);
    ASSERT_EQ(picture.mSlices.size(), 4U);
    EXPECT_DOUBLE_EQ(picture.mSlices[0].mRadius, kRadius);
    EXPECT_DOUBLE_EQ(picture.mSlices[2].mRadius, kRadius / 2);
    const QPointF centre(110, 110);
    const auto distance = [&](const QPointF& at) { return std::hypot(at.x() - 110, at.y() - 110); };
    // Outer labels sit at 80, inside the band between radius 50 and 100 that the inner series
    // leaves visible; inner ones sit at 25, halfway out.
    EXPECT_NEAR(distance(picture.mLabels[0].mAt), 4 * kRadius / 5, 1e-6);
    EXPECT_NEAR(distance(picture.mLabels[2].mAt), kRadius / 4, 1e-6);
    EXPECT_TRUE(Paints(view));
}

TEST(QKPieChartViewTest, NothingToShowReadsNoData) {
    // No series, two empty ones, only zeros, and a NaN beside a zero: none gives a total to take
    // shares of.
    const std::vector<std::vector<QSPieChartSeries>> cases = {
        {}, {{}, {}}, {{Value(0, "A"), Value(0, "B")}}, {{Value(NAN, "A"), Value(0, "B")}}};
    for (const auto& values : cases) {
        SCOPED_TRACE(values.size());
        QKPieChartView view;
        view.SetValues(values);
        const QKPieChartView::Picture picture = view.Layout(kSize);
        EXPECT_EQ(Texts(picture), std::vector<QString>{QStringLiteral("No Data")});
        ASSERT_EQ(picture.mSlices.size(), 1U);
        EXPECT_TRUE(picture.mSlices[0].mRing);
        EXPECT_TRUE(Paints(view));
    }
}

TEST(QKPieChartViewTest, AnUnlabelledSliceIsMarkedWhenAsked) {
    QKPieChartView view;
    view.SetValues({{Value(25), Value(75, "Rest")}});
    EXPECT_EQ(Texts(view.Layout(kSize)).front(), QStringLiteral("*25%"));
    view.SetShowUnassignedLabel(false);
    // With the option off the unnamed slice loses its label altogether, while Rest still counts as
    // 75 of 100.
    EXPECT_EQ(Texts(view.Layout(kSize)), std::vector<QString>{QStringLiteral("Rest:75%")});
    view.SetShouldAngleLabel(false);
    EXPECT_DOUBLE_EQ(view.Layout(kSize).mLabels.front().mRotation, 0);
}

} // namespace
