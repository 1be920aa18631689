/*
 * Checks how a vector is stored and read for elements of several types: integers, strings and
 * stream objects. Two helpers carry most tests, one turning a vector into hex text and the other
 * reading hex into a vector that may already have contents. Together they pin the count in front,
 * the length frame around each object, and what a reader does with absent, longer or missing
 * elements.
 */
#include "core/streams/QSStreamObjectVector.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSNameObject.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/QSStreamTestObjects.h"

#include <gtest/gtest.h>

namespace {

// Takes the vector by value because the adapter needs a pointer to a non-const one, and the tests
// pass temporaries.
template <typename T> std::string Stored(std::vector<T> values) {
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    QSStreamObjectVector<T>(&values).Write(out);
    return QSHex(memory);
}

// The second argument is what the vector holds before the read, so leftovers would show in the
// result.
template <typename T> std::vector<T> ReadBack(const std::string& hex, std::vector<T> values = {}) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(hex));
    QSIStream in(&memory);
    QSStreamObjectVector<T>(&values).Read(in);
    return values;
}
} // namespace

TEST(QSStreamObjectVectorTest, StoredBytesOfEachElementKind) {
    EXPECT_EQ(Stored(std::vector<QSBytesObject>{}), "00 00 00 00");
    EXPECT_EQ(Stored(std::vector<QSBytesObject>{QSBytesObject("abc"), QSBytesObject("")}),
              "00 00 00 02 00 00 00 03 61 62 63 00 00 00 00");
    EXPECT_EQ(Stored(std::vector<int>{1, -1}), "00 00 00 02 00 00 00 01 FF FF FF FF");
    EXPECT_EQ(Stored(std::vector<std::string>{"a"}), "00 00 00 01 00 00 00 01 61");
    EXPECT_EQ(Stored(std::vector<QSString>{QSString("b")}), "00 00 00 01 00 00 00 01 62");
    // A name object is framed twice: the outer length 7 covers the inner four-byte length 3 and
    // the three letters. A plain string, as above, has just its own length.
    EXPECT_EQ(Stored(std::vector<QSNameObject>{QSNameObject("Ann")}),
              "00 00 00 01 00 00 00 07 00 00 00 03 41 6E 6E");
}

TEST(QSStreamObjectVectorTest, ReadingReplacesTheContents) {
    EXPECT_TRUE(ReadBack<QSBytesObject>("00 00 00 00", {QSBytesObject("old")}).empty());
    // Three old elements against two new ones: the vector must shrink as well as be overwritten.
    const auto values = ReadBack<int>("00 00 00 02 00 00 00 05 00 00 00 06", {9, 9, 9});
    EXPECT_EQ(values, (std::vector<int>{5, 6}));
}

TEST(QSStreamObjectVectorTest, AbsentElementIsTheDefault) {
    // A length of FF FF FF FF marks an absent object, which has no data after it. The element
    // still takes its place in the vector, as a default-constructed object, so the next one stays
    // at index 1.
    const auto values = ReadBack<QSBytesObject>("00 00 00 02 FF FF FF FF 00 00 00 01 7A");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].mBytes, "default");
    EXPECT_EQ(values[1].mBytes, "z");
}

TEST(QSStreamObjectVectorTest, NewerElementsAreReadUpToTheFieldsAnOlderReaderKnows) {
    // Each name object carries 4 more bytes than the name.
    const auto values = ReadBack<QSNameObject>("00 00 00 02 00 00 00 09 00 00 00 01 41 00 00 00 07 "
                                               "00 00 00 09 00 00 00 01 42 00 00 00 08");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].GetName(), "A");
    EXPECT_EQ(values[1].GetName(), "B");
}

TEST(QSStreamObjectVectorTest, TenElementsRoundTrip) {
    // Lengths run from 0 to 9, so the empty string is covered and each element has a different
    // size.
    std::vector<std::string> values;
    for (int i = 0; i < 10; ++i)
        values.push_back(std::string(static_cast<size_t>(i), 'x'));
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        QSStreamObjectVector<std::string>(&values).Write(out);
    }
    std::vector<std::string> back;
    QSIStream in(&memory);
    QSStreamObjectVector<std::string>(&back).Read(in);
    EXPECT_EQ(back, values);
}

TEST(QSStreamObjectVectorTest, CountsTheDataCannotHoldAreCorrupted) {
    // The largest positive count with no data, three elements with bytes for only one, and a count
    // of -1. FF FF FF FF means absent as an object's length but is refused as a count.
    for (const char* hex : {"7F FF FF FF", "00 00 00 03 00 00 00 00", "FF FF FF FF"}) {
        SCOPED_TRACE(hex);
        EXPECT_THROW(ReadBack<QSBytesObject>(hex), QSException);
    }
}
