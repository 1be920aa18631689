/*
 * Turns QPainter's drawing calls into the operators of a PDF page's content stream and gathers the
 * resources the page names. State changes are kept as they come; a drawing call then writes what
 * it needs of clip, colours, pen and alphas, and mWritten remembers what is in force in the stream
 * so that equal values are not written again. Shapes end in Fill and Stroke, images in DrawImage,
 * and glyph runs go out as text, or as filled outlines where text will not do. BeginPage comes
 * before a page's drawing and TakeContent after it.
 */
#include "platform/printing/pdf/QKPDFPaintEngine.h"

#include "platform/printing/pdf/QKFallbackGlyphs.h"
#include "platform/printing/pdf/QKPDFFonts.h"
#include "platform/printing/pdf/QKPDFObjects.h"

#include <QPixmap>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The blend mode of a composition mode that PDF has; the others draw normally.
const char* BlendModeOf(QPainter::CompositionMode mode) {
    switch (mode) {
    case QPainter::CompositionMode_Multiply: return "Multiply";
    case QPainter::CompositionMode_Screen: return "Screen";
    case QPainter::CompositionMode_Overlay: return "Overlay";
    case QPainter::CompositionMode_Darken: return "Darken";
    case QPainter::CompositionMode_Lighten: return "Lighten";
    case QPainter::CompositionMode_ColorDodge: return "ColorDodge";
    case QPainter::CompositionMode_ColorBurn: return "ColorBurn";
    case QPainter::CompositionMode_HardLight: return "HardLight";
    case QPainter::CompositionMode_SoftLight: return "SoftLight";
    case QPainter::CompositionMode_Difference: return "Difference";
    case QPainter::CompositionMode_Exclusion: return "Exclusion";
    default: return "Normal";
    }
}

// PDF's number for a line cap; a flat cap takes the default, 0, which ends the line at its end
// point.
int CapOf(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::RoundCap: return 1;
    case Qt::SquareCap: return 2;
    default: return 0;
    }
}

// PDF's number for a line join. Both of Qt's miter joins come out as 0, the value WriteStroke
// tests before it writes a miter limit.
int JoinOf(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::RoundJoin: return 1;
    case Qt::BevelJoin: return 2;
    default: return 0;
    }
}

// Compares the 16-bit components, whatever colour model each QColor was made in. Alpha is left out
// because rg and RG do not carry it: it goes through WriteAlphas.
bool SameRGB(const QColor& a, const QColor& b) {
    const QRgba64 x = a.rgba64();
    const QRgba64 y = b.rgba64();
    return x.red() == y.red() && x.green() == y.green() && x.blue() == y.blue();
}

// The pen's dash pattern as PDF writes it, in units of the page: Qt counts dashes in widths.
std::string DashesOf(const QPen& pen) {
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen)
        return "[] 0";
    // A pen of width 0 counts its dashes in single units; multiplied by 0 every length would be 0,
    // which PDF does not allow in a dash array. A pattern of 4, 2 at width 0.5 becomes "[2 1] 0".
    const double unit = pen.widthF() > 0 ? pen.widthF() : 1;
    std::string dashes = "[";
    const QList<qreal> pattern = pen.dashPattern();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (i > 0)
            dashes += ' ';
        QKAppendPDFNumber(dashes, pattern[i] * unit);
    }
    dashes += "] ";
    QKAppendPDFNumber(dashes, pen.dashOffset() * unit);
    return dashes;
}

// Half away from zero as std::llround, without its call into the maths library: the values are
// glyph shifts in thousandths, far from where adding a half loses precision.
qint64 RoundShift(double value) {
    // The cast drops the fraction towards zero, so the half added must have the value's sign: 2.5
    // gives 3, -2.5 gives -3 and -0.4 gives 0.
    return qint64(value + (value < 0 ? -0.5 : 0.5));
}

// The value most often met, the least of those met equally often. Sorts the values unless they
// are all one, as the shifts of most lines of a fixed-pitch face are.
qint64 MostCommon(std::vector<qint64>& values) {
    // Looks for the first two neighbours that differ. When there are none, the values are all
    // equal or there are none at all, and the latter gives 0.
    if (std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end())
        return values.empty() ? 0 : values.front();
    std::sort(values.begin(), values.end());
    qint64 best = 0;
    size_t bestCount = 0;
    for (size_t i = 0; i < values.size();) {
        size_t j = i;
        while (j < values.size() && values[j] == values[i])
            ++j;
        // The runs of equal values come in ascending order, so the strict comparison leaves a tie
        // with the smaller value: 1, 1, 3, 3 gives 1.
        if (j - i > bestCount) {
            best = values[i];
            bestCount = j - i;
        }
        i = j;
    }
    return best;
}

// A region's rectangles do not overlap, so the path's default odd-even rule leaves no holes in it.
QPainterPath PathOfRegion(const QRegion& region) {
    QPainterPath path;
    for (const QRect& rect : region)
        path.addRect(rect);
    return path;
}

} // namespace

// AllFeatures tells QPainter that the engine takes transforms, gradients, opacity and blend modes
// itself, so that it passes them on instead of emulating them.
QKPDFPaintEngine::QKPDFPaintEngine(QKPDFResources& resources, QKPDFFonts& fonts)
    : QKGlyphRunEngine(AllFeatures), mResources(resources), mFonts(fonts) {}

// Forgets what the last page's stream had in force, since a new content stream starts from PDF's
// defaults. The painter's own state stays as it is, and marking the clip as changed has it written
// again on the new page.
void QKPDFPaintEngine::BeginPage(double height) {
    mPageHeight = height;
    mContent.clear();
    mPageResources.Clear();
    mWritten = Written();
    mBaseWritten = Written();
    mWrittenClip.clear();
    mClipChanged = true;
    // The page's space is flipped once, so that everything after is in the painter's space:
    // origin top left, y down, one unit a point.
    mContent += "1 0 0 -1 0 ";
    QKAppendPDFNumber(mContent, height);
    mContent += " cm\n";
}

// Ends the page and gives its stream away. A clip in force has left one q open, which must be
// closed for the stream to balance. BeginPage has to be called before anything more is drawn.
std::string QKPDFPaintEngine::TakeContent() {
    if (!mWrittenClip.empty())
        mContent += "Q\n";
    mWrittenClip.clear();
    return std::move(mContent);
}

// Resets what the painter sets, not what the stream holds: mWritten and mWrittenClip still
// describe the page, so another painter can go on with it. Marking the clip as changed lets the
// next drawing call end a clip the previous painter left in force.
bool QKPDFPaintEngine::begin(QPaintDevice*) {
    mPen = QPen();
    mBrush = QBrush();
    mOpacity = 1;
    mMode = QPainter::CompositionMode_SourceOver;
    mTransform = QTransform();
    mClip.clear();
    mClipEnabled = false;
    mClipChanged = true;
    return true;
}

bool QKPDFPaintEngine::end() {
    return true;
}

void QKPDFPaintEngine::updateState(const QPaintEngineState& state) {
    const DirtyFlags flags = state.state();
    // The transform first: a clip comes in the space of the transform that comes with it.
    if (flags & DirtyTransform)
        mTransform = state.transform();
    if (flags & DirtyPen)
        mPen = state.pen();
    if (flags & DirtyBrush)
        mBrush = state.brush();
    if (flags & DirtyOpacity)
        mOpacity = state.opacity();
    if (flags & DirtyCompositionMode)
        mMode = state.compositionMode();
    // Taken before the clips below, as SetClip turns clipping on by itself.
    if (flags & DirtyClipEnabled) {
        mClipEnabled = state.isClipEnabled();
        mClipChanged = true;
    }
    if (flags & DirtyClipRegion)
        SetClip(state.clipOperation(), PathOfRegion(state.clipRegion()));
    if (flags & DirtyClipPath)
        SetClip(state.clipOperation(), state.clipPath());
}

// The clip is a list of paths whose intersection counts: replacing starts the list anew,
// intersecting adds to it. Each path is mapped to the page's space here, so a later change of
// transform does not move it.
void QKPDFPaintEngine::SetClip(Qt::ClipOperation operation, QPainterPath path) {
    mClipChanged = true;
    if (operation == Qt::NoClip) {
        mClip.clear();
        return;
    }
    if (operation == Qt::ReplaceClip)
        mClip.clear();
    mClip.push_back(mTransform.map(path));
    mClipEnabled = true;
}

// Brings the stream's clip in line with the painter's. It must run before a drawing call writes
// colours, pen or alphas: the Q it may write takes those back, and the drawing would then use the
// old ones.
void QKPDFPaintEngine::WriteClip() {
    if (!mClipChanged)
        return;
    mClipChanged = false;
    static const std::vector<QPainterPath> kNone;
    const std::vector<QPainterPath>& wanted = mClipEnabled ? mClip : kNone;
    // The flag says that something was set, not that it differs: a clip set again to the same
    // paths, or turned off and on between two drawings, writes nothing.
    if (wanted == mWrittenClip)
        return;
    // A clip only narrows: going back to the page's base state is the way to widen it, and that
    // takes the rest of the state back to what it was there too.
    if (!mWrittenClip.empty()) {
        mContent += "Q\n";
        mWritten = mBaseWritten;
    }
    mWrittenClip = wanted;
    if (wanted.empty())
        return;
    // What the coming q saves, and so what is in force again after its Q. At most one such q is
    // open at a time, however many paths the clip has.
    mBaseWritten = mWritten;
    mContent += "q\n";
    for (const QPainterPath& path : wanted) {
        // The paths are in the page's space already, hence the identity. Each W narrows the clip
        // left by the one before, and n ends the path without painting it.
        WritePath(path, QTransform());
        mContent += path.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
    }
}

void QKPDFPaintEngine::WriteColor(const QColor& color, std::string_view op) {
    QKAppendPDFColor(mContent, color);
    mContent += ' ';
    mContent += op;
    mContent += '\n';
}

void QKPDFPaintEngine::WriteFillColor(const QColor& color) {
    if (SameRGB(color, mWritten.mFill))
        return;
    mWritten.mFill = color;
    WriteColor(color, "rg");
}

// Writes those of the pen's settings that differ from the ones in force. Its alpha is left to
// WriteAlphas.
void QKPDFPaintEngine::WriteStroke(const QPen& pen) {
    const QColor color = pen.color();
    if (!SameRGB(color, mWritten.mStroke)) {
        mWritten.mStroke = color;
        WriteColor(color, "RG");
    }
    // A zero width is the thinnest line the device draws, in PDF as in Qt.
    const double width = std::max(0.0, pen.widthF());
    if (width != mWritten.mWidth) {
        mWritten.mWidth = width;
        QKAppendPDFNumber(mContent, width);
        mContent += " w\n";
    }
    const int cap = CapOf(pen.capStyle());
    if (cap != mWritten.mCap) {
        mWritten.mCap = cap;
        mContent += std::to_string(cap) + " J\n";
    }
    const int join = JoinOf(pen.joinStyle());
    if (join != mWritten.mJoin) {
        mWritten.mJoin = join;
        mContent += std::to_string(join) + " j\n";
    }
    // PDF takes no miter limit below 1. The limit matters to miter joins alone, so with another
    // join it is not written, and mWritten keeps the one the stream really has.
    const double miter = std::max(1.0, pen.miterLimit());
    if (join == 0 && miter != mWritten.mMiter) {
        mWritten.mMiter = miter;
        QKAppendPDFNumber(mContent, miter);
        mContent += " M\n";
    }
    std::string dashes = DashesOf(pen);
    if (dashes != mWritten.mDashes) {
        mContent += dashes + " d\n";
        mWritten.mDashes = std::move(dashes);
    }
}

// Sets the alphas of filling and stroking and the blend mode, which PDF takes together from a
// named graphics state. The painter's opacity multiplies both: a colour of alpha 0.5 at opacity
// 0.5 is drawn at 0.25.
void QKPDFPaintEngine::WriteAlphas(double fillAlpha, double strokeAlpha) {
    const char* mode = BlendModeOf(mMode);
    const double fill = fillAlpha * mOpacity;
    const double stroke = strokeAlpha * mOpacity;
    // A page starts opaque and normal, so no state is needed until something differs. Once one has
    // been set, going back to opaque takes a state too, hence the test for an empty name. The mode
    // is compared as text, since two const char* would compare as addresses.
    if (mWritten.mState.empty() && fill >= 1 && stroke >= 1 && mode == std::string_view("Normal"))
        return;
    const QKPDFResource& state = mResources.GetState(fill, stroke, mode);
    mPageResources.AddState(state);
    if (state.mName == mWritten.mState)
        return;
    mWritten.mState = state.mName;
    QKAppendPDFName(mContent, state.mName);
    mContent += " gs\n";
}

void QKPDFPaintEngine::WritePoint(const QPointF& point) {
    QKAppendPDFNumber(mContent, point.x());
    mContent += ' ';
    QKAppendPDFNumber(mContent, point.y());
}

void QKPDFPaintEngine::WriteMatrix(const QTransform& m, std::string_view op) {
    for (const double value : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}) {
        // Four decimals where coordinates get three, because a matrix's error grows with what it
        // multiplies: 0.0005 off in a scale is 0.3 of a point at 600 points, 0.00005 is 0.03.
        QKAppendPDFNumber(mContent, value, 4);
        mContent += ' ';
    }
    mContent += op;
    mContent += '\n';
}

// Writes the path's construction operators with its points mapped by the transform; the caller
// adds the operator that paints or clips.
void QKPDFPaintEngine::WritePath(const QPainterPath& path, const QTransform& transform) {
    QPointF start;
    int subpathElements = 0;
    const auto closeIfReturned = [&](const QPointF& last) {
        // Qt keeps a closed subpath as one whose last point is its first. Without h a stroke would
        // get two caps there instead of a join. The count keeps out a move with a single line; a
        // rectangle has five elements, a move and four lines, and is closed.
        if (subpathElements > 2 && last == start)
            mContent += "h\n";
    };
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        const QPointF point = transform.map(QPointF(element.x, element.y));
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                closeIfReturned(last);
            start = point;
            subpathElements = 1;
            WritePoint(point);
            mContent += " m\n";
            break;
        case QPainterPath::LineToElement:
            ++subpathElements;
            WritePoint(point);
            mContent += " l\n";
            break;
        case QPainterPath::CurveToElement: {
            // A curve takes three elements: the first control point, then the second and the end
            // as data elements. One cut short ends the path here.
            if (i + 2 >= path.elementCount())
                return;
            const QPainterPath::Element& second = path.elementAt(i + 1);
            const QPainterPath::Element& end = path.elementAt(i + 2);
            WritePoint(point);
            mContent += ' ';
            WritePoint(transform.map(QPointF(second.x, second.y)));
            mContent += ' ';
            last = transform.map(QPointF(end.x, end.y));
            WritePoint(last);
            mContent += " c\n";
            subpathElements += 3;
            i += 2;
            // Skips the assignment after the switch, which would make the first control point the
            // subpath's last point in place of the curve's end.
            continue;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        last = point;
    }
    if (path.elementCount() > 0)
        closeIfReturned(last);
}

// With no pen the stroke's alpha is 1, so that a pen which draws nothing does not call for a
// graphics state.
double QKPDFPaintEngine::PenAlpha() const {
    return mPen.style() == Qt::NoPen ? 1 : mPen.color().alphaF();
}

// A linear gradient is painted as a shading; a brush of another style is filled with its plain
// colour.
void QKPDFPaintEngine::Fill(const QPainterPath& path, const QBrush& brush) {
    if (path.isEmpty())
        return;
    WriteClip();
    if (brush.style() == Qt::LinearGradientPattern) {
        FillGradient(path, brush);
        return;
    }
    WriteFillColor(brush.color());
    // The pen's alpha is given here and the brush's in Stroke, so that a shape both filled and
    // stroked by drawPath asks for the same state twice and writes it once.
    WriteAlphas(brush.color().alphaF(), PenAlpha());
    WritePath(path, mTransform);
    mContent += path.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n";
}

// Reached through Fill, which has checked the brush's style, as the cast needs, and written the
// clip.
void QKPDFPaintEngine::FillGradient(const QPainterPath& path, const QBrush& brush) {
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    QTransform space = brush.transform();
    if (gradient->coordinateMode() == QGradient::ObjectBoundingMode ||
        gradient->coordinateMode() == QGradient::ObjectMode) {
        const QRectF box = path.boundingRect();
        // These modes give the gradient's points as fractions of the shape's box. For a box at 10,
        // 20 of 100 by 50, the point 0.5, 1 lands at 60, 70; the brush's own transform comes
        // after.
        space = QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()) * space;
    }
    const QKPDFResource shading = mResources.AddShading(*gradient);
    mPageResources.AddShading(shading);
    // Written before the q: inside it, the Q below would undo the state while mWritten still held
    // it as in force.
    WriteAlphas(1, PenAlpha());
    mContent += "q\n";
    // sh paints the whole of the current clip, so the shape becomes a clip, and q and Q confine
    // it. The path is written before the matrix, which maps the gradient's space and not the
    // shape's.
    WritePath(path, mTransform);
    mContent += path.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
    WriteMatrix(space * mTransform);
    QKAppendPDFName(mContent, shading.mName);
    mContent += " sh\nQ\n";
}

void QKPDFPaintEngine::Stroke(const QPainterPath& path) {
    if (mPen.style() == Qt::NoPen || path.isEmpty())
        return;
    WriteClip();
    WriteStroke(mPen);
    WriteAlphas(mBrush.style() == Qt::NoBrush ? 1 : mBrush.color().alphaF(), PenAlpha());
    // A pen is as wide as the transform makes it, unless it is cosmetic.
    const bool scaled = mTransform.type() > QTransform::TxTranslate && !mPen.isCosmetic();
    // The matrix then bends path and pen together: a pen 2 wide under a scale of 3 draws 6 wide, a
    // cosmetic one stays at 2. The path goes out unmapped in that case, or it would be transformed
    // twice.
    if (scaled) {
        mContent += "q\n";
        WriteMatrix(mTransform);
    }
    WritePath(path, scaled ? QTransform() : mTransform);
    mContent += scaled ? "S\nQ\n" : "S\n";
}

void QKPDFPaintEngine::drawPath(const QPainterPath& path) {
    if (mBrush.style() != Qt::NoBrush)
        Fill(path, mBrush);
    Stroke(path);
}

// Each rectangle is a path of its own: in one path, the odd-even rule would leave holes where two
// overlap.
void QKPDFPaintEngine::drawRects(const QRectF* rects, int count) {
    for (int i = 0; i < count; ++i) {
        QPainterPath path;
        path.addRect(rects[i]);
        drawPath(path);
    }
}

// The lines are subpaths of one path, painted by a single S, so translucent lines do not darken
// where they cross.
void QKPDFPaintEngine::drawLines(const QLineF* lines, int count) {
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
        path.moveTo(lines[i].p1());
        path.lineTo(lines[i].p2());
    }
    Stroke(path);
}

void QKPDFPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    if (count <= 0)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode) {
        Stroke(path);
        return;
    }
    // Adds the line back to the first point, by which WritePath knows the shape as closed. A
    // polyline has returned before this and stays open.
    path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    drawPath(path);
}

void QKPDFPaintEngine::drawEllipse(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    drawPath(path);
}

// Doubling the cache key and adding 1 gives pixmaps odd keys and images even ones, so that the two
// cannot meet: key 5 gives 11 here and 10 in drawImage. A cut-out part passes 0, as the whole's
// key would not tell them apart.
void QKPDFPaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap,
                                  const QRectF& source) {
    if (source == QRectF(pixmap.rect()))
        DrawImage(rect, pixmap.toImage(), pixmap.cacheKey() * 2 + 1);
    else
        DrawImage(rect, pixmap.copy(source.toAlignedRect()).toImage(), 0);
}

void QKPDFPaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                 Qt::ImageConversionFlags) {
    if (source == QRectF(image.rect()))
        DrawImage(rect, image, image.cacheKey() * 2);
    else
        DrawImage(rect, image.copy(source.toAlignedRect()), 0);
}

void QKPDFPaintEngine::DrawImage(const QRectF& rect, const QImage& image, qint64 key) {
    if (image.isNull() || rect.isEmpty())
        return;
    const QKPDFResource& object = mResources.GetImage(image, key);
    if (object.mName.empty())
        return;
    mPageResources.AddImage(object);
    WriteClip();
    WriteAlphas(1, PenAlpha());
    mContent += "q\n";
    // The image fills the unit square with its first row at the top.
    WriteMatrix(QTransform(rect.width(), 0, 0, -rect.height(), rect.x(), rect.bottom()) *
                mTransform);
    QKAppendPDFName(mContent, object.mName);
    mContent += " Do\nQ\n";
}

void QKPDFPaintEngine::drawTextItem(const QPointF& point, const QTextItem& item) {
    const Run* run = GetParkedRun();
    if (run == nullptr) {
        // Text that Qt laid out itself: the base class fills its outlines through the painter.
        QPaintEngine::drawTextItem(point, item);
        return;
    }
    const QList<quint32> glyphs = run->mGlyphs->glyphIndexes();
    // Glyph 0 is a face's mark for a character it lacks. Finding the character takes an offset for
    // each glyph; a run with fewer is drawn as it stands, marks included.
    const bool lacks = run->mOffsets.size() >= size_t(glyphs.size()) &&
                       std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
    if (lacks)
        DrawWithFallbacks(*run);
    else
        DrawRun(*run);
}

void QKPDFPaintEngine::DrawRun(const Run& run) {
    // A text matrix holds no perspective.
    if (!mTransform.isAffine() || !DrawRunAsText(run))
        DrawRunAsOutlines(run);
}

// Splits the run at each glyph 0: the stretches between are drawn in the run's own face, the gaps
// through DrawLacking. It reads an offset for every glyph unchecked, as drawTextItem has made sure
// there are enough.
void QKPDFPaintEngine::DrawWithFallbacks(const Run& run) {
    const QRawFont font = run.mGlyphs->rawFont();
    const QList<quint32> glyphs = run.mGlyphs->glyphIndexes();
    const QList<QPointF> positions = run.mGlyphs->positions();
    const qsizetype count = std::min(glyphs.size(), positions.size());
    const std::span<const int> offsets = run.mOffsets;
    const int length = int(run.mText.size());
    // The glyphs from `from` up to the next the face lacks, which ends their text.
    const auto drawHad = [&](qsizetype from, qsizetype to) {
        if (from == to)
            return;
        QGlyphRun had;
        had.setRawFont(font);
        had.setGlyphIndexes(glyphs.mid(from, to - from));
        had.setPositions(positions.mid(from, to - from));
        // The positions are still relative to the run's origin and the offsets to its whole text,
        // so both are passed on unchanged.
        DrawRun({run.mOrigin, &had, run.mText, offsets.subspan(size_t(from))});
    };
    qsizetype from = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (glyphs[i] != 0)
            continue;
        drawHad(from, i);
        from = i + 1;
        // Its text, as the face's glyphs take theirs: up to the next greater offset, none when
        // an earlier glyph shares its offset.
        const int start = offsets[size_t(i)];
        int end = length;
        bool follows = false;
        // All offsets are searched because they need not ascend. With offsets 0, 1, 3, a missing
        // second glyph stands for characters 1 and 2; with 0, 1, 1, the third shares the second's
        // text and draws nothing.
        for (size_t j = 0; j < offsets.size() && !follows; ++j) {
            follows = j < size_t(i) && offsets[j] == start;
            if (offsets[j] > start)
                end = std::min(end, offsets[j]);
        }
        if (follows || start < 0 || start >= end)
            continue;
        const QStringView text = run.mText.sliced(start, end - start);
        DrawLacking(run, i, text);
    }
    drawHad(from, count);
}

// Draws one missing character with other faces' glyphs, at the place the line gave it. It calls
// DrawRun, which does not look for missing glyphs, so a mark drawn here does not lead back here.
void QKPDFPaintEngine::DrawLacking(const Run& run, qsizetype index, QStringView text) {
    const QRawFont font = run.mGlyphs->rawFont();
    const QList<QPointF> positions = run.mGlyphs->positions();
    const QPointF at = run.mOrigin + positions[index];
    const QKFallbackGlyphs fallback = QKShapeWithFallbacks(font, text);
    if (fallback.mRuns.empty()) {
        // No face has it: the face's mark of a missing character, read as the text.
        QGlyphRun missing;
        missing.setRawFont(font);
        missing.setGlyphIndexes({0});
        missing.setPositions({QPointF()});
        DrawRun({at, &missing, text, {}});
        return;
    }
    // The cell the line gave the character, which the stand-in is narrowed to when wider.
    const bool followed = index + 1 < positions.size() &&
                          std::abs(positions[index + 1].y() - positions[index].y()) <= 0.001;
    const double cell = followed ? positions[index + 1].x() - positions[index].x()
                                 : font.advancesForGlyphIndexes(QList<quint32>{0}).value(0).x();
    const QTransform kept = mTransform;
    // Narrows about the glyph's own origin, so that its left edge stays put: a cell of 6 for an
    // advance of 8 scales by 0.75. DrawRun reads mTransform, so it is changed for the calls below
    // and must be put back after them.
    if (cell > 0 && fallback.mAdvance > cell)
        mTransform = QTransform::fromTranslate(-at.x(), -at.y()) *
                     QTransform::fromScale(cell / fallback.mAdvance, 1) *
                     QTransform::fromTranslate(at.x(), at.y()) * kept;
    // One glyph stands for the text in its face's map; more stand for it together.
    static constexpr int kFirst[] = {0};
    const bool single =
        fallback.mRuns.size() == 1 && fallback.mRuns[0].glyphIndexes().size() == 1;
    const std::span<const int> offsets =
        single ? std::span<const int>(kFirst) : std::span<const int>();
    QStringView shown = text;
    for (const QGlyphRun& glyphs : fallback.mRuns) {
        DrawRun({at, &glyphs, shown, offsets});
        // The first run carries the text for all of them; given again, it would be read once for
        // each run.
        shown = {};
    }
    mTransform = kept;
}

// Writes the run as a text object, or returns false with nothing written when there is no face for
// it. An empty run counts as drawn.
bool QKPDFPaintEngine::DrawRunAsText(const Run& run) {
    const QRawFont font = run.mGlyphs->rawFont();
    const QList<quint32> glyphs = run.mGlyphs->glyphIndexes();
    const QList<QPointF> positions = run.mGlyphs->positions();
    const qsizetype count = std::min(glyphs.size(), positions.size());
    if (count == 0)
        return true;
    // Points into `glyphs`, which has to outlive it.
    const std::span<const quint32> drawn(glyphs.constData(), size_t(count));
    const std::span<const int> offsets =
        run.mOffsets.size() >= size_t(count) ? run.mOffsets : std::span<const int>();
    const QKPDFFonts::Face* face = mFonts.Use(font, drawn, run.mText, offsets);
    if (face == nullptr)
        return false;
    mPageResources.AddFont(face->GetName(), face->GetObject());

    WriteClip();
    const QBrush pen = mPen.brush();
    // Text is painted by filling, so the pen's colour and alpha go in as those of the fill.
    WriteFillColor(pen.color());
    WriteAlphas(pen.color().alphaF(), PenAlpha());
    const double size = font.pixelSize();
    // A run whose text is not known glyph by glyph (a shaper's) gives it to the glyphs together.
    const bool textAsAWhole = offsets.empty() && !run.mText.empty();
    if (textAsAWhole) {
        mContent += "/Span << /ActualText ";
        QKAppendPDFTextString(mContent, run.mText);
        mContent += " >> BDC\n";
    }
    mContent += "BT\n";
    QKAppendPDFName(mContent, face->GetName());
    mContent += ' ';
    QKAppendPDFNumber(mContent, size);
    mContent += " Tf\n";
    // Glyphs stand upright in the flipped page: the text space turns y up again.
    const auto startAt = [&](qsizetype i) {
        const QPointF at = run.mOrigin + positions[i];
        WriteMatrix(QTransform(1, 0, 0, -1, at.x(), at.y()) * mTransform, "Tm");
        mContent += "[<";
    };
    // The shift of each glyph from where the advance of the one before left the pen. The shift
    // most glyphs share goes into the character spacing, the others into the string array. The
    // loops read and write through plain pointers, which the stream's appends cannot move.
    const QPointF* points = positions.constData();
    mShifts.resize(size_t(count));
    double* shifts = mShifts.data();
    shifts[0] = 0;
    mRoundedShifts.resize(size_t(count));
    qint64* rounded = mRoundedShifts.data();
    size_t sameLine = 0;
    for (qsizetype i = 1; i < count; ++i) {
        const QPointF step = points[i] - points[i - 1];
        // Widths are in thousandths of the text size. At size 12 a width of 500 advances by 6, so
        // a step of 6.5 is a shift of 0.5, counted as 500 below.
        shifts[i] = step.x() - face->GetWidth(drawn[size_t(i - 1)]) * size / 1000;
        if (std::abs(step.y()) <= 0.001)
            rounded[sameLine++] = RoundShift(shifts[i] * 1000);
    }
    mRoundedShifts.resize(sameLine);
    // A run of one glyph leaves the spacing as it is.
    const double spacing =
        sameLine == 0 ? mWritten.mCharacterSpacing : double(MostCommon(mRoundedShifts)) / 1000;
    // The spacing outlasts the text object and is saved and restored by q and Q, so it is tracked
    // in mWritten like the colours.
    if (spacing != mWritten.mCharacterSpacing) {
        mWritten.mCharacterSpacing = spacing;
        QKAppendPDFNumber(mContent, spacing);
        mContent += " Tc\n";
    }
    // The glyphs' hex digits gather here between the stream's other writes.
    static constexpr char kHex[] = "0123456789ABCDEF";
    char hex[256];
    size_t held = 0;
    // Has to run before anything else is appended to the stream, or the digits held would come out
    // after it.
    const auto flush = [&] {
        mContent.append(hex, held);
        held = 0;
    };
    startAt(0);
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) {
            const QPointF step = points[i] - points[i - 1];
            const double shift = shifts[i] - spacing;
            // TJ moves along the line alone, so a glyph off the line ends the array and starts
            // another with a matrix of its own.
            if (std::abs(step.y()) > 0.001) {
                flush();
                mContent += ">] TJ\n";
                startAt(i);
            } else if (std::abs(shift) > 0.001 && size > 0) {
                // In thousandths of the text size, against the direction of writing.
                flush();
                mContent += "> ";
                // TJ subtracts its numbers, hence the sign. With a spacing of 0.5 and a shift of
                // 0.7 at size 12, the remaining 0.2 is written as -16.667.
                QKAppendPDFNumber(mContent, -shift * 1000 / size);
                mContent += " <";
            }
        }
        if (held + 4 > sizeof hex)
            flush();
        // A glyph is a two-byte code, its index in four hex digits: 42 is written 002A.
        const quint32 glyph = drawn[size_t(i)];
        hex[held] = kHex[(glyph >> 12) & 0xf];
        hex[held + 1] = kHex[(glyph >> 8) & 0xf];
        hex[held + 2] = kHex[(glyph >> 4) & 0xf];
        hex[held + 3] = kHex[glyph & 0xf];
        held += 4;
    }
    flush();
    mContent += ">] TJ\nET\n";
    if (textAsAWhole)
        mContent += "EMC\n";
    return true;
}

// Fills the glyphs' shapes as one path. The page then shows the run but holds no text for it.
void QKPDFPaintEngine::DrawRunAsOutlines(const Run& run) {
    const QRawFont font = run.mGlyphs->rawFont();
    const QList<quint32> glyphs = run.mGlyphs->glyphIndexes();
    const QList<QPointF> positions = run.mGlyphs->positions();
    QPainterPath outlines;
    // Contours and neighbouring glyphs may overlap, and the odd-even rule would leave holes there.
    outlines.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i)
        outlines.addPath(font.pathForGlyph(glyphs[i]).translated(run.mOrigin + positions[i]));
    Fill(outlines, mPen.brush().style() == Qt::NoBrush ? QBrush(mPen.color()) : mPen.brush());
}
