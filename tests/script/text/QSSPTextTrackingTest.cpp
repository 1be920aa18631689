// Tracked changes of the script text: accepting and rejecting them in a range and one at a
// time, inside dual dialogues' columns and in the alternates, and deleting under tracking.
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSAltManager.h"
#include "script/undo/QSTrackChangesUndoObject.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Range = QSGenericRange<int>;
// The start lies above the end, so no position falls inside this range. It is passed as the inner
// range where a change is to be resolved whole, not just in a part of a dual dialogue's columns.
const Range kNoInner(std::numeric_limits<int>::max(), 0);

// Turns down each token request, so a test can show that a command asks before it edits and leaves
// everything as it was.
class RefusingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return false; }
};

// Grants each token request and keeps the arguments of the latest tracked deletion, so a test can
// compare the range and writer that were reported with what was asked.
class RecordingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return true; }
    void DidTrackDelete(QSSPText*, const Range& range, int caret,
                        const std::string& writer) override {
        mRange = range;
        mCaret = caret;
        mWriter = writer;
    }
    Range mRange;
    int mCaret = -1;
    std::string mWriter;
};

// The time matters only where a test needs neighbouring additions of one writer to stay separate
// runs; otherwise all additions share the default.
void MarkAdded(QSRozavText& text, const Range& range, int writer, int time = 100) {
    text.SetFontSpec(QSFontDesc::MakeTrackedAddition(writer, time), QSRangeSpec(range), false);
}

// The writer's number and the time go into one font description and are applied together. The time
// is the same for all deletions made here, so neighbouring ones by one writer do not differ by it.
void MarkDeleted(QSRozavText& text, const Range& range, int writer) {
    QSFontDesc deletion = QSFontDesc::MakeTrackedDeletionNumber(writer);
    deletion.SetTrackedDeletionTimestamp(200);
    text.SetFontSpec(deletion, QSRangeSpec(range), false);
}

// Each stretch of like-marked text: "start-end+writer" for an addition, "start-end-writer" for
// a deletion.
std::string Marks(QSRozavText& text) {
    struct Stretch {
        int start;
        int end;
        std::string mark;
    };
    // Stretches gather in document order, so only the last one can ever be joined with the run in
    // hand.
    std::vector<Stretch> stretches;
    QSRozavStyleWalker walker(text, qs::textinterface::range::DOCUMENT, false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        // A run without marks is left out, and the gap it leaves keeps the like-marked stretches
        // on either side of it apart.
        if (run.GetTextAddedMark() == 0 && run.GetTextDeletedMark() == 0)
            continue;
        // A run can carry both marks. The deletion wins, so text added by writer 2 and then
        // deleted by writer 1 reads as "-1" and its addition does not show.
        const bool deleted = run.GetTextDeletedMark() != 0;
        const std::string mark =
            (deleted ? "-" : "+") +
            std::to_string(deleted ? run.GetTextDeletedMark() : run.GetTextAddedMark());
        // Runs that touch and carry the same mark are joined, whatever else divides them.
        // Additions by writer 1 at 0-2, 2-4 and 4-9 with different times read as "0-9+1".
        if (!stretches.empty() && stretches.back().end == run.GetRunStart() &&
            stretches.back().mark == mark)
            stretches.back().end = run.GetRunEnd();
        else
            stretches.push_back({run.GetRunStart(), run.GetRunEnd(), mark});
    }
    // Stretches are parted by single spaces, as in "4-9+1 9-10-2". A text without marks gives an
    // empty string, which the tests use to say that nothing is left to resolve.
    std::string marks;
    for (const Stretch& stretch : stretches)
        marks += (marks.empty() ? "" : " ") + std::to_string(stretch.start) + "-" +
                 std::to_string(stretch.end) + stretch.mark;
    return marks;
}

std::string Plain(QSRozavText& text) {
    return text.GetText(QSRangeSpec(0, text.GetTextLength()), 0);
}

class QSSPTextTrackingTest : public qs::test::ScriptTextTest {
protected:
    // The fixture's speeches of BOB and MARY made one dual dialogue; answers its offset.
    int MakeDualDialogue() {
        // The position is the start of BOB's cue, right after the action's return. The object put
        // in takes two units of the script, so the tests address it as at to at + 2.
        const int at =
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), true, 0, false);
        EXPECT_GE(at, 0);
        return at;
    }

    // Runs the change on each column of the dual dialogue at the offset and writes it back.
    template <typename Change> void EditColumns(int at, const Change& change) {
        // The columns are texts of their own, built from the embed record. A change made to them
        // reaches the script only through WriteToEmbed, so leaving out that call would lose the
        // marks.
        QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(at));
        change(*dualDialogue.GetLeftText(), *dualDialogue.GetRightText());
        dualDialogue.WriteToEmbed();
    }

    // Builds the columns anew from the record, so the answer shows what the script really holds
    // and not what an earlier column object had in memory.
    std::vector<std::string> ColumnMarks(int at) {
        QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(at));
        return {Marks(*dualDialogue.GetLeftText()), Marks(*dualDialogue.GetRightText())};
    }

    std::vector<std::string> ColumnTexts(int at) {
        QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(at));
        return {Plain(*dualDialogue.GetLeftText()), Plain(*dualDialogue.GetRightText())};
    }

    // Marks each column from its first to its last unit. With one writer and one kind of mark
    // throughout, the whole object counts as a single tracked change.
    void MarkWholeColumns(int at, bool deleted, int writer) {
        EditColumns(at, [&](QSRozavText& left, QSRozavText& right) {
            for (QSRozavText* column : {&left, &right}) {
                const Range whole(0, column->GetTextLength());
                if (deleted)
                    MarkDeleted(*column, whole, writer);
                else
                    MarkAdded(*column, whole, writer);
            }
        });
    }
};

// "Bob cooks." holds an addition by writer 1 ("cooks") right beside a deletion by writer 2
// (".") in the first speech's action paragraph.
TEST_F(QSSPTextTrackingTest, EitherAllRemovesBothMarksOfAdjacentWriters) {
    const int action = mStarts[1];
    struct Case {
        const char* name;
        bool accept;
        const char* action;
    };
    for (const Case& c : {Case{"accept", true, "Bob cooks"}, Case{"reject", false, "Bob ."}}) {
        SCOPED_TRACE(c.name);
        // Each case needs the untouched script, since the case before it has removed text.
        // Building it again here also makes mText and the offsets fresh.
        SetUp();
        const int length = mText->GetTextLength();
        MarkAdded(*mText, {action + 4, action + 9}, 1);
        MarkDeleted(*mText, {action + 9, action + 10}, 2);
        ASSERT_EQ(Marks(*mText), std::to_string(action + 4) + "-" + std::to_string(action + 9) +
                                     "+1 " + std::to_string(action + 9) + "-" +
                                     std::to_string(action + 10) + "-2");

        // Accepting keeps the addition and drops the deletion, which gives "Bob cooks". Rejecting
        // drops the addition and keeps the deleted period, which gives "Bob .".
        const Range answered =
            c.accept ? mText->AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT)
                     : mText->RejectTrackedChangesInRange(qs::textinterface::range::DOCUMENT);

        EXPECT_EQ(Marks(*mText), "");
        // The paragraph's range is asked for after the change, as its length is new, and one is
        // taken off its end to leave out the return.
        EXPECT_EQ(mText->GetText(QSRangeSpec(action, mText->GetParagraphRange(action).end - 1), 0),
                  c.action);
        // The answered range follows the text as it is now. It must end at the new length, which
        // is one unit shorter after accepting and five shorter after rejecting.
        EXPECT_EQ(answered, Range(0, mText->GetTextLength()));
        EXPECT_LT(mText->GetTextLength(), length);
    }
}

TEST_F(QSSPTextTrackingTest, ARefusedTokenChangesNothing) {
    const int action = mStarts[1];
    MarkAdded(*mText, {action, action + 3}, 1);
    const std::string text = Plain(*mText);
    const std::string marks = Marks(*mText);
    RefusingDelegate refusing;
    mText->SetCommandDelegate(&refusing);
    // A refused range command answers the range it was given, so the caller sees no shift.
    EXPECT_EQ(mText->RejectTrackedChangesInRange(QSRangeSpec(action, action + 3)),
              Range(action, action + 3));
    mText->TrackedChanges().RejectTrackedChange({action, action + 3});
    mText->TrackedChanges().AcceptTrackedChange({action, action + 3}, kNoInner);
    // The delegate is a local of this test while the text belongs to the fixture, so it is taken
    // off before it goes out of scope.
    mText->SetCommandDelegate(nullptr);
    EXPECT_EQ(Plain(*mText), text);
    EXPECT_EQ(Marks(*mText), marks);
}

TEST_F(QSSPTextTrackingTest, OneChangeAcceptedOrRejected) {
    const int action = mStarts[1];
    const Range cooks(action + 4, action + 9);
    struct Case {
        const char* name;
        bool deletion;
        bool accept;
        const char* action;
    };
    // Accepting an addition and rejecting a deletion both keep the text and only clear the mark.
    // The other two pairings take "cooks" out and leave the space and the period around it.
    const std::vector<Case> cases = {
        {"an addition accepted keeps its text", false, true, "Bob cooks."},
        {"an addition rejected goes", false, false, "Bob ."},
        {"a deletion accepted goes", true, true, "Bob ."},
        {"a deletion rejected stays", true, false, "Bob cooks."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.deletion)
            MarkDeleted(*mText, cooks, 2);
        else
            MarkAdded(*mText, cooks, 1);
        // The caret before the change finds all of it.
        EXPECT_EQ(mText->ExpandTrackedRange({cooks.start, cooks.start}, nullptr), cooks);
        if (c.accept)
            mText->TrackedChanges().AcceptTrackedChange(cooks);
        else
            mText->TrackedChanges().RejectTrackedChange(cooks);
        EXPECT_EQ(Marks(*mText), "");
        // Measured only now, because two of the four cases shorten the paragraph by five units.
        const int end = mText->GetParagraphRange(action).end - 1;
        EXPECT_EQ(mText->GetText(QSRangeSpec(action, end), 0), c.action);
    }
}

TEST_F(QSSPTextTrackingTest, AThreeRunInsertionRejectedGoesWhole) {
    const int action = mStarts[1];
    // Three runs of one writer's addition, told apart by their times.
    MarkAdded(*mText, {action, action + 2}, 1, 100);
    MarkAdded(*mText, {action + 2, action + 4}, 1, 101);
    MarkAdded(*mText, {action + 4, action + 9}, 1, 102);
    // From a caret at the start, the search must run on over all three runs. Stopping where the
    // time changes would find only the first two units and leave seven behind.
    const Range change = mText->ExpandTrackedRange({action, action}, nullptr);
    ASSERT_EQ(change, Range(action, action + 9));
    mText->TrackedChanges().RejectTrackedChange(change);
    // The nine units of "Bob cooks" are gone, so the period and the return that followed them now
    // stand at the paragraph's start.
    EXPECT_EQ(mText->GetText(QSRangeSpec(action, action + 2), 0), ".\r");
    EXPECT_EQ(Marks(*mText), "");
    // One undo step puts it back.
    mText->GetUndoMgr()->Undo();
    EXPECT_EQ(mText->GetText(QSRangeSpec(action, action + 11), 0), "Bob cooks.\r");
}

TEST_F(QSSPTextTrackingTest, ADualDialogueInsertedOrDeletedWholeIsResolvedInItsColumns) {
    struct Case {
        const char* name;
        bool deleted;
        bool accept;
        // Whether the object and the return before it go.
        bool removed;
    };
    // The object goes when an insertion is rejected or a deletion is accepted. In the other two
    // cases it stays and only its columns' marks are cleared.
    const std::vector<Case> cases = {
        {"insertion accepted", false, true, false},
        {"insertion rejected", false, false, true},
        {"deletion accepted", true, true, true},
        {"deletion rejected", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int at = MakeDualDialogue();
        // Taken before the marks are set, to show later that resolving a kept object changes no
        // words in its columns.
        const std::vector<std::string> texts = ColumnTexts(at);
        MarkWholeColumns(at, c.deleted, 1);
        // The marks lie inside the columns, not on the script's own two units, so the object has
        // to be recognised as one change by looking into both columns.
        ASSERT_TRUE(mText->DualDialogues().IsEntirelyTrackedDD({at, at + 2}, nullptr));
        // The object is one change, found from a caret before it with its left column's marks.
        style_info marks{};
        EXPECT_EQ(mText->ExpandTrackedRange({at, at}, &marks), Range(at, at + 2));
        EXPECT_EQ(marks.styles[c.deleted ? QSStyleEntries::kTrackedDeletion
                                         : QSStyleEntries::kTrackedAddition],
                  1);
        const int length = mText->GetTextLength();
        // Starts one unit early to take in the return before the object, which carries no mark of
        // its own here.
        const Range asked(at - 1, at + 2);

        const Range answered = c.accept ? mText->AcceptTrackedChangesInRange(QSRangeSpec(asked))
                                        : mText->RejectTrackedChangesInRange(QSRangeSpec(asked));

        if (c.removed) {
            // Three units went: the object and the return before it.
            EXPECT_EQ(mText->GetTextLength(), length - 3);
            // The text has closed up by three units, so what now stands at the object's old place
            // less one must be something else.
            EXPECT_NE(mText->Embedded().GetEmbeddedRefAt(at - 1).GetKind(),
                      QSEmbeddedRef::kDualDialogue);
            // With all three asked units gone, the answer is an empty range at the point where
            // they began.
            EXPECT_EQ(answered, Range(at - 1, at - 1));
        } else {
            // Resolving in the columns leaves the script's length alone, so the asked range is
            // still right and comes back unchanged.
            EXPECT_EQ(mText->GetTextLength(), length);
            EXPECT_EQ(ColumnTexts(at), texts);
            EXPECT_EQ(ColumnMarks(at), (std::vector<std::string>{"", ""}));
            EXPECT_EQ(answered, asked);
        }
    }
}

TEST_F(QSSPTextTrackingTest, AReturnBeforeAWhollyTrackedDualDialogueGoesWithIt) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "reject");
        SetUp();
        const int at = MakeDualDialogue();
        MarkWholeColumns(at, false, 1);
        // Here the return has its own addition mark, unlike in the test before, so the range holds
        // two changes: one in the script's text and one in the columns.
        MarkAdded(*mText, {at - 1, at}, 1);
        const int length = mText->GetTextLength();
        if (accept)
            mText->TrackedChanges().AcceptTrackedChange({at - 1, at + 2}, kNoInner);
        else
            mText->TrackedChanges().RejectTrackedChange({at - 1, at + 2}, kNoInner);
        if (accept) {
            // Both places have to be checked, as clearing the script's marks says nothing about
            // those in the columns.
            EXPECT_EQ(Marks(*mText), "");
            EXPECT_EQ(ColumnMarks(at), (std::vector<std::string>{"", ""}));
        } else {
            // The return went with its own rejection, then the object; the action before keeps
            // its text.
            EXPECT_EQ(mText->GetTextLength(), length - 3);
            // The action's own return was removed, so the one read here at the end is the unit
            // that followed the object. The action stays a paragraph of its own.
            EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[1], at), 0), "Bob cooks.\r");
        }
    }
}

// A left column of exactly ten units, "ANN\rHi yo\r", and a right one of "MARY\rHello there.".
TEST_F(QSSPTextTrackingTest, AnInnerRangeCountsOverTheLeftColumnThenTheRight) {
    struct Case {
        Range inner;
        std::vector<std::string> marks;
    };
    // The left column has 10 units and the right one 17. Inner 12-15 lies past the left column and
    // becomes 2-5 in the right one, leaving 0-2 and 5-17 marked there. Inner 3-6 lies within the
    // left column and clears 3-6, with the right column untouched.
    const std::vector<Case> cases = {
        {{12, 15}, {"0-1+2 1-10+1", "0-2+1 5-17+1"}},
        {{3, 6}, {"0-1+2 1-3+1 6-10+1", "0-17+1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner.start);
        Build({{QSElement::kCharacter, "ANN"},
               {QSElement::kDialogue, "Hi yo"},
               {QSElement::kCharacter, "MARY"},
               {QSElement::kDialogue, "Hello there."}});
        const int at = mText->DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, false);
        ASSERT_EQ(at, 0);
        ASSERT_EQ(ColumnTexts(at),
                  (std::vector<std::string>{"ANN\rHi yo\r", "MARY\rHello there."}));
        MarkWholeColumns(at, false, 1);
        // A second writer's mark keeps the object from being one change.
        EditColumns(at, [](QSRozavText& left, QSRozavText&) { MarkAdded(left, {0, 1}, 2); });
        // The outer range names the object in the script, while the inner one counts in the
        // columns' units. Only the marks under the inner range are accepted.
        mText->TrackedChanges().AcceptTrackedChange({at, at + 2}, c.inner);
        EXPECT_EQ(ColumnMarks(at), c.marks);
    }
}

TEST_F(QSSPTextTrackingTest, ATrackedDeletionReachesIntoTheColumns) {
    // One tracker serves both cases, as it outlives the loop. Its current writer shows as number 1
    // in the marks and as "ann" to the delegate.
    qs::test::TwoWriterTracker tracker;
    RecordingDelegate delegate;
    struct Case {
        const char* name;
        // Whose additions the columns are: the deleting writer's go at once.
        int addedBy;
        // The units that leave the script at once: 2 for the object when its columns hold the
        // deleting writer's own additions, 0 when they hold another's and only get marked.
        int removed;
    };
    for (const Case& c : {Case{"own additions", 1, 2}, Case{"another's additions", 2, 0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int at = MakeDualDialogue();
        MarkWholeColumns(at, false, c.addedBy);
        mText->Changes().SetChangeTracker(&tracker);
        mText->SetCommandDelegate(&delegate);
        const int length = mText->GetTextLength();

        // The range covers the last four units before the object and the object itself. Those four
        // are plain text, so they are marked and stay in both cases.
        EXPECT_EQ(mText->TrackDeleteText({at - 4, at + 2}, 1, true), c.removed);

        EXPECT_EQ(mText->GetTextLength(), length - c.removed);
        // The reported range is shortened by what went at once: it ends at the object's start when
        // the object is removed and behind the object when it is only marked.
        EXPECT_EQ(delegate.mRange, Range(at - 4, at + 2 - c.removed));
        EXPECT_EQ(delegate.mWriter, "ann");
        if (c.removed == 0) {
            // Each column is one deletion by the writer over the other's addition.
            QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(at));
            for (QSRozavText* column : {dualDialogue.GetLeftText(), dualDialogue.GetRightText()})
                EXPECT_EQ(Marks(*column), "0-" + std::to_string(column->GetTextLength()) + "-1");
        }
        // Both are taken off each time round, because the next case builds the script again and
        // the delegate and tracker are locals.
        mText->SetCommandDelegate(nullptr);
        mText->Changes().SetChangeTracker(nullptr);
    }
}

// Text typed with tracking on into a script that holds nothing: its end takes General, and its
// characters keep their marks and their looks, then, after an undo and a redo, and when more text
// goes in away from the caret.
TEST_F(QSSPTextTrackingTest, TypingIntoAnEmptyScriptStaysTrackedWhenItsEndTakesGeneral) {
    // The look of each character: font, size, style bits and character style.
    const auto looks = [this] {
        // One entry for each character, not for each run, so two texts compare equal even if their
        // runs are divided differently. Tracking marks are left out on purpose and checked through
        // Marks.
        std::vector<std::string> characters;
        QSRozavStyleWalker walker(*mText, qs::textinterface::range::DOCUMENT, false);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun())
            characters.insert(characters.end(), static_cast<size_t>(run.GetRunLength()),
                              run.GetFontName() + " " + std::to_string(run.GetPointSize()) + " " +
                                  std::to_string(run.GetStyleBits()) + " " +
                                  std::to_string(run.GetStyleSheetID().GetStyleID()));
        return characters;
    };
    const auto endType = [this] {
        return mText->Elements().GetElementTypeInRange(qs::textinterface::range::END_OF_DOCUMENT);
    };
    qs::test::TwoWriterTracker tracker;
    Build({});
    mText->Changes().SetChangeTracker(&tracker);
    // Each letter goes through KeyDown as a key of its own, so the path of real typing is taken
    // and not that of a single insertion.
    for (const char* letter : {"R", "a", "i", "n", "."}) {
        QSKeyEvent key{QSKey(std::string(letter))};
        mText->KeyDown(key);
    }
    // Marking the typed text is a change of the text alone.
    EXPECT_EQ(endType(), QSElement::kGeneral);
    ASSERT_EQ(Plain(*mText), "Rain.");
    // Five keystrokes leave one unbroken stretch for writer 1. A gap here would mean that a letter
    // lost its mark when the end took its element.
    EXPECT_EQ(Marks(*mText), "0-5+1");
    const std::vector<std::string> typed = looks();

    // A single undo takes back all five letters, so the typing forms one step. The end keeps
    // General even though the text is empty again.
    mText->GetUndoMgr()->Undo();
    EXPECT_EQ(mText->GetTextLength(), 0);
    EXPECT_EQ(endType(), QSElement::kGeneral);
    mText->GetUndoMgr()->Redo();
    ASSERT_EQ(Plain(*mText), "Rain.");
    EXPECT_EQ(Marks(*mText), "0-5+1");
    EXPECT_EQ(looks(), typed);
    EXPECT_EQ(endType(), QSElement::kGeneral);

    // Makes the look uneven, so that a later step which resets the characters to one common look
    // cannot go unnoticed. The period stays plain.
    QSFontDesc bold;
    bold.SetStyle(QSFontSpec::kBold);
    mText->SetFontSpec(bold, QSRangeSpec(0, 4), false);
    const std::vector<std::string> styled = looks();
    ASSERT_NE(styled.front(), styled.back()) << "the first four letters are bold";
    // Puts the caret at 0, away from offset 5 where the text goes in, so the insertion cannot lean
    // on the caret's place or style.
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    mText->InsertText(" Wind.", QSRangeSpec(5), false, false);

    EXPECT_EQ(Plain(*mText), "Rain. Wind.");
    EXPECT_EQ(endType(), QSElement::kGeneral);
    // The six new units join the five typed ones as additions of the same writer, hence one
    // stretch of eleven.
    EXPECT_EQ(Marks(*mText), "0-11+1");
    const std::vector<std::string> after = looks();
    ASSERT_EQ(after.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 5), styled);
    mText->Changes().SetChangeTracker(nullptr);
}

TEST_F(QSSPTextTrackingTest, TheTrackingSwitchIsATokenAndAnUndoStep) {
    qs::test::TwoWriterTracker tracker;
    tracker.SetTrackingState(0);
    mText->Changes().SetChangeTracker(&tracker);
    RefusingDelegate refusing;
    mText->SetCommandDelegate(&refusing);
    // With the token refused, the switch must leave the tracker's state at 0.
    mText->SetTrackChanges(1, true);
    EXPECT_EQ(tracker.GetTrackingState(), 0);
    mText->SetCommandDelegate(nullptr);

    mText->SetTrackChanges(1, true);
    EXPECT_EQ(tracker.GetTrackingState(), 1);
    // Undo brings back the state before the switch, and redo sets it again, so the step has to
    // hold the tracker's state and not just text.
    mText->GetUndoMgr()->Undo();
    EXPECT_EQ(tracker.GetTrackingState(), 0);
    mText->GetUndoMgr()->Redo();
    EXPECT_EQ(tracker.GetTrackingState(), 1);
    mText->Changes().SetChangeTracker(nullptr);
}

class QSSPTextTrackingUndoTest : public QSSPTextTrackingTest {
protected:
    // An alternate is a text of its own, filled before it is handed to the manager. The returned
    // pointer lets a test mark it and read it again after the script's commands.
    std::shared_ptr<QSRozavText> AddAlt(const std::string& text) {
        auto alt = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
        alt->InsertText(text, QSRangeSpec(0, 0), false, false);
        mText->GetTextData().GetAltManager().AddAlt(alt);
        return alt;
    }
};

TEST_F(QSSPTextTrackingUndoTest, AcceptAllUndoneRestoresTextMarksAndOnlyTheAlternatesItChanged) {
    qs::test::TwoWriterTracker tracker;
    mText->Changes().SetChangeTracker(&tracker);
    const int action = mStarts[1];
    MarkAdded(*mText, {action + 4, action + 9}, 1);
    MarkDeleted(*mText, {action + 9, action + 10}, 2);
    const std::shared_ptr<QSRozavText> changed = AddAlt("Eggs again and again.");
    // Units 4 to 14 are " again and", so accepting the deletion leaves "Eggs again.".
    MarkDeleted(*changed, {4, 14}, 1);
    const std::shared_ptr<QSRozavText> untouched = AddAlt("Toast.");
    // The untouched alternate's own history: undoing the accept must leave it alone.
    untouched->Changes().SetUndoMgr(new QSUndoMgr());
    // The text works with a plain pointer to this manager, and the test owns it. It must stay
    // alive for as long as the text refers to it.
    const std::unique_ptr<QSUndoMgr> untouchedUndo(untouched->GetUndoMgr());
    {
        // Gives the alternate an undo step of its own. Were the script's undo to reach it by
        // mistake, "Hot Toast." would fall back to "Toast.".
        const QSUndoRecordingScope typing(*untouched, 1);
        untouched->InsertText("Hot ", QSRangeSpec(0, 0), false, false);
    }
    ASSERT_EQ(Plain(*untouched), "Hot Toast.");
    const std::string text = Plain(*mText);
    const std::string marks = Marks(*mText);

    {
        // The scope has to end before the undo manager is asked for its top step, so accept and
        // recording stand in a block of their own.
        const QSUndoRecordingScope acceptAll(*mText, QSSPTextTrackedChanges::kAcceptAllAction);
        mText->AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
    }
    ASSERT_EQ(Marks(*mText), "");
    ASSERT_EQ(Plain(*changed), "Eggs again.");
    auto* recorded = dynamic_cast<QSTrackChangesUndoObject*>(mText->GetUndoMgr()->GetTopUndo());
    ASSERT_NE(recorded, nullptr);
    // There is one entry although the script has two alternates: only the one with a mark to
    // accept is recorded.
    EXPECT_EQ(recorded->GetAltSteps(), (std::vector<int>{1}));

    mText->GetUndoMgr()->Undo();
    EXPECT_EQ(Plain(*mText), text);
    EXPECT_EQ(Marks(*mText), marks);
    EXPECT_EQ(Plain(*changed), "Eggs again and again.");
    EXPECT_EQ(Marks(*changed), "4-14-1");
    EXPECT_EQ(Plain(*untouched), "Hot Toast.");
    EXPECT_EQ(tracker.GetTrackingState(), 1);

    mText->GetUndoMgr()->Redo();
    EXPECT_EQ(Marks(*mText), "");
    // Ten units are read and not eleven, since the accepted deletion of the period is in force
    // again.
    EXPECT_EQ(mText->GetText(QSRangeSpec(action, action + 10), 0), "Bob cooks\r");
    EXPECT_EQ(Plain(*changed), "Eggs again.");
    EXPECT_EQ(Plain(*untouched), "Hot Toast.");
    // Detached before the owning pointer at the test's top is destroyed, or the alternate would
    // keep a pointer to a freed manager.
    untouched->Changes().SetUndoMgr(nullptr);
    mText->Changes().SetChangeTracker(nullptr);
}

TEST_F(QSSPTextTrackingUndoTest, ATextWithoutATrackerMakesAnEmptyStep) {
    // Without a tracker there is no tracking state to keep. Once one is set, a new undo object
    // takes over its state, here 2.
    const QSTrackChangesUndoObject undo(QSSPTextTrackedChanges::kAcceptAllAction, mText);
    EXPECT_TRUE(undo.IsEmpty());
    qs::test::TwoWriterTracker tracker;
    tracker.SetTrackingState(2);
    mText->Changes().SetChangeTracker(&tracker);
    const QSTrackChangesUndoObject tracked(QSTrackChangesUndoObject::kStartTrackingAction, mText);
    EXPECT_FALSE(tracked.IsEmpty());
    EXPECT_EQ(tracked.GetTrackingState(), 2);
    mText->Changes().SetChangeTracker(nullptr);
}

TEST_F(QSSPTextTrackingUndoTest, AllOverParagraphBreaksKeepsEachParagraphsElementAndUndoes) {
    qs::test::TwoWriterTracker tracker;
    mText->Changes().SetChangeTracker(&tracker);
    // The return after "Bob cooks." deleted by writer 2, the parenthetical added whole by
    // writer 1, "Always " deleted by writer 1 and " eggs" added by writer 2.
    MarkDeleted(*mText, {mStarts[2] - 1, mStarts[2]}, 2);
    // Start to start takes in the parenthetical's return as well, so rejecting it removes the
    // whole paragraph and leaves no empty one.
    MarkAdded(*mText, {mStarts[3], mStarts[4]}, 1);
    MarkDeleted(*mText, {mStarts[6], mStarts[6] + 7}, 1);
    // Units 4 to 10 of this speech are " again", so rejecting the addition leaves "Eggs.".
    MarkAdded(*mText, {mStarts[4] + 4, mStarts[4] + 10}, 2);
    const auto types = [this] {
        std::vector<int32_t> found;
        for (int at = 0; at < mText->GetTextLength();) {
            found.push_back(mText->GetElementTypeAt(at));
            // Steps from paragraph to paragraph. If a range does not reach past the offset, one
            // unit is added so that the loop still ends.
            const int end = mText->GetParagraphRange(at).end;
            at = end > at ? end : at + 1;
        }
        return found;
    };
    const std::string text = Plain(*mText);
    const std::string marks = Marks(*mText);
    const std::vector<int32_t> elements = types();
    ASSERT_EQ(elements, TenTypes());

    using E = QSElement;
    // Accepting removes the return between "Bob cooks." and "BOB", and the joined paragraph keeps
    // the first one's action type. Rejecting keeps that return but loses the parenthetical. Either
    // way ten paragraphs become nine.
    const struct Case {
        bool accept;
        const char* text;
        std::vector<int32_t> types;
    } cases[] = {
        {true,
         "INT. KITCHEN - DAY\rBob cooks.BOB\r(quietly)\rEggs again.\rMARY (V.O.)\reggs.\rCUT "
         "TO:\rEXT. GARDEN - NIGHT\rSilence.",
         {E::kSceneHeading, E::kAction, E::kParenthetical, E::kDialogue, E::kCharacter,
          E::kDialogue, E::kTransition, E::kSceneHeading, E::kAction}},
        {false,
         "INT. KITCHEN - DAY\rBob cooks.\rBOB\rEggs.\rMARY (V.O.)\rAlways eggs.\rCUT "
         "TO:\rEXT. GARDEN - NIGHT\rSilence.",
         {E::kSceneHeading, E::kAction, E::kCharacter, E::kDialogue, E::kCharacter, E::kDialogue,
          E::kTransition, E::kSceneHeading, E::kAction}},
    };
    // The script is not built again between the cases. The second one relies on the first one's
    // undo having restored text, marks and elements.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accept ? "accept all" : "reject all");
        {
            const QSUndoRecordingScope all(*mText, c.accept
                                                       ? QSSPTextTrackedChanges::kAcceptAllAction
                                                       : QSSPTextTrackedChanges::kRejectAllAction);
            if (c.accept)
                mText->AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
            else
                mText->RejectTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
        }
        EXPECT_EQ(Plain(*mText), c.text);
        EXPECT_EQ(Marks(*mText), "");
        EXPECT_EQ(types(), c.types);

        mText->GetUndoMgr()->Undo();
        EXPECT_EQ(Plain(*mText), text);
        EXPECT_EQ(Marks(*mText), marks);
        // Undo must split the joined paragraphs and give each its own element back, not only
        // return the characters.
        EXPECT_EQ(types(), elements);
    }
    mText->Changes().SetChangeTracker(nullptr);
}

TEST_F(QSSPTextTrackingUndoTest, ChangesLeftInColumnsOrAlternatesCountAsTrackedChanges) {
    ASSERT_FALSE(mText->TrackedChanges().HasTrackedChangesAnywhere());
    const int at = MakeDualDialogue();
    ASSERT_FALSE(mText->TrackedChanges().HasTrackedChangesAnywhere());
    EditColumns(at, [](QSRozavText&, QSRozavText& right) { MarkDeleted(right, {0, 3}, 2); });
    // The script's own text holds no mark, so the plain check stays false. Only the wider one
    // looks into the columns.
    EXPECT_FALSE(mText->Tracking().HasTrackedChanges());
    EXPECT_TRUE(mText->TrackedChanges().HasTrackedChangesAnywhere());
    // A deletion by writer 0 stands for no mark, so this clears the three units. The later true
    // answer can then come only from the alternate.
    EditColumns(at, [](QSRozavText&, QSRozavText& right) {
        right.SetFontSpec(QSFontDesc::MakeTrackedDeletionNumber(0), QSRangeSpec(0, 3), false);
    });
    ASSERT_FALSE(mText->TrackedChanges().HasTrackedChangesAnywhere());

    const std::shared_ptr<QSRozavText> alt = AddAlt("Toast.");
    // An alternate's presence alone does not count; it needs a mark inside it.
    EXPECT_FALSE(mText->TrackedChanges().HasTrackedChangesAnywhere());
    MarkAdded(*alt, {0, 5}, 1);
    EXPECT_TRUE(mText->TrackedChanges().HasTrackedChangesAnywhere());
}

} // namespace
