// The pie charts of the navigator's Characters pane: the outer pie of the first series, each
// further series a smaller pie inside it; a series of one value is a ring with its percentage in
// the middle, and nothing to show (no series, or only empty or all-zero ones) is a grey ring
// reading "No Data". Slice labels are drawn above every pie, turned along their radius.
#pragma once

#include "navigator/panes/QSPieChartValue.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

class QKPieChartView : public QWidget {
public:
    // Angles in degrees, counter-clockwise from 3 o'clock, as Qt's arcs take them.
    struct Slice {
        QPointF mCentre;
        double mRadius = 0;
        double mStart = 0;
        double mSweep = 0;
        QSColor mColor;
        // A ring's slices are clipped to the outer fifth of their disc.
        bool mRing = false;
    };
    struct Label {
        QString mText;
        QPointF mAt;
        // Degrees to turn the text by, clockwise as Qt's painter turns it.
        double mRotation = 0;
        bool mBig = false;
    };
    struct Picture {
        std::vector<Slice> mSlices;
        std::vector<Label> mLabels;
    };

    explicit QKPieChartView(QWidget* parent = nullptr);

    void SetValues(std::vector<QSPieChartSeries> values);
    const std::vector<QSPieChartSeries>& GetValues() const { return mValues; }
    void SetShowUnassignedLabel(bool show) { mShowUnassignedLabel = show; }
    void SetShouldAngleLabel(bool angle) { mShouldAngleLabel = angle; }

    // What the view draws at the size.
    Picture Layout(const QSizeF& size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddSeries(Picture& picture, const QSPieChartSeries& series, const QPointF& centre,
                   double radius, double labelRadius) const;
    void AddSlices(Picture& picture, const QSPieChartSeries& series, double total,
                   const QPointF& centre, double radius, double labelRadius, bool labelled,
                   bool ring) const;

    std::vector<QSPieChartSeries> mValues;
    bool mShowUnassignedLabel = true;
    bool mShouldAngleLabel = true;
};
