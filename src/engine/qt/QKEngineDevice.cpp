#include "engine/qt/QKEngineDevice.h"

#include "engine/qt/QKEngineFonts.h"
#include "engine/qt/QKEngineLineCache.h"
#include "text/qt/QKGlyphRuns.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPen>
#include <QRegion>
#include <QTextLayout>

#include <vector>

namespace {

constexpr double kComponentScale = 65535.0;

QRectF ToQt(const pg_device_rect& rect) {
    return QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom));
}

// The shaper places the glyphs: the run drawn as text of the resolved font at the size.
void DrawShaped(QPainter& painter, const QKEngineFontEntry& entry, double size, const QColor& color,
                const QString& text, const QPointF& origin) {
    QFont font = entry.mFace->GetFont();
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(size * 72.0 / (dpi > 0 ? dpi : 72));
    QTextLayout layout(text, font, painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const QPointF topLeft(origin.x(), origin.y() - line.ascent());
    painter.save();
    painter.setPen(color);
    if (dynamic_cast<QKGlyphRunEngine*>(painter.paintEngine()) != nullptr) {
        // An engine that writes text itself gets the shaped glyphs with the text they show, the
        // first run of the line standing for all of it.
        QStringView shown = text;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            QKDrawGlyphRun(painter, topLeft, run, shown, {});
            shown = {};
        }
    } else {
        layout.draw(&painter, topLeft);
    }
    painter.restore();
}

} // namespace

QColor QKEngineColor(const color_value& color) {
    return QColor::fromRgbF(float(color.red / kComponentScale),
                            float(color.green / kComponentScale),
                            float(color.blue / kComponentScale), 1.0f);
}

pg_font_metrics QKEngineDevice::GetFontMetrics(const pg_font_request& font) {
    const QKEngineFontEntry& entry = QKEngineFontEntryFor(font);
    return {entry.mFace->GetAscent(font.size), entry.mFace->GetDescent(font.size),
            entry.mFace->GetLeading(font.size), false};
}

void QKEngineDevice::MeasureRun(const pg_font_request& font, const uint16_t* units, int64_t count,
                                float* positions) {
    QKEngineMeasureRun(QKEngineFontEntryFor(font), units, count, positions);
}

void QKEngineDevice::DrawRun(const pg_font_request& font, const color_value& color,
                             const uint16_t* units, int64_t count, const float* positions,
                             const pg_device_point& origin) {
    if (!CanDraw() || count <= 0)
        return;
    const QKEngineFontEntry& entry = QKEngineFontEntryFor(font);
    const QColor pen = QKEngineColor(color);
    if (QKEngineShapesItself(entry.mFamily)) {
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(units), count);
        DrawShaped(*mPainter, entry, font.size, pen, text, QPointF(origin.h, origin.v));
        return;
    }
    const QKEngineLineCache::Line& line = QKEngineLineCache::The().Get(*entry.mFace, units, count);
    // The buffers of the run before are filled again: the kept glyph run shares the positions
    // only while it draws, so sizing them keeps their room. They are written through plain
    // pointers, glyph by glyph.
    const qsizetype glyphs = line.mGlyphs.size();
    mPlaced.resize(glyphs);
    mOffsets.resize(size_t(glyphs));
    QPointF* placed = mPlaced.data();
    int* offsets = mOffsets.data();
    const int64_t* units_of_glyphs = line.mUnitOfGlyph.data();
    for (qsizetype g = 0; g < glyphs; ++g) {
        const int64_t unit = units_of_glyphs[g];
        placed[g] = QPointF(double(positions[unit]), 0);
        offsets[g] = int(unit);
    }
    // A raw font made from the Qt font, never from a file, so that a PDF embeds the face.
    mRun.setRawFont(entry.mFace->GetRawFont(font.size));
    mRun.setGlyphIndexes(line.mGlyphs);
    mRun.setPositions(mPlaced);
    // Only the pen changes, so only the pen is put back, instead of the painter saving and
    // restoring its whole state (clip, transform, font, brush) for each run.
    const QPen kept = mPainter->pen();
    // The runs' pen is kept from run to run: a pen is made again only for a new colour.
    if (mRunPen.color() != pen)
        mRunPen.setColor(pen);
    mPainter->setPen(mRunPen);
    QKDrawGlyphRun(*mPainter, QPointF(origin.h, origin.v), mRun,
                   QStringView(reinterpret_cast<const char16_t*>(units), qsizetype(count)),
                   mOffsets);
    mPainter->setPen(kept);
    mRun.setPositions({});
    mRun.setGlyphIndexes({});
}

void QKEngineDevice::FillRect(const pg_device_rect& rect, const color_value& color) {
    if (CanDraw())
        mPainter->fillRect(ToQt(rect), QKEngineColor(color));
}

void QKEngineDevice::DrawLine(const pg_device_point& from, const pg_device_point& to,
                              const color_value& color, double width, bool dashed) {
    if (!CanDraw())
        return;
    mPainter->save();
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QKEngineColor(color), width);
    if (dashed)
        pen.setDashPattern({2, 2});
    mPainter->setPen(pen);
    mPainter->drawLine(QPointF(from.h, from.v), QPointF(to.h, to.v));
    mPainter->restore();
}

void QKEngineDevice::DrawHighlight(const pg_device_rect& rect, const color_value& fill,
                                   const color_value& stroke, double stroke_width, bool exclusion) {
    if (!CanDraw())
        return;
    mPainter->save();
    mPainter->setCompositionMode(exclusion ? QPainter::CompositionMode_Exclusion
                                           : QPainter::CompositionMode_Multiply);
    mPainter->fillRect(ToQt(rect), QKEngineColor(fill));
    if (stroke_width > 0) {
        mPainter->setPen(QPen(QKEngineColor(stroke), stroke_width));
        mPainter->setBrush(Qt::NoBrush);
        mPainter->drawRect(ToQt(rect));
    }
    mPainter->restore();
}

void QKEngineDevice::InvertRect(const pg_device_rect& rect) {
    if (!CanDraw())
        return;
    mPainter->save();
    mPainter->setCompositionMode(QPainter::CompositionMode_Difference);
    mPainter->fillRect(ToQt(rect), Qt::white);
    mPainter->restore();
}

bool QKEngineDevice::GetClipBounds(pg_device_rect* bounds) const {
    if (!CanDraw() || !mPainter->hasClipping())
        return false;
    const QRectF clip = mPainter->clipBoundingRect();
    *bounds = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    return true;
}

void QKEngineDevice::SetClip(const pg_device_rect* rects, int64_t count) {
    if (!CanDraw())
        return;
    if (count <= 0) {
        mPainter->setClipping(false);
        return;
    }
    QRegion region;
    for (int64_t i = 0; i < count; ++i)
        region += ToQt(rects[i]).toAlignedRect();
    mPainter->setClipRegion(region, Qt::IntersectClip);
}

void QKEngineDevice::SaveState() {
    if (CanDraw())
        mPainter->save();
}

void QKEngineDevice::RestoreState() {
    if (CanDraw())
        mPainter->restore();
}
