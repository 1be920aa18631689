// The drawing device through which the engine measures and draws text: font metrics, the
// widths of runs, and the drawing of text, rectangles, lines, highlights and the caret. The
// platform layer implements it over its drawing context; a port's context is a device.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// A font as the engine asks for it: the family name a document gives (its font record's
// name; empty for the platform's default family), the size in points and the two traits.
struct pg_font_request {
    const uint16_t* name = nullptr;
    int64_t name_length = 0;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

// Metrics of a font at its size, before the engine rounds them.
struct pg_font_metrics {
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    bool right_to_left = false;
};

// A rectangle or point of the drawing port in fractional units.
struct pg_device_rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct pg_device_point {
    double h = 0;
    double v = 0;
};

class PgEngineDevice {
public:
    virtual ~PgEngineDevice() = default;

    virtual pg_font_metrics GetFontMetrics(const pg_font_request& font) = 0;
    // Fills count + 1 positions: the left edge of each character of the run, from 0, and the
    // run's width last.
    virtual void MeasureRun(const pg_font_request& font, const uint16_t* units, int64_t count,
                            float* positions) = 0;

    // Whether there is anything to draw into; a measuring device draws nothing.
    virtual bool CanDraw() const = 0;
    // Draws character i of the run with its left edge at origin.h + positions[i] on the
    // baseline origin.v.
    virtual void DrawRun(const pg_font_request& font, const color_value& color,
                         const uint16_t* units, int64_t count, const float* positions,
                         const pg_device_point& origin) = 0;
    virtual void FillRect(const pg_device_rect& rect, const color_value& color) = 0;
    // A line of the width, not antialiased; dashed two on, two off.
    virtual void DrawLine(const pg_device_point& from, const pg_device_point& to,
                          const color_value& color, double width, bool dashed) = 0;
    // Fills and strokes a highlight, blending it by exclusion (on dark backgrounds) or by
    // multiplication.
    virtual void DrawHighlight(const pg_device_rect& rect, const color_value& fill,
                               const color_value& stroke, double stroke_width, bool exclusion) = 0;
    // Inverts the rectangle, so that drawing it twice puts back what was there: the caret.
    virtual void InvertRect(const pg_device_rect& rect) = 0;
    // Limits drawing to the rectangles; none lifts the limit.
    virtual void SetClip(const pg_device_rect* rects, int64_t count) = 0;
    // The bounds of the limit in force; false when drawing is not limited.
    virtual bool GetClipBounds(pg_device_rect* bounds) const = 0;
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
};

// The device of a port, or null for a port without one.
PgEngineDevice* PgEngineDeviceOf(const pg_port* port);
// The device a record measures with: its port's, else the globals' default one.
PgEngineDevice* PgEngineMeasuringDevice(const rozav_rec* rec);
// The device a record draws with, or null when it cannot draw.
PgEngineDevice* PgEngineDrawingDevice(const rozav_rec* rec);

// The font of a style with its font record, the size multiplied by the scale.
pg_font_request PgEngineFontRequest(const style_info* style, const font_record* font, double scale);
// The ratio of a packed scale factor; 1 for none.
double PgEngineScaleRatio(int64_t scale);
// An engine rectangle in the device's units.
pg_device_rect PgEngineDeviceRect(const rectangle& rect);
