/*
 * Checks that a lookup in a list of string pairs compares keys by exact bytes, answers the first
 * match and gives an empty string when no key matches.
 */
#include "core/tables/QSStringPairs.h"

#include <gtest/gtest.h>

TEST(QSStringPairsTest, GetPairValueTakesTheFirstPairOfTheKeyByteForByte) {
    const QSStringPairs pairs = {{"Scene", "1"}, {"scene", "2"}, {"Scene", "3"}, {"", "empty"}};
    EXPECT_EQ(QSTableLookups::GetPairValue(pairs, "Scene"), "1");
    EXPECT_EQ(QSTableLookups::GetPairValue(pairs, "scene"), "2");
    EXPECT_EQ(QSTableLookups::GetPairValue(pairs, ""), "empty");
    EXPECT_EQ(QSTableLookups::GetPairValue(pairs, "SCENE"), "");
    EXPECT_EQ(QSTableLookups::GetPairValue({}, "Scene"), "");
}
