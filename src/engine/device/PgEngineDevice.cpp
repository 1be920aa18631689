/*
 * Finds the device a record measures or draws with and turns the engine's own values into the
 * device's terms. Fonts, packed scales and integer rectangles become requests, ratios and
 * fractional rectangles.
 */
#include "engine/device/PgEngineDevice.h"

#include "engine/geometry/PgEngineFixed.h"
#include "engine/record/PgEngineGlobals.h"

#include <algorithm>

namespace {

// The units of a name field, length-prefixed or (when flagged) zero-terminated.
void NameUnits(const uint16_t* field, bool zero_terminated, const uint16_t** units,
               int64_t* length) {
    // The scan stops at the field's size, so a name that fills the field needs no terminator. In
    // the other form the first unit is the length, capped to the units after it.
    if (zero_terminated) {
        int64_t n = 0;
        while (n < kPgFontNameUnits && field[n])
            ++n;
        *units = field;
        *length = n;
        return;
    }
    *units = field + 1;
    *length = std::min<int64_t>(field[0], kPgFontNameUnits - 1);
}

} // namespace

PgEngineDevice* PgEngineDeviceOf(const pg_port* port) {
    return port ? static_cast<PgEngineDevice*>(port->context) : nullptr;
}

PgEngineDevice* PgEngineMeasuringDevice(const rozav_rec* rec) {
    if (!rec)
        return nullptr;
    if (PgEngineDevice* device = PgEngineDeviceOf(&rec->port))
        return device;
    return rec->globals ? PgEngineDeviceOf(&rec->globals->default_port) : nullptr;
}

// Unlike measuring, drawing has no fallback to the default port.
PgEngineDevice* PgEngineDrawingDevice(const rozav_rec* rec) {
    PgEngineDevice* device = rec ? PgEngineDeviceOf(&rec->port) : nullptr;
    return device && device->CanDraw() ? device : nullptr;
}

// Style and font may both be null. The request's name points into the font record, which must
// outlive the request.
pg_font_request PgEngineFontRequest(const style_info* style, const font_record* font,
                                    double scale) {
    pg_font_request request;
    if (font) {
        NameUnits(font->name, font->font_words[0] & kPgFontNameZeroTerminated, &request.name,
                  &request.name_length);
        // The alternative name is used only when the first is empty.
        if (request.name_length == 0)
            NameUnits(font->alt_name, font->font_words[0] & kPgFontAltNameZeroTerminated,
                      &request.name, &request.name_length);
    }
    // Points are fixed-point; a missing or non-positive size becomes 12 points.
    const int64_t point = style && style->point > 0 ? style->point : 12 * kPgFixedOne;
    request.size = double(point) / double(kPgFixedOne) * scale;
    request.bold = style && style->styles[kPgStyleBold] != 0;
    request.italic = style && style->styles[kPgStyleItalic] != 0;
    return request;
}

// The high word is the numerator and the low word the denominator, with 0 read as 1; a negative
// value inverts the ratio. So 0x00030002 gives 1.5 and its negative two thirds. A zero numerator
// gives 1, which also keeps the inverted case from dividing by zero.
double PgEngineScaleRatio(int64_t scale) {
    if (scale == 0)
        return 1;
    const int64_t packed = scale < 0 ? -scale : scale;
    const double numerator = double((packed >> 16) & 0xFFFF);
    const double denominator = double((packed & 0xFFFF) ? (packed & 0xFFFF) : 1);
    if (numerator == 0)
        return 1;
    return scale < 0 ? denominator / numerator : numerator / denominator;
}

pg_device_rect PgEngineDeviceRect(const rectangle& rect) {
    return {double(rect.left), double(rect.top), double(rect.right), double(rect.bottom)};
}
