/*
 * Edits a shape as a plain vector: Load copies the records out, Add and Normalise merge and order
 * the rectangles there, and Store writes them back. Until Store runs the shape itself is
 * unchanged. Merging rests on PgEngineCanAbsorb, whose yes lets UnionOf replace two rectangles
 * without covering new ground.
 */
#include "engine/geometry/PgEngineShapeRects.h"

#include "engine/memory/PgEngineLocked.h"

#include <utility>

namespace {

rectangle UnionOf(const rectangle& a, const rectangle& b) {
    rectangle out;
    PgEngineUnionNonEmpty(&a, &b, &out);
    return out;
}

} // namespace

// The union is exact in each accepted case. With equal left and right, a rectangle from top 0 to
// bottom 10 takes one from 10 to 15 and becomes 0 to 15, while one from 5 to 15 is refused because
// neither top nor bottom lines up. The test is one-sided: a larger rectangle around `into` can be
// refused here and pass with the arguments swapped.
bool PgEngineCanAbsorb(const rectangle& into, const rectangle& added) {
    if (PgEngineRectContainsRect(&into, &added))
        return true;
    if (into.left == added.left && into.right == added.right)
        return added.top == into.bottom || added.top == into.top || into.bottom == added.bottom ||
               into.top == added.bottom;
    if (into.top == added.top && into.bottom == added.bottom)
        return added.left == into.left || added.left == into.right || into.right == added.right ||
               into.left == added.right;
    return false;
}

// Rows must really overlap, but a shared vertical edge is enough: right 10 meets left 10, bottom
// 20 does not meet top 20.
bool PgEngineRectsTouch(const rectangle& a, const rectangle& b) {
    return a.top < b.bottom && b.top < a.bottom && a.left <= b.right && b.left <= a.right;
}

PgEngineShapeRects PgEngineShapeRects::Load(mem_reference shape) {
    PgEngineLocked<rectangle> records(shape);
    PgEngineShapeRects list;
    const int64_t count = records.Count();
    if (count > 0)
        list.bounds = records[0];
    for (int64_t i = 1; i < count; ++i)
        list.rects.push_back(records[i]);
    return list;
}

void PgEngineShapeRects::Store(mem_reference shape) const {
    const int64_t count = rects.empty() ? 1 : int64_t(rects.size());
    PgEngineSetMemorySize(shape, count + 1);
    PgEngineLocked<rectangle> records(shape);
    if (rects.empty()) {
        records[0] = rectangle();
        records[1] = rectangle();
        return;
    }
    records[0] = bounds;
    for (size_t i = 0; i < rects.size(); ++i)
        records[int64_t(i) + 1] = rects[i];
}

void PgEngineShapeRects::Add(const rectangle& rect) {
    // With no real area so far, the new rectangle replaces the whole list, even when it is empty
    // itself.
    if (rects.empty() || PgEngineIsEmptyRect(&bounds)) {
        rects.assign(1, rect);
        bounds = rect;
        return;
    }
    if (PgEngineIsEmptyRect(&rect))
        return;
    if (PgEngineIsEmptyRect(&rects.front())) {
        rects.front() = rect;
    } else {
        bool absorbed = false;
        for (rectangle& r : rects) {
            if (PgEngineCanAbsorb(r, rect)) {
                r = UnionOf(r, rect);
                absorbed = true;
                break;
            }
        }
        if (!absorbed)
            rects.push_back(rect);
    }
    bounds = UnionOf(bounds, rect);
}

void PgEngineShapeRects::Normalise() {
    bool merged = true;
    while (merged) {
        merged = false;
        // An erase shifts the indexes and a grown rectangle may now absorb others, so the scan
        // starts over after each merge. Each merge shortens the list by one, which ends the loop.
        for (size_t i = rects.size(); i-- > 0 && !merged;) {
            for (size_t j = 0; j < rects.size(); ++j) {
                if (j != i && PgEngineCanAbsorb(rects[j], rects[i])) {
                    rects[j] = UnionOf(rects[j], rects[i]);
                    rects.erase(rects.begin() + std::ptrdiff_t(i));
                    merged = true;
                    break;
                }
            }
        }
    }
    RecomputeBounds();
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < rects.size(); ++i) {
            if (rects[i + 1].top < rects[i].top) {
                std::swap(rects[i], rects[i + 1]);
                swapped = true;
                break;
            }
        }
    }
}

void PgEngineShapeRects::RecomputeBounds() {
    // The all-zero start only marks that nothing was found yet; the first non-empty rectangle
    // replaces it.
    bounds = rectangle();
    for (const rectangle& r : rects)
        if (!PgEngineIsEmptyRect(&r))
            bounds = PgEngineIsEmptyRect(&bounds) ? r : UnionOf(bounds, r);
}
