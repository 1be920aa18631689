// What revision mode still has to mark follows the edits made before it is marked.
#include "script/revisions/QSPendingRevisionMarks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Range = QSGenericRange<int>;

// Text inserted at [10, 14), a place at 20 and a boundary (10, 14); then an edit that is not
// marked, as while marking is suspended.
TEST(QSPendingRevisionMarksTest, WhatWaitsFollowsAnEditThatIsNotMarked) {
    struct Case {
        const char* name;
        int position;
        int length;
        std::vector<Range> inserted;
        int place;
        // A boundary position moves only for an insertion before it, not at it: two characters at
        // 10 leave the 10 but turn 14 into 16, whereas the inserted stretch moves on whole to [12,
        // 16).
        std::pair<int, int> boundary;
    };
    // A negative length is a deletion. Deleting 4 at 8 takes [8, 12): the stretch [10, 14) keeps
    // its last two characters as [8, 10), the place moves from 20 to 16 and the boundary becomes
    // (8, 10).
    const Case cases[] = {
        {"inserting at its end", 14, 1, {{10, 14}}, 21, {10, 14}},
        {"inserting at its start", 10, 2, {{12, 16}}, 22, {10, 16}},
        {"inserting inside it", 12, 2, {{10, 16}}, 22, {10, 16}},
        {"inserting before it", 3, 2, {{12, 16}}, 22, {12, 16}},
        {"inserting after the place", 25, 3, {{10, 14}}, 20, {10, 14}},
        {"deleting into it from before", 8, -4, {{8, 10}}, 16, {8, 10}},
        {"deleting all of it", 9, -6, {}, 14, {9, 9}},
        {"deleting over the place", 18, -4, {{10, 14}}, 18, {10, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSPendingRevisionMarks marks;
        marks.AddInsertion(10, 4);
        marks.AddDeletion(20);
        marks.AddBoundary(10, 14);
        marks.FollowEdit(c.position, c.length);
        const QSPendingRevisionMarks::Marks taken = marks.Take();
        EXPECT_EQ(taken.mInserted, c.inserted);
        EXPECT_EQ(taken.mDeletedAt, std::vector<int>{c.place});
        ASSERT_EQ(taken.mBoundaries.size(), 1u);
        EXPECT_EQ(taken.mBoundaries[0], c.boundary);
        EXPECT_TRUE(marks.IsEmpty()) << "nothing waits once taken";
    }
}

TEST(QSPendingRevisionMarksTest, TypedTextJoinsTheStretchItTouchesAndAMarkedRangeIsLeftOut) {
    QSPendingRevisionMarks marks;
    for (int at = 10; at < 20; ++at) {
        // The edit is followed before its text is added; the other way round it would shift the
        // new stretch too. Ten stretches of one character join into [10, 20), and forgetting [14,
        // 16) splits that in two.
        marks.FollowEdit(at, 1);
        marks.AddInsertion(at, 1);
    }
    marks.FollowEdit(30, 2);
    marks.AddInsertion(30, 2);
    marks.Forget({14, 16});
    marks.Forget({30, 32});
    EXPECT_EQ(marks.Take().mInserted, (std::vector<Range>{{10, 14}, {16, 20}}));
}

} // namespace
