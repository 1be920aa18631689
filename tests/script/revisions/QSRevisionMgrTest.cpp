/*
 * Exercises the manager of revision sets through its public calls: repairing the active index,
 * look-ups, handing out IDs, copying against linking, and storing. The fixture gives the manager a
 * delegate that logs, so tests can check which changes are announced and in what order. Lists are
 * put in place directly through the pointer the manager hands out, and whole managers are compared
 * as the bytes they write. The last tests take a single revision set by itself: its page colour,
 * the cached measurements of its mark and the check of its label.
 */
#include "script/revisions/QSRevisionMgr.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/revisions/QSRevisionMgrDelegate.h"
#include "script/revisions/QSRevisionPageColors.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both notifications go into one log, so a test sees their order and pairing and not just how many
// came. Tests clear it to leave out what earlier steps logged.
class LoggingDelegate : public QSRevisionMgrDelegate {
public:
    void WillChangeActiveRevision() override { mLog.push_back("will"); }
    void DidChangeActiveRevision() override { mLog.push_back("did"); }

    std::vector<std::string> mLog;
};

// Colours, style and mark keep the values a new object has; a test that needs others sets them
// afterwards.
QSRevisionObject MakeRevision(int id, const std::string& label, bool full = false) {
    QSRevisionObject revision;
    revision.SetID(id);
    revision.SetName(label);
    revision.SetFullRevision(full);
    return revision;
}

// Replaces the contents of the list, not the list object, so a pointer to it stays good. The
// manager is not told: the active index keeps its value, which may lie outside the new list, and
// the delegate hears nothing.
void SetRevisions(QSRevisionMgr& manager, const std::vector<QSRevisionObject>& revisions) {
    *manager.GetRevisions() = revisions;
}

std::vector<char> Bytes(const QSRevisionMgr& manager) {
    QSMemObject memory(256, 256);
    {
        // The inner block destroys the stream before the bytes are copied out, so nothing is still
        // being written when the length is taken.
        QSOStream output(&memory);
        manager.Write(output);
    }
    const char* data = static_cast<const char*>(memory.GetData());
    return std::vector<char>(data, data + memory.GetLength());
}

// An exception from reading passes through to the caller, which the tests of damaged streams rely
// on.
void ReadBytes(QSRevisionMgr& manager, const std::vector<char>& bytes) {
    // The added one keeps the first argument above zero even for an empty vector.
    QSMemObject memory(static_cast<int>(bytes.size()) + 1, 256);
    {
        QSOStream output(&memory);
        output.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    }
    QSIStream input(&memory);
    manager.Read(input);
}

class QSRevisionMgrTest : public ::testing::Test {
protected:
    void SetUp() override { mManager.SetDelegate(mDelegate); }

    QSRevisionMgr mManager;
    // The fixture keeps its own share of the delegate, so the log can be read whatever the manager
    // does with its share.
    std::shared_ptr<LoggingDelegate> mDelegate = std::make_shared<LoggingDelegate>();
};

TEST_F(QSRevisionMgrTest, AnEmptyManagerAskedForItsActiveSetMakesTheDefaultSet) {
    EXPECT_EQ(mManager.GetMarkLocation(), 558);
    // This getter changes an empty manager: it adds the default set, makes it active at index 0
    // and announces that as a change. The added set stays in the list, which goes from 0 to 1
    // entries.
    const QSRevisionObject& active = mManager.GetActiveRevision();
    EXPECT_EQ(active.GetName(), "Red");
    EXPECT_EQ(active.GetID(), 1);
    EXPECT_EQ(active.GetPageColor(), QSColor(65535, 65535, 65535));
    EXPECT_EQ(active.GetTextColor(), QSColor(60395, 25186, 31611));
    EXPECT_EQ(active.GetMark(), "*");
    EXPECT_EQ(active.GetStyle(), 0);
    EXPECT_FALSE(active.IsFullRevision());
    EXPECT_EQ(mManager.GetRevisions()->size(), 1u);
    EXPECT_EQ(mDelegate->mLog, (std::vector<std::string>{"will", "did"}));

    // With the log emptied, the second question must find index 0 usable and so announce nothing.
    mDelegate->mLog.clear();
    EXPECT_EQ(mManager.GetActiveRevisionIndex(), 0);
    EXPECT_TRUE(mDelegate->mLog.empty()) << "a valid index is not repaired";
}

TEST_F(QSRevisionMgrTest, AnActiveIndexOutsideTheListIsRepairedToTheFirstSet) {
    SetRevisions(mManager, {MakeRevision(3, "A"), MakeRevision(4, "B"), MakeRevision(7, "C")});
    // With three sets the valid indexes are 0 to 2, so 5 and 3 lie past the end, 3 being the first
    // that does, and -1 lies before the start.
    for (const int stored : {5, 3, -1}) {
        SCOPED_TRACE(stored);
        mManager.SetActiveRevisionIndex(stored);
        // Whatever the setter logged is dropped here; the pair expected below comes from the
        // repair inside the getter alone.
        mDelegate->mLog.clear();
        EXPECT_EQ(mManager.GetActiveRevisionIndex(), 0);
        EXPECT_EQ(mDelegate->mLog, (std::vector<std::string>{"will", "did"}));
        EXPECT_EQ(mManager.GetRevisions()->size(), 3u) << "no default set is added";
    }
}

TEST_F(QSRevisionMgrTest, LookUpsReportWhatIsAbsent) {
    SetRevisions(mManager, {MakeRevision(3, "A"), MakeRevision(4, "B", true), MakeRevision(7, "C"),
                            MakeRevision(9, "D")});
    // Looking up by position and by ID are each other's reverse: index 2 gives ID 7 and ID 9 gives
    // index 3. A miss is -1 where a number is returned and null where a pointer is, so both need a
    // check before use.
    EXPECT_EQ(mManager.GetRevisionIDAt(-1), -1);
    EXPECT_EQ(mManager.GetRevisionIDAt(4), -1);
    EXPECT_EQ(mManager.GetRevisionIDAt(2), 7);
    EXPECT_EQ(mManager.FindRevisionIndex(9), 3);
    EXPECT_EQ(mManager.FindRevisionIndex(5), -1);
    EXPECT_EQ(mManager.FindRevision(5), nullptr);
    ASSERT_NE(mManager.FindRevisionByName("C"), nullptr);
    EXPECT_EQ(mManager.FindRevisionByName("C")->GetID(), 7);
    EXPECT_EQ(mManager.FindRevisionByName("c"), nullptr) << "labels match exactly";
    EXPECT_EQ(mManager.GetLatestFullRevisionIndex(), 1);
    EXPECT_EQ(mManager.GetLatestFullRevision()->GetID(), 4);
}

TEST_F(QSRevisionMgrTest, TheLatestFullDraftOfAListWithoutOneIsItsFirstSet) {
    EXPECT_EQ(mManager.GetLatestFullRevision(), mManager.GetRevisions()->cend());
    SetRevisions(mManager, {MakeRevision(3, "A"), MakeRevision(4, "B")});
    // The two calls differ when no set is a full draft: the index is -1, but the iterator falls
    // back to the first set. For an empty list the iterator is the end, so it must be compared
    // with cend() before it is dereferenced.
    EXPECT_EQ(mManager.GetLatestFullRevisionIndex(), -1);
    EXPECT_EQ(mManager.GetLatestFullRevision(), mManager.GetRevisions()->cbegin());
}

// Rank is the place in the list, not the size of the ID: in {20, 10} the answer is 10, since it
// stands last. If only one of the two is in the list, that one is the answer, and if neither is,
// -1.
TEST_F(QSRevisionMgrTest, TheLaterOfTwoSetsIsTheOneRankedHigher) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        int expected;
    } const cases[] = {
        {"b then a", {20, 10}, 10}, {"only b", {20}, 20},   {"only a", {10, 30}, 10},
        {"neither", {30}, -1},      {"empty list", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QSRevisionObject> revisions;
        for (const int id : c.ids)
            revisions.push_back(MakeRevision(id, "R"));
        SetRevisions(mManager, revisions);
        EXPECT_EQ(mManager.GetLaterRevisionID(10, 20), c.expected);
        // The same question with its arguments swapped must give the same answer, so the order in
        // which a caller names the two sets has no effect.
        EXPECT_EQ(mManager.GetLaterRevisionID(20, 10), c.expected);
    }
}

TEST_F(QSRevisionMgrTest, NewSetsTakeTheSmallestFreeIDUpTo200) {
    SetRevisions(mManager, {MakeRevision(1, "A"), MakeRevision(3, "B")});
    // The ID 0 passed in is replaced. With 1 and 3 taken the gap at 2 is filled first; then 1, 2
    // and 3 are in the list and 4 and 5 are reserved by the second argument, which leaves 6.
    EXPECT_EQ(mManager.AddRevision(MakeRevision(0, "C")), 2);
    EXPECT_EQ(mManager.AddRevision(MakeRevision(0, "D"), {4, 5}), 6)
        << "IDs of sets deleted in the same window stay taken";
    EXPECT_EQ(mManager.GetRevisions()->back().GetName(), "D");
    EXPECT_EQ(mManager.GetActiveRevisionIndex(), 0) << "the active set does not change";
}

TEST_F(QSRevisionMgrTest, WithEveryIDTakenNoSetIsAddedAndTheWriterIsTold) {
    // Alerts shown while the fake is in place are collected here. The vector is declared before
    // the fake and so outlives it.
    std::vector<std::string> alerts;
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(alerts);
    std::vector<QSRevisionObject> revisions;
    for (int id = 1; id <= 199; ++id)
        revisions.push_back(MakeRevision(id, "R"));
    SetRevisions(mManager, revisions);
    // Sets 1 to 199 exist and 200 is reserved, so no ID is left and the result is -1. Searching
    // alone raises no alert, as the check for empty alerts below shows; AddRevision is what tells
    // the writer.
    EXPECT_EQ(mManager.FindFreeRevisionID({200}), -1);
    EXPECT_EQ(mManager.AddRevision(MakeRevision(0, "Last")), 200);
    EXPECT_TRUE(alerts.empty());

    // A refused set returns -1 and leaves the list at 200 entries, so a caller has to test the
    // result before using it as an ID.
    EXPECT_EQ(mManager.AddRevision(MakeRevision(0, "Extra")), -1);
    EXPECT_EQ(mManager.GetRevisions()->size(), 200u);
    EXPECT_EQ(mManager.FindRevisionIndex(-1), -1) << "no set without an identifier";
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("No more revision sets"), std::string::npos);
}

TEST_F(QSRevisionMgrTest, ACopyHasItsOwnListAndNoDelegate) {
    SetRevisions(mManager, {MakeRevision(3, "A"), MakeRevision(4, "B")});
    mManager.SetActiveRevisionIndex(1);
    mManager.SetMarkLocation(540);
    mManager.SetRevisionsShown(QSRevisionMgr::kLastFull);
    QSRevisionMgr copy(mManager);
    // The lists are different objects with equal contents. That is why the set added to the copy
    // below leaves the original at two entries; with a shared list both would have three.
    EXPECT_NE(copy.GetRevisions(), mManager.GetRevisions());
    EXPECT_EQ(*copy.GetRevisions(), *mManager.GetRevisions());
    EXPECT_EQ(copy.GetDelegate(), nullptr);
    EXPECT_EQ(copy.GetActiveRevisionIndex(), 1);
    EXPECT_EQ(copy.GetMarkLocation(), 540);
    EXPECT_EQ(copy.GetRevisionsShown(), QSRevisionMgr::kLastFull);
    copy.GetRevisions()->push_back(MakeRevision(5, "C"));
    EXPECT_EQ(mManager.GetRevisions()->size(), 2u);
}

TEST_F(QSRevisionMgrTest, ALinkedManagerTakesTheSettingsSharesTheListAndFollows) {
    SetRevisions(mManager, {MakeRevision(3, "A"), MakeRevision(4, "B")});
    mManager.SetRevisionMode(true);
    mManager.SetMarkLocation(500);
    mManager.SetActiveRevisionIndex(1);
    QSRevisionMgr mirror;
    const auto mirrorDelegate = std::make_shared<LoggingDelegate>();
    mirror.SetDelegate(mirrorDelegate);

    // Linking brings the other manager level at once: it gets the current mode, mark location and
    // active index and from then on uses the very same list. Setters called later pass their
    // values on.
    mManager.LinkTo(&mirror);
    EXPECT_EQ(mirror.GetRevisions(), mManager.GetRevisions()) << "one shared list";
    EXPECT_TRUE(mirror.GetRevisionMode());
    EXPECT_EQ(mirror.GetMarkLocation(), 500);
    EXPECT_EQ(mirror.GetActiveRevisionIndex(), 1);

    // No call is needed to pass this on: the set is added to the shared list, so the mirror finds
    // it at index 2.
    mManager.GetRevisions()->push_back(MakeRevision(9, "C"));
    EXPECT_EQ(mirror.FindRevisionIndex(9), 2);
    mManager.SetShowPageColor(true);
    mManager.SetRevisionsShown(QSRevisionMgr::kNone);
    mManager.SetRevisionMode(false);
    mManager.SetMarkLocation(558);
    mManager.SetActiveRevisionIndex(2);
    EXPECT_TRUE(mirror.GetShowPageColor());
    EXPECT_EQ(mirror.GetRevisionsShown(), QSRevisionMgr::kNone);
    EXPECT_FALSE(mirror.GetRevisionMode());
    EXPECT_EQ(mirror.GetMarkLocation(), 558);
    EXPECT_EQ(mirror.GetActiveRevisionIndex(), 2);
    // Linking and all the setters above together give the mirror's delegate just one pair of
    // notifications, so changes of the display settings, mode and mark location are not announced
    // to it as a change of the active set.
    EXPECT_EQ(mirrorDelegate->mLog, (std::vector<std::string>{"will", "did"}));

    mManager.LinkTo(nullptr);
    mManager.SetMarkLocation(600);
    // The mirror keeps the last value it was given while linked, 558, and does not see the 600 set
    // after the link was ended.
    EXPECT_EQ(mirror.GetMarkLocation(), 558);
}

TEST_F(QSRevisionMgrTest, TheKeyedStreamReadsBackTheSameBytes) {
    QSRevisionObject styled = MakeRevision(4, "Blue Draft");
    styled.SetTextColor(QSColor(1, 2, 3));
    // This value needs more than one byte; cut to eight bits it would come back as 0x01.
    styled.SetStyle(0x201);
    styled.SetMark("#");
    SetRevisions(mManager, {MakeRevision(3, "A"), styled});
    mManager.SetActiveRevisionIndex(1);
    mManager.SetRevisionMode(true);
    mManager.SetMarkLocation(540);
    const std::vector<char> bytes = Bytes(mManager);

    QSRevisionMgr read;
    ReadBytes(read, bytes);
    // Writing what was read and comparing the bytes covers every stored field at once. The checks
    // that follow name single fields, so that two matching mistakes in writing and reading do not
    // go unnoticed.
    EXPECT_EQ(Bytes(read), bytes);
    ASSERT_EQ(read.GetRevisions()->size(), 2u);
    const QSRevisionObject& second = (*read.GetRevisions())[1];
    EXPECT_EQ(second.GetName(), "Blue Draft");
    EXPECT_EQ(second.GetTextColor(), QSColor(1, 2, 3));
    EXPECT_EQ(second.GetStyle(), 0x201);
    EXPECT_EQ(second.GetMark(), "#");
    EXPECT_EQ(second.GetPageColor(), GetRevisionPageColorAt(0)) << "not part of the stream";
    EXPECT_TRUE(read.GetRevisionMode());
    EXPECT_EQ(read.GetMarkLocation(), 540);
    EXPECT_EQ(read.GetActiveRevisionIndex(), 1);
    EXPECT_EQ(read.GetRevisionsShown(), QSRevisionMgr::kActive);
}

TEST_F(QSRevisionMgrTest, TheOlderDisplayFlagsShowAllSets) {
    // The stream after the sets: active index, show all sets, show all marks, revision mode and
    // mark location; an empty list is its count alone.
    struct Case {
        bool allSets;
        bool allMarks;
        // One flag set is enough for 2; only with both clear is the value 0.
        int32_t shown;
    } const cases[] = {{false, false, 0}, {true, false, 2}, {false, true, 2}, {true, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.allSets) + std::to_string(c.allMarks));
        QSMemObject memory(64, 64);
        {
            QSOStream output(&memory);
            output.WriteInt32(0).WriteInt32(0).WriteBool(c.allSets).WriteBool(c.allMarks);
            output.WriteBool(false).WriteInt32(558);
        }
        QSIStream input(&memory);
        QSRevisionMgr read;
        // A display choice made beforehand shows that reading replaces it rather than leaving it
        // alone.
        read.SetRevisionsShown(QSRevisionMgr::kLastFull);
        read.Read(input);
        EXPECT_EQ(read.GetRevisionsShown(), c.shown);
    }
}

TEST_F(QSRevisionMgrTest, AStreamCutShortLeavesTheManagerAsItWas) {
    SetRevisions(mManager, {MakeRevision(3, "A"), MakeRevision(4, "B")});
    mManager.SetMarkLocation(540);
    const std::vector<char> bytes = Bytes(mManager);

    QSRevisionMgr read;
    SetRevisions(read, {MakeRevision(8, "Kept")});
    const std::vector<char> before = Bytes(read);
    // The cuts fall inside the four-byte count, halfway, and one byte before the end. In the last
    // case all sets have been read before the failure, so nothing may reach the manager until the
    // whole stream has been read.
    for (const size_t cut : {size_t{2}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(ReadBytes(read, std::vector<char>(bytes.begin(), bytes.begin() + cut)),
                     QSException);
        EXPECT_EQ(Bytes(read), before);
    }
    // A count of sets that the bytes left cannot hold is refused before anything is read.
    std::vector<char> huge = bytes;
    // Numbers are stored high byte first, so the count 00 00 00 02 becomes 7F 00 00 02, over two
    // thousand million sets.
    huge[0] = 0x7F;
    EXPECT_THROW(ReadBytes(read, huge), QSException);
    EXPECT_EQ(Bytes(read), before);
}

TEST(QSRevisionObjectTest, PageColoursComeOnlyFromTheTable) {
    EXPECT_EQ(GetRevisionPageColors().size(), 10u);
    EXPECT_EQ(GetRevisionPageColors()[5].mName, "Goldenrod");
    EXPECT_EQ(FindRevisionPageColorIndex(QSColor(64507, 42148, 46260)), 8);
    // A colour that is not in the table gives 0, which is also a valid index, so the result alone
    // cannot tell a miss from a match with the first entry.
    EXPECT_EQ(FindRevisionPageColorIndex(QSColor(1, 2, 3)), 0);
    // The table has ten entries, so 10 is the first index past its end; it and -1 give white
    // instead of failing.
    EXPECT_EQ(GetRevisionPageColorAt(10), QSColor(65535, 65535, 65535));
    EXPECT_EQ(GetRevisionPageColorAt(-1), QSColor(65535, 65535, 65535));
    EXPECT_EQ(GetRevisionPageColorAt(9), QSColor(65021, 61937, 51143));

    QSRevisionObject revision;
    revision.SetPageColor(GetRevisionPageColorAt(3));
    // A colour from outside the table is ignored without an error, and the one set before it
    // stays.
    revision.SetPageColor(QSColor(1, 2, 3));
    EXPECT_EQ(revision.GetPageColor(), GetRevisionPageColorAt(3));
}

TEST(QSRevisionObjectTest, ANewMarkIsMeasuredAgain) {
    QSRevisionObject revision;
    EXPECT_TRUE(revision.NeedsMarkMeasuring());
    // Extent and metrics are cached separately, and measuring is needed until both have been set
    // for the current mark.
    revision.SetMarkExtent({7, 12});
    EXPECT_TRUE(revision.NeedsMarkMeasuring()) << "the metrics are still stale";
    revision.SetMarkMetrics(QSFontMetrics(10, 2, 0, 0));
    EXPECT_FALSE(revision.NeedsMarkMeasuring());

    const QSRevisionObject measured = revision;
    EXPECT_FALSE(measured.NeedsMarkMeasuring()) << "copies carry the caches and flags";
    EXPECT_EQ(measured, revision);
    // Changing the mark makes the caches of this object stale; the copy taken before keeps its own
    // mark and flags.
    revision.SetMark("**");
    EXPECT_TRUE(revision.NeedsMarkMeasuring());
    EXPECT_NE(measured, revision);
    QSRevisionObject remeasured = measured;
    // One number of the metrics changes from 2 to 3 and the mark stays the same, so the inequality
    // can only come from the metrics.
    remeasured.SetMarkMetrics(QSFontMetrics(10, 3, 0, 0));
    EXPECT_NE(measured, remeasured) << "the metrics take part in equality";
}

// The label is trimmed in place, also when it is refused: three spaces come back as an empty
// string with one alert. Spaces, tabs and carriage returns go from both ends, while the space
// inside "Pink Pages" stays.
TEST(QSRevisionObjectTest, ALabelIsTrimmedAndAnEmptyOneRefused) {
    struct Case {
        const char* label;
        const char* trimmed;
        bool accepted;
    } const cases[] = {
        {" \tPink Pages\r ", "Pink Pages", true},
        {"Blue", "Blue", true},
        {"   ", "", false},
        {"\t\r", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> alerts;
        const ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(alerts);
        std::string label = c.label;
        EXPECT_EQ(ValidateRevisionLabel(label), c.accepted);
        EXPECT_EQ(label, c.trimmed);
        if (c.accepted) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            // The recorded alert is compared whole, so any change to its wording has to be made
            // here too.
            EXPECT_EQ(alerts[0], "alert Please enter a label. [Revision label must contain at "
                                 "least one character.] 0 kind 0 [|]");
        }
    }
}

} // namespace
