/*
 * Checks a region kept as a list of half-open integer ranges: adding, intersecting, subtracting,
 * following text edits and streaming. Add sorts the ranges and joins those that overlap or touch,
 * and the other operations work on that list. The stream tests write to a memory object and read
 * back, both from valid bytes and from damaged ones.
 */
#include "text/regions/QSRangeRegion.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

using Range = QSGenericRange<int>;
using Ranges = std::vector<Range>;

namespace {

// (1, 2), (3, 12), (20, 25), built the way the spelling checker adds ranges.
QSRangeRegion ThreeRanges() {
    // 3..8 and 8..12 touch at 8 and become 3..12. The range 1..2 is added last but comes first,
    // and it stays separate because offset 2 lies between it and 3..12.
    QSRangeRegion region;
    region.Add({3, 8});
    region.Add({8, 12});
    region.Add({20, 25});
    region.Add({1, 2});
    return region;
}

} // namespace

TEST(QSRangeRegion, AddKeepsRangesSortedDisjointAndApart) {
    QSRangeRegion region;
    region.Add({3, 8});
    region.Add({8, 12});
    EXPECT_EQ(region.GetRanges(), Ranges({{3, 12}}));

    region = ThreeRanges();
    EXPECT_EQ(region.GetRanges(), Ranges({{1, 2}, {3, 12}, {20, 25}}));
    // An empty range and a reversed one add nothing.
    region.Add({5, 5});
    region.Add({9, 4});
    EXPECT_EQ(region.GetRanges(), Ranges({{1, 2}, {3, 12}, {20, 25}}));

    // 2..21 touches 1..2, covers 3..12 and overlaps 20..25, so one call joins them into 1..25.
    region.Add({2, 21});
    EXPECT_EQ(region.GetRanges(), Ranges({{1, 25}}));
}

TEST(QSRangeRegion, OnlyRangesLeftAloneKeepTheirFlag) {
    QSRangeRegion region;
    region.Add({1, 2, true});
    region.Add({10, 12, true});
    region.Add({30, 32, true});
    // 30..32 and 31..40 overlap and become 30..40. The joined range has its flag false although
    // both parts had it true.
    region.Add({31, 40, true});
    EXPECT_EQ(region.GetRanges(), Ranges({{1, 2, false}, {10, 12, true}, {30, 40, false}}));
}

TEST(QSRangeRegion, IntersectsAndIntersection) {
    const QSRangeRegion region = ThreeRanges();
    // Sharing an edge is not an intersection: 12 is the end of 3..12 and so lies outside it.
    EXPECT_FALSE(region.Intersects({12, 15}));
    EXPECT_TRUE(region.Intersects({11, 15}));
    EXPECT_FALSE(region.Intersects({0, 1}));
    EXPECT_FALSE(QSRangeRegion().Intersects({0, 100}));
    EXPECT_EQ(region.Intersection({10, 21}).GetRanges(), Ranges({{10, 12}, {20, 21}}));
    EXPECT_TRUE(region.Intersection({12, 20}).IsEmpty());
}

TEST(QSRangeRegion, RangesGivenWholeAreTakenAsTheyAre) {
    // This constructor doesn't sort, join or drop empty ranges, so the order and gaps that Add
    // maintains hold only if the caller's list already has them.
    const QSRangeRegion region(Ranges({{9, 12}, {1, 3}, {2, 2}}));
    EXPECT_EQ(region.GetRanges(), Ranges({{9, 12}, {1, 3}, {2, 2}}));
}

TEST(QSRangeRegion, StreamsAsFlagCountAndPairs) {
    const QSRangeRegion region = ThreeRanges();
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        region.Write(out);
    }
    // Two bytes of flag come first, then a four-byte count and two four-byte numbers per range,
    // high byte first: 0C is 12, 14 is 20 and 19 is 25.
    EXPECT_EQ(QSHex(memory), "00 00 00 00 00 03 "
                             "00 00 00 01 00 00 00 02 "
                             "00 00 00 03 00 00 00 0C "
                             "00 00 00 14 00 00 00 19");
    // The region starts with a range of its own, so the comparison fails if Read adds to the old
    // content instead of replacing it.
    QSRangeRegion read(Ranges({{50, 60}}));
    QSIStream in(&memory);
    read.Read(in);
    EXPECT_EQ(read.GetRanges(), region.GetRanges());
}

TEST(QSRangeRegion, DamagedStreamsAreCorruptFiles) {
    // Fourteen bytes: two of flag, four of count and eight for the single range 3..12.
    const std::string valid = QSBytesFromHex("00 00 00 00 00 01 00 00 00 03 00 00 00 0C");
    for (size_t cut = 1; cut < valid.size(); ++cut) {
        SCOPED_TRACE(cut);
        QSMemObject memory(0, 256);
        QSFillMemory(memory, valid.substr(0, cut));
        QSIStream in(&memory);
        QSRangeRegion region;
        if (cut == 2) {
            // Cut at a value's edge: the count is missing, as from an older writer.
            region.Read(in);
            EXPECT_TRUE(region.IsEmpty());
        } else {
            EXPECT_THROW(region.Read(in), QSException);
        }
    }
    // The largest int, -1 when read as signed, and a count of 2 with only one pair behind it. Each
    // must fail before the region's own list is touched.
    for (const char* count : {"7F FF FF FF", "FF FF FF FF", "00 00 00 02"}) {
        SCOPED_TRACE(count);
        QSMemObject memory(0, 256);
        QSFillMemory(memory,
                     QSBytesFromHex(std::string("00 00 ") + count + " 00 00 00 03 00 00 00 0C"));
        QSIStream in(&memory);
        QSRangeRegion region(Ranges({{1, 2}}));
        try {
            region.Read(in);
            ADD_FAILURE() << "read an impossible count";
        } catch (const QSException& e) {
            EXPECT_EQ(e.GetMessage(), "Corrupted file");
        }
        EXPECT_EQ(region.GetRanges(), Ranges({{1, 2}})) << "a failed read keeps what was there";
    }
}

TEST(QSRangeRegion, SubtractCutsSplitsAndDropsRanges) {
    struct Case {
        Range taken;
        Ranges left;
    };
    const Case cases[] = {
        {{5, 10}, {{1, 2}, {3, 5}, {10, 12}, {20, 25}}}, // splits (3, 12)
        {{0, 4}, {{4, 12}, {20, 25}}},                   // drops (1, 2), cuts (3, 12)
        {{11, 22}, {{1, 2}, {3, 11}, {22, 25}}},         // cuts two ranges
        {{2, 3}, {{1, 2}, {3, 12}, {20, 25}}},           // touching takes nothing
        {{0, 30}, {}},
        {{6, 6}, {{1, 2}, {3, 12}, {20, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.taken.start << ".." << c.taken.end);
        QSRangeRegion region = ThreeRanges();
        region.Subtract(c.taken);
        EXPECT_EQ(region.GetRanges(), c.left);
    }
}

TEST(QSRangeRegion, RangesFollowInsertionsAndDeletions) {
    struct Case {
        int offset;
        int delta;
        Ranges after;
    };
    // A positive delta inserts at the offset and a negative one deletes from it onwards. For 10
    // and -12 the units 10..22 go: 3..12 shrinks to 3..10, what is left of 20..25 moves to 10..13,
    // and the two now touch and join as 3..13.
    const Case cases[] = {
        {5, 4, {{1, 2}, {3, 16}, {24, 29}}},   // inside: grows, later ranges move
        {3, 4, {{1, 2}, {7, 16}, {24, 29}}},   // at a start: pushed
        {12, 4, {{1, 2}, {3, 12}, {24, 29}}},  // at an end: left
        {13, -5, {{1, 2}, {3, 12}, {15, 20}}}, // before a range: it moves back
        {10, -12, {{1, 2}, {3, 13}}},          // across two ends: they close up
        {19, -7, {{1, 2}, {3, 12}}},           // over a whole range: it goes
        {0, 0, {{1, 2}, {3, 12}, {20, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.delta);
        QSRangeRegion region = ThreeRanges();
        region.AdjustForEdit(c.offset, c.delta);
        EXPECT_EQ(region.GetRanges(), c.after);
    }
}
