/*
 * Converts colours between floating-point and 16-bit components and maps the case of 16-bit text
 * one unit at a time, leaving the case rules to QSStringUtils.
 */
#include "engine/utility/PgEnginePlatformServices.h"

#include "core/strings/QSStringUtils.h"

namespace {

constexpr double kComponentScale = 65535.0;

uint16_t ToComponent(double unit) {
    // Written as a negation so that NaN, which fails every comparison, gives 0 too.
    if (!(unit > 0))
        return 0;
    if (unit >= 1)
        return 0xFFFF;
    // The cast truncates: 0.5 gives 32767.5 and so 32767. The range checks above keep the product
    // within 16 bits.
    return uint16_t(unit * kComponentScale);
}

} // namespace

void PgEngineColorFromPlatform(const pg_platform_color* color, color_value* out) {
    *out = {ToComponent(color->red), ToComponent(color->green), ToComponent(color->blue), 0};
}

void PgEngineColorToPlatform(const color_value* color, pg_platform_color* out) {
    *out = {color->red / kComponentScale, color->green / kComponentScale,
            color->blue / kComponentScale, 1.0};
}

uint16_t PgEngineUpperChar(uint16_t unit) {
    return QSStringUtils::ToUpper(static_cast<unsigned short>(unit));
}

uint16_t PgEngineLowerChar(uint16_t unit) {
    return QSStringUtils::ToLower(static_cast<unsigned short>(unit));
}

void PgEngineChangeCase(const uint16_t* units, int64_t count, uint16_t* out, bool upper) {
    for (int64_t i = 0; i < count; ++i)
        out[i] = upper ? PgEngineUpperChar(units[i]) : PgEngineLowerChar(units[i]);
}
