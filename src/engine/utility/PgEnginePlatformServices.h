// The platform's small services as the engine core asks for them: colours, case mapping,
// device resolution and the rectangle lists that areas become for drawing and clipping.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/styles/PgEngineStyles.h"
#include "text/regions/QSRectArray.h"

#include <cstdint>

struct rozav_rec;

// A platform colour: device-RGB components on the scale 0.0 to 1.0.
struct pg_platform_color {
    double red;
    double green;
    double blue;
    double alpha;
};

// Components × 65535, truncated; alpha 0.
void PgEngineColorFromPlatform(const pg_platform_color* color, color_value* out);
// Components ÷ 65535, alpha 1.0.
void PgEngineColorToPlatform(const color_value* color, pg_platform_color* out);

uint16_t PgEngineUpperChar(uint16_t unit);
uint16_t PgEngineLowerChar(uint16_t unit);
// Maps a run unit by unit into out, which has room for count units.
void PgEngineChangeCase(const uint16_t* units, int64_t count, uint16_t* out, bool upper);

// A 16.16 value converted from 72 units per inch to the record's device resolution, and
// back, rounded to a whole unit. A record without a resolution leaves the value as it is.
int64_t PgEngineToDevice(const rozav_rec* rec, int64_t value);
int64_t PgEngineFromDevice(const rozav_rec* rec, int64_t value);

// The platform rectangle of an engine rectangle, moved by the offset when given.
QSGenericRect<double> PgEngineRectToPlatform(const rectangle* rect, const co_ordinate* offset);
// Adds the rectangle to a region, keeping its rectangles apart.
void PgEngineRegionAddRect(QSRectArray& region, const rectangle* rect);
// Appends the rectangle as it is.
void PgEngineRectListAppend(QSRectArray& list, const rectangle* rect);
void PgEngineRegionSect(const QSRectArray& a, const QSRectArray& b, QSRectArray& out);
