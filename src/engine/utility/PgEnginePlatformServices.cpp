#include "engine/utility/PgEnginePlatformServices.h"

#include "core/strings/QSStringUtils.h"
#include "engine/record/PgEngineRecord.h"

namespace {

constexpr double kComponentScale = 65535.0;

uint16_t ToComponent(double unit) {
    if (!(unit > 0))
        return 0;
    if (unit >= 1)
        return 0xFFFF;
    return uint16_t(unit * kComponentScale);
}

// The resolution in dots per inch; the low 16 bits of the port's packed value.
int64_t Resolution(const rozav_rec* rec) {
    return rec->port_resolution & 0xFFFF;
}

int64_t RoundToUnit(int64_t value) {
    return (value + 0x8000) & ~int64_t(0xFFFF);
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

int64_t PgEngineToDevice(const rozav_rec* rec, int64_t value) {
    const int64_t resolution = Resolution(rec);
    if (resolution == 0 || resolution == 72)
        return RoundToUnit(value);
    return RoundToUnit(int64_t(__int128(value) * resolution / 72));
}

int64_t PgEngineFromDevice(const rozav_rec* rec, int64_t value) {
    const int64_t resolution = Resolution(rec);
    if (resolution == 0 || resolution == 72)
        return RoundToUnit(value);
    return RoundToUnit(int64_t(__int128(value) * 72 / resolution));
}

QSGenericRect<double> PgEngineRectToPlatform(const rectangle* rect, const co_ordinate* offset) {
    const double dh = offset ? double(offset->h) : 0;
    const double dv = offset ? double(offset->v) : 0;
    return QSGenericRect<double>(double(rect->left) + dh, double(rect->top) + dv,
                                 double(rect->right - rect->left),
                                 double(rect->bottom - rect->top));
}

void PgEngineRegionAddRect(QSRectArray& region, const rectangle* rect) {
    QSRectArrayAddRect(region, PgEngineRectToPlatform(rect, nullptr));
}

void PgEngineRectListAppend(QSRectArray& list, const rectangle* rect) {
    list.push_back(PgEngineRectToPlatform(rect, nullptr));
}

void PgEngineRegionSect(const QSRectArray& a, const QSRectArray& b, QSRectArray& out) {
    QSRectArrayIntersect(a, b, out);
}
