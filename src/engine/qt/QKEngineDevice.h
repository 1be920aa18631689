// The engine's drawing device on Qt: measures through the program's fonts and draws into a
// QPainter (a window, an image, a printer or a PDF). Without a painter it only measures.
#pragma once

#include "engine/device/PgEngineDevice.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <vector>

class QKEngineDevice : public PgEngineDevice {
public:
    explicit QKEngineDevice(QPainter* painter = nullptr) : mPainter(painter) {}

    QPainter* GetPainter() const { return mPainter; }
    void SetPainter(QPainter* painter) { mPainter = painter; }

    pg_font_metrics GetFontMetrics(const pg_font_request& font) override;
    void MeasureRun(const pg_font_request& font, const uint16_t* units, int64_t count,
                    float* positions) override;
    bool CanDraw() const override { return mPainter && mPainter->isActive(); }
    // Glyph by glyph at the engine's positions, in the raw font of the resolved face; the
    // families whose shaping needs it are drawn as the shaper places them.
    void DrawRun(const pg_font_request& font, const color_value& color, const uint16_t* units,
                 int64_t count, const float* positions, const pg_device_point& origin) override;
    void FillRect(const pg_device_rect& rect, const color_value& color) override;
    void DrawLine(const pg_device_point& from, const pg_device_point& to, const color_value& color,
                  double width, bool dashed) override;
    void DrawHighlight(const pg_device_rect& rect, const color_value& fill,
                       const color_value& stroke, double stroke_width, bool exclusion) override;
    void InvertRect(const pg_device_rect& rect) override;
    void SetClip(const pg_device_rect* rects, int64_t count) override;
    bool GetClipBounds(pg_device_rect* bounds) const override;
    void SaveState() override;
    void RestoreState() override;

private:
    QPainter* mPainter;
    // Where DrawRun places a run's glyphs and the unit each stands for, kept between runs.
    QList<QPointF> mPlaced;
    std::vector<int> mOffsets;
    // The glyph run DrawRun hands the painter, kept so that a run makes no run of its own. It
    // holds the placed glyphs and the glyph indexes only while a run is drawn: holding them after
    // would make the next run's sizing copy its buffer.
    QGlyphRun mRun;
    // The solid pen of one point that DrawRun draws its runs with, in the last run's colour.
    QPen mRunPen{QColor(Qt::black)};
};

// An engine colour as a Qt colour: components of 0 to 65535, opaque.
QColor QKEngineColor(const color_value& color);
