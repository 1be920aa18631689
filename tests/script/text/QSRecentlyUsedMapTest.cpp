// A map of values kept in the order of their latest use: at its bound it gives up the entries
// used longest ago one at a time, and asks its owner for the bound only when it is full.
#include "script/text/QSRecentlyUsedMap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

TEST(QSRecentlyUsedMapTest, AtItsBoundTheEntryUsedLongestAgoGoesFirst) {
    QSRecentlyUsedMap<int, std::string> map;
    const auto three = [] { return size_t{3}; };
    map.Put(1, "one", three);
    map.Put(2, "two", three);
    map.Put(3, "three", three);
    ASSERT_NE(map.Find(1), nullptr);
    map.Put(4, "four", three);
    EXPECT_EQ(map.Size(), 3u);
    EXPECT_EQ(map.Find(2), nullptr);
    ASSERT_NE(map.Find(1), nullptr);
    EXPECT_EQ(*map.Find(1), "one");
    // Putting a key it holds replaces the value and makes no room.
    map.Put(3, "THREE", three);
    EXPECT_EQ(map.Size(), 3u);
    EXPECT_EQ(*map.Find(3), "THREE");
    EXPECT_NE(map.Find(4), nullptr);
    map.Clear();
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(map.Find(1), nullptr);
}

TEST(QSRecentlyUsedMapTest, ABoundThatGrowsKeepsEveryKeyOfARepeatedPass) {
    // The owner's bound follows the keys it has: passes over them, in order, as drawing every
    // page makes, find every key kept after the first.
    constexpr int kKeys = 40;
    QSRecentlyUsedMap<int, int> map;
    int asked = 0;
    int made = 0;
    const auto bound = [&] {
        ++asked;
        return size_t{kKeys};
    };
    for (int pass = 0; pass < 3; ++pass)
        for (int key = 0; key < kKeys; ++key)
            if (!map.Find(key)) {
                ++made;
                map.Put(key, key, bound);
            }
    EXPECT_EQ(made, kKeys);
    EXPECT_EQ(map.Size(), size_t{kKeys});
    // Asked when empty and never again while there was room.
    EXPECT_EQ(asked, 1);

    // Keys that went away are given up for new ones, and the map holds no more than its bound.
    for (int key = kKeys; key < 3 * kKeys; ++key)
        map.Put(key, key, bound);
    EXPECT_EQ(map.Size(), size_t{kKeys});
    EXPECT_EQ(map.Find(0), nullptr);
    EXPECT_NE(map.Find(3 * kKeys - 1), nullptr);
}

} // namespace
