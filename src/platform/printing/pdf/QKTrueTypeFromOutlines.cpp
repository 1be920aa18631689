#include "platform/printing/pdf/QKTrueTypeFromOutlines.h"

#include "platform/printing/pdf/QKFontFile.h"
#include "platform/printing/pdf/QKTrueTypeFont.h"

#include <QPainterPath>
#include <QPointF>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Points stay within this of the origin, so that the difference of two fits a glyph's 16 bits.
constexpr double kLargestCoordinate = 16383;
// A glyph of more path elements or points than this is not a letter but damage.
constexpr int kMostElements = 32000;
constexpr size_t kMostPoints = 32000;
// How far a quadratic piece may stray from the cubic it stands for, in font units.
constexpr double kTolerance = 0.25;
// Enough for the largest cubic within the coordinates allowed to keep within the tolerance.
constexpr int kMostPieces = 64;

// A glyph's point flags.
constexpr quint8 kOnCurve = 0x01;
constexpr quint8 kXShort = 0x02;
constexpr quint8 kYShort = 0x04;
constexpr quint8 kXSameOrPositive = 0x10;
constexpr quint8 kYSameOrPositive = 0x20;

constexpr quint32 kTrueTypeVersion = 0x00010000;
constexpr size_t kHeadBox = 36;
constexpr size_t kHeadOffsetFormat = 50;
constexpr size_t kHheaMetricCount = 34;
constexpr size_t kMaxpLength = 32;

struct Point {
    int mX;
    int mY;
    bool mOnCurve;
    bool operator==(const Point&) const = default;
};

class GlyphBuilder {
public:
    // False when the point lies too far out.
    bool Add(QPointF point, bool onCurve) {
        if (!(std::abs(point.x()) <= kLargestCoordinate &&
              std::abs(point.y()) <= kLargestCoordinate))
            return false;
        mPoints.push_back({int(std::lround(point.x())), int(std::lround(point.y())), onCurve});
        return true;
    }

    // TrueType contours close by themselves, so a last point on the first is left out; a contour
    // too short to enclose anything is dropped.
    void EndContour() {
        const size_t start = mEnds.empty() ? 0 : size_t(mEnds.back()) + 1;
        if (mPoints.size() > start + 1 && mPoints.back() == mPoints[start])
            mPoints.pop_back();
        if (mPoints.size() < start + 3) {
            mPoints.resize(start);
            return;
        }
        // TrueType turns outer contours clockwise, PostScript outlines counter-clockwise.
        std::reverse(mPoints.begin() + std::ptrdiff_t(start) + 1, mPoints.end());
        mEnds.push_back(quint16(mPoints.size() - 1));
    }

    // Empty when there are no contours, or more points than a glyph holds.
    std::string Encode() const {
        if (mEnds.empty() || mPoints.size() > kMostPoints)
            return {};
        int xMin = std::numeric_limits<int>::max(), yMin = xMin;
        int xMax = std::numeric_limits<int>::min(), yMax = xMax;
        for (const Point& point : mPoints) {
            xMin = std::min(xMin, point.mX);
            yMin = std::min(yMin, point.mY);
            xMax = std::max(xMax, point.mX);
            yMax = std::max(yMax, point.mY);
        }
        std::string glyph(10 + mEnds.size() * 2 + 2, '\0');
        QKPutFontUInt16(glyph, 0, quint32(mEnds.size()));
        QKPutFontUInt16(glyph, 2, quint16(xMin));
        QKPutFontUInt16(glyph, 4, quint16(yMin));
        QKPutFontUInt16(glyph, 6, quint16(xMax));
        QKPutFontUInt16(glyph, 8, quint16(yMax));
        for (size_t i = 0; i < mEnds.size(); ++i)
            QKPutFontUInt16(glyph, 10 + i * 2, mEnds[i]);
        // No instructions; then the flags, the x and the y of the points, each from the last.
        std::string flags, xs, ys;
        Point last{0, 0, true};
        for (const Point& point : mPoints) {
            quint8 flag = point.mOnCurve ? kOnCurve : 0;
            flag |= Delta(xs, point.mX - last.mX, kXShort, kXSameOrPositive);
            flag |= Delta(ys, point.mY - last.mY, kYShort, kYSameOrPositive);
            flags += char(flag);
            last = point;
        }
        return glyph + flags + xs + ys;
    }

private:
    // Appends the difference in its shortest form and returns the flags that say which.
    static quint8 Delta(std::string& out, int delta, quint8 isShort, quint8 sameOrPositive) {
        if (delta == 0)
            return sameOrPositive;
        if (std::abs(delta) < 256) {
            out += char(std::abs(delta));
            return quint8(isShort | (delta > 0 ? sameOrPositive : 0));
        }
        out += char((delta >> 8) & 0xff);
        out += char(delta & 0xff);
        return 0;
    }

    std::vector<Point> mPoints;
    std::vector<quint16> mEnds;
};

QPointF Flipped(const QPainterPath::Element& element) {
    return QPointF(element.x, -element.y);
}

// Adds the cubic from `p0` as quadratic pieces: as many as keep the error of each, which for the
// quadratic through the ends with its control at (3 (c1 + c2) - p0 - p3) / 4 is at most
// √3 / 36 of the cubic's third difference, within the tolerance.
bool AddCubic(GlyphBuilder& glyph, QPointF p0, QPointF c1, QPointF c2, QPointF p3) {
    const QPointF third = p3 - 3 * c2 + 3 * c1 - p0;
    const double error = std::sqrt(3.0) / 36 * std::hypot(third.x(), third.y());
    if (!std::isfinite(error))
        return false;
    const int pieces = std::clamp(int(std::ceil(std::cbrt(error / kTolerance))), 1, kMostPieces);
    const auto at = [&](double t) {
        const double s = 1 - t;
        return s * s * s * p0 + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * p3;
    };
    const auto slope = [&](double t) {
        const double s = 1 - t;
        return 3 * s * s * (c1 - p0) + 6 * s * t * (c2 - c1) + 3 * t * t * (p3 - c2);
    };
    const double step = 1.0 / pieces;
    for (int i = 0; i < pieces; ++i) {
        const double t0 = i * step, t1 = (i + 1) * step;
        const QPointF q0 = at(t0), q3 = i + 1 == pieces ? p3 : at(t1);
        const QPointF q1 = q0 + slope(t0) * (step / 3), q2 = q3 - slope(t1) * (step / 3);
        if (!glyph.Add((3 * (q1 + q2) - q0 - q3) / 4, false) || !glyph.Add(q3, true))
            return false;
    }
    return true;
}

} // namespace

std::string QKTrueTypeGlyph(const QPainterPath& outline) {
    const int count = outline.elementCount();
    if (count > kMostElements)
        return {};
    GlyphBuilder glyph;
    bool open = false;
    QPointF current;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& element = outline.elementAt(i);
        const QPointF point = Flipped(element);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (open)
                glyph.EndContour();
            open = true;
            if (!glyph.Add(point, true))
                return {};
            break;
        case QPainterPath::LineToElement:
            if (!open || !glyph.Add(point, true))
                return {};
            break;
        case QPainterPath::CurveToElement:
            if (!open || i + 2 >= count ||
                outline.elementAt(i + 1).type != QPainterPath::CurveToDataElement ||
                outline.elementAt(i + 2).type != QPainterPath::CurveToDataElement ||
                !AddCubic(glyph, current, point, Flipped(outline.elementAt(i + 1)),
                          Flipped(outline.elementAt(i + 2))))
                return {};
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            return {};
        }
        current = Flipped(outline.elementAt(i));
    }
    if (open)
        glyph.EndContour();
    return glyph.Encode();
}

std::string QKTrueTypeFromOutlines(const QKTrueTypeFont& font, const QRawFont& outlines,
                                   const std::vector<quint8>& drawn) {
    // The glyphs after the last one drawn are left out: no code shows them.
    size_t count = std::min(drawn.size(), size_t(font.GetGlyphCount()));
    while (count > 1 && !drawn[count - 1])
        --count;
    count = std::max<size_t>(count, 1);

    std::string glyf;
    std::string loca((count + 1) * 4, '\0');
    std::string hmtx(count * 4, '\0');
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool boxed = false;
    for (size_t glyph = 0; glyph < count; ++glyph) {
        QKPutFontUInt32(loca, glyph * 4, quint32(glyf.size()));
        QKPutFontUInt16(hmtx, glyph * 4, quint32(font.GetAdvance(quint32(glyph))));
        if (glyph != 0 && !drawn[glyph])
            continue;
        const std::string data = QKTrueTypeGlyph(outlines.pathForGlyph(quint32(glyph)));
        if (data.empty())
            continue;
        const int left = QKReadFontInt16(data, 2), bottom = QKReadFontInt16(data, 4);
        const int right = QKReadFontInt16(data, 6), top = QKReadFontInt16(data, 8);
        xMin = boxed ? std::min(xMin, left) : left;
        yMin = boxed ? std::min(yMin, bottom) : bottom;
        xMax = boxed ? std::max(xMax, right) : right;
        yMax = boxed ? std::max(yMax, top) : top;
        boxed = true;
        QKPutFontUInt16(hmtx, glyph * 4 + 2, quint16(left));
        glyf += data;
        glyf.append(glyf.size() % 2, '\0');
    }
    QKPutFontUInt32(loca, count * 4, quint32(glyf.size()));

    std::string head = font.GetHead();
    const std::array<int, 4> box = {xMin, yMin, xMax, yMax};
    for (size_t i = 0; i < box.size(); ++i)
        QKPutFontUInt16(head, kHeadBox + i * 2, quint16(box[i]));
    QKPutFontUInt16(head, kHeadOffsetFormat, 1);
    QKPutFontUInt16(head, kHeadOffsetFormat + 2, 0);
    std::string hhea = font.GetHorizontalHeader();
    QKPutFontUInt16(hhea, kHheaMetricCount, quint32(count));

    // Version 1.0 with the most points and contours of a glyph; the rest is for instructions,
    // which these glyphs have none of, and composites.
    std::string maxp(kMaxpLength, '\0');
    QKPutFontUInt32(maxp, 0, kTrueTypeVersion);
    QKPutFontUInt16(maxp, 4, quint32(count));
    quint32 points = 0, contours = 0;
    for (size_t glyph = 0; glyph < count; ++glyph) {
        const size_t start = QKReadFontUInt32(loca, glyph * 4);
        if (QKReadFontUInt32(loca, glyph * 4 + 4) == start)
            continue;
        const quint32 ends = QKReadFontUInt16(glyf, start);
        contours = std::max(contours, ends);
        points =
            std::max<quint32>(points, QKReadFontUInt16(glyf, start + 10 + (ends - 1) * 2) + 1u);
    }
    QKPutFontUInt16(maxp, 6, points);
    QKPutFontUInt16(maxp, 8, contours);
    QKPutFontUInt16(maxp, 14, 2); // zones: the glyph's and the twilight one

    return QKFontFile(kTrueTypeVersion, {{"glyf", glyf},
                                         {"head", head},
                                         {"hhea", hhea},
                                         {"hmtx", hmtx},
                                         {"loca", loca},
                                         {"maxp", maxp}});
}
