// A shape against a record: scaled about the origin of the record's port, and drawn through the
// record's shape drawing hook between the port hook's prepare and release calls.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"

#include <cstdint>

struct rozav_rec;

// Scales by numerator ÷ denominator about the origin of the record's port.
void PgEngineScaleShapeAtPort(const rozav_rec* rec, mem_reference shape, int64_t numerator,
                              int64_t denominator);
// Draws a shape through the record's shape drawing hook: phase 0 with the clipped bounds,
// phase 2 for every rectangle inside the clip, phase 1 with the bounds.
void PgEngineDrawShape(rozav_rec* rec, mem_reference shape, int64_t value_a, int64_t value_b,
                       const rectangle* clip);
