#include "script/deletions/QSDeletionMgr.h"

#include "core/base/QSException.h"
#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Places = std::vector<std::pair<int, int>>; // (location, revision ID)

QSDeletionMgr ManagerOf(const Places& places) {
    QSDeletionMgr manager;
    std::vector<QSDeletionRun> runs;
    for (const auto& [location, revision] : places)
        runs.emplace_back(location, revision);
    manager.SetRuns(runs);
    return manager;
}

Places PlacesOf(const QSDeletionMgr& manager) {
    Places places;
    for (const QSDeletionRun& run : manager.GetRuns())
        places.emplace_back(run.GetLocation(), run.GetRevisionID());
    return places;
}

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

    manager.AddDeletion(1, 3);
    manager.AddDeletion(3, 10);
    manager.AddDeletion(2, 10);
    manager.AddDeletion(1, 20);
    EXPECT_EQ(PlacesOf(manager), (Places{{3, 1}, {10, 2}, {10, 3}, {20, 1}}));
}

TEST(QSDeletionMgrTest, LookUpsCountTheirRangesEnds) {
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
        ASSERT_EQ(run.has_value(), f.found.has_value());
        if (run) {
            EXPECT_EQ(std::make_pair(run->GetLocation(), run->GetRevisionID()), *f.found);
        }
    }
}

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
    manager.Normalize();
    EXPECT_EQ(PlacesOf(manager), (Places{{4, 1}, {4, 2}, {7, 1}}));
}

TEST(QSDeletionMgrTest, TheStoredFormIsAFramedVectorOfNormalizedRuns) {
    const QSDeletionMgr manager = ManagerOf({{5, 1}, {5, 1}});
    // The frame, the count, then one framed run: location, revision.
    EXPECT_EQ(QSHexOfObject(manager), "00 00 00 10 00 00 00 01 00 00 00 08 00 00 00 05 "
                                      "00 00 00 01");
    EXPECT_EQ(PlacesOf(manager), (Places{{5, 1}, {5, 1}}));

    QSDeletionMgr read = ManagerOf({{1, 1}});
    QSReadObjectFromHex(read, "00 00 00 1C 00 00 00 02 00 00 00 08 00 00 00 09 00 00 00 02 "
                              "00 00 00 08 00 00 00 03 00 00 00 01");
    EXPECT_EQ(PlacesOf(read), (Places{{3, 1}, {9, 2}}));
}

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
