/*
 * Exercises the list of places where text was deleted, each a text offset with the ID of a
 * revision set. Edits shift the offsets and may leave repeats, which Normalize() and the stored
 * form drop, while AddDeletion() puts a place in order and skips a repeat at once. Look-ups differ
 * at the end of a range: the highest ID counts it, the others leave it out, apart from a caret in
 * FindDeletion(). The tests build a manager from bare pairs and turn it back into pairs to
 * compare.
 */
#include "script/deletions/QSDeletionMgr.h"

#include "core/base/QSException.h"
#include "script/revisions/QSRevisionMgr.h"
#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Places = std::vector<std::pair<int, int>>; // (location, revision ID)

// SetRuns takes the runs as given, repeats included, so a test can start from a list that
// AddDeletion() would not build.
QSDeletionMgr ManagerOf(const Places& places) {
    QSDeletionMgr manager;
    std::vector<QSDeletionRun> runs;
    for (const auto& [location, revision] : places)
        runs.emplace_back(location, revision);
    manager.SetRuns(runs);
    return manager;
}

// Sets by ID in list order.
class ListedSets : public QSRevisionMgr {
public:
    // The index of a set is its place in this list and says nothing about its ID: {3, 7, 5} puts
    // ID 7 at index 1.
    explicit ListedSets(const std::vector<int>& ids) {
        for (const int id : ids) {
            QSRevisionObject set;
            set.SetID(id);
            GetRevisions()->push_back(set);
        }
    }
};

Places PlacesOf(const QSDeletionMgr& manager) {
    Places places;
    for (const QSDeletionRun& run : manager.GetRuns())
        places.emplace_back(run.GetLocation(), run.GetRevisionID());
    return places;
}

// A negative change deletes that many characters from the position on, a positive one inserts.
// With -5 at 4, a place at 7 lies inside 4 to 9 and goes to 4, and 12 goes to 7. With 2 at 10, 11
// becomes 13 but 10 stays. Places that meet are not merged here.
TEST(QSDeletionMgrTest, EditsMoveThePlacesAfterThem) {
    const struct {
        const char* name;
        Places before;
        int change;
        int position;
        Places after;
    } cases[] = {
        {"a deletion inside the stretch moves to its start, later ones back",
         {{4, 1}, {7, 1}, {12, 1}},
         -5,
         4,
         {{4, 1}, {4, 1}, {7, 1}}},
        {"an insertion moves later places, not one at the position",
         {{10, 1}, {11, 2}},
         2,
         10,
         {{10, 1}, {13, 2}}},
        {"a place at the deletion's end moves to its start",
         {{3, 1}, {8, 1}},
         -5,
         3,
         {{3, 1}, {3, 1}}},
        {"an edit after every place moves none",
         {{1, 1}, {2, 2}},
         -3,
         5,
         {{1, 1}, {2, 2}}},
        {"no change moves nothing", {{6, 1}}, 0, 0, {{6, 1}}},
        {"an insertion at 0 moves a place at 1", {{0, 1}, {1, 1}}, 4, 0, {{0, 1}, {5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSDeletionMgr manager = ManagerOf(c.before);
        manager.AdjustForEdit(c.change, c.position);
        EXPECT_EQ(PlacesOf(manager), c.after);
    }
}

TEST(QSDeletionMgrTest, AddingAPlaceKeepsTheListInOrderAndAddsNoRepeat) {
    QSDeletionMgr manager;
    manager.AddDeletion(2, 10);
    manager.AddDeletion(2, 10);
    EXPECT_EQ(PlacesOf(manager), (Places{{10, 2}}));

    // Order is by offset, then by ID. The repeat of (10, 2) now has another place of the same
    // offset behind it and must still be found.
    manager.AddDeletion(1, 3);
    manager.AddDeletion(3, 10);
    manager.AddDeletion(2, 10);
    manager.AddDeletion(1, 20);
    EXPECT_EQ(PlacesOf(manager), (Places{{3, 1}, {10, 2}, {10, 3}, {20, 1}}));
}

// The owner gives the text's length and whether its selection is a caret. At 20 of 20 a caret
// moves the place to 19, the last character; a selected range leaves it at 20. An empty text has
// no last character, so 0 stays 0 and does not become -1.
TEST(QSDeletionMgrTest, APlaceIsCheckedAgainstTheTextThatOwnsIt) {
    using Owner = QSDeletionMgr::OwningText;
    const struct {
        const char* name;
        int location;
        std::optional<Owner> owner;
        Places expected;
    } cases[] = {
        {"at the end while the selection is a caret: on the last character", 20, Owner{20, true},
         {{19, 2}}},
        {"at the end of a selected range: where it is", 20, Owner{20, false}, {{20, 2}}},
        {"inside the text: where it is", 10, Owner{20, true}, {{10, 2}}},
        {"past the end: skipped", 21, Owner{20, true}, {}},
        {"past the end of a selected range: skipped", 25, Owner{20, false}, {}},
        {"in an empty text: at 0", 0, Owner{0, true}, {{0, 2}}},
        {"without the owning text: where it is", 50, std::nullopt, {{50, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSDeletionMgr manager;
        manager.AddDeletion(2, c.location, c.owner);
        EXPECT_EQ(PlacesOf(manager), c.expected);
    }
    // A place moved onto the last character joins the same place there.
    QSDeletionMgr manager = ManagerOf({{19, 2}});
    manager.AddDeletion(2, 20, Owner{20, true});
    EXPECT_EQ(PlacesOf(manager), (Places{{19, 2}}));
}

TEST(QSDeletionMgrTest, TheIndexLookUpsLeaveOutTheRangesEndAndSetsThatAreGone) {
    const ListedSets sets({3, 7, 5}); // indices 0, 1, 2
    const QSDeletionMgr manager = ManagerOf({{5, 7}, {9, 3}, {12, 99}, {15, 5}});
    // The ID look-up counts the place at the end, the index look-up does not.
    EXPECT_EQ(manager.GetHighestRevisionIDInRange({13, 15}), 5);
    // Index and ID order part here: over {0, 16} the answer is 2, the index of ID 5, though ID 7
    // is higher and has index 1. Moving the end to 15 leaves that place out and the answer falls
    // to 1.
    const struct {
        const char* name;
        QSGenericRange<int> range;
        int highest;
    } highest[] = {
        {"the end is left out", {13, 15}, -1},
        {"the highest index, not the highest ID", {0, 15}, 1},
        {"the place at the end of a wider range counts", {0, 16}, 2},
        {"a set that is gone has no index", {10, 13}, -1},
        {"no place", {16, 40}, -1},
    };
    for (const auto& c : highest) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.GetHighestRevisionIndexInRange(sets, c.range), c.highest);
    }
    // If a set that is gone counted as index -1, asking for -1 would match the place at 12; the
    // answer must be no.
    const struct {
        const char* name;
        QSGenericRange<int> range;
        int index;
        bool has;
    } has[] = {
        {"a place of the set", {0, 30}, 2, true},
        {"its place at the end is left out", {0, 15}, 2, false},
        {"a caret holds no place", {5, 5}, 1, false},
        {"the first place counts", {5, 6}, 1, true},
        {"index -1 names no set, not one that is gone", {0, 30}, -1, false},
        {"an index past the list", {0, 30}, 3, false},
    };
    for (const auto& c : has) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.HasDeletionOfRevisionIndex(sets, c.range, c.index), c.has);
    }
}

TEST(QSDeletionMgrTest, LookUpsCountTheirRangesEnds) {
    // The two places at 9 stand with ID 4 before 2, so list order decides which one a search for
    // any set finds first.
    const QSDeletionMgr manager = ManagerOf({{5, 1}, {9, 4}, {9, 2}, {15, 3}});
    EXPECT_EQ(manager.GetHighestRevisionIDInRange({5, 9}), 4);
    EXPECT_EQ(manager.GetHighestRevisionIDInRange({10, 15}), 3);
    EXPECT_EQ(manager.GetHighestRevisionIDInRange({16, 30}), -1);

    const struct {
        const char* name;
        int revision;
        QSGenericRange<int> range;
        std::optional<std::pair<int, int>> found;
    } finds[] = {
        {"any set, first in the range", QSDeletionMgr::kAnyRevision, {6, 16}, {{9, 4}}},
        {"one set", 2, {0, 30}, {{9, 2}}},
        {"the end is left out", QSDeletionMgr::kAnyRevision, {10, 15}, std::nullopt},
        {"a caret finds the place at it", 3, {15, 15}, {{15, 3}}},
        {"a caret finds no place of another set", 1, {15, 15}, std::nullopt},
    };
    for (const auto& f : finds) {
        SCOPED_TRACE(f.name);
        const std::optional<QSDeletionRun> run = manager.FindDeletion(f.revision, f.range);
        // Must stop the test on a mismatch, since the expected value is dereferenced below.
        ASSERT_EQ(run.has_value(), f.found.has_value());
        if (run) {
            EXPECT_EQ(std::make_pair(run->GetLocation(), run->GetRevisionID()), *f.found);
        }
    }
}

// The range {2, 8} takes set 1's places at 2 and 6 but not the one at 8, its end, nor set 2's at
// 4. False means that nothing was removed.
TEST(QSDeletionMgrTest, RemovingPlacesAnswersWhetherAnyWent) {
    QSDeletionMgr manager = ManagerOf({{2, 1}, {4, 2}, {6, 1}, {8, 1}});
    EXPECT_TRUE(manager.RemoveDeletions(1, {2, 8}));
    EXPECT_EQ(PlacesOf(manager), (Places{{4, 2}, {8, 1}}));
    EXPECT_FALSE(manager.RemoveDeletions(3, {0, 100}));
    EXPECT_TRUE(manager.RemoveDeletions(QSDeletionMgr::kAnyRevision, {0, 100}));
    EXPECT_TRUE(manager.IsEmpty());
    EXPECT_FALSE(manager.RemoveDeletions(QSDeletionMgr::kAnyRevision, {0, 100}));
}

TEST(QSDeletionMgrTest, NormalizingDropsRepeatsAlsoWhenAnotherSetStandsBetween) {
    // A deletion over three places of two sets moves them all to one offset.
    QSDeletionMgr manager = ManagerOf({{7, 1}, {8, 2}, {9, 1}, {12, 1}});
    manager.AdjustForEdit(-5, 4);
    EXPECT_EQ(PlacesOf(manager), (Places{{4, 1}, {4, 2}, {4, 1}, {7, 1}}));
    // The two (4, 1) places are not neighbours, so comparing each with the one before would miss
    // the repeat. The first one stays where it stood.
    manager.Normalize();
    EXPECT_EQ(PlacesOf(manager), (Places{{4, 1}, {4, 2}, {7, 1}}));
}

// One of the two equal runs is written, while the manager keeps both. The frame of 0x10 is 16
// bytes: 4 for the count, 4 for the run's own frame and 8 for its two numbers.
TEST(QSDeletionMgrTest, TheStoredFormIsAFramedVectorOfNormalizedRuns) {
    const QSDeletionMgr manager = ManagerOf({{5, 1}, {5, 1}});
    // The frame, the count, then one framed run: location, revision.
    EXPECT_EQ(QSHexOfObject(manager), "00 00 00 10 00 00 00 01 00 00 00 08 00 00 00 05 "
                                      "00 00 00 01");
    EXPECT_EQ(PlacesOf(manager), (Places{{5, 1}, {5, 1}}));

    QSDeletionMgr read = ManagerOf({{1, 1}});
    // Two runs make 4 + 2 * 12 = 28 bytes, 0x1C. They arrive as 9 then 3; reading sorts them and
    // replaces the place held before.
    QSReadObjectFromHex(read, "00 00 00 1C 00 00 00 02 00 00 00 08 00 00 00 09 00 00 00 02 "
                              "00 00 00 08 00 00 00 03 00 00 00 01");
    EXPECT_EQ(PlacesOf(read), (Places{{3, 1}, {9, 2}}));
}

// The first count asks for 2147483647 runs with 4 bytes left. In the third case the run announces
// 8 bytes and has 4. The old place survives each time, so nothing may be taken over until the
// whole has been read.
TEST(QSDeletionMgrTest, ADamagedStoredFormLeavesThePlacesAsTheyWere) {
    const struct {
        const char* name;
        const char* hex;
    } cases[] = {
        {"a count the bytes cannot hold", "00 00 00 08 7F FF FF FF 00 00 00 00"},
        {"a negative count", "00 00 00 04 FF FF FF FF"},
        {"a run cut short", "00 00 00 0C 00 00 00 01 00 00 00 08 00 00 00 05"},
        {"a frame past the end", "00 00 01 00 00 00 00 01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSDeletionMgr manager = ManagerOf({{1, 1}});
        EXPECT_THROW(QSReadObjectFromHex(manager, c.hex), QSException);
        EXPECT_EQ(PlacesOf(manager), (Places{{1, 1}}));
    }
}

} // namespace
