/*
 * Checks how a document's spelling data follows edits and survives being stored and read back. The
 * tests fill the data's members directly, apply one edit or one trip through stored bytes, and
 * compare the resulting ranges and words. Stored data that contradicts itself has to end in a
 * QSException.
 */
#include "text/spelling/QSSpellCheckDocData.h"

#include "core/base/QSException.h"
#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Range = QSGenericRange<int>;

// A negative delta removes that many characters from the offset on. With offset 8 and delta -4,
// characters 8 to 11 go: [10, 20) loses its first two and lands at [8, 16), while [30, 40) just
// moves back by four.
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
        {"removal across both keeps both", 15, -20, {{10, 15}, {15, 20}}},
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

TEST(QSSpellCheckDocData, NeighbouringAndOverlappingIgnoresStayApart) {
    QSSpellCheckDocData data;
    data.mIgnoredRanges.Add({10, 14});
    data.mIgnoredRanges.Add({14, 18});
    // Added last but starting between the other two, so the expected order shows that ranges are
    // kept sorted by start and are not merged.
    data.mIgnoredRanges.Add({12, 16});
    EXPECT_EQ(data.mIgnoredRanges.GetRanges(), (std::vector<Range>{{10, 14}, {12, 16}, {14, 18}}));
    data.AdjustForEdit(0, 2);
    EXPECT_EQ(data.mIgnoredRanges.GetRanges(), (std::vector<Range>{{12, 16}, {14, 18}, {16, 20}}));
}

TEST(QSSpellCheckDocData, StoresFramedRangesWithTheirFlagOnThenWords) {
    QSSpellCheckDocData data;
    data.mIgnoredRanges.Add({1, 2});
    data.mIgnoredWords = {"b", "a"};
    data.mDocumentTag = 7;
    // The words are written in the set's sorted order, so "a" precedes "b" although it was listed
    // second.
    EXPECT_EQ(QSHexOfObject(data), "00 00 00 0E 00 01 00 00 00 01 00 00 00 01 00 00 00 02 "
                                   "00 00 00 02 00 00 00 01 61 00 00 00 01 62");
    QSSpellCheckDocData read;
    QSReadObjectFromHex(read, QSHexOfObject(data));
    EXPECT_EQ(read.mIgnoredRanges.GetRanges(), data.mIgnoredRanges.GetRanges());
    EXPECT_TRUE(read.mIgnoredRanges.GetFlag());
    EXPECT_EQ(read.mIgnoredWords, data.mIgnoredWords);
    // The tag 7 is not part of the stored form, so a freshly read object still has 0.
    EXPECT_EQ(read.mDocumentTag, 0);
}

TEST(QSSpellCheckDocData, ARepeatedStoredWordReadsOnce) {
    QSSpellCheckDocData read;
    QSReadObjectFromHex(read, "00 00 00 06 00 01 00 00 00 00 "
                              "00 00 00 02 00 00 00 01 61 00 00 00 01 61");
    EXPECT_TRUE(read.mIgnoredRanges.IsEmpty());
    // Two words are read but the set holds one, so the set's size does not tell how many were
    // stored.
    EXPECT_EQ(read.mIgnoredWords, (std::set<std::string>{"a"}));
}

TEST(QSSpellCheckDocData, DamagedDataIsRefused) {
    const char* cases[] = {
        "00 00 00 20 00 01 00 00 00 01",             // a frame longer than the data
        "00 00 00 06 00 01 7F FF FF FF",             // more ranges than bytes
        "00 00 00 06 00 01 00 00 00 00 7F FF FF FF", // more words than bytes
    };
    for (const char* hex : cases) {
        SCOPED_TRACE(hex);
        QSSpellCheckDocData read;
        // Another exception type, such as one from allocating for a huge count, would fail here
        // unless it derives from QSException.
        EXPECT_THROW(QSReadObjectFromHex(read, hex), QSException);
    }
}
