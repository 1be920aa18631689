/*
 * Scales a shape about the origin of the record's port, or draws it clipped through the record's
 * hooks. Drawing is bracketed twice: the port hook's two calls enclose the drawing hook's start
 * and end calls, which enclose one call for each rectangle that meets the clip. An empty shape or
 * one outside the clip returns before the first hook, so the calls stay paired.
 */
#include "engine/display/PgEngineShapeDrawing.h"

#include "engine/geometry/PgEngineShape.h"
#include "engine/geometry/PgEngineShapeRects.h"
#include "engine/record/PgEngineRecord.h"

void PgEngineScaleShapeAtPort(const rozav_rec* rec, mem_reference shape, int64_t numerator,
                              int64_t denominator) {
    // The ratio is packed with the numerator in the high 16 bits: 1 over 2 becomes 0x00010002.
    const scale_factor scale{rec->port.origin,
                             ((numerator & 0xFFFF) << 16) | (denominator & 0xFFFF)};
    PgEngineScaleShape(shape, &scale);
}

void PgEngineDrawShape(rozav_rec* rec, mem_reference shape, int64_t value_a, int64_t value_b,
                       const rectangle* clip) {
    if (PgEngineIsShapeEmpty(shape))
        return;
    rectangle bounds;
    PgEngineGetShapeBounds(shape, &bounds);
    rectangle start;
    if (!PgEngineSectRect(&bounds, clip, &start))
        return;
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 0, &rec->port, 0);
    if (rec->hooks.shape_draw_hook) {
        // One state value is handed by address to every drawing hook call of this shape.
        int64_t state = 0;
        rec->hooks.shape_draw_hook(rec, 1, &start, value_a, value_b, 0, &state);
        const PgEngineShapeRects list = PgEngineShapeRects::Load(shape);
        for (size_t i = 0; i < list.rects.size(); ++i) {
            rectangle part;
            if (PgEngineSectRect(&list.rects[i], clip, &part))
                rec->hooks.shape_draw_hook(rec, int64_t(i) + 1, &part, value_a, value_b, 2, &state);
        }
        rec->hooks.shape_draw_hook(rec, 1, &bounds, value_a, value_b, 1, &state);
    }
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 1, &rec->port, 0);
}
