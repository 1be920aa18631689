// The simple vector pictures that embedded objects carry: a polygon (a header and pairs of
// points, each pair a segment) and a drawing list (a header and a sequence of entries, shapes
// laid out in a reference frame). Both live in memory references of bytes and are read with
// memcpy, since their entries are not aligned. Drawing them records outlines: the drawing
// primitives of this engine add the segments of what they draw to the port's open outline and
// draw nothing else. Also the pixel map that type-5 objects hold.
#pragma once

#include "engine/device/PgEngineDevice.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRecord.h"

#include <cstddef>
#include <cstdint>

// The header of a polygon and of a drawing list: the reference frame's size, a reserved word,
// and the number of points or entries.
struct pg_picture_header {
    int16_t width;
    int16_t height;
    int16_t reserved;
    int16_t count;
};
static_assert(sizeof(pg_picture_header) == 8);

constexpr int64_t kPgPolygonPointBytes = int64_t(sizeof(co_ordinate));
// A recording polygon's count is 16 bits: it keeps no more points than this.
constexpr int64_t kPgMaxPolygonPoints = 0x7FFE;

// The header of a drawing-list entry; its type's data follows it, and the entry's size (in
// bytes, the header included) leads to the next entry. A size of 56 carries no data.
struct pg_draw_entry {
    int16_t type;
    uint16_t flags;
    int32_t reserved;
    int64_t value;
    rectangle rect;
    int64_t size;
};
static_assert(sizeof(pg_draw_entry) == 56);
constexpr int64_t kPgDrawEntryBytes = int64_t(sizeof(pg_draw_entry));

// Entry types.
constexpr int16_t kPgDrawRect = 0;
constexpr int16_t kPgDrawOval = 1;
constexpr int16_t kPgDrawRoundRect = 2;
constexpr int16_t kPgDrawIgnoredShape = 3;
constexpr int16_t kPgDrawPolygon = 4;
constexpr int16_t kPgDrawLine = 5;
constexpr int16_t kPgDrawPen = 10;

// Entry flags that keep an edge out of the scaling into a frame, or pin it to the frame.
constexpr uint16_t kPgDrawFixedVertical = 0x8000;
constexpr uint16_t kPgDrawFixedHorizontal = 0x4000;
constexpr uint16_t kPgDrawFixedTopLeft = 0x2000;
constexpr uint16_t kPgDrawPinRight = 0x1000;
constexpr uint16_t kPgDrawPinLeft = 0x0800;
constexpr uint16_t kPgDrawPinTop = 0x0400;
constexpr uint16_t kPgDrawPinBottom = 0x0200;
// A low byte of 1: a framed shape adds its outline.
constexpr uint16_t kPgDrawOutlined = 0x0001;

// Drawing lists and polygons from outside data are refused past this size.
constexpr int64_t kPgMaxPictureBytes = 16 * 1024 * 1024;

// Where each whole entry of a drawing list of that many bytes starts; the walk stops at an
// entry smaller than its header or reaching past the list.
int64_t PgEngineNextDrawEntry(const uint8_t* list, int64_t list_bytes, int64_t at);
constexpr int64_t kPgFirstDrawEntry = int64_t(sizeof(pg_picture_header));

// Outline recordings. Opening puts a new polygon with the frame's size into the port's slot
// (0 or 1); closing hands it to the caller and empties the slot.
void PgEngineOpenOutline(mem_globals* globals, const rectangle* frame, pg_port* port, int slot);
[[nodiscard]] mem_reference PgEngineCloseOutline(pg_port* port, int slot);
void PgEngineGetOutlineSize(mem_reference polygon, int64_t* width, int64_t* height);
// Appends one segment; a full polygon takes no more.
void PgEngineAddSegment(mem_reference polygon, const co_ordinate& from, const co_ordinate& to);

// The primitives. A framed shape of any kind but 3 adds its four sides; a polygon adds its
// segments scaled from its reference frame into the frame; both only while an outline is open.
void PgEngineFrameShape(pg_port* port, const rectangle* rect, int64_t corner, int64_t kind,
                        int64_t pen);
void PgEngineDrawPolygonInFrame(pg_port* port, mem_reference polygon, const rectangle* frame);
// Draws the list into the frame, scaling the entries' edges on the axes asked for; with clip,
// the port is clipped to the frame first.
void PgEngineDrawDrawingList(pg_port* port, mem_reference list, const rectangle* frame,
                             bool scale_h, bool scale_v, bool clip);

// A device's clip as it stood: whether drawing was limited, and to what.
struct pg_device_clip {
    bool limited = false;
    pg_device_rect bounds;
};

// Clips the port's device to the rectangle, or to its intersection with the current clip;
// with keep, answers the clip that was in force (empty when drawing was not limited).
pg_device_clip PgEngineClipPortToRect(pg_port* port, const rectangle* rect, bool intersect,
                                      bool keep);

// Pixel maps: a header of 86 bytes, then row bytes × height bytes of pixels. The colour table
// stands in the ninth 64-bit word, where attached data keeps its attachment.
constexpr int64_t kPgPixelMapHeaderBytes = 86;
constexpr int64_t kPgAttachmentOffset = 64;
// Pixel maps from outside data are refused past this many pixel bytes.
constexpr int64_t kPgMaxPixelBytes = 256 * 1024 * 1024;
struct pg_pixel_map_header {
    uint16_t version;
    uint16_t reserved_a[3];
    int64_t resolution_h;
    int64_t resolution_v;
    rectangle bounds;
    int16_t width;
    int16_t height;
    int16_t depth;
    int16_t row_bytes;
    mem_reference color_table;
    int64_t refcon;
};
static_assert(offsetof(pg_pixel_map_header, color_table) == kPgAttachmentOffset);
static_assert(sizeof(pg_pixel_map_header) <= kPgPixelMapHeaderBytes);

// The bytes of each row at that depth: its bits rounded up to whole 32-bit words.
int64_t PgEnginePixelRowBytes(int64_t width, int64_t depth);
// Sizes the reference of bytes to the header and the pixels of the rectangle at that depth and
// fills it: the port's resolution, the colour table for depths up to 8, the caller's value, and
// every pixel byte the fill value's low depth bits repeated. Raises 769 for a depth outside
// 1-32, an empty or negative size or pixels past kPgMaxPixelBytes.
void PgEngineNewPixelMap(const pg_port* port, const rectangle* rect, int64_t depth,
                         mem_reference color_table, int64_t refcon, int64_t fill,
                         mem_reference out);
// Whether bytes of that length hold a whole pixel map: its header, and row bytes × height
// pixels within them and within kPgMaxPixelBytes.
bool PgEngineIsWholePixelMap(const uint8_t* bytes, int64_t length);

// Data records with an attachment (a pixel map and its colour table): the record's ninth
// 64-bit word holds the attachment, which the record owns. The attachment of a record of
// fewer bytes is none.
mem_reference PgEngineAttachmentOf(mem_reference record);
// Disposes the record with its attachment; null is ignored.
void PgEngineDisposeAttachedData(mem_reference record);
// A copy of the record with a copy of its attachment.
[[nodiscard]] mem_reference PgEngineDuplicateAttachedData(mem_reference record);
