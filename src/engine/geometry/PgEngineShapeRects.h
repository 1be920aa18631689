// The rectangles of a shape as a working list, and the tests by which one rectangle can
// absorb another; shared by the shape routines.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"

#include <new>
#include <vector>

struct PgEngineShapeRects {
    rectangle bounds;
    std::vector<rectangle> rects;

    static PgEngineShapeRects Load(mem_reference shape);
    // Writes the list back as the shape's records, bounds first; no rectangles gives the
    // empty shape.
    void Store(mem_reference shape) const;

    // Adds as a shape adds: merged into the first rectangle that can absorb it.
    void Add(const rectangle& rect);
    // Merges absorbable rectangles, recomputes the bounds and orders by top.
    void Normalise();
    void RecomputeBounds();
};

// Runs work on working lists of a shape, turning a list that cannot grow into the
// engine's out-of-memory failure.
template <typename Work> auto PgEngineWithShapeLists(mem_reference shape, Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        PgEngineRaise(PgEngineGetMemoryGlobals(shape), kPgOutOfMemory, shape);
    }
}

bool PgEngineCanAbsorb(const rectangle& into, const rectangle& added);
bool PgEngineRectsTouch(const rectangle& a, const rectangle& b);
