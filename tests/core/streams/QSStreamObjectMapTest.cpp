/*
 * Checks the map and list adapters, which put a count before the elements and work through a
 * pointer to a container the caller owns. Each round trip writes inside an inner scope, then reads
 * the same memory into a second container and compares the two. Where the target starts with an
 * entry of its own, the comparison also shows that reading replaces the contents instead of adding
 * to them.
 */
#include "core/streams/QSStreamObjectMap.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSNameObject.h"
#include "core/streams/QSStreamObjectList.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

TEST(QSStreamObjectMapTest, EntriesAreKeyThenValueInKeyOrder) {
    // Given in reverse; the map sorts its keys, so 1 with "a" is stored before 2 with "b".
    std::map<int, std::string> map{{2, "b"}, {1, "a"}};
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        QSStreamObjectMap<int, std::string>(&map).Write(out);
    }
    EXPECT_EQ(QSHex(memory), "00 00 00 02 00 00 00 01 00 00 00 01 61 00 00 00 02 00 00 00 01 62");
    std::map<int, std::string> back{{7, "old"}};
    QSIStream in(&memory);
    QSStreamObjectMap<int, std::string>(&back).Read(in);
    EXPECT_EQ(back, map);
}

TEST(QSStreamObjectMapTest, IdentifierKeysAndObjectValuesRoundTrip) {
    // The identifiers are generated, so their order varies from run to run. The check below
    // therefore looks names up by identifier instead of comparing bytes.
    std::map<QSUUID, QSNameObject> map{{QSUUIDTools::Generate(), QSNameObject("Ann")},
                                       {QSUUIDTools::Generate(), QSNameObject("Bo")}};
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        QSStreamObjectMap<QSUUID, QSNameObject>(&map).Write(out);
    }
    std::map<QSUUID, QSNameObject> back;
    QSIStream in(&memory);
    QSStreamObjectMap<QSUUID, QSNameObject>(&back).Read(in);
    ASSERT_EQ(back.size(), 2u);
    for (const auto& [id, name] : map)
        EXPECT_EQ(back.at(id).GetName(), name.GetName());
}

TEST(QSStreamObjectMapTest, CountTheDataCannotHoldIsCorrupted) {
    QSMemObject memory(0, 256);
    // The count says 2, but the eight bytes after it hold a single pair, key 1 with value 1.
    QSFillMemory(memory, QSBytesFromHex("00 00 00 02 00 00 00 01 00 00 00 01"));
    std::map<int, int> map;
    QSIStream in(&memory);
    QSStreamObjectMap<int, int> container(&map);
    EXPECT_THROW(container.Read(in), QSException);
}

TEST(QSStreamObjectListTest, ListRoundTripsAndReplacesItsContents) {
    std::list<QSString> list{QSString("x"), QSString("yz")};
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        QSStreamObjectList<QSString>(&list).Write(out);
    }
    // Count 2, then "x" with length 1 and "yz" with length 2, in list order.
    EXPECT_EQ(QSHex(memory), "00 00 00 02 00 00 00 01 78 00 00 00 02 79 7A");
    std::list<QSString> back{QSString("old")};
    QSIStream in(&memory);
    QSStreamObjectList<QSString>(&back).Read(in);
    EXPECT_EQ(back, list);
}
