#include "text/spelling/QSSpellCheckDocData.h"

#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <vector>

using Range = QSGenericRange<int>;

TEST(QSSpellCheckDocData, IgnoredRangesFollowTheirText) {
    struct Case {
        const char* name;
        int offset;
        int delta;
        std::vector<Range> expected;
    };
    // The ignored ranges are [10, 20) and [30, 40).
    const Case cases[] = {
        {"insertion before", 5, 3, {{13, 23}, {33, 43}}},
        {"insertion at a start pushes the range", 10, 2, {{12, 22}, {32, 42}}},
        {"insertion inside grows it", 15, 2, {{10, 22}, {32, 42}}},
        {"insertion at an end leaves it", 20, 2, {{10, 20}, {32, 42}}},
        {"removal before", 0, -5, {{5, 15}, {25, 35}}},
        {"removal over a start", 8, -4, {{8, 16}, {26, 36}}},
        {"removal of a whole range drops it", 10, -10, {{20, 30}}},
        {"removal across both", 15, -20, {{10, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSSpellCheckDocData data;
        data.mIgnoredRanges.Add({10, 20});
        data.mIgnoredRanges.Add({30, 40});
        data.AdjustForEdit(c.offset, c.delta);
        std::vector<Range> expected;
        for (const Range& r : c.expected)
            expected.push_back(r);
        EXPECT_EQ(data.mIgnoredRanges.GetRanges(), expected);
    }
}

TEST(QSSpellCheckDocData, StoresRangesThenWords) {
    QSSpellCheckDocData data;
    data.mIgnoredRanges.Add({1, 2});
    data.mIgnoredWords = {"b", "a"};
    data.mSpellTag = 7;
    EXPECT_EQ(QSHexOfObject(data), "00 00 00 00 00 01 00 00 00 01 00 00 00 02 "
                                   "00 00 00 02 00 00 00 01 61 00 00 00 01 62");
    QSSpellCheckDocData read;
    QSReadObjectFromHex(read, QSHexOfObject(data));
    EXPECT_EQ(read.mIgnoredRanges.GetRanges(), data.mIgnoredRanges.GetRanges());
    EXPECT_EQ(read.mIgnoredWords, data.mIgnoredWords);
    EXPECT_EQ(read.mSpellTag, 0);
}
