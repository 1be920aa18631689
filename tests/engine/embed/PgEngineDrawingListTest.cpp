/*
 * Tests how a drawing list, a header followed by entries of varying size, is walked and placed
 * into a frame on a port. Nothing is compared as pixels: Draw opens an outline on the port, lets
 * the entries add their points to it, and Close turns those points back into segments. Coordinates
 * are given vertical first, and kFrame is twice the list's size, so most expected values are the
 * frame's corner plus double the entry's. The remaining tests cover the outline slots, the port's
 * clip and a polygon object drawn through a record.
 */
#include "engine/embed/PgEngineEmbed.h"
#include "engine/embed/PgEnginePicture.h"

#include "engine/memory/PgEngineLocked.h"
#include "support/engine/EngineTestRecord.h"
#include "support/engine/FakeDevice.h"

#include <cstring>
#include <vector>

namespace {

using Segment = std::pair<co_ordinate, co_ordinate>;

class PgEngineDrawingListTest : public EngineTestRecord {
protected:
    PgEngineDrawingListTest() { mPort.context = &mDevice; }
    // Closes whatever a test left open in either slot, so a failed assertion does not leave an
    // outline behind.
    ~PgEngineDrawingListTest() override {
        for (int slot : {0, 1})
            PgEngineDisposeIfAny(PgEngineCloseOutline(&mPort, slot));
    }

    // A list of 100 by 50 with the entries given, each with its data.
    mem_reference List(const std::vector<std::pair<pg_draw_entry, std::vector<uint8_t>>>& entries) {
        std::vector<uint8_t> bytes(sizeof(pg_picture_header));
        const pg_picture_header header{100, 50, 0, int16_t(entries.size())};
        std::memcpy(bytes.data(), &header, sizeof header);
        for (auto [entry, data] : entries) {
            // A size of 0 is filled in from the data, while a given size is kept even if it does
            // not match, which lets a test build entries that do not fit. The binding is a copy,
            // so the caller's entry stays unchanged.
            if (entry.size == 0)
                entry.size = kPgDrawEntryBytes + int64_t(data.size());
            const auto* from = reinterpret_cast<const uint8_t*>(&entry);
            bytes.insert(bytes.end(), from, from + sizeof entry);
            bytes.insert(bytes.end(), data.begin(), data.end());
        }
        return PgEngineMemoryFromBytes(&mMemory, bytes.data(), 1, int64_t(bytes.size()));
    }

    std::vector<Segment> Draw(mem_reference list, bool scale = true) {
        const rectangle outline_frame{0, 0, 1000, 1000};
        // The outline has to be open before the list is drawn, since segments have nowhere else to
        // go. Draw also disposes of the list it is given, so a list can be used for one call.
        PgEngineOpenOutline(&mMemory, &outline_frame, &mPort, 0);
        PgEngineDrawDrawingList(&mPort, list, &kFrame, scale, scale, false);
        PgEngineDisposeMemory(list);
        return Close();
    }

    std::vector<Segment> Close() {
        mem_reference outline = PgEngineCloseOutline(&mPort, 0);
        std::vector<Segment> segments;
        PgEngineLocked<uint8_t> bytes(outline);
        pg_picture_header header;
        std::memcpy(&header, bytes.Get(), sizeof header);
        // Two points of 16 bytes each make a segment, after a header of 8 bytes. A last point
        // without a partner is skipped.
        for (int64_t i = 0; i + 1 < header.count; i += 2) {
            Segment segment;
            std::memcpy(&segment.first, bytes.Get() + 8 + i * 16, 16);
            std::memcpy(&segment.second, bytes.Get() + 8 + (i + 1) * 16, 16);
            segments.push_back(segment);
        }
        // The lock is let go by hand, because its destructor would otherwise run after the memory
        // has been disposed of.
        bytes.Release();
        PgEngineDisposeMemory(outline);
        return segments;
    }

    // Twice the list's size, at (200, 100).
    static constexpr rectangle kFrame{100, 200, 200, 400};
    FakeDevice mDevice;
    pg_port mPort{};
};

// The size stays 0, which leaves it to List to work out.
pg_draw_entry Entry(int16_t type, uint16_t flags, const rectangle& rect) {
    return pg_draw_entry{type, flags, 0, 0, rect, 0};
}

} // namespace

TEST_F(PgEngineDrawingListTest, EdgesAreScaledIntoTheFrameOrKeptOrPinnedAsTheFlagsSay) {
    struct Case {
        uint16_t flags;
        rectangle expected;
    };
    // The line runs from (top, left) to (bottom, right) of {10, 10, 20, 30} in the list.
    const Case cases[] = {
        {0, {120, 220, 140, 260}},
        {kPgDrawFixedHorizontal, {120, 210, 140, 230}},
        {kPgDrawFixedVertical, {110, 220, 120, 260}},
        {kPgDrawFixedTopLeft, {110, 210, 130, 250}},
        {kPgDrawPinRight, {120, 220, 140, 400}},
        {kPgDrawPinLeft, {120, 200, 140, 260}},
        {kPgDrawPinTop, {100, 220, 140, 260}},
        {kPgDrawPinBottom, {120, 220, 200, 260}},
    };
    // With no flags, left 10 becomes 200 + 2 * 10 = 220 and right 30 becomes 260. A fixed
    // direction only adds the frame's corner, giving 210 and 230. A fixed top left moves the
    // corner unscaled to (110, 210) but still doubles the size to 20 by 40. A pinned edge takes
    // the frame's own edge, such as 400 on the right, and the other three stay scaled.
    for (const Case& c : cases) {
        const auto segments = Draw(List({{Entry(kPgDrawLine, c.flags, {10, 10, 20, 30}), {}}}));
        ASSERT_EQ(segments.size(), 1u) << c.flags;
        EXPECT_EQ(segments[0].first, (co_ordinate{c.expected.top, c.expected.left})) << c.flags;
        EXPECT_EQ(segments[0].second, (co_ordinate{c.expected.bottom, c.expected.right}))
            << c.flags;
    }
    // Without scaling the entry only moves to the frame.
    const auto moved = Draw(List({{Entry(kPgDrawLine, 0, {10, 10, 20, 30}), {}}}), false);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].second, (co_ordinate{120, 230}));
}

TEST_F(PgEngineDrawingListTest, FramedShapesAddTheirSidesOnlyWhenOutlinedAndNotOfKindThree) {
    const auto framed = Draw(List({{Entry(kPgDrawRect, kPgDrawOutlined, {0, 0, 50, 100}), {}},
                                   {Entry(kPgDrawOval, 0, {0, 0, 10, 10}), {}},
                                   {Entry(kPgDrawIgnoredShape, kPgDrawOutlined, {0, 0, 1, 1}), {}},
                                   {Entry(kPgDrawPen, 0, {4, 0, 4, 0}), std::vector<uint8_t>(8)},
                                   {Entry(kPgDrawRoundRect, 0x0102, {0, 0, 5, 5}), {}}}));
    // The rectangle's four sides, clockwise from the top left; the others add nothing.
    ASSERT_EQ(framed.size(), 4u);
    // The rectangle fills the whole list and so the whole frame. Side 2 is the bottom one and runs
    // from right to left, which fixes the direction round the shape.
    EXPECT_EQ(framed[0], (Segment{{100, 200}, {100, 400}}));
    EXPECT_EQ(framed[2], (Segment{{200, 400}, {200, 200}}));
}

TEST_F(PgEngineDrawingListTest, APolygonWithAnOddPointCountLeavesItsLastPointOut) {
    struct {
        pg_picture_header header{10, 10, 0, 3};
        co_ordinate points[3] = {{0, 0}, {10, 10}, {5, 5}};
    } polygon;
    std::vector<uint8_t> data(sizeof polygon);
    std::memcpy(data.data(), &polygon, sizeof polygon);
    // The polygon's frame is the entry's rectangle in the frame: 20 by 20 at (220, 120).
    const auto segments = Draw(List({{Entry(kPgDrawPolygon, 0, {10, 10, 20, 20}), data}}));
    // The polygon is 10 by 10 in its own header and so is doubled once more into its frame: (10,
    // 10) lands on (140, 240). The third point has no partner and adds no segment.
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], (Segment{{120, 220}, {140, 240}}));
}

TEST_F(PgEngineDrawingListTest, EntriesThatDoNotFitEndTheWalkAndNothingDrawsWithoutAnOutline) {
    pg_draw_entry short_entry = Entry(kPgDrawLine, 0, {0, 0, 1, 1});
    short_entry.size = 20;
    pg_draw_entry long_entry = Entry(kPgDrawLine, 0, {0, 0, 1, 1});
    long_entry.size = 4000;
    // A size of 20 is smaller than the entry itself, and 4000 runs past the end of the list. In
    // both cases the line before the bad entry is drawn and the one after it is not.
    for (const pg_draw_entry& bad : {short_entry, long_entry}) {
        const auto segments =
            Draw(List({{Entry(kPgDrawLine, 0, {0, 0, 1, 1}), {}}, {bad, {}},
                       {Entry(kPgDrawLine, 0, {0, 0, 2, 2}), {}}}));
        EXPECT_EQ(segments.size(), 1u) << bad.size;
    }
    mem_reference list = List({{Entry(kPgDrawRect, kPgDrawOutlined, {0, 0, 5, 5}), {}}});
    PgEngineDrawDrawingList(&mPort, list, &kFrame, true, true, false);
    PgEngineDisposeMemory(list);
    EXPECT_EQ(PgEngineCloseOutline(&mPort, 0), nullptr);
}

TEST_F(PgEngineDrawingListTest, AnOutlineTakesItsSizeFromItsFrameAndGoesToTheFirstOpenSlot) {
    const rectangle frame{10, 20, 40, 80};
    PgEngineOpenOutline(&mMemory, &frame, &mPort, 1);
    int64_t width = 0;
    int64_t height = 0;
    PgEngineGetOutlineSize(mPort.outlines[1], &width, &height);
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 30);
    PgEngineFrameShape(&mPort, &frame, 0, kPgDrawRect, 1);
    mem_reference outline = PgEngineCloseOutline(&mPort, 1);
    // Four sides of two points each make 8 points of 16 bytes after the header. They arrive in
    // slot 1 because slot 0 is not open.
    EXPECT_EQ(PgEngineGetByteSize(outline), 8 + 8 * 16);
    PgEngineDisposeMemory(outline);
}

TEST_F(PgEngineDrawingListTest, ClippingIntersectsWithTheClipInForceAndGivesItBack) {
    const rectangle wide{0, 0, 100, 100};
    EXPECT_FALSE(PgEngineClipPortToRect(&mPort, &wide, false, true).limited);
    ASSERT_EQ(mDevice.mClip.size(), 1u);
    const rectangle shifted{50, 50, 150, 150};
    // The clip in force is 0 to 100, so 50 to 150 is cut to 50 to 100 on the device, while the
    // value handed back still holds the former right edge of 100.
    const pg_device_clip kept = PgEngineClipPortToRect(&mPort, &shifted, true, true);
    EXPECT_TRUE(kept.limited);
    EXPECT_EQ(kept.bounds.right, 100);
    ASSERT_EQ(mDevice.mClip.size(), 1u);
    EXPECT_EQ(mDevice.mClip[0].left, 50);
    EXPECT_EQ(mDevice.mClip[0].right, 100);
    // Without keep nothing is handed back.
    EXPECT_FALSE(PgEngineClipPortToRect(&mPort, &wide, false, false).limited);

    // A list drawn with clipping puts back the clip it found.
    PgEngineDrawDrawingList(&mPort, nullptr, &kFrame, true, true, true);
    mem_reference list = List({});
    PgEngineDrawDrawingList(&mPort, list, &kFrame, true, true, true);
    PgEngineDisposeMemory(list);
    ASSERT_EQ(mDevice.mClip.size(), 1u);
    EXPECT_EQ(mDevice.mClip[0].right, 100);
    EXPECT_EQ(mDevice.mClip[0].left, 0);
}

TEST_F(PgEngineDrawingListTest, APolygonObjectDrawsItsSegmentsIntoItsRecordsOpenOutline) {
    struct {
        pg_picture_header header{10, 10, 0, 2};
        co_ordinate points[2] = {{0, 0}, {10, 5}};
    } polygon_bytes;
    mem_reference polygon =
        PgEngineMemoryFromBytes(&mMemory, &polygon_bytes, 1, sizeof polygon_bytes);
    mem_reference object = PgEngineNewEmbedRef(&mMemory, kPgEmbedPolygon, polygon, 0, 0, 0, 0,
                                                false);
    const rectangle frame{100, 100, 120, 120};
    Locked([&](rozav_rec* rec) {
        PgEngineOpenOutline(&mMemory, &frame, &rec->port, 0);
        PgEngineLocked<pg_embed_rec> locked(object);
        PgEngineDrawEmbedPlaceholder(rec, locked.Get(), kPgEmbedPolygon, kPgEmbedDraw, 0,
                                     const_cast<rectangle*>(&frame), nullptr);
        // The whole port is copied so that Close can work on mPort. The record's slot is then
        // cleared, which leaves one holder of the outline and keeps the record from reaching it
        // after Close has disposed of it.
        mPort = rec->port;
        rec->port.outlines[0] = nullptr;
        return 0;
    });
    const auto segments = Close();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], (Segment{{100, 100}, {120, 110}}));
    PgEngineDisposeEmbedRef(object);
}
