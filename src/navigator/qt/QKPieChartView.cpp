/*
 * Turns series of values into coloured slices and text labels, then paints them. Layout works out
 * the whole picture from a size and the stored values, halving the radius after each series it
 * draws; AddSeries chooses between a ring and a full pie, and AddSlices goes round the circle
 * adding up angles. Painting asks Layout afresh each time, so SetValues need only store the values
 * and request a repaint.
 */
#include "navigator/qt/QKPieChartView.h"

#include "text/qt/QKStyleBridge.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr double kMargin = 10;
// Slices start at 12 o'clock and run counter-clockwise from there.
constexpr double kTop = 90;
// Light grey, each channel 52000 of 65535.
constexpr QSColor kGrey{52000, 52000, 52000};
const QSizeF kLabelBox(200, 100);

// The total in AddSeries and the slices in AddSlices use this same test, so that the sweeps add up
// to a full circle.
bool Counts(double value) {
    return std::isfinite(value) && value > 0;
}

// Halves away from zero, as the labels round.
long Percent(double value) {
    return std::lround(value);
}

QPointF OnRadius(const QPointF& centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // The screen's y grows downwards.
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

} // namespace

QKPieChartView::QKPieChartView(QWidget* parent) : QWidget(parent) {}

void QKPieChartView::SetValues(std::vector<QSPieChartSeries> values) {
    mValues = std::move(values);
    update();
}

void QKPieChartView::AddSlices(Picture& picture, const QSPieChartSeries& series, double total,
                               const QPointF& centre, double radius, double labelRadius,
                               bool labelled, bool ring) const {
    double angle = kTop;
    for (const QSPieChartValue& slice : series) {
        if (!Counts(slice.mValue))
            continue;
        // Values 1 and 3 with a total of 4 sweep 90 and 270 degrees: the first slice runs from 90
        // to 180, the second from 180 to 450.
        const double sweep = slice.mValue * 360 / total;
        picture.mSlices.push_back({centre, radius, angle, sweep, slice.mColor, ring});
        if (labelled) {
            // Each share is rounded alone, so three equal values read 33% each and 99% together.
            const long share = Percent(slice.mValue * 100 / total);
            QString text;
            if (!slice.mLabel.empty())
                text = QString::fromStdString(slice.mLabel) + QStringLiteral(":%1%").arg(share);
            else if (mShowUnassignedLabel)
                text = QStringLiteral("*%1%").arg(share);
            if (!text.isEmpty()) {
                const double middle = angle + sweep / 2;
                // Text left of the centre would stand upside down at its own angle, so it gets
                // half a turn more: a middle of 180 becomes 360, which is level. The sign changes
                // below because the painter turns clockwise.
                double turn = 0;
                if (mShouldAngleLabel)
                    turn = middle > 0 && middle < 270 ? middle + 180 : middle;
                picture.mLabels.push_back({text, OnRadius(centre, labelRadius, middle), -turn});
            }
        }
        angle += sweep;
    }
}

void QKPieChartView::AddSeries(Picture& picture, const QSPieChartSeries& series,
                               const QPointF& centre, double radius, double labelRadius) const {
    // A label radius below 1 means the caller has no wish: labels then stand two thirds of the way
    // out.
    if (labelRadius < 1)
        labelRadius = 2 * radius / 3;
    double total = 0;
    for (const QSPieChartValue& slice : series)
        if (Counts(slice.mValue))
            total += slice.mValue;
    // A lone value is itself a percentage, not a share of its series: 30 sweeps 108 degrees and
    // the grey rest 252. At 100 the rest is zero, and AddSlices leaves it out.
    if (series.size() == 1) {
        const double value = std::isfinite(series.front().mValue) ? series.front().mValue : 0;
        QSPieChartSeries ring = series;
        ring.emplace_back(100 - value, kGrey, std::string());
        AddSlices(picture, ring, 100, centre, radius, labelRadius, false, true);
        picture.mLabels.push_back({QStringLiteral("%1%").arg(Percent(value)), centre, 0, true});
        return;
    }
    // A series whose values are all zero has no shares: it shows no data, as an empty one.
    if (series.empty() || total <= 0) {
        AddSlices(picture, {QSPieChartValue(100, kGrey, std::string())}, 100, centre, radius,
                  labelRadius, false, true);
        picture.mLabels.push_back({QStringLiteral("No Data"), centre, 0, true});
        return;
    }
    AddSlices(picture, series, total, centre, radius, labelRadius, true, false);
}

QKPieChartView::Picture QKPieChartView::Layout(const QSizeF& size) const {
    Picture picture;
    const QPointF centre(size.width() / 2, size.height() / 2);
    double radius = std::min(size.width(), size.height()) / 2 - kMargin;
    // In a view of 200 by 200 the radius is 90. Two series put the outer labels at 72, and the
    // inner pie gets radius 45 with labels at 22.5.
    double labelRadius = mValues.size() >= 2 ? 4 * radius / 5 : 0;
    bool drawn = false;
    for (const QSPieChartSeries& series : mValues) {
        // An empty series does not halve the radius, so the next one takes its place.
        if (series.empty())
            continue;
        AddSeries(picture, series, centre, radius, labelRadius);
        drawn = true;
        radius /= 2;
        labelRadius = radius / 2;
    }
    if (!drawn)
        AddSeries(picture, {}, centre, radius, labelRadius);
    return picture;
}

void QKPieChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every slice first, then every label, so that labels lie above all pies.
    const Picture picture = Layout(size());
    for (const Slice& slice : picture.mSlices) {
        painter.save();
        if (slice.mRing) {
            QPainterPath clip;
            clip.addRect(rect());
            // The path's odd-even fill leaves out the area where rectangle and ellipse overlap, so
            // only what lies outside the inner disc is painted.
            clip.addEllipse(slice.mCentre, 4 * slice.mRadius / 5, 4 * slice.mRadius / 5);
            painter.setClipPath(clip);
        }
        const QRectF disc(slice.mCentre.x() - slice.mRadius, slice.mCentre.y() - slice.mRadius,
                          2 * slice.mRadius, 2 * slice.mRadius);
        QPainterPath path(slice.mCentre);
        path.arcTo(disc, slice.mStart, slice.mSweep);
        path.closeSubpath();
        painter.setPen(Qt::black);
        painter.setBrush(QKToQColor(slice.mColor));
        painter.drawPath(path);
        painter.restore();
    }
    const QFont small = font();
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    const QFontMetricsF smallMetrics(small);
    const QFontMetricsF bigMetrics(big);
    for (const Label& label : picture.mLabels) {
        painter.save();
        painter.setFont(label.mBig ? big : small);
        const QRectF box = (label.mBig ? bigMetrics : smallMetrics)
                               .boundingRect(QRectF(QPointF(), kLabelBox),
                                             Qt::AlignCenter | Qt::TextWordWrap, label.mText);
        // The origin moves to the label's point before the turn, so that the text turns about its
        // own middle and not about the view's corner.
        painter.translate(label.mAt);
        painter.rotate(label.mRotation);
        painter.drawText(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()),
                         Qt::AlignCenter, label.mText);
        painter.restore();
    }
}
