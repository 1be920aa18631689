#include "platform/printing/pdf/QKFallbackGlyphs.h"

#include <QFont>
#include <QTextLayout>

#include <algorithm>

namespace {

// The layout is made at this pixel size and scaled to the face's: a size in pixels needs no
// device, and at it the glyphs' places hardly round.
constexpr int kShapingSize = 1000;

} // namespace

QKFallbackGlyphs QKShapeWithFallbacks(const QRawFont& face, QStringView text) {
    QKFallbackGlyphs glyphs;
    const double size = face.pixelSize();
    if (text.isEmpty() || size <= 0)
        return glyphs;
    QFont font(face.familyName());
    font.setStyleName(face.styleName());
    font.setPixelSize(kShapingSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text.toString(), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return glyphs;
    const double scale = size / kShapingSize;
    for (QGlyphRun run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        // Glyph 0 is a face's mark for a character it lacks: a run of nothing else draws none.
        if (std::all_of(indexes.begin(), indexes.end(), [](quint32 glyph) { return glyph == 0; }))
            continue;
        QRawFont raw = run.rawFont();
        raw.setPixelSize(size);
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position = QPointF(position.x() * scale, (position.y() - line.ascent()) * scale);
        run.setRawFont(raw);
        run.setPositions(positions);
        glyphs.mRuns.push_back(std::move(run));
    }
    glyphs.mAdvance = line.naturalTextWidth() * scale;
    return glyphs;
}
