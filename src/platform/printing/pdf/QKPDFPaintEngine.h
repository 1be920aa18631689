// The paint engine of our PDF writer: it turns what a painter draws on a page into the page's
// content stream and the list of resources the page uses. State is written only when a drawing
// needs it and differs from what the stream holds, so nothing is written twice.
#pragma once

#include "platform/printing/pdf/QKPDFResources.h"
#include "text/qt/QKGlyphRuns.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <string>
#include <string_view>
#include <vector>

class QKPDFFonts;

class QKPDFPaintEngine : public QKGlyphRunEngine {
public:
    // Draws with the document's shared resources and fonts.
    QKPDFPaintEngine(QKPDFResources& resources, QKPDFFonts& fonts);

    // Starts a page of that height in points: the painter's state stays and is written again on
    // it as the drawing needs.
    void BeginPage(double height);
    // The page's content stream, which the call closes, and the resources it uses.
    std::string TakeContent();
    const QKPDFPageResources& GetPageResources() const { return mPageResources; }

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& point, const QTextItem& item) override;
    Type type() const override { return QPaintEngine::User; }

    // The other overloads convert to those above.
    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

private:
    // What the content stream holds now: the defaults at each page.
    struct Written {
        QColor mFill = Qt::black;
        QColor mStroke = Qt::black;
        double mWidth = 1;
        int mCap = 0;
        int mJoin = 0;
        double mMiter = 10;
        std::string mDashes = "[] 0";
        std::string mState; // the ExtGState; empty for the defaults
        double mCharacterSpacing = 0;
    };

    void SetClip(Qt::ClipOperation operation, QPainterPath path);
    void WriteClip();
    // The colour's components and the operator that sets it.
    void WriteColor(const QColor& color, std::string_view op);
    void WriteFillColor(const QColor& color);
    void WriteStroke(const QPen& pen);
    // The graphics state for a fill of one alpha and a stroke of another, in the composition
    // mode and opacity wanted.
    void WriteAlphas(double fillAlpha, double strokeAlpha);
    void WritePath(const QPainterPath& path, const QTransform& transform);
    // The matrix and the operator that sets it: "cm" or, inside a text object, "Tm".
    void WriteMatrix(const QTransform& matrix, std::string_view op = "cm");
    void WritePoint(const QPointF& point);
    void Fill(const QPainterPath& path, const QBrush& brush);
    void FillGradient(const QPainterPath& path, const QBrush& brush);
    void Stroke(const QPainterPath& path);
    void DrawImage(const QRectF& rect, const QImage& image, qint64 key);
    // As text in its face, or as outlines where the face cannot be embedded.
    void DrawRun(const Run& run);
    // A run whose text is known glyph by glyph and which holds glyphs its face lacks: the
    // glyphs it has as they are, each character it lacks with a face that has it.
    void DrawWithFallbacks(const Run& run);
    // The character of the glyph at the index, which the run's face lacks, drawn in its cell
    // with the faces that stand in for it; with the face's mark of a missing character, read as
    // the text, when none has it.
    void DrawLacking(const Run& run, qsizetype index, QStringView text);
    void DrawRunAsOutlines(const Run& run);
    // False when the face cannot be embedded.
    bool DrawRunAsText(const Run& run);
    double PenAlpha() const;

    QKPDFResources& mResources;
    QKPDFFonts& mFonts;
    double mPageHeight = 0;
    std::string mContent;
    QKPDFPageResources mPageResources;

    // What the painter wants.
    QPen mPen;
    QBrush mBrush;
    double mOpacity = 1;
    QPainter::CompositionMode mMode = QPainter::CompositionMode_SourceOver;
    QTransform mTransform;
    // The clip as paths in device space, each narrowing the one before.
    std::vector<QPainterPath> mClip;
    bool mClipEnabled = false;
    bool mClipChanged = false;

    // The shifts of a run's glyphs, kept from run to run so that drawing one allocates nothing.
    std::vector<double> mShifts;
    std::vector<qint64> mRoundedShifts;

    // What the stream holds.
    Written mWritten;
    // What the page's base state holds, which the end of a clip returns to.
    Written mBaseWritten;
    std::vector<QPainterPath> mWrittenClip;
};
