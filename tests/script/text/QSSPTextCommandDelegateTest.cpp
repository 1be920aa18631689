/*
 * Checks how a range remembered by the delegate follows edits of the text, each given as an offset
 * and a signed count of units. A table tries the arithmetic of AdjustRange by itself; the last
 * test sends edits through DidInsertDelete and reads back the ranges the delegate saved. In both,
 * a range that was never set must stay unset.
 */
#include "script/text/QSSPTextCommandDelegate.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Range = QSGenericRange<int>;

struct AdjustCase {
    const char* what;
    Range range;
    int offset;
    // Positive inserts that many units at offset; negative deletes forward from it. Offset 3 with
    // -4 removes 3 to 7, so {5, 10} starts at 3 and ends at 10 - 4 = 6.
    int delta;
    Range expected;
};

class AdjustRangeTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustRangeTest, MovesTheRangeOverTheEdit) {
    const AdjustCase& each = GetParam();
    EXPECT_EQ(QSSPTextCommandDelegate::AdjustRange(each.range, each.offset, each.delta),
              each.expected)
        << each.what;
}

// An insertion at the start pushes the range and one at its end leaves it alone, so typing at
// either edge never widens a selection. A caret is both edges at once, and there the push wins:
// {5, 5} becomes {7, 7}.
INSTANTIATE_TEST_SUITE_P(
    Edits, AdjustRangeTest,
    ::testing::Values(
        AdjustCase{"insert at the end of a selection", {5, 10}, 10, 3, {5, 10}},
        AdjustCase{"insert inside a selection", {5, 10}, 7, 3, {5, 13}},
        AdjustCase{"insert at the start moves it", {5, 10}, 5, 3, {8, 13}},
        AdjustCase{"insert before", {5, 10}, 2, 3, {8, 13}},
        AdjustCase{"insert after", {5, 10}, 12, 3, {5, 10}},
        AdjustCase{"insert at a caret moves it", {5, 5}, 5, 2, {7, 7}},
        AdjustCase{"delete inside", {5, 10}, 6, -2, {5, 8}},
        AdjustCase{"delete over the start", {5, 10}, 3, -4, {3, 6}},
        AdjustCase{"delete covering all", {5, 10}, 3, -9, {3, 3}},
        AdjustCase{"delete over the end", {5, 10}, 8, -5, {5, 8}},
        AdjustCase{"delete before", {5, 10}, 0, -3, {2, 7}},
        AdjustCase{"delete after", {5, 10}, 11, -3, {5, 10}},
        AdjustCase{"no change", {5, 10}, 3, 0, {5, 10}},
        AdjustCase{"the flag is kept", {5, 10, true}, 0, 2, {7, 12, true}},
        AdjustCase{"unset stays unset on insertion", Range(), 0, 4, Range()},
        AdjustCase{"unset stays unset on deletion", Range(), 0, -4, Range()},
        AdjustCase{"an absurd insertion stays in range", {5, 10}, 0, INT_MAX,
                   {INT_MAX - 1, INT_MAX - 1}},
        AdjustCase{"an absurd deletion stays in range", {5, 10}, INT_MIN + 1, INT_MIN + 1,
                   {0, 0}}));

TEST(QSSPTextCommandDelegateTest, TheSavedRangesFollowInsertionsAndDeletionsUnlessUnset) {
    class Granting : public QSSPTextCommandDelegate {
    public:
        bool AllowTokenRequest(QSSPText*) override { return true; }
    } delegate;
    EXPECT_FALSE(delegate.GetSavedSelection().IsValid());
    delegate.SetSavedSelection({4, 6});
    delegate.DidInsertDelete(nullptr, 0, 2);
    EXPECT_EQ(delegate.GetSavedSelection(), Range(6, 8));
    EXPECT_FALSE(delegate.GetSavedVisibleRange().IsValid()) << "unset stays unset";
    delegate.SetSavedVisibleRange({0, 100});
    // Removes 50 to 60: the visible range's end drops from 100 to 90, while the selection at {6,
    // 8} lies wholly before the edit and stays.
    delegate.DidInsertDelete(nullptr, 50, -10);
    EXPECT_EQ(delegate.GetSavedVisibleRange(), Range(0, 90));
    EXPECT_EQ(delegate.GetSavedSelection(), Range(6, 8));
    EXPECT_FALSE(delegate.GetAnnouncedSelection().IsValid());
}

} // namespace
