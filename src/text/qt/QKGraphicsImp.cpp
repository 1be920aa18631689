/*
 * Draws lines, shapes, images and text through a QPainter that is either borrowed from the caller
 * or owned together with an offscreen image. A DrawingScope around the drawing puts pen, brush,
 * clip and transform back afterwards. Text goes through PainterFor, which finds the font face, and
 * then through QKTextPainter for shaping, wrapping and drawing. Without a painter the drawing
 * methods do nothing and the text extents are zero. The origin lock is one flag shared by all
 * objects of the class.
 */
#include "text/qt/QKGraphicsImp.h"

#include "core/geometry/QSRoundToInt.h"
#include "core/geometry/QSScaleRect.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKFontFace.h"
#include "text/qt/QKFontResolver.h"
#include "text/qt/QKImageDecoder.h"
#include "text/qt/QKImageFactory.h"
#include "text/qt/QKStringBridge.h"
#include "text/qt/QKStyleBridge.h"
#include "text/qt/QKTextPainter.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// A plain static: the guard that SetOriginLocked sets and UnlockOrigin clears. Main thread only,
// like all drawing.
bool gOriginLocked = false;

// Style bits from 31 up mark fonts that interface code builds for its own drawing.
constexpr uint64_t kOwnDrawingStyles = ~uint64_t(0x7FFFFFFF);
constexpr int kShortRectangle = 16;
// The image of the platform's set that caps a link between two cards.
constexpr int kEndCapImage = 11;

QRectF ToQRect(const QSGenericRect<int>& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

QColor OpaqueGrey(double level) {
    return QColor::fromRgbF(static_cast<float>(level), static_cast<float>(level),
                            static_cast<float>(level), 1.0f);
}

// A rectangle with doubles, rounded half away from zero.
QSGenericRect<int> Rounded(const QSGenericRect<double>& rect) {
    return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
            static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

// Qt counts a dash pattern in pen widths; the patterns here are in device units.
void SetDashes(QPainter& painter, double on, double off) {
    // The width cancels out again when Qt strokes: 3 on and 3 off with a pen 2 wide are stored as
    // 1.5 and 1.5. A width of 0 counts as 1 to avoid dividing by zero. Call this after ApplyPen,
    // which replaces the whole pen, dashes included.
    QPen pen = painter.pen();
    const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
    pen.setDashPattern({on / width, off / width});
    pen.setDashOffset(0);
    painter.setPen(pen);
}

// Fills keep the colour's own opacity; strokes are opaque.
QColor FillColor(const QSColor& color) {
    QColor fill = QKToQColor(color);
    fill.setAlphaF(static_cast<float>(std::clamp(color.GetAlpha(), 0.0, 1.0)));
    return fill;
}

// Fonts other than the script font are rounded up, so that the last fraction of a unit still fits:
// 40.2 becomes 41. The test uses the spec's own name, before any font mapping.
int RoundedWidth(double width, const QSFontSpec& font) {
    if (font.GetName() == QSFontMappingMgr::kScriptFontName)
        return QSRoundToInt(width);
    return QSRoundToInt(std::ceil(width));
}
} // namespace

// Saves the painter's state and counts it for the length of one drawing operation.
class QKGraphicsImp::DrawingScope {
public:
    // Has to be declared before the painter is changed; the destructor then undoes pen, brush,
    // clip, transform and render hints however the method is left.
    explicit DrawingScope(QKGraphicsImp& graphics) : mGraphics(graphics) {
        mGraphics.SaveContextState();
    }
    ~DrawingScope() { mGraphics.RestoreContextState(); }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

private:
    QKGraphicsImp& mGraphics;
};

QKGraphicsImp::QKGraphicsImp() = default;

QKGraphicsImp::QKGraphicsImp(QPainter* painter, const QRectF& bounds)
    : mPainter(painter), mBounds(bounds) {}

// Only an owned painter is ended; a borrowed one stays active for its owner. Ending it before the
// members are destroyed keeps it from using the image afterwards, whatever order the members go
// in.
QKGraphicsImp::~QKGraphicsImp() {
    if (mOwnedPainter)
        mOwnedPainter->end();
}

std::unique_ptr<QImage> QKGraphicsImp::CreateBitmapContext(const QSGenericRect<int>& rect) {
    if (rect.width <= 0 || rect.height <= 0)
        return nullptr;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio =
        screen != nullptr && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    const double pixelWidth = std::ceil(rect.width * ratio);
    const double pixelHeight = std::ceil(rect.height * ratio);
    // Counted in double, since the byte count could overflow an int. At four bytes a pixel, 30000
    // by 20000 pixels would take 2.4 billion bytes, which is over INT_MAX, so the result is null.
    if (pixelWidth * pixelHeight * 4 > double(INT_MAX))
        return nullptr;
    auto image =
        std::make_unique<QImage>(static_cast<int>(pixelWidth), static_cast<int>(pixelHeight),
                                 QImage::Format_ARGB32_Premultiplied);
    if (image->isNull())
        return nullptr;
    // With the ratio set, a painter on the image works in the rectangle's units and not in pixels.
    // The fill is needed because a new QImage holds uninitialised memory.
    image->setDevicePixelRatio(ratio);
    image->fill(Qt::transparent);
    return image;
}

bool QKGraphicsImp::CreateOffscreenContext(const QSGenericRect<int>& rect) {
    std::unique_ptr<QImage> image = CreateBitmapContext(rect);
    if (!image)
        return false;
    // The old painter must go before the image it paints on, which the next line frees. When no
    // new image could be made, the method has already returned and the old context is intact.
    mOwnedPainter.reset();
    mImage = std::move(image);
    mOwnedPainter = std::make_unique<QPainter>(mImage.get());
    mPainter = mOwnedPainter.get();
    return true;
}

void QKGraphicsImp::SaveContextState() {
    ++mDepth;
    if (mPainter != nullptr)
        mPainter->save();
}

void QKGraphicsImp::RestoreContextState() {
    // A restore without a matching save is ignored, so states that a borrowed painter's owner
    // saved earlier are not popped. The depth is counted even without a painter.
    if (mDepth <= 0)
        return;
    if (mPainter != nullptr)
        mPainter->restore();
    --mDepth;
}

void QKGraphicsImp::SaveState() {
    SaveContextState();
}

void QKGraphicsImp::RestoreState() {
    RestoreContextState();
}

void QKGraphicsImp::ResetState() {
    mDepth = 0;
    mTag = 1;
    mScale = 1.0;
    mOrigin = {};
}

int QKGraphicsImp::ScaledValue(int value) const {
    return QSRoundToInt(value * mScale);
}

QKTextPainter QKGraphicsImp::PainterFor(const QSFontSpec& font, double scale) const {
    // Kept by the family the font mapping gives now, so that a change of the mapping counts; the
    // application's font may change at any time and is looked up every time.
    const std::string family = QKFontResolver::MappedFamily(font);
    if (family.empty())
        return QKTextPainter(font, scale);
    // Only bold and italic choose the face, so other style bits cause no new lookup. One face is
    // remembered: a run of calls in one font looks it up once, while alternating plain and bold
    // looks it up at each change. The pointer is kept between calls, so the face that ForSpec
    // refers to has to stay alive.
    const uint64_t style = font.GetStyle() & (QSFontSpec::kBold | QSFontSpec::kItalic);
    if (mLastFace == nullptr || style != mLastFaceStyle || family != mLastFaceFamily) {
        mLastFace = &QKFontFace::ForSpec(font);
        mLastFaceFamily = family;
        mLastFaceStyle = style;
    }
    return QKTextPainter(*mLastFace, font, scale);
}

void QKGraphicsImp::ApplyPen(const QSPen& pen) const {
    QPen qtPen(QKToQColor(pen.GetColor()));
    // Just the x part of the pen's size counts, and mScale is not applied to it.
    qtPen.setWidthF(pen.GetSize().x);
    qtPen.setCapStyle(Qt::FlatCap);
    qtPen.setJoinStyle(Qt::MiterJoin);
    mPainter->setPen(qtPen);
}

void QKGraphicsImp::ApplyBrush(const QSBrush& brush) const {
    if (brush.IsHollow())
        mPainter->setBrush(Qt::NoBrush);
    else
        mPainter->setBrush(FillColor(brush.GetColor()));
}

void QKGraphicsImp::DrawLine(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to,
                             const QSPen& pen) {
    DrawSegments({{from, to}}, pen);
}

void QKGraphicsImp::DrawSegments(const QSSegmentList& segments, const QSPen& pen) {
    if (mPainter == nullptr || segments.empty())
        return;
    const DrawingScope scope(*this);
    ApplyPen(pen);
    // The dash lengths grow with the scale, unlike those of DrawRect: at 1.5 they are 3 on and 9
    // off.
    if (pen.GetStyle() == QSPen::kDashed)
        SetDashes(*mPainter, 2 * mScale, 6 * mScale);
    for (const QSSegment& segment : segments) {
        mPainter->drawLine(QPointF(ScaledValue(segment.first.x), ScaledValue(segment.first.y)),
                           QPointF(ScaledValue(segment.second.x), ScaledValue(segment.second.y)));
    }
}

void QKGraphicsImp::DrawEllipse(const QSGenericRect<int>& rect, const QSPen& pen,
                                const QSBrush& brush) {
    QPainterPath ellipse;
    ellipse.addEllipse(ToQRect(QSScaleRect(rect, mScale)));
    FillAndStroke(ellipse, pen, brush, Qt::FlatCap);
}

void QKGraphicsImp::FillAndStroke(const QPainterPath& shape, const QSPen& pen, const QSBrush& brush,
                                  Qt::PenCapStyle cap) {
    if (mPainter == nullptr)
        return;
    const DrawingScope scope(*this);
    // The fill comes first, so that the inner half of the outline lies over it. The pen's dashed
    // style is not looked at here, so the outline is solid.
    if (!brush.IsHollow())
        mPainter->fillPath(shape, FillColor(brush.GetColor()));
    ApplyPen(pen);
    QPen stroke = mPainter->pen();
    stroke.setCapStyle(cap);
    mPainter->strokePath(shape, stroke);
}

void QKGraphicsImp::DrawImage(int imageIndex, const QSGenericRect<int>& rect) {
    const QKImageFactory* images = QSAbstractSingleton<QKImageFactory>::Instance();
    const QImage* image =
        images != nullptr && imageIndex >= 0 ? images->GetImage(imageIndex) : nullptr;
    if (mPainter == nullptr || image == nullptr)
        return;
    // A 0 × 0 rectangle takes the image's own size at its place.
    QSGenericRect<int> target = rect;
    if (rect.width == 0 && rect.height == 0)
        target = QSGenericRect<int>(rect.x, rect.y, image->width(), image->height());
    const DrawingScope scope(*this);
    mPainter->drawImage(ToQRect(QSScaleRect(target, mScale)), *image);
}

void QKGraphicsImp::DrawDecodedImage(const QSDecodedImage& image, const QSGenericRect<int>& rect) {
    const auto* picture = dynamic_cast<const QKDecodedImage*>(&image);
    // An empty rectangle draws nothing here, whereas DrawImage reads 0 by 0 as the image's own
    // size.
    if (mPainter == nullptr || picture == nullptr || rect.IsEmpty())
        return;
    const DrawingScope scope(*this);
    mPainter->drawImage(ToQRect(QSScaleRect(rect, mScale)), picture->GetImage());
}

void QKGraphicsImp::DrawImageMask(int imageIndex, const QSGenericRect<int>& rect,
                                  const QSColor& color, double angle) {
    // The end cap is the one index drawn, as a filled triangle and not from an image; any other
    // index does nothing. An infinite or NaN angle would give an unusable transform.
    if (mPainter == nullptr || imageIndex != kEndCapImage || rect.IsEmpty() ||
        !std::isfinite(angle))
        return;
    const DrawingScope scope(*this);
    const QRectF box = ToQRect(QSScaleRect(rect, mScale));
    const double halfWidth = box.width() / 2;
    const double halfHeight = box.height() / 2;
    QPainterPath arrowhead;
    // The triangle is built around (0, 0) with its tip up: a box of 10 by 8 gives the tip (0, -4)
    // and the base corners (5, 4) and (-5, 4).
    arrowhead.moveTo(0, -halfHeight);
    arrowhead.lineTo(halfWidth, halfHeight);
    arrowhead.lineTo(-halfWidth, halfHeight);
    arrowhead.closeSubpath();
    QTransform turn;
    // Qt applies the last step first, so the triangle turns about its own centre and then moves to
    // the box. The angle turns clockwise, as y grows downwards: a quarter turn takes the tip from
    // (0, -4) to (4, 0).
    turn.translate(box.center().x(), box.center().y());
    turn.rotateRadians(angle);
    mPainter->fillPath(turn.map(arrowhead), FillColor(color));
}

void QKGraphicsImp::DrawGraphics(QSGraphics& source, const QSGenericRect<int>&,
                                 const QSGenericRect<int>& targetRect) {
    // The source has to be drawn by a QKGraphicsImp that has an image. The source rectangle is
    // ignored: the whole image is fitted into the target, which is not multiplied by mScale.
    const auto* offscreen = dynamic_cast<const QKGraphicsImp*>(source.GetImp());
    if (mPainter == nullptr || offscreen == nullptr || offscreen->GetImage() == nullptr)
        return;
    const DrawingScope scope(*this);
    mPainter->drawImage(ToQRect(targetRect), *offscreen->GetImage());
}

void QKGraphicsImp::DrawRegion(const QSRegion& region, const QSPen& pen, const QSBrush& brush) {
    if (mPainter == nullptr)
        return;
    QPainterPath path;
    for (const QSGenericRect<double>& rect : *region.GetRects())
        path.addRect(ToQRect(QSScaleRect(Rounded(rect), mScale)));
    const DrawingScope scope(*this);
    ApplyPen(pen);
    ApplyBrush(brush);
    mPainter->drawPath(path);
}

void QKGraphicsImp::DrawRect(const QSGenericRect<int>& rect, const QSPen& pen,
                             const QSBrush& brush) {
    if (mPainter == nullptr)
        return;
    const QRectF scaled = ToQRect(QSScaleRect(rect, mScale));
    const DrawingScope scope(*this);
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    if (!brush.IsHollow())
        mPainter->fillRect(scaled, FillColor(brush.GetColor()));
    ApplyPen(pen);
    if (pen.GetStyle() == QSPen::kDashed)
        SetDashes(*mPainter, 3.0, 3.0);
    // The fill is done already; drawRect would paint over it with any brush left on the painter.
    mPainter->setBrush(Qt::NoBrush);
    mPainter->drawRect(scaled);
}

void QKGraphicsImp::FillGradient(const QSGenericRect<int>& rect, const QSGenericPoint<int>& start,
                                 const QSGenericPoint<int>& end, const QSColor& firstColor,
                                 const QSColor& secondColor) {
    if (mPainter == nullptr)
        return;
    const QPointF from(start.x, start.y);
    const QPointF to(end.x, end.y);
    QLinearGradient gradient(from, to);
    // The second colour sits at the start and the first at the end. The coordinates of this method
    // are taken as they are, without mScale.
    gradient.setColorAt(0.0, QKToQColor(secondColor));
    gradient.setColorAt(1.0, QKToQColor(firstColor));
    gradient.setSpread(QGradient::PadSpread);

    // The gradient extends before its start but not beyond its end: the area is cut at the line
    // through the end point, square to the gradient.
    QPainterPath area;
    area.addRect(ToQRect(rect));
    const QPointF direction = to - from;
    const double length = std::hypot(direction.x(), direction.y());
    // Two equal points give no direction and would divide by zero, so the area is then left uncut.
    if (length > 0) {
        const QPointF along = direction / length;
        const QPointF across(-along.y(), along.x());
        // Makes the cutting shape reach well past the rectangle. With a gradient from (0, 0) to
        // (0, 10) and a rectangle of 20 by 30 at (0, 0), far is 4 * (20 + 30 + 10) + 1 = 241. The
        // shape then covers y from -231 to 10, and the rectangle stays unfilled from y 10 to 30.
        const double far = 4.0 * (std::abs(rect.width) + std::abs(rect.height) + length) + 1.0;
        QPainterPath before;
        before.moveTo(to + across * far);
        before.lineTo(to - across * far);
        before.lineTo(to - across * far - along * far);
        before.lineTo(to + across * far - along * far);
        before.closeSubpath();
        area = area.intersected(before);
    }
    const DrawingScope scope(*this);
    mPainter->fillPath(area, gradient);
}

// The corner size and the pen's style are not used.
void QKGraphicsImp::DrawRoundRect(const QSGenericRect<int>& rect, const QSGenericPoint<int>&,
                                  const QSPen& pen, const QSBrush& brush) {
    QPainterPath box;
    box.addRect(ToQRect(QSScaleRect(rect, mScale)));
    FillAndStroke(box, pen, brush, Qt::RoundCap);
}

void QKGraphicsImp::FillRect(const QSGenericRect<int>& rect, const QSColor& color) {
    if (mPainter == nullptr)
        return;
    const DrawingScope scope(*this);
    mPainter->fillRect(ToQRect(QSScaleRect(rect, mScale)), FillColor(color));
}

void QKGraphicsImp::DrawInsetFrame(const QSGenericRect<int>& rect) {
    if (mPainter == nullptr)
        return;
    // The frame is drawn in the painter's units, without mScale. For 100 by 40 at (0, 0) the
    // outlines start at (2, 2) and (1, 1), the strips cover x 0 to 1 and 99 to 100, and the lines
    // lie at y 0 and 40.
    const double x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const auto stroke = [this](const QRectF& r, double grey) {
        mPainter->setPen(QPen(OpaqueGrey(grey), 1.0));
        mPainter->setBrush(Qt::NoBrush);
        mPainter->drawRect(r);
    };
    const auto line = [this](const QPointF& a, const QPointF& b, double grey) {
        mPainter->setPen(QPen(OpaqueGrey(grey), 1.0));
        mPainter->drawLine(a, b);
    };
    const auto strip = [this, y, h](double left) {
        QLinearGradient gradient(QPointF(left, y), QPointF(left, y + h));
        gradient.setColorAt(0.0, OpaqueGrey(0.65));
        gradient.setColorAt(1.0, OpaqueGrey(0.95));
        mPainter->fillRect(QRectF(left, y, 1, h), gradient);
    };
    const DrawingScope scope(*this);
    stroke(QRectF(x + 2, y + 2, w - 4, h - 4), 0.95);
    stroke(QRectF(x + 1, y + 1, w - 2, h - 2), 0.86);
    line(QPointF(x, y), QPointF(x + w, y), 0.54);
    strip(x);
    strip(x + w - 1);
    line(QPointF(x, y + h), QPointF(x + w, y + h), 0.67);
}

void QKGraphicsImp::DrawTextAt(const std::string& text, const QSGenericPoint<int>& point,
                               const QSFontSpec& font, bool) {
    if (mPainter == nullptr)
        return;
    const QKTextPainter painter = PainterFor(font, mScale);
    const QPointF topLeft(ScaledValue(point.x), ScaledValue(point.y));
    const DrawingScope scope(*this);
    // The point is the top left of the text, while Draw is given the baseline, one ascent lower: y
    // 20 with an ascent of 9.5 gives 29.5.
    painter.Draw(*mPainter, QKToQString(text), topLeft + QPointF(0, painter.GetAscent()));
}

void QKGraphicsImp::DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect,
                                   int alignment, const QSFontSpec& font, bool truncate) {
    if (mPainter == nullptr)
        return;
    QSGenericRect<int> box = rect;
    // Low boxes gain a quarter of their height at the top while the bottom stays: y 20 and height
    // 12 become y 17 and height 15. Fonts with an own-drawing style bit are left alone.
    if ((font.GetStyle() & kOwnDrawingStyles) == 0 && box.height < kShortRectangle) {
        const int growth = box.height / 4;
        box.y -= growth;
        box.height += growth;
    }
    const QRectF scaled = ToQRect(QSScaleRect(box, mScale));
    const QKTextPainter painter = PainterFor(font, mScale);
    const QString qtText = QKToQString(text);

    // With truncation each paragraph is one line, shortened to the width.
    QString laidOut = qtText;
    if (truncate) {
        // Compiled once: the decorations of page after page are drawn through here.
        static const QRegularExpression kParagraphBreaks("\r\n|[\r\n\u2028\u2029]");
        // The pair of carriage return and line feed stands first in the pattern, so it counts as
        // one break and not two. The infinite width given to Wrap below keeps the shortened
        // paragraphs from being wrapped again.
        QStringList paragraphs = qtText.split(kParagraphBreaks);
        for (QString& paragraph : paragraphs)
            paragraph = painter.Shorten(paragraph, scaled.width());
        laidOut = paragraphs.join('\n');
    }
    const QKTextPainter::Text shaped = painter.Shape(laidOut);
    const std::vector<QKTextPainter::Line> lines =
        painter.Wrap(shaped, truncate ? qInf() : scaled.width());

    const bool fillBackground = font.GetBackgroundColor() != QSColor::White();
    const Qt::Alignment horizontal = QKToQtAlignment(alignment);
    const DrawingScope scope(*this);
    // A line that starts above the bottom is drawn even if it does not fit, and the clip cuts off
    // the rest. Intersecting respects a clip that is already set.
    mPainter->setClipRect(scaled, Qt::IntersectClip);
    double top = scaled.top();
    for (const QKTextPainter::Line& line : lines) {
        if (top >= scaled.bottom())
            break;
        // In justified text, extra is the room left to fill: a line of 180 in a width of 200
        // passes 20 to DrawLine. The last line of a paragraph gets none, and max keeps a line
        // wider than the box from giving a negative value.
        double x = scaled.left();
        double extra = 0;
        if (horizontal == Qt::AlignHCenter)
            x += (scaled.width() - line.mWidth) / 2;
        else if (horizontal == Qt::AlignRight)
            x += scaled.width() - line.mWidth;
        else if (horizontal == Qt::AlignJustify && !line.mEndsParagraph)
            extra = std::max(0.0, scaled.width() - line.mWidth);
        if (fillBackground)
            mPainter->fillRect(QRectF(x, top, line.mWidth + extra, painter.GetLineHeight()),
                               QKToQColor(font.GetBackgroundColor()));
        painter.DrawLine(*mPainter, shaped, line, QPointF(x, top + painter.GetAscent()), extra);
        top += painter.GetLineHeight();
    }
}

void QKGraphicsImp::DrawRotatedText(const std::string& text, const QSGenericRect<int>& rect, int,
                                    const QSFontSpec& font, int angleDegrees) {
    if (mPainter == nullptr)
        return;
    const QRectF scaled = ToQRect(QSScaleRect(rect, mScale));
    const QKTextPainter painter = PainterFor(font, mScale);
    const QString qtText = QKToQString(text);
    const DrawingScope scope(*this);
    // Filled in device units, so that the rectangle is scaled once only.
    if (font.GetBackgroundColor() != QSColor::White()) {
        // The width from GetTextExtent already includes mScale. The fill has to precede the
        // rotation below, or the background would turn too.
        const QSGenericDimension<int> extent = GetTextExtent(text, font);
        mPainter->fillRect(QRectF(scaled.x(), scaled.y(), extent.width, scaled.height()),
                           QKToQColor(font.GetBackgroundColor()));
    }
    // The lower left corner becomes the centre of the turn. Qt turns clockwise for positive
    // angles, so the minus makes them counterclockwise: at 90 the text runs upwards. The baseline
    // is set off from the corner by the descent, which leaves room for descenders.
    mPainter->translate(scaled.left(), scaled.bottom());
    mPainter->rotate(-angleDegrees);
    painter.Draw(*mPainter, qtText, QPointF(0, -painter.GetDescent()));
}

QSGenericRect<int> QKGraphicsImp::GetClipBounds() const {
    if (mPainter == nullptr || mScale <= 0)
        return {};
    QRectF clip;
    if (mPainter->hasClipping()) {
        clip = mPainter->clipBoundingRect();
    } else {
        // Without a clip the whole device shows, in the painter's user space.
        const QPaintDevice* device = mPainter->device();
        const double ratio = device->devicePixelRatioF() > 0 ? device->devicePixelRatioF() : 1.0;
        clip = mPainter->worldTransform().inverted().mapRect(
            QRectF(0, 0, device->width() / ratio, device->height() / ratio));
    }
    // The edges are rounded, not the width, and the division brings them back to unscaled units:
    // 10 to 110 at scale 2 gives left 5, right 55 and width 50.
    const int left = QSRoundToInt(std::lround(clip.left()) / mScale);
    const int top = QSRoundToInt(std::lround(clip.top()) / mScale);
    const int right = QSRoundToInt(std::lround(clip.right()) / mScale);
    const int bottom = QSRoundToInt(std::lround(clip.bottom()) / mScale);
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
            std::abs(bottom - top)};
}

QSFontMetrics QKGraphicsImp::GetFontMetrics(const QSFontSpec& font) {
    // Measured at scale 1, so the metrics do not change with mScale and need no painter. Adding
    // 0.5 before the cast rounds positive values to the nearest: 10.5 gives 11 and 10.4 gives 10.
    const QKTextPainter painter = PainterFor(font, 1.0);
    const auto rounded = [](double value) { return static_cast<int>(value + 0.5); };
    return QSFontMetrics(rounded(painter.GetAscent()), rounded(painter.GetDescent()),
                         rounded(painter.GetFace().GetLeading(painter.GetSize())), 0);
}

QSGenericRect<int> QKGraphicsImp::GetBounds() const {
    return Rounded({mBounds.x(), mBounds.y(), mBounds.width(), mBounds.height()});
}

void QKGraphicsImp::SetBounds(const QSGenericRect<int>& bounds) {
    mBounds = ToQRect(bounds);
}

void QKGraphicsImp::GetScale(int& perMille, double& exactPerMille) const {
    exactPerMille = 1000.0 * mScale;
    // The fraction is cut off, not rounded: 333.5 gives 333, while exactPerMille keeps the full
    // value.
    perMille = static_cast<int>(exactPerMille);
}

void QKGraphicsImp::SetOrigin(const QSGenericPoint<int>& origin) {
    if (gOriginLocked)
        return;
    mOrigin = origin;
    if (mPainter == nullptr)
        return;
    // The origin replaces the painter's translation and does not add to it: with dx at 30, a new
    // origin of 100 moves the painter by 70. This counts on a transform that only translates,
    // since translate works along the painter's own axes.
    const QTransform transform = mPainter->worldTransform();
    mPainter->translate(origin.x - transform.dx(), origin.y - transform.dy());
}

void QKGraphicsImp::SetAntialias(bool antialias) {
    if (mPainter != nullptr)
        mPainter->setRenderHint(QPainter::Antialiasing, antialias);
}

void QKGraphicsImp::SetDarkenOnly(bool on) {
    // DrawingScope saves and restores this mode along with the rest, so it holds for the drawings
    // that follow until it is changed or an older state is restored.
    if (mPainter != nullptr)
        mPainter->setCompositionMode(on ? QPainter::CompositionMode_Darken
                                        : QPainter::CompositionMode_SourceOver);
}

QSGenericDimension<int> QKGraphicsImp::GetTextExtent(const std::string& text,
                                                     const QSFontSpec& font) {
    if (mPainter == nullptr)
        return {};
    const QKTextPainter painter = PainterFor(font, mScale);
    const QKTextPainter::Text shaped = painter.Shape(QKToQString(text));
    double width = 0;
    for (const QKTextPainter::Line& line : painter.Wrap(shaped, qInf()))
        width = std::max(width, line.mWidth);
    return {RoundedWidth(width, font), GetFontMetrics(font).GetHeight()};
}

QSGenericDimension<int> QKGraphicsImp::GetTextExtentInRect(const std::string& text,
                                                           const QSFontSpec& font,
                                                           const QSGenericRect<int>& rect) {
    if (mPainter == nullptr)
        return {};
    const QKTextPainter painter = PainterFor(font, mScale);
    const QKTextPainter::Text shaped = painter.Shape(QKToQString(text));
    const std::vector<QKTextPainter::Line> lines = painter.Wrap(shaped, rect.width);
    double width = 0;
    for (const QKTextPainter::Line& line : lines)
        width = std::max(width, line.mWidth);
    // Capped at the rectangle's height: three lines of 14 need 42, but in a height of 30 the
    // answer is 30.
    const double height = std::min<double>(rect.height, lines.size() * painter.GetLineHeight());
    return {RoundedWidth(width, font), QSRoundToInt(height)};
}

std::string QKGraphicsImp::TruncateText(const std::string& text, int maxWidth,
                                        const QSFontSpec& font, bool) {
    // Needs no painter and measures at scale 1, so maxWidth is in unscaled units.
    const QKTextPainter painter = PainterFor(font, 1.0);
    return QKToStdString(painter.Shorten(QKToQString(text), maxWidth));
}

void QKGraphicsImp::SetOriginLocked(QSGraphics& graphics, const QSGenericPoint<int>& point) {
    // Opened first, since a lock left from an earlier call would make SetOrigin ignore the new
    // point. The lock then holds for all QKGraphicsImp objects, not just the one behind this
    // graphics, until UnlockOrigin is called.
    gOriginLocked = false;
    graphics.SetOrigin(point);
    gOriginLocked = true;
}

void QKGraphicsImp::UnlockOrigin() {
    gOriginLocked = false;
}
