// The runs that anchor notes follow every insertion and deletion, and answer which notes a
// range holds.
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRun.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/script/ScriptTextFixture.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each row holds a run, one edit and the range the run must have afterwards. A positive count
// inserts characters at position; a negative one deletes forward from it, so position 12 with
// count -8 removes 12 up to 20.
struct EditCase {
    const char* name;
    QSGenericRange<int> run;
    int position;
    int count;
    QSGenericRange<int> expected;
};

// An insertion strictly inside a run lengthens it, one at its start pushes it on and one at its
// end leaves it, so text typed at either edge stays outside the run. An empty run differs at its
// start: typing at 10 leaves {10, 10} in place.
TEST(QSScriptNoteRunTest, RunsFollowInsertionsAndDeletions) {
    const QSGenericRange<int> kRun(10, 15, true);
    const QSGenericRange<int> kEmpty(10, 10, true);
    // After a deletion the run keeps the characters that were not removed. Removing 5 up to 12
    // from {10, 15} leaves three, which now begin at 5, hence {5, 8}. The flag turns false when
    // the deletion leaves the run empty and reaches past its end, as 10 up to 20 does, but stays
    // true for exactly 10 up to 15.
    const EditCase cases[] = {
        {"typing at the start moves the run", kRun, 10, 3, {13, 18, true}},
        {"typing inside stretches it", kRun, 12, 3, {10, 18, true}},
        {"typing at the end leaves it", kRun, 15, 3, {10, 15, true}},
        {"typing at an empty run leaves it", kEmpty, 10, 1, {10, 10, true}},
        {"typing before an empty run moves it", kEmpty, 9, 1, {11, 11, true}},
        {"deleting after an empty run leaves it", kEmpty, 10, -2, {10, 10, true}},
        {"deleting before an empty run moves it", kEmpty, 8, -2, {8, 8, true}},
        {"deleting over an empty run collapses it", kEmpty, 8, -4, {8, 8, false}},
        {"deleting the run's end and beyond cuts it", kRun, 12, -8, {10, 12, true}},
        {"deleting inside shrinks it", kRun, 12, -2, {10, 13, true}},
        {"deleting its beginning shrinks it from the left", kRun, 5, -7, {5, 8, true}},
        {"deleting from its start beyond its end empties it", kRun, 10, -10, {10, 10, false}},
        {"deleting around it empties it", kRun, 5, -15, {5, 5, false}},
        {"deleting exactly its range keeps the flag", kRun, 10, -5, {10, 10, true}},
        {"deleting wholly before it moves it left", kRun, 2, -5, {5, 10, true}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        QSScriptNoteRun run(c.run, 1, nullptr);
        run.ApplyEdit(c.position, c.count);
        EXPECT_EQ(run.GetRange(), c.expected);
    }
}

TEST(QSScriptNoteRunTest, TheCountOverAMarkerReadsPlusFromAHundred) {
    EXPECT_EQ(QSScriptNoteRun::GetCountText(3), "3");
    EXPECT_EQ(QSScriptNoteRun::GetCountText(99), "99");
    EXPECT_EQ(QSScriptNoteRun::GetCountText(120), "+");
}

class QSScriptNoteRunsMgrTest : public qs::test::ScriptTextTest {
protected:
    QSScriptNoteRunsMgr& Runs() { return *mText->ScriptNotes().GetScriptNoteRunsMgr(); }

    // Lists the starts in the manager's own order, unsorted, so a comparison checks the order of
    // the runs as well as their offsets.
    std::vector<int> Starts() {
        std::vector<int> starts;
        for (const auto& run : Runs().GetAllRuns())
            starts.push_back(run->GetRange().start);
        return starts;
    }
    std::vector<int> Ids(const std::vector<QSScriptNoteRunsMgr::RunPtr>& runs) {
        std::vector<int> ids;
        for (const auto& run : runs)
            ids.push_back(run->GetNoteId());
        return ids;
    }
};

// The runs are added out of order and come back sorted by start. Two characters inserted at 4 push
// the starts to 6 and 22; removing the first three characters then brings them to 3 and 19.
TEST_F(QSScriptNoteRunsMgrTest, TheScriptTextMovesTheRunsWithItsEdits) {
    Runs().AddRun({20, 25}, 1);
    Runs().AddRun({4, 8}, 2);
    mText->InsertText("XX", QSRangeSpec(4, 4), false, false);
    EXPECT_EQ(Starts(), (std::vector<int>{6, 22}));
    mText->Editing().RemoveText(QSRangeSpec(0, 3));
    EXPECT_EQ(Starts(), (std::vector<int>{3, 19}));
}

TEST_F(QSScriptNoteRunsMgrTest, ProtectedRunsStayAndTheOrderHolds) {
    Runs().AddRun({150, 150}, 1);
    Runs().AddRun({170, 171}, 2);
    Runs().AddRun({250, 252}, 3);
    Runs().ProtectRange({100, 200});
    Runs().ShiftRuns(50, 3);
    EXPECT_EQ(Starts(), (std::vector<int>{150, 170, 253}));
    // A deletion that brings the unprotected run before the protected ones reorders them.
    Runs().ShiftRuns(60, -150);
    // The deletion removes 60 up to 210, so 253 becomes 103. The runs at 150 and 170 keep their
    // places although the removed text covers them, because the one ProtectRange call holds for
    // both shifts.
    EXPECT_EQ(Starts(), (std::vector<int>{103, 150, 170}));
    EXPECT_EQ(Runs().GetRun(3)->GetRange().start, 103);
}

TEST_F(QSScriptNoteRunsMgrTest, RunsCollapsedOntoOneOffsetKeepTheirOrder) {
    Runs().AddRun({10, 12}, 1);
    Runs().AddRun({14, 16}, 2);
    // Removing 8 up to 18 swallows both runs and leaves them at 8. Their starts no longer tell
    // them apart, so the order they had before must survive.
    Runs().ShiftRuns(8, -10);
    EXPECT_EQ(Ids(Runs().GetRunsInRange({8, 8})), (std::vector<int>{1, 2}));
}

TEST_F(QSScriptNoteRunsMgrTest, RangesFindTheRunsStartingInThem) {
    Runs().AddRun({40, 40}, 1);
    Runs().AddRun({40, 45}, 2);
    Runs().AddRun({39, 41}, 3);
    Runs().AddRun({60, 62}, 4);
    // An empty range finds the runs that start exactly at it. Run 3 reaches over 40 but starts at
    // 39, so it is left out.
    EXPECT_EQ(Ids(Runs().GetRunsInRange({40, 40})), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(Runs().GetRunsInRange({39, 61})), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_TRUE(Runs().GetRunsInRange({0, 30}).empty());
}

// A range from 0 to the end of the text leaves out a run starting at that end, unless false is
// passed. The last paragraph's range finds it without that argument.
TEST_F(QSScriptNoteRunsMgrTest, TheEmptyRunAtTheTextsEndBelongsToTheLastParagraph) {
    const int end = mText->GetTextLength();
    Runs().AddRun({end, end}, 7);
    const QSGenericRange<int> last(mStarts.back(), end);
    EXPECT_EQ(Ids(Runs().GetRunsInRange(last)), (std::vector<int>{7}));
    EXPECT_TRUE(Runs().GetRunsInRange({0, end}).empty());
    EXPECT_EQ(Ids(Runs().GetRunsInRange({0, end}, false)), (std::vector<int>{7}));
}

// Neighbours go by place in the text, not by note number: the order here is 6, 7, 5. After 5 comes
// 6 again, before 6 comes 5, and a note without a run gives -1.
TEST_F(QSScriptNoteRunsMgrTest, NextAndPreviousWrapRound) {
    Runs().AddRun({30, 31}, 5);
    Runs().AddRun({10, 11}, 6);
    Runs().AddRun({20, 21}, 7);
    EXPECT_EQ(Runs().GetNextNoteId(6), 7);
    EXPECT_EQ(Runs().GetNextNoteId(5), 6);
    EXPECT_EQ(Runs().GetPreviousNoteId(6), 5);
    EXPECT_EQ(Runs().GetPreviousNoteId(7), 6);
    EXPECT_EQ(Runs().GetNextNoteId(99), -1);
}

TEST_F(QSScriptNoteRunsMgrTest, ASnapshotPutsTheRunsBack) {
    Runs().AddRun({10, 12, true}, 1);
    Runs().AddRun({20, 22}, 2);
    // The snapshot must not follow the live runs: they move to 15 and 25 and one is removed before
    // the restore, which brings back both the offsets and the missing run.
    const QSScriptNoteRunsMgr::Snapshot snapshot = Runs().SnapshotRuns();
    Runs().ShiftRuns(0, 5);
    Runs().RemoveRun(2);
    Runs().RestoreRuns(snapshot);
    EXPECT_EQ(Runs().GetRun(1)->GetRange(), QSGenericRange<int>(10, 12, true));
    EXPECT_EQ(Runs().GetRun(2)->GetRange(), QSGenericRange<int>(20, 22));
    EXPECT_EQ(Starts(), (std::vector<int>{10, 20}));
}

TEST_F(QSScriptNoteRunsMgrTest, ADeletedNoteTakesItsRunWithIt) {
    Runs().AddRun({10, 12}, 1);
    Runs().AddRun({20, 22}, 2);
    const QSScriptNoteDeletedMessage deleted(1);
    // Nothing here calls RemoveRun; the dispatched message alone makes the run go. The message is
    // a local passed by address, so it has to live until the dispatch returns.
    QSNotificationCenter::The().DispatchNotification(QSNotification(&deleted, nullptr));
    EXPECT_EQ(Runs().GetRun(1), nullptr);
    EXPECT_NE(Runs().GetRun(2), nullptr);
}

TEST_F(QSScriptNoteRunsMgrTest, AMarkerShowsItsParagraphsCountAndNothingWhileNotesAreHidden) {
    QSScriptNoteMgr& notes = *mText->ScriptNotes().GetScriptNoteMgr();
    notes.AddNote(1, notes.CreateNote(1), {10, 12});
    const auto run = Runs().GetRun(1);
    const QSGenericRect<int> line(0, 100, 400, 14);
    // Draws the marker and returns the strings drawn, taken from the log. The prefix "text '" is
    // six characters long, so an entry beginning "text '3'" yields 3. Clearing the log first keeps
    // earlier draws out.
    const auto texts = [&](int count) {
        mLog.clear();
        QSGraphics graphics;
        run->Draw(graphics, *mText, line, count);
        std::vector<std::string> drawn;
        for (const std::string& entry : mLog)
            if (entry.rfind("text '", 0) == 0)
                drawn.push_back(entry.substr(6, entry.find('\'', 6) - 6));
        return drawn;
    };
    EXPECT_EQ(texts(1), (std::vector<std::string>{"\u2588", "\u25E4"}));
    EXPECT_EQ(texts(3), (std::vector<std::string>{"\u2588", "\u25E4", "3"}));
    EXPECT_EQ(texts(120), (std::vector<std::string>{"\u2588", "\u25E4", "+"}));
    EXPECT_EQ(run->GetMarkerRect(*mText).width * 1000 / mText->GetEffectiveScaling(),
              QSScriptNoteRun::kMarkerSize);
    notes.SetNotesHidden(true);
    EXPECT_TRUE(texts(3).empty());
    notes.SetNotesHidden(false);
    // A click on the marker hits it; a point beside it does not.
    const QSGenericRect<int> marker = run->GetMarkerRect(*mText);
    EXPECT_TRUE(run->HitTest(*mText, {marker.x + 1, marker.y + 1}, 0));
    // The right edge is exclusive: x plus width is the first column outside the marker.
    EXPECT_FALSE(run->HitTest(*mText, {marker.x + marker.width, marker.y + 1}, 0));
}

// The pointer over a marker grows it to its hovered size; moving off, or hiding the notes,
// shrinks it back.
TEST_F(QSScriptNoteRunsMgrTest, ThePointerOverAMarkerGrowsIt) {
    mText->InsertText("A line with a note in it.", qs::textinterface::range::DOCUMENT, false,
                      false);
    QSScriptNoteMgr& notes = *mText->ScriptNotes().GetScriptNoteMgr();
    notes.AddNote(1, notes.CreateNote(1), {2, 6});
    const auto run = Runs().GetRun(1);
    const QSGenericRect<int> line(0, 100, 400, 14);
    QSGraphics graphics;
    run->Draw(graphics, *mText, line, 1);
    const QSGenericRect<int> marker = run->GetMarkerRect(*mText);
    const QSGenericPoint<int> over(marker.x + marker.width / 2, marker.y + marker.height / 2);
    // Twenty past the right edge is far enough that the grown marker does not reach this point.
    const QSGenericPoint<int> beside(marker.x + marker.width + 20, marker.y);

    mText->ScriptNotes().HoverNoteMarkers(over);
    EXPECT_TRUE(run->IsHovered());
    run->Draw(graphics, *mText, line, 1);
    EXPECT_GT(run->GetMarkerRect(*mText).width, marker.width);
    mText->ScriptNotes().HoverNoteMarkers(over);
    EXPECT_TRUE(run->IsHovered()) << "still over the grown marker";

    mText->ScriptNotes().HoverNoteMarkers(beside);
    EXPECT_FALSE(run->IsHovered());

    mText->ScriptNotes().HoverNoteMarkers(over);
    notes.SetNotesHidden(true);
    mText->ScriptNotes().HoverNoteMarkers(over);
    EXPECT_FALSE(run->IsHovered()) << "a hidden marker is never hovered";
}

} // namespace
