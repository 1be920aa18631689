// A length held in inches that can be read from and written as text in the units a user types
// (inches, centimetres, millimetres, points), and the conversions between inches, points and
// twips (72 points to the inch, 20 twips to the point).
#pragma once

#include "core/geometry/QSGenericDimension.h"
#include "core/geometry/QSGenericOffset.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"

#include <string>

class QSMeasurement {
public:
    enum Unit { kInches = 0, kCentimeters = 1, kMillimeters = 2, kPoints = 3 };

    // The value is given in `unit`; the measurement keeps it in inches.
    QSMeasurement(int unit, double value);
    // Reads typed text such as "12 cm", "36pt" or "2.5"; a text without a unit is in
    // `defaultUnit`. Unreadable text makes an invalid measurement.
    QSMeasurement(const std::string& text, int defaultUnit);

    std::string Format(int unit) const;

    double GetInches() const { return mInches; }
    double GetCentimeters() const { return mInches * 2.54; }
    double GetMillimeters() const { return mInches * 25.4; }
    double GetPoints() const { return mInches * 72; }
    void SetInches(double inches) { mInches = inches; }
    void SetCentimeters(double centimeters) { mInches = centimeters / 2.54; }
    void SetMillimeters(double millimeters) { mInches = millimeters / 25.4; }
    void SetPoints(double points) { mInches = points / 72; }

    int GetUnit() const { return mUnit; }
    void SetUnit(int unit) { mUnit = unit; }
    bool IsValid() const { return mValid; }

    QSMeasurement& operator+=(const QSMeasurement& other);
    QSMeasurement& operator-=(const QSMeasurement& other);
    // Flips the sign in place.
    QSMeasurement& Negate();

    // The unit in which the user interface shows lengths.
    static int GetDefaultUnit() { return kInches; }

private:
    double mInches = 0;
    int mUnit = kInches;
    bool mValid = true;
};

// Rounded to the nearest point, halves upward.
int QSInchesToPoints(double inches);
double QSPointsToInches(int points);
QSGenericPoint<double> QSPointsToInches(const QSGenericPoint<int>& point);
QSGenericPoint<int> QSInchesToPoints(const QSGenericPoint<double>& point);
QSGenericDimension<int> QSInchesToPoints(const QSGenericDimension<double>& size);
QSGenericOffset<int> QSInchesToPoints(const QSGenericOffset<double>& offset);
QSGenericRect<double> QSPointsToInches(const QSGenericRect<int>& rect);
// The edges are rounded and the size taken between them, so rectangles that touch in inches
// still touch in points.
QSGenericRect<int> QSInchesToPoints(const QSGenericRect<double>& rect);

int QSPointsToTwips(int points);
QSGenericRect<int> QSPointsToTwips(const QSGenericRect<int>& rect);
// Truncated toward zero.
int QSTwipsToPoints(int twips);
QSGenericRect<int> QSTwipsToPoints(const QSGenericRect<int>& rect);
