/*
 * Converts lengths between typed text, inches, points and twips. A measurement is kept in inches
 * whatever unit it came in, so FactorOf, the number of units in one inch, divides on the way in.
 * The text constructor scans a number, then looks up the word after it. The free functions below
 * convert plain numbers and shapes; where a conversion rounds or truncates, the rectangle versions
 * convert the edges and derive the size from them.
 */
#include "core/strings/QSMeasurement.h"

#include "core/geometry/QSRoundToInt.h"
#include "core/strings/QSNumberScanInternals.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace {

// Units from inches; an unknown unit counts as inches.
double FactorOf(int unit) {
    switch (unit) {
    case QSMeasurement::kCentimeters:
        return 2.54;
    case QSMeasurement::kMillimeters:
        return 25.4;
    case QSMeasurement::kPoints:
        return 72;
    default:
        return 1;
    }
}

// The unit of an upper-cased unit word; -1 when it is no accepted spelling.
int UnitOfSpelling(const std::string& word) {
    // The whole word must match, so "PT." passes but "CM." does not. The units count from 0, which
    // leaves -1 free to mean no match.
    if (word == "IN" || word == "INCH" || word == "INCHES" || word == "\"")
        return QSMeasurement::kInches;
    if (word == "CM")
        return QSMeasurement::kCentimeters;
    if (word == "MM")
        return QSMeasurement::kMillimeters;
    if (word == "PT" || word == "PT." || word == "PTS")
        return QSMeasurement::kPoints;
    return -1;
}

// The cast matters for bytes above 0x7F: where char is signed they are negative, and std::isspace
// is undefined for such values.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

QSMeasurement::QSMeasurement(int unit, double value) : mInches(value / FactorOf(unit)) {}

// Reads a number, optional spaces and one unit word, and ignores what follows: "12 cm wide" gives
// 12 / 2.54, about 4.724 inches. On failure the length stays 0 and the unit stays inches.
QSMeasurement::QSMeasurement(const std::string& text, int defaultUnit) {
    // Only the first fifteen characters count.
    const std::string head = text.substr(0, 15);
    const char* const end = head.data() + head.size();
    double number = 0;
    const char* p = nullptr;
    // std::from_chars also accepts "inf" and "nan", so a successful scan is not enough to have a
    // usable length.
    if (!QSScanNumber(head.data(), end, number, p) || !std::isfinite(number)) {
        mValid = false;
        return;
    }
    while (p != end && IsSpace(*p))
        p++;
    const char* wordEnd = p;
    while (wordEnd != end && !IsSpace(*wordEnd))
        wordEnd++;
    // The number scan stops at the first character that is not part of the number, so "36pt"
    // leaves "pt" here even without a space. An empty word keeps the default unit.
    std::string word(p, wordEnd);
    QSStringUtils::ToUpper(word);
    int unit = defaultUnit;
    if (!word.empty()) {
        unit = UnitOfSpelling(word);
        if (unit < 0) {
            mValid = false;
            return;
        }
    }
    mUnit = unit;
    mInches = number / FactorOf(unit);
}

// The text is rounded for display, so reading it back can give another length: 1 inch is shown as
// "2.5 cm", which reads as about 0.984 inches.
std::string QSMeasurement::Format(int unit) const {
    switch (unit) {
    case kPoints:
        return QSStringUtils::Format("%1.0f pt", GetPoints());
    case kMillimeters:
        return QSStringUtils::Format("%1.0f mm", GetMillimeters());
    case kCentimeters:
        return QSStringUtils::Format("%1.1f cm", GetCentimeters());
    default:
        return QSStringUtils::Format("%1.3f\"", mInches);
    }
}

// Both sides are in inches, so lengths typed in different units add directly, and the left side
// keeps its own unit.
QSMeasurement& QSMeasurement::operator+=(const QSMeasurement& other) {
    mInches += other.mInches;
    return *this;
}

QSMeasurement& QSMeasurement::operator-=(const QSMeasurement& other) {
    mInches -= other.mInches;
    return *this;
}

QSMeasurement& QSMeasurement::Negate() {
    mInches = -mInches;
    return *this;
}

int QSInchesToPoints(double inches) {
    return QSRoundToInt(inches * 72);
}

double QSPointsToInches(int points) {
    // The divisor must be a double: with integer division 36 points would become 0 inches instead
    // of 0.5.
    return points / 72.0;
}

QSGenericPoint<double> QSPointsToInches(const QSGenericPoint<int>& point) {
    return {QSPointsToInches(point.x), QSPointsToInches(point.y)};
}

QSGenericPoint<int> QSInchesToPoints(const QSGenericPoint<double>& point) {
    return {QSInchesToPoints(point.x), QSInchesToPoints(point.y)};
}

QSGenericDimension<int> QSInchesToPoints(const QSGenericDimension<double>& size) {
    return {QSInchesToPoints(size.width), QSInchesToPoints(size.height)};
}

QSGenericOffset<int> QSInchesToPoints(const QSGenericOffset<double>& offset) {
    return {QSInchesToPoints(offset.x), QSInchesToPoints(offset.y)};
}

QSGenericRect<double> QSPointsToInches(const QSGenericRect<int>& rect) {
    const double left = rect.x / 72.0;
    const double top = rect.y / 72.0;
    // The cast comes before the addition, so an edge beyond the int range does not overflow.
    return {left, top, (static_cast<double>(rect.x) + rect.width) / 72.0 - left,
            (static_cast<double>(rect.y) + rect.height) / 72.0 - top};
}

QSGenericRect<int> QSInchesToPoints(const QSGenericRect<double>& rect) {
    const int left = QSInchesToPoints(rect.x);
    const int top = QSInchesToPoints(rect.y);
    // With a left edge at 10.4 points and a width of 10.4, the edges round to 10 and 21 and the
    // width is 11. Rounding the width alone would give 10 and leave a gap before a neighbour that
    // starts at 20.8.
    return {left, top, QSInchesToPoints(rect.x + rect.width) - left,
            QSInchesToPoints(rect.y + rect.height) - top};
}

int QSPointsToTwips(int points) {
    // Lengths this large are no page measure; saturate instead of overflowing.
    const long long twips = static_cast<long long>(points) * 20;
    // Saturation begins above 107374182 points, the largest count whose twenty-fold still fits an
    // int.
    return static_cast<int>(std::clamp<long long>(twips, INT_MIN, INT_MAX));
}

// Multiplying by 20 is exact, so the sizes can be converted directly and edges still meet, as long
// as nothing saturates.
QSGenericRect<int> QSPointsToTwips(const QSGenericRect<int>& rect) {
    return {QSPointsToTwips(rect.x), QSPointsToTwips(rect.y), QSPointsToTwips(rect.width),
            QSPointsToTwips(rect.height)};
}

int QSTwipsToPoints(int twips) {
    return twips / 20;
}

QSGenericRect<int> QSTwipsToPoints(const QSGenericRect<int>& rect) {
    const int left = QSTwipsToPoints(rect.x);
    const int top = QSTwipsToPoints(rect.y);
    // The sum is taken in 64 bits because x + width may exceed an int; divided by 20 it fits
    // again. For x 30 and width 30 the edges are 1 and 3, so the width is 2, where 30 / 20 alone
    // would give 1.
    const auto right = static_cast<int>((static_cast<long long>(rect.x) + rect.width) / 20);
    const auto bottom = static_cast<int>((static_cast<long long>(rect.y) + rect.height) / 20);
    return {left, top, right - left, bottom - top};
}
