/*
 * Checks the growable memory buffer behind in-memory streams: how its capacity grows, how position
 * and length limit each other, and how edits at the position move the bytes. The last test drives
 * the same buffer through its stream adapter. Position stays between 0 and length, and length
 * changes pull it back when needed.
 */
#include "core/bytestreams/QSMemObject.h"
#include "core/bytestreams/QSMemStreamIMP.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
std::string Contents(const QSMemObject& memory) {
    // The length is passed explicitly, so zero bytes inside the buffer survive the copy.
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}

void Fill(QSMemObject& memory, const std::string& bytes) {
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
}
} // namespace

TEST(QSMemObjectTest, AdHocBufferStartsWithOneByteAndGrowsToTheFirstWrite) {
    QSMemObject memory(0, 256);
    EXPECT_EQ(memory.GetCapacity(), 1);
    EXPECT_EQ(memory.GetLength(), 0);
    EXPECT_TRUE(memory.AtEnd());
    const std::string bytes(300, 'x');
    Fill(memory, bytes);
    // One step would give 1 + 256 = 257, too little for 300 bytes, so the capacity becomes exactly
    // what is needed.
    EXPECT_EQ(memory.GetCapacity(), 300);
    EXPECT_EQ(memory.GetLength(), 300);
    EXPECT_EQ(memory.GetPosition(), 300);
    EXPECT_EQ(Contents(memory), bytes);
}

TEST(QSMemObjectTest, SmallWritesGrowByTheStep) {
    QSMemObject memory(4, 16);
    Fill(memory, "12345");
    // 4 + 16 = 20 is enough for five bytes, so a single step is taken.
    EXPECT_EQ(memory.GetCapacity(), 20);
}

TEST(QSMemObjectTest, LargeBuffersGrowGeometrically) {
    QSMemObject memory(0, 256);
    const std::string chunk(100, 'a');
    int reallocations = 0;
    int capacity = memory.GetCapacity();
    for (int i = 0; i < 10000; ++i) {
        Fill(memory, chunk);
        if (memory.GetCapacity() != capacity) {
            capacity = memory.GetCapacity();
            ++reallocations;
        }
    }
    EXPECT_EQ(memory.GetLength(), 1000000);
    // Growing by 256 each time would take about 3900 reallocations to reach 1000000 bytes, so the
    // step has to grow with the buffer.
    EXPECT_LT(reallocations, 40);
}

TEST(QSMemObjectTest, ShortReadCopiesWhatRemainsAndKeepsTheRest) {
    QSMemObject memory(0, 256);
    Fill(memory, "abcdefghij");
    memory.SetPosition(7);
    char destination[8];
    std::memset(destination, '*', sizeof destination);
    // Three bytes remain after position 7; the rest of the destination keeps its stars.
    EXPECT_EQ(memory.Read(destination, 8), 3);
    EXPECT_EQ(std::string(destination, 8), "hij*****");
    EXPECT_EQ(memory.GetPosition(), 10);
    EXPECT_EQ(memory.Read(destination, 1), 0);
}

TEST(QSMemObjectTest, PositionStaysWithinTheLength) {
    QSMemObject memory(0, 256);
    Fill(memory, "abcdefghij");
    // SetPosition returns the previous position, 10 after the fill, not the new one, which is
    // limited to 0.
    EXPECT_EQ(memory.SetPosition(-4), 10);
    EXPECT_EQ(memory.GetPosition(), 0);
    memory.SetPosition(50);
    EXPECT_EQ(memory.GetPosition(), 10);
    memory.SetPosition(7);
    // Cutting the length below position 7 moves the position to the new end.
    memory.SetLength(2);
    EXPECT_EQ(memory.GetPosition(), 2);
    EXPECT_EQ(Contents(memory), "ab");
}

TEST(QSMemObjectTest, GrowingTheLengthClearsTheNewBytes) {
    QSMemObject memory(0, 256);
    Fill(memory, "abcdefghij");
    memory.SetLength(3);
    // The old bytes d, e and f are still in reach of the buffer after the cut, so growing must
    // overwrite them with zeros.
    memory.SetLength(6);
    EXPECT_EQ(Contents(memory), std::string("abc\0\0\0", 6));
}

TEST(QSMemObjectTest, TruncateDeleteAndInsertEditAtThePosition) {
    struct Case {
        const char* name;
        int position;
        char operation; // T truncate, D delete, I insert
        int count;
        const char* expected;
        // Insert leaves the position behind the new bytes, 3 + 2 = 5, while Truncate and Delete
        // leave it unchanged. A Delete of 5 at position 8 removes just the 2 bytes that remain.
        int expectedPosition;
    };
    const Case cases[] = {
        {"truncate in the middle", 4, 'T', 0, "abcd", 4},
        {"delete inside", 2, 'D', 3, "abfghij", 2},
        {"delete running past the end", 8, 'D', 5, "abcdefgh", 8},
        {"delete at the end", 10, 'D', 5, "abcdefghij", 10},
        {"delete of nothing", 3, 'D', 0, "abcdefghij", 3},
        {"insert inside", 3, 'I', 2, "abcXYdefghij", 5},
        {"insert at the end appends", 10, 'I', 2, "abcdefghijXY", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSMemObject memory(0, 256);
        Fill(memory, "abcdefghij");
        memory.SetPosition(c.position);
        if (c.operation == 'T')
            memory.Truncate();
        else if (c.operation == 'D')
            memory.Delete(c.count);
        else
            memory.Insert("XY", c.count);
        EXPECT_EQ(Contents(memory), c.expected);
        EXPECT_EQ(memory.GetPosition(), c.expectedPosition);
    }
}

TEST(QSMemStreamIMPTest, ForwardsToTheMemoryObject) {
    QSMemObject memory(0, 256);
    QSMemStreamIMP imp(&memory);
    imp.Write("hello", 5);
    EXPECT_EQ(imp.Tell(), 5);
    EXPECT_EQ(imp.Size(), 5);
    imp.Seek(1);
    char buffer[4] = {};
    EXPECT_EQ(imp.Read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "ello");
    imp.SetSize(2);
    EXPECT_EQ(memory.GetLength(), 2);
    // The read left the position at 5, and shrinking to 2 through the adapter pulls it back.
    EXPECT_EQ(imp.Tell(), 2);
}
