// One slice of a navigator pie chart: its share, its colour and its label (may be empty).
#pragma once

#include "core/prefs/QSColor.h"

#include <string>
#include <utility>
#include <vector>

struct QSPieChartValue {
    QSPieChartValue() = default;
    QSPieChartValue(double value, const QSColor& color, std::string label)
        : mValue(value), mColor(color), mLabel(std::move(label)) {}

    double mValue = 0;
    QSColor mColor;
    std::string mLabel;
};

using QSPieChartSeries = std::vector<QSPieChartValue>;
