// Outline recordings and the drawing of polygons and drawing lists into a frame.
#include "engine/embed/PgEnginePicture.h"

#include "engine/memory/PgEngineLocked.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The first outline of the port that is open, or null.
mem_reference OpenOutline(const pg_port* port) {
    // Slots are tried in order: with two outlines open, the shapes go into the one in the lower
    // slot.
    for (mem_reference outline : port->outlines)
        if (outline)
            return outline;
    return nullptr;
}

// Copies the header out, as the bytes need not be aligned for it. Bytes too short for a header
// give one of zeros, so the callers find a count of 0 and no size to scale by.
pg_picture_header HeaderOf(const uint8_t* bytes, int64_t length) {
    pg_picture_header header{};
    if (length >= int64_t(sizeof header))
        std::memcpy(&header, bytes, sizeof header);
    return header;
}

// An edge scaled about the origin by the ratio, kept inside the range of the engine's values.
int64_t ScaleAbout(int64_t value, int64_t origin, double ratio) {
    // A value of 30 about the origin 10 with ratio 2 gives 10 + 20 * 2 = 50. The clamp comes
    // before the rounding because llround has no specified result outside the 64-bit range.
    const double scaled = double(origin) + (double(value) - double(origin)) * ratio;
    return std::llround(std::clamp(scaled, -9.0e18, 9.0e18));
}

// One axis of an entry's rectangle in the frame: the entry's edges moved to the frame, then
// scaled unless the entry keeps that axis, then pinned to the frame's edges as it asks.
void PlaceAxis(int64_t* low, int64_t* high, int64_t frame_low, int64_t frame_high, int64_t extent,
               bool scale, uint16_t flags, uint16_t fixed, uint16_t pin_low, uint16_t pin_high) {
    *low += frame_low;
    *high += frame_low;
    // For a frame from 100 to 300 and an extent of 100 the ratio is 2: an entry from 10 to 60
    // moves to 110 to 160, then scales to 120 to 220. With its top left fixed it stays at 110 and
    // ends at 110 + 50 * 2 = 210. An extent of 0 cannot be divided by and leaves the size alone.
    if (scale && !(flags & fixed) && extent > 0) {
        const double ratio = double(frame_high - frame_low) / double(extent);
        if (flags & kPgDrawFixedTopLeft) {
            *high = *low + ScaleAbout(*high - *low, 0, ratio);
        } else {
            *low = ScaleAbout(*low, frame_low, ratio);
            *high = ScaleAbout(*high, frame_low, ratio);
        }
    }
    // Pinning comes after the scaling and so overrides it, on an unscaled axis too. An entry
    // pinned at both ends fills the frame on this axis.
    if (flags & pin_high)
        *high = frame_high;
    if (flags & pin_low)
        *low = frame_low;
}

} // namespace

// Checks the entry at the offset and gives the offset just behind it, or -1 when the entry does
// not fit. The answer may equal the list's length; asking again from there gives -1.
int64_t PgEngineNextDrawEntry(const uint8_t* list, int64_t list_bytes, int64_t at) {
    pg_draw_entry entry{};
    if (at < kPgFirstDrawEntry || list_bytes - at < kPgDrawEntryBytes)
        return -1;
    std::memcpy(&entry, list + at, sizeof entry);
    // A size below the fixed part could hold a walk in place or send it backwards.
    if (entry.size < kPgDrawEntryBytes || entry.size > list_bytes - at)
        return -1;
    return at + entry.size;
}

// Starts a recording in the slot, disposing of one still there. The header keeps the frame's size
// as the base for later scaling, held to 16 bits: a frame 40000 wide is recorded as 32767.
void PgEngineOpenOutline(mem_globals* globals, const rectangle* frame, pg_port* port, int slot) {
    mem_reference& outline = port->outlines[slot];
    PgEngineDisposeIfAny(outline);
    outline = PgEngineAllocClearMemoryWithId(globals, 1, sizeof(pg_picture_header), 0, 0);
    pg_picture_header header{};
    header.width = int16_t(std::clamp<int64_t>(frame->right - frame->left, INT16_MIN, INT16_MAX));
    header.height = int16_t(std::clamp<int64_t>(frame->bottom - frame->top, INT16_MIN, INT16_MAX));
    PgEngineLocked<uint8_t> bytes(outline);
    std::memcpy(bytes.Get(), &header, sizeof header);
}

// Empties the slot without freeing the recording, which passes to the caller. The answer is null
// when the slot was not open.
mem_reference PgEngineCloseOutline(pg_port* port, int slot) {
    const mem_reference outline = port->outlines[slot];
    port->outlines[slot] = nullptr;
    return outline;
}

void PgEngineGetOutlineSize(mem_reference polygon, int64_t* width, int64_t* height) {
    PgEngineLocked<uint8_t> bytes(polygon);
    const pg_picture_header header = HeaderOf(bytes.Get(), bytes.Count());
    *width = header.width;
    *height = header.height;
}

// Appends the segment as two points of its own, so a polygon is a list of separate pairs and not a
// connected path.
void PgEngineAddSegment(mem_reference polygon, const co_ordinate& from, const co_ordinate& to) {
    pg_picture_header header{};
    {
        PgEngineLocked<uint8_t> bytes(polygon);
        header = HeaderOf(bytes.Get(), bytes.Count());
    }
    // A full polygon drops further segments silently; the count is left with room for both points.
    if (header.count < 0 || header.count > kPgMaxPolygonPoints - 2)
        return;
    // The place follows from the count, not from the memory's size: with 4 points held, the new
    // ones become the fifth and sixth.
    const int64_t at = int64_t(sizeof header) + header.count * kPgPolygonPointBytes;
    PgEngineSetMemorySize(polygon, at + 2 * kPgPolygonPointBytes);
    header.count = int16_t(header.count + 2);
    // Locked anew, because an address taken before the resize may no longer hold.
    PgEngineLocked<uint8_t> bytes(polygon);
    std::memcpy(bytes.Get(), &header, sizeof header);
    std::memcpy(bytes.Get() + at, &from, sizeof from);
    std::memcpy(bytes.Get() + at + kPgPolygonPointBytes, &to, sizeof to);
}

// Records the rectangle's four edges, eight points in all. Ovals and round rectangles are recorded
// as their bounding rectangle too, and the value and the pen have no effect.
void PgEngineFrameShape(pg_port* port, const rectangle* rect, int64_t, int64_t kind, int64_t) {
    const mem_reference outline = OpenOutline(port);
    if (!outline || kind == kPgDrawIgnoredShape)
        return;
    const co_ordinate top_left{rect->top, rect->left};
    const co_ordinate top_right{rect->top, rect->right};
    const co_ordinate bottom_right{rect->bottom, rect->right};
    const co_ordinate bottom_left{rect->bottom, rect->left};
    PgEngineAddSegment(outline, top_left, top_right);
    PgEngineAddSegment(outline, top_right, bottom_right);
    PgEngineAddSegment(outline, bottom_right, bottom_left);
    PgEngineAddSegment(outline, bottom_left, top_left);
}

// Replays a recorded polygon into the open outline, scaled from its recorded size to the frame.
// The points are copied out first, so the polygon is unlocked before the outline grows.
void PgEngineDrawPolygonInFrame(pg_port* port, mem_reference polygon, const rectangle* frame) {
    const mem_reference outline = OpenOutline(port);
    if (!outline || !polygon)
        return;
    std::vector<co_ordinate> points;
    pg_picture_header header{};
    {
        PgEngineLocked<uint8_t> bytes(polygon);
        header = HeaderOf(bytes.Get(), bytes.Count());
        // Only the points the polygon's bytes hold, in whole pairs: an odd last point is no
        // segment.
        const int64_t held = (bytes.Count() - int64_t(sizeof header)) / kPgPolygonPointBytes;
        const int64_t count = std::clamp<int64_t>(header.count, 0, std::max<int64_t>(held, 0));
        points.resize(size_t(count / 2 * 2));
        if (!points.empty())
            std::memcpy(points.data(), bytes.Get() + sizeof header,
                        points.size() * sizeof(co_ordinate));
    }
    // A polygon 50 wide in a frame from 20 to 120 has factor 2, so its point at 10 lands on 10 * 2
    // + 20 = 40. A recorded width of 0, as of a vertical line, is moved but not scaled.
    const double scale_h = header.width > 0 ? double(frame->right - frame->left) / header.width : 1;
    const double scale_v =
        header.height > 0 ? double(frame->bottom - frame->top) / header.height : 1;
    for (co_ordinate& point : points) {
        point.h = ScaleAbout(point.h, 0, scale_h) + frame->left;
        point.v = ScaleAbout(point.v, 0, scale_v) + frame->top;
    }
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        PgEngineAddSegment(outline, points[i], points[i + 1]);
}

void PgEngineDrawDrawingList(pg_port* port, mem_reference list, const rectangle* frame,
                             bool scale_h, bool scale_v, bool clip) {
    if (!list)
        return;
    pg_device_clip kept;
    if (clip)
        kept = PgEngineClipPortToRect(port, frame, true, true);
    // The list is copied out, so that what is drawn may allocate freely.
    std::vector<uint8_t> bytes;
    {
        PgEngineLocked<uint8_t> locked(list);
        bytes.assign(locked.Get(), locked.Get() + locked.Count());
    }
    const int64_t length = int64_t(bytes.size());
    const pg_picture_header header = HeaderOf(bytes.data(), length);
    int64_t pen = 1;
    int64_t at = kPgFirstDrawEntry;
    // The walk ends at the header's count or at the first entry that does not fit, whichever comes
    // first.
    for (int64_t n = 0; n < header.count; ++n) {
        const int64_t next = PgEngineNextDrawEntry(bytes.data(), length, at);
        if (next < 0)
            break;
        pg_draw_entry entry{};
        std::memcpy(&entry, bytes.data() + at, sizeof entry);
        rectangle rect = entry.rect;
        PlaceAxis(&rect.left, &rect.right, frame->left, frame->right, header.width, scale_h,
                  entry.flags, kPgDrawFixedHorizontal, kPgDrawPinLeft, kPgDrawPinRight);
        PlaceAxis(&rect.top, &rect.bottom, frame->top, frame->bottom, header.height, scale_v,
                  entry.flags, kPgDrawFixedVertical, kPgDrawPinTop, kPgDrawPinBottom);
        switch (entry.type) {
        case kPgDrawRect:
        case kPgDrawOval:
        case kPgDrawRoundRect:
        case kPgDrawIgnoredShape:
            // The low byte of the flags says how the shape is drawn; one that is not outlined adds
            // nothing to the recording.
            if ((entry.flags & 0xFF) == kPgDrawOutlined)
                PgEngineFrameShape(port, &rect, entry.value, entry.type, pen);
            break;
        case kPgDrawPolygon:
            if (entry.size > kPgDrawEntryBytes) {
                // The polygon's bytes follow the fixed part of the entry. They go into a temporary
                // memory of one-byte units, the form the polygon functions read, which is freed
                // after drawing.
                const mem_reference polygon = PgEngineMemoryFromBytes(
                    PgEngineGetMemoryGlobals(list), bytes.data() + at + kPgDrawEntryBytes, 1,
                    entry.size - kPgDrawEntryBytes);
                PgEngineDrawPolygonInFrame(port, polygon, &rect);
                PgEngineDisposeMemory(polygon);
            }
            break;
        case kPgDrawLine:
            if (const mem_reference outline = OpenOutline(port))
                PgEngineAddSegment(outline, {rect.top, rect.left}, {rect.bottom, rect.right});
            break;
        case kPgDrawPen:
            pen = rect.top;
            break;
        default:
            break;
        }
        at = next;
    }
    // The clip is lifted first and limited again only if it was before, so a port without a limit
    // ends without one.
    if (clip) {
        if (PgEngineDevice* device = PgEngineDeviceOf(port)) {
            device->SetClip(nullptr, 0);
            if (kept.limited)
                device->SetClip(&kept.bounds, 1);
        }
    }
}

// Limits the port to the rectangle, or to what it shares with the present clip. With keep, the
// answer is the earlier clip for the caller to put back; otherwise it is an empty record.
pg_device_clip PgEngineClipPortToRect(pg_port* port, const rectangle* rect, bool intersect,
                                      bool keep) {
    PgEngineDevice* device = PgEngineDeviceOf(port);
    if (!device)
        return {};
    pg_device_clip previous;
    if (intersect || keep)
        previous.limited = device->GetClipBounds(&previous.bounds);
    pg_device_rect target = PgEngineDeviceRect(*rect);
    if (intersect && previous.limited) {
        target.left = std::max(target.left, previous.bounds.left);
        target.top = std::max(target.top, previous.bounds.top);
        // Holding right and bottom at or beyond left and top keeps rectangles that do not meet
        // from turning inside out: 0 to 10 against 50 to 80 gives 50 to 50, which is empty.
        target.right = std::max(target.left, std::min(target.right, previous.bounds.right));
        target.bottom = std::max(target.top, std::min(target.bottom, previous.bounds.bottom));
    }
    device->SetClip(nullptr, 0);
    device->SetClip(&target, 1);
    return keep ? previous : pg_device_clip{};
}
