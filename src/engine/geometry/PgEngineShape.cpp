/*
 * Keeps a region as a memory block of rectangles, with record 0 holding the bounds and the records
 * from 1 on holding the pieces. Simple operations lock the block and work on the records directly.
 * Union, subtraction and intersection load the records into PgEngineShapeRects lists, cut
 * rectangles into pieces there and store the result back. Searches return the record number of a
 * piece, with 0 meaning none, since record 0 is never a piece. Emptiness and quick rejection read
 * only the bounds, so a change to the pieces has to be matched in record 0.
 */
#include "engine/geometry/PgEngineShape.h"

#include "engine/geometry/PgEngineShapeRects.h"
#include "engine/memory/PgEngineLocked.h"

#include <algorithm>

namespace {

// The pieces of r outside the union partner c, in the order union adds them: the band
// above c, the band below, then the parts left and right of c within c's height.
void PiecesOutside(const rectangle& r, const rectangle& c, std::vector<rectangle>& out) {
    // Bands that do not exist come out with zero or reversed extent, and PgEngineIsEmptyRect
    // misses the reversed ones, hence the two extra comparisons.
    const auto keep = [&out](const rectangle& piece) {
        if (!PgEngineIsEmptyRect(&piece) && piece.top < piece.bottom && piece.left < piece.right)
            out.push_back(piece);
    };
    const int64_t top = std::max(r.top, c.top);
    const int64_t bottom = std::min(r.bottom, c.bottom);
    // For r from (0, 0) to (10, 10) and c from (5, 5) to (10, 10), this keeps the band of rows 0
    // to 5 at full width and, further down, columns 0 to 5 of rows 5 to 10; the other two are
    // empty.
    keep({r.top, r.left, std::min(r.bottom, c.top), r.right});
    keep({std::max(r.top, c.bottom), r.left, r.bottom, r.right});
    keep({top, r.left, bottom, std::min(r.right, c.left)});
    keep({top, std::max(r.left, c.right), bottom, r.right});
}

// The pieces of the union of e and n: e alone when they do not touch, the larger when one
// holds the other, else the parts of each outside their overlap and the overlap itself.
std::vector<rectangle> UnionPieces(const rectangle& e, const rectangle& n) {
    // Here n is left out of the result, so a caller must make sure that n is kept by some other
    // route.
    if (!PgEngineRectsTouch(e, n))
        return {e};
    if (PgEngineRectContainsRect(&e, &n))
        return {e};
    if (PgEngineRectContainsRect(&n, &e))
        return {n};
    rectangle overlap;
    // The edge variant is needed because neighbours sharing a vertical edge have a zero-width
    // overlap, which PgEngineSectRect would refuse, leaving overlap at zeros.
    PgEngineSectRectEdge(&e, &n, &overlap);
    std::vector<rectangle> pieces;
    // Squares from (0, 0) to (10, 10) and from (5, 5) to (15, 15) give two pieces each plus the
    // shared one from (5, 5) to (10, 10), five in all.
    PiecesOutside(e, overlap, pieces);
    PiecesOutside(n, overlap, pieces);
    // For a pair that only meets at an edge, the overlap has no area and is not added.
    if (!PgEngineIsEmptyRect(&overlap))
        pieces.push_back(overlap);
    return pieces;
}

// The pieces of r left when c is taken away, in subtraction's order: the band above, the
// left and right pieces across the overlap's height, the band below.
std::vector<rectangle> SubtractPieces(const rectangle& r, const rectangle& c) {
    rectangle overlap;
    if (!PgEngineSectRect(&r, &c, &overlap))
        return {r};
    std::vector<rectangle> pieces;
    const auto keep = [&pieces](const rectangle& piece) {
        if (piece.top < piece.bottom && piece.left < piece.right)
            pieces.push_back(piece);
    };
    // Taking rows and columns 3 to 6 out of a 10 by 10 square leaves rows 0 to 3 at full width,
    // columns 0 to 3 and 6 to 10 of rows 3 to 6, and rows 6 to 10 at full width. If c covers r,
    // nothing is kept.
    keep({r.top, r.left, overlap.top, r.right});
    keep({overlap.top, r.left, overlap.bottom, overlap.left});
    keep({overlap.top, overlap.right, overlap.bottom, r.right});
    keep({overlap.bottom, r.left, r.bottom, r.right});
    return pieces;
}

// The first pair of rectangles that still overlap or touch, as (first, second).
bool FindTouchingPair(const std::vector<rectangle>& rects, size_t* first, size_t* second) {
    // On success first is less than second, which the erase in PgEngineUnionRectIntoShape relies
    // on being a valid pair; on failure neither is written.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (PgEngineRectsTouch(rects[i], rects[j])) {
                *first = i;
                *second = j;
                return true;
            }
    return false;
}

// The 1-based number of the first rectangle that meets the given one by the test.
int64_t FirstMeeting(mem_reference shape, const rectangle* rect, rectangle* out,
                     bool (*meets)(const rectangle*, const rectangle*, rectangle*)) {
    PgEngineLocked<rectangle> records(shape);
    // Starts past the bounds record, so the number returned is also the record index. The out
    // rectangle is filled by the test that succeeds.
    for (int64_t i = 1; i < records.Count(); ++i)
        if (meets(&records[i], rect, out))
            return i;
    return 0;
}

} // namespace

mem_reference PgEngineNewShape(mem_globals* globals, const rectangle* rect) {
    // Two records from the start: the bounds and one piece. For a single rectangle both are the
    // same.
    mem_reference shape = PgEngineAllocMemory(globals, sizeof(rectangle), 2, 0, true);
    if (rect) {
        PgEngineLocked<rectangle> records(shape);
        records[0] = *rect;
        records[1] = *rect;
    }
    return shape;
}

// Replaces the whole content with one piece. A null rect gives a single zero rectangle, which
// PgEngineIsShapeEmpty reports as empty although PgEngineCountShapeRects still counts 1.
void PgEngineSetShapeRect(mem_reference shape, const rectangle* rect) {
    PgEngineSetMemorySize(shape, 2);
    PgEngineLocked<rectangle> records(shape);
    records[0] = rect ? *rect : rectangle();
    records[1] = records[0];
}

void PgEngineRecomputeShapeBounds(mem_reference shape) {
    // A block too short to hold a piece is reset to the one-rectangle empty form.
    if (PgEngineGetMemorySize(shape) < 2) {
        PgEngineSetShapeRect(shape, nullptr);
        return;
    }
    PgEngineLocked<rectangle> records(shape);
    rectangle bounds;
    bool first = true;
    for (int64_t i = 1; i < records.Count(); ++i) {
        // Empty pieces are skipped so that one lying far off cannot stretch the bounds. If all are
        // empty, the bounds end up as the zero rectangle.
        if (PgEngineIsEmptyRect(&records[i]))
            continue;
        if (first)
            bounds = records[i];
        else
            PgEngineUnionNonEmpty(&bounds, &records[i], &bounds);
        first = false;
    }
    records[0] = bounds;
}

void PgEngineDisposeShape(mem_reference shape) {
    PgEngineDisposeMemory(shape);
}

bool PgEngineIsShapeEmpty(mem_reference shape) {
    if (PgEngineGetMemorySize(shape) < 2)
        return true;
    PgEngineLocked<rectangle> records(shape);
    return PgEngineIsEmptyRect(&records[0]);
}

// Compares records in order, bounds included, so the same area cut into different pieces is
// unequal. The size check keeps the comparison within the second block.
bool PgEngineEqualShapes(mem_reference a, mem_reference b) {
    if (PgEngineGetMemorySize(a) != PgEngineGetMemorySize(b))
        return false;
    PgEngineLocked<rectangle> first(a);
    PgEngineLocked<rectangle> second(b);
    return std::equal(first.Get(), first.Get() + first.Count(), second.Get());
}

void PgEngineGetShapeBounds(mem_reference shape, rectangle* out) {
    PgEngineGetRecord(shape, 0, out);
}

int64_t PgEngineCountShapeRects(mem_reference shape) {
    return PgEngineGetMemorySize(shape) - 1;
}

// Unlike PgEngineUnionRectIntoShape, this does not cut the new rectangle against the existing
// pieces.
void PgEngineAddRectToShape(mem_reference shape, const rectangle* rect) {
    PgEngineWithShapeLists(shape, [&] {
        PgEngineShapeRects list = PgEngineShapeRects::Load(shape);
        list.Add(*rect);
        list.Store(shape);
    });
}

void PgEngineUnionRectIntoShape(mem_reference shape, const rectangle* rect) {
    if (PgEngineIsEmptyRect(rect))
        return;
    PgEngineWithShapeLists(shape, [&] {
        PgEngineShapeRects list = PgEngineShapeRects::Load(shape);
        // Empty bounds count as no contact, so a placeholder piece in an empty shape is not merged
        // with.
        const bool meets =
            !PgEngineIsEmptyRect(&list.bounds) &&
            std::any_of(list.rects.begin(), list.rects.end(),
                        [&](const rectangle& r) { return PgEngineRectsTouch(r, *rect); });
        if (!meets) {
            list.Add(*rect);
            list.Normalise();
            list.Store(shape);
            return;
        }
        // At least one piece touches the rectangle here, so its area enters through that piece
        // even though UnionPieces drops it for the others. Touching several adds its parts more
        // than once, and the loop below deals with those overlaps.
        PgEngineShapeRects result;
        for (const rectangle& existing : list.rects)
            for (const rectangle& piece : UnionPieces(existing, *rect))
                result.Add(piece);
        // Each pass turns one touching pair into pieces that no longer touch each other,
        // so the number of passes is bounded by the pairs there can be.
        size_t first = 0;
        size_t second = 0;
        size_t passes = 0;
        // The limit grows with the square of the count: 3 rectangles allow 64 + 16 × 9 = 208
        // passes.
        const size_t most = 64 + 16 * result.rects.size() * result.rects.size();
        while (FindTouchingPair(result.rects, &first, &second)) {
            QS_ASSERT(++passes <= most);
            // Copies are needed, since the erase shifts the elements and Add changes the same
            // vector.
            const rectangle a = result.rects[first];
            const rectangle b = result.rects[second];
            result.rects.erase(result.rects.begin() + std::ptrdiff_t(first));
            for (const rectangle& piece : UnionPieces(a, b))
                result.Add(piece);
            result.Normalise();
        }
        result.Store(shape);
    });
}

// The order matters: a is what is cut away and b is what it is cut from, so out becomes b without
// a.
void PgEngineSubtractShapes(mem_reference a, mem_reference b, mem_reference out) {
    PgEngineWithShapeLists(out, [&] {
        const PgEngineShapeRects cut = PgEngineShapeRects::Load(a);
        PgEngineShapeRects work = PgEngineShapeRects::Load(b);
        // With nothing to remove, b is stored as loaded, without being cut or normalised.
        if (PgEngineIsShapeEmpty(a) || PgEngineIsShapeEmpty(b) ||
            !PgEngineSectRect(&cut.bounds, &work.bounds, nullptr)) {
            work.Store(out);
            return;
        }
        // Pieces lying wholly inside one cut are dropped first, which spares the loop below from
        // working on them.
        std::erase_if(work.rects, [&](const rectangle& r) {
            return std::any_of(cut.rects.begin(), cut.rects.end(), [&](const rectangle& c) {
                return PgEngineRectContainsRect(&c, &r);
            });
        });
        // Each cut works on what the previous ones left. A strip from 0 to 30 with cuts of full
        // height at 5 to 10 and 20 to 25 becomes 0 to 5 and 10 to 30, then 0 to 5, 10 to 20 and 25
        // to 30.
        for (const rectangle& c : cut.rects) {
            std::vector<rectangle> remaining;
            for (const rectangle& r : work.rects) {
                const std::vector<rectangle> pieces = SubtractPieces(r, c);
                remaining.insert(remaining.end(), pieces.begin(), pieces.end());
            }
            work.rects = std::move(remaining);
        }
        PgEngineShapeRects result;
        for (const rectangle& r : work.rects)
            result.Add(r);
        result.Normalise();
        result.Store(out);
    });
}

// With a null out this is only a test and stops at the first overlap. Otherwise every pair of
// pieces is tried, and out is written even when nothing meets.
bool PgEngineSectShapes(mem_reference a, mem_reference b, mem_reference out) {
    return PgEngineWithShapeLists(out ? out : a, [&] {
        const PgEngineShapeRects first = PgEngineShapeRects::Load(a);
        const PgEngineShapeRects second = PgEngineShapeRects::Load(b);
        PgEngineShapeRects result;
        bool meets = false;
        for (const rectangle& r : first.rects) {
            for (const rectangle& s : second.rects) {
                rectangle overlap;
                if (PgEngineSectRect(&r, &s, &overlap)) {
                    meets = true;
                    if (!out)
                        return true;
                    result.Add(overlap);
                }
            }
        }
        if (out)
            result.Store(out);
        return meets;
    });
}

void PgEngineOffsetShape(mem_reference shape, int64_t h, int64_t v) {
    if (h == 0 && v == 0)
        return;
    // Record 0 is moved with the pieces, so the bounds need no recomputing.
    PgEngineLocked<rectangle> records(shape);
    for (int64_t i = 0; i < records.Count(); ++i)
        PgEngineOffsetRect(&records[i], h, v);
}

void PgEngineInsetShapeEdges(mem_reference shape, int64_t h, int64_t v) {
    PgEngineWithShapeLists(shape, [&] {
        // The edges are compared with this copy, because records already inset would no longer
        // show which edges were shared.
        const PgEngineShapeRects before = PgEngineShapeRects::Load(shape);
        // Looks only for an equal coordinate on the opposite edge of some piece, without checking
        // that the two lie next to each other.
        const auto shared = [&](int64_t value, int64_t rectangle::*edge) {
            return std::any_of(before.rects.begin(), before.rects.end(),
                               [&](const rectangle& r) { return r.*edge == value; });
        };
        PgEngineLocked<rectangle> records(shape);
        for (int64_t i = 1; i < records.Count(); ++i) {
            // The list has no bounds entry, so record i corresponds to rects[i - 1].
            const rectangle& old = before.rects[size_t(i - 1)];
            rectangle& r = records[i];
            // Only unshared edges move, so no gap opens between joined pieces. With rows 0 to 10
            // above rows 10 to 20 and v = 2, the result is 2 to 10 and 10 to 18.
            if (!shared(old.top, &rectangle::bottom))
                r.top += v;
            if (!shared(old.left, &rectangle::right))
                r.left += h;
            if (!shared(old.bottom, &rectangle::top))
                r.bottom -= v;
            if (!shared(old.right, &rectangle::left))
                r.right -= h;
        }
    });
}

void PgEngineScaleShape(mem_reference shape, const scale_factor* scale) {
    {
        PgEngineLocked<rectangle> records(shape);
        for (int64_t i = 0; i < records.Count(); ++i)
            PgEngineScaleRect(scale, nullptr, &records[i]);
    }
    // Runs after the block above has released its lock, as it may resize the shape and locks it
    // again itself.
    PgEngineRecomputeShapeBounds(shape);
}

int64_t PgEngineFindSectRect(mem_reference shape, const rectangle* rect, rectangle* out) {
    return FirstMeeting(shape, rect, out, PgEngineSectRect);
}

int64_t PgEngineFindTouchingRect(mem_reference shape, const rectangle* rect, rectangle* out) {
    return FirstMeeting(shape, rect, out, PgEngineSectRectEdge);
}

bool PgEngineRectSectsShape(mem_reference shape, const rectangle* rect, const co_ordinate* offset,
                            rectangle* out) {
    // The offset moves the rectangle into the shape's coordinates, and an overlap written to out
    // stays in them.
    rectangle moved = *rect;
    if (offset)
        PgEngineOffsetRect(&moved, offset->h, offset->v);
    return PgEngineFindSectRect(shape, &moved, out) != 0;
}

int64_t PgEnginePointInShape(mem_reference shape, const co_ordinate* point,
                             const co_ordinate* offset, const co_ordinate* inset,
                             const scale_factor* scale) {
    if (!shape)
        return 0;
    co_ordinate moved = *point;
    // The offset is subtracted from the point, the opposite of PgEngineRectSectsShape. Scale and
    // inset then apply to each piece, not to the point.
    if (offset) {
        moved.v -= offset->v;
        moved.h -= offset->h;
    }
    PgEngineLocked<rectangle> records(shape);
    for (int64_t i = 1; i < records.Count(); ++i)
        if (PgEngineRectContainsPointScaled(&moved, &records[i], inset, scale))
            return i;
    return 0;
}

int64_t PgEngineClassifyShape(mem_reference shape) {
    PgEngineLocked<rectangle> records(shape);
    // A shape with fewer than two pieces has no relations to describe and gives 0.
    if (records.Count() - 1 < 2)
        return 0;
    int64_t result = kPgShapeSeveral;
    const int64_t first_width = records[1].right - records[1].left;
    // Widths are compared with the first piece, but position only with the piece just before, so
    // the result depends on record order. Equal rectangles stacked edge to edge give
    // kPgShapeSeveral and kPgShapeContinues.
    for (int64_t i = 2; i < records.Count() && result != 31; ++i) {
        const rectangle& r = records[i];
        const rectangle& previous = records[i - 1];
        if (r.right - r.left != first_width)
            result |= kPgShapeWidthsDiffer;
        // Starting above the previous piece's bottom counts as side by side; actual overlap needs
        // the further test for shared area.
        if (r.top < previous.bottom) {
            result |= kPgShapeSideBySide;
            if (PgEngineSectRect(&r, &previous, nullptr))
                result |= kPgShapeOverlapping;
        }
        if (r.top == previous.bottom || r.left == previous.right)
            result |= kPgShapeContinues;
    }
    return result;
}
