/*
 * Draws a glyph run and, for a QKGlyphRunEngine, parks the run with its text in the engine for the
 * length of the draw call.
 */
#include "text/qt/QKGlyphRuns.h"

#include <QPainter>

namespace {
// Takes the run off the engine however the drawing ends.
class ParkedRun {
public:
    ParkedRun(const QKGlyphRunEngine::Run*& slot, const QKGlyphRunEngine::Run& run)
        : mSlot(slot) {
        mSlot = &run;
    }
    ~ParkedRun() { mSlot = nullptr; }
    ParkedRun(const ParkedRun&) = delete;
    ParkedRun& operator=(const ParkedRun&) = delete;

private:
    const QKGlyphRunEngine::Run*& mSlot;
};
} // namespace

void QKDrawGlyphRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
                    QStringView text, std::span<const int> offsets) {
    auto* engine = dynamic_cast<QKGlyphRunEngine*>(painter.paintEngine());
    if (engine == nullptr) {
        painter.drawGlyphRun(origin, run);
        return;
    }
    const QKGlyphRunEngine::Run parked{origin, &run, text, offsets};
    // Declared after parked, so that the slot is cleared before the run it points to goes away.
    const ParkedRun guard(engine->mParked, parked);
    painter.drawGlyphRun(origin, run);
}
