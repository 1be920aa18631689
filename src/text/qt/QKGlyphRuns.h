// Glyph runs handed to a painter with the text they show. An engine that writes text itself (the
// PDF writer) takes the run whole: its glyphs at full precision and the text each stands for.
// Any other engine just draws the glyphs.
#pragma once

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPointF>
#include <QStringView>

#include <span>

class QPainter;

// A paint engine that writes the runs drawn through QKDrawGlyphRun itself. The painter first
// hands the engine its state (transform, clip, pen) and then calls drawTextItem, where the
// engine finds the run parked for it. Text that Qt lays out itself comes without one.
class QKGlyphRunEngine : public QPaintEngine {
public:
    struct Run {
        QPointF mOrigin;
        const QGlyphRun* mGlyphs = nullptr;
        QStringView mText;
        // For each glyph, where its text starts in mText; empty when the glyphs stand for mText
        // only together (or for nothing, when it is empty too).
        std::span<const int> mOffsets;
    };

    explicit QKGlyphRunEngine(PaintEngineFeatures features) : QPaintEngine(features) {}

protected:
    // The run being drawn, while drawTextItem runs for it; null otherwise.
    const Run* GetParkedRun() const { return mParked; }

private:
    friend void QKDrawGlyphRun(QPainter&, const QPointF&, const QGlyphRun&, QStringView,
                               std::span<const int>);
    const Run* mParked = nullptr;
};

// Draws the run at the origin. `offsets` holds, for each glyph, where the text it stands for
// begins in `text` (a glyph stands for the text up to the next greater offset of a later glyph);
// empty when the glyphs stand for the text only together, as a shaper's do.
void QKDrawGlyphRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
                    QStringView text, std::span<const int> offsets);
