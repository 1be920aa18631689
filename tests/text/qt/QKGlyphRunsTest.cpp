/*
 * Checks how QKDrawGlyphRun passes a glyph run to the paint engine behind a QPainter. A recording
 * device supplies an engine derived from QKGlyphRunEngine; the painter sends it state changes
 * through updateState and then calls drawTextItem, where the engine copies the parked run and the
 * current state into a list. The tests read that list once painting is over. A second test paints
 * on a QImage, whose engine is not of that kind, and looks for dark pixels instead.
 */
#include "text/qt/QKGlyphRuns.h"

#include "text/qt/QKFontFace.h"

#include "support/text/qt/FontSpecs.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// An engine that keeps the state the painter handed it and, for each text item, the run it
// found parked and the state at that moment.
class RecordingEngine : public QKGlyphRunEngine {
public:
    struct Drawn {
        bool mParked = false;
        QPointF mOrigin;
        QString mText;
        std::vector<int> mOffsets;
        QList<quint32> mGlyphs;
        QTransform mTransform;
        QColor mPen;
        bool mClipped = false;
        QRectF mClipBounds;
    };

    // Claiming every feature makes QPainter pass transforms, clips and pens on as state rather
    // than emulate them, so updateState gets to see them.
    RecordingEngine() : QKGlyphRunEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // QPainter marks what has changed, and just the marked parts are read; the members carry the
    // rest over from earlier calls. The transform is taken before the clip because the clip is
    // mapped through it.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform)
            mTransform = state.transform();
        if (state.state() & DirtyPen)
            mPen = state.pen().color();
        if (state.state() & DirtyClipEnabled)
            mClipped = state.isClipEnabled();
        if (state.state() & (DirtyClipRegion | DirtyClipPath)) {
            // The clip arrives as a path or as a region, depending on the flag. A region is turned
            // into a path so that both can be mapped the same way.
            const QPainterPath clip = state.state() & DirtyClipPath
                                          ? state.clipPath()
                                          : [&] {
                                                QPainterPath path;
                                                path.addRegion(state.clipRegion());
                                                return path;
                                            }();
            mClipped = state.clipOperation() != Qt::NoClip;
            // Mapping now keeps the bounds in device coordinates, so a translation made after the
            // clip was set does not shift them. Without a clip the bounds are reset to an empty
            // rectangle.
            mClipBounds = mClipped ? mTransform.map(clip).boundingRect() : QRectF();
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {
        // The four empty braces are the origin, text, offsets and glyphs, which stay empty when no
        // run is parked.
        Drawn drawn{GetParkedRun() != nullptr, {}, {}, {}, {}, mTransform, mPen, mClipped,
                    mClipBounds};
        if (const Run* run = GetParkedRun()) {
            // The run's contents are copied, so the checks made after painting do not depend on
            // the run still being parked.
            drawn.mOrigin = run->mOrigin;
            drawn.mText = run->mText.toString();
            drawn.mOffsets.assign(run->mOffsets.begin(), run->mOffsets.end());
            drawn.mGlyphs = run->mGlyphs->glyphIndexes();
        }
        mDrawn.push_back(drawn);
    }

    std::vector<Drawn> mDrawn;

private:
    QTransform mTransform;
    QColor mPen;
    bool mClipped = false;
    QRectF mClipBounds;
};

class RecordingDevice : public QPaintDevice {
public:
    // The painter needs a non-const engine from this const method, which is why mEngine is
    // mutable.
    QPaintEngine* paintEngine() const override { return &mEngine; }
    // At 72 dots per inch one point is one pixel, and 200 pixels each way leave room for the clip
    // from 10 to 60.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

    mutable RecordingEngine mEngine;
};

// The glyph indexes and the raw font must come from the same face, since an index means nothing in
// another font. The positions are set by hand at steps of 7.25, so the fourth glyph stands at x =
// 21.75.
QGlyphRun RunOf(const QString& text, double size) {
    const QKFontFace& face = QKFontFace::ForSpec(MakeFontSpec("Courier Quillstone", 12));
    QGlyphRun run;
    run.setRawFont(face.GetRawFont(size));
    const QList<quint32> glyphs = face.GetGlyphs(text);
    QList<QPointF> positions;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        positions.append(QPointF(7.25 * double(i), 0));
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

} // namespace

TEST(GlyphRunHandOver, TheEngineFindsTheRunWithTheStateSetJustBeforeIt) {
    RecordingDevice device;
    const QGlyphRun run = RunOf("FADE", 12);
    const QString text = QStringLiteral("FADE");
    const std::vector<int> offsets = {0, 1, 2, 3};
    {
        QPainter painter(&device);
        painter.save();
        painter.setClipRect(QRectF(10, 10, 50, 50));
        painter.translate(5, 7);
        painter.setPen(Qt::red);
        QKDrawGlyphRun(painter, QPointF(20, 30), run, text, offsets);
        painter.restore();
        // After the restore: no clip, no transform, the default pen.
        QKDrawGlyphRun(painter, QPointF(1, 2), run, text, {});
        painter.drawText(QPointF(0, 50), QStringLiteral("Qt's own"));
    }
    const std::vector<RecordingEngine::Drawn>& drawn = device.mEngine.mDrawn;
    // An assertion that stops the test, because the elements are indexed below. More than three
    // items are allowed, as Qt may split the text it lays out itself.
    ASSERT_GE(drawn.size(), 3u);

    const RecordingEngine::Drawn& first = drawn[0];
    EXPECT_TRUE(first.mParked);
    // The origin arrives as passed in; the translation by (5, 7) is found in the transform and is
    // not added to it.
    EXPECT_EQ(first.mOrigin, QPointF(20, 30));
    EXPECT_EQ(first.mText, text);
    EXPECT_EQ(first.mOffsets, offsets);
    EXPECT_EQ(first.mGlyphs, run.glyphIndexes());
    EXPECT_EQ(first.mTransform, QTransform::fromTranslate(5, 7));
    EXPECT_EQ(first.mPen, QColor(Qt::red));
    EXPECT_TRUE(first.mClipped);
    // The clip was set before the translation, so it stays at (10, 10) and not (15, 17).
    EXPECT_EQ(first.mClipBounds, QRectF(10, 10, 50, 50));

    const RecordingEngine::Drawn& second = drawn[1];
    EXPECT_TRUE(second.mParked);
    EXPECT_EQ(second.mOrigin, QPointF(1, 2));
    EXPECT_TRUE(second.mOffsets.empty());
    EXPECT_EQ(second.mTransform, QTransform());
    EXPECT_EQ(second.mPen, QColor(Qt::black));
    EXPECT_FALSE(second.mClipped);

    EXPECT_FALSE(drawn.back().mParked) << "text Qt lays out itself comes without a run";
}

TEST(GlyphRunHandOver, AnyOtherEngineJustDrawsTheGlyphs) {
    QImage drawn(80, 30, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        painter.setPen(Qt::black);
        QKDrawGlyphRun(painter, QPointF(2, 20), RunOf("HELLO", 14), u"HELLO", {});
    }
    // Counting pixels darker than mid-grey shows that glyphs were drawn without tying the test to
    // their exact rendering.
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);
}
