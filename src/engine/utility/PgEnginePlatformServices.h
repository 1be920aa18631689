// The platform's small services as the engine core asks for them: colours and case mapping.
#pragma once

#include "engine/record/PgEngineStyles.h"

#include <cstdint>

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
