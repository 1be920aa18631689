// Two speeches become one dual-dialogue object and come back as the same paragraphs.
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "core/base/QSException.h"
#include "core/documents/QSChangeTracker.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/scenes/QSScene.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Range = QSGenericRange<int>;

// Turns down each token request it is asked about, which makes an insertion answer
// kCommandRefused.
class RefusingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return false; }
};

class QSEmbeddedDualDialogueTest : public qs::test::ScriptTextTest {
protected:
    // The size of the result can be compared with GetTextLength(), which the insertion test relies
    // on when it works out the new length.
    std::u16string WholeText() {
        return mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    }

    // Lists one element type per paragraph, read at the paragraph's first position, by stepping
    // from each paragraph's end to the next.
    std::vector<int32_t> Types() {
        std::vector<int32_t> types;
        for (int at = 0; at < mText->GetTextLength();) {
            types.push_back(mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at)));
            // A paragraph that does not end beyond its own start would keep the loop at the same
            // place for ever, hence the break below.
            const int next = mText->GetParagraphRange(at).end;
            if (next <= at)
                break;
            at = next;
        }
        return types;
    }

    // Pairs of revision identifier and place, from the main text's manager only. A place that
    // moved into a column is missing here and has to be looked up in that column's own manager.
    std::vector<std::pair<int32_t, int>> Deletions() {
        std::vector<std::pair<int32_t, int>> places;
        for (const QSDeletionRun& run : mScript->GetDeletionMgr().GetRuns())
            places.emplace_back(run.GetRevisionID(), run.GetLocation());
        return places;
    }

    static std::string ColumnText(QSRozavText* column) {
        return column->GetText(QSRangeSpec(0, column->GetTextLength()), 0);
    }
};

// The fixture's speeches of BOB and MARY, from BOB's cue to MARY's dialogue.
constexpr int kBob = 2;
// These are indices into mStarts, not text positions. MARY's cue is kBob + 3, because BOB's speech
// has a cue, a parenthetical and a dialogue paragraph.
constexpr int kMaryDialogue = 6;

TEST_F(QSEmbeddedDualDialogueTest, CanInsertTakesTwoSpeechesAndNothingElse) {
    using P = Paragraph;
    const P john{QSElement::kCharacter, "JOHN"};
    const P hi{QSElement::kDialogue, "Hi."};
    const P mary{QSElement::kCharacter, "MARY"};
    const P hello{QSElement::kDialogue, "Hello."};
    const P softly{QSElement::kParenthetical, "(softly)"};
    const P action{QSElement::kAction, "They wait."};
    const P bob{QSElement::kCharacter, "BOB"};
    struct Case {
        const char* name;
        std::vector<P> paragraphs;
        // The range that becomes the object, as paragraph indices; none for a refusal.
        std::optional<std::pair<int, int>> span;
    };
    // The span's second index is one past the last paragraph taken. In "a third cue ends it" the
    // span is 0 to 4, so BOB's cue at index 4 stays outside: JOHN, Hi., MARY and Hello. with their
    // returns take 21 units, and the range ends at 20, before the last return.
    const std::vector<Case> cases = {
        {"two speeches", {john, hi, mary, hello}, std::make_pair(0, 4)},
        {"a parenthetical on the right", {john, hi, mary, softly, hello}, std::make_pair(0, 5)},
        {"one speech", {john, hi, action}, std::nullopt},
        {"a third cue ends it", {john, hi, mary, hello, bob, hi}, std::make_pair(0, 4)},
        {"action between", {john, hi, action, mary, hello}, std::nullopt},
        {"from action", {action, john, hi, mary, hello}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.paragraphs);
        Range range;
        const bool can = QSEmbeddedDualDialogue(mText).CanInsert(QSPositionSpec(0), false, range);
        // Stops the test on a mismatch, since the code below reads c.span whenever can is true.
        ASSERT_EQ(can, c.span.has_value());
        if (!can) {
            // Insertion has to agree with CanInsert: what one refuses, the other leaves undone.
            EXPECT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, true),
                      QSSPTextDualDialogues::kNothingDone);
            continue;
        }
        // The right column ends before its return, which stays with the object's paragraph.
        const int end = c.span->second < static_cast<int>(mStarts.size())
                            ? mStarts[c.span->second] - 1
                            : mText->GetTextLength();
        EXPECT_EQ(range.start, mStarts[c.span->first]);
        EXPECT_EQ(range.end, end);
        EXPECT_TRUE(mText->DualDialogues().CanToggleDualDialogueAt(QSPositionSpec(0), false));
    }
}

// A round trip: the speeches go into an object and come back with their text, element types,
// deletion places and paragraph data. BOB's speech takes 26 units and MARY's 24 without her last
// return, so 50 units are replaced by the object's 2 and everything after them moves back by 48.
TEST_F(QSEmbeddedDualDialogueTest, InsertThenExpandGivesBackTheParagraphs) {
    const std::u16string before = WholeText();
    const int left = mStarts[kBob];
    const int right = mStarts[kBob + 3];
    const int end = mStarts[kMaryDialogue + 1] - 1;
    QSDeletionMgr& deletions = mScript->GetDeletionMgr();
    // One place in each future column and one after the object, since the three are handled
    // differently: the first two move into the columns, the third only shifts.
    deletions.AddDeletion(1, left + 2);
    deletions.AddDeletion(2, right + 3);
    deletions.AddDeletion(3, end + 4);
    // Paragraph data on MARY's cue, which has to travel into the right column and back.
    QSSPParagraphRun* run =
        mText->GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(right));
    run->SetRange(mText->GetParagraphRange(right));
    run->SetLabel("kept");

    EXPECT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(left), true, 0, true), left);

    // One General paragraph holds the object; the places inside went into its columns.
    EXPECT_EQ(mText->GetTextLength(), static_cast<int>(before.size()) - (end - left) + 2);
    EXPECT_EQ(mText->Embedded().GetEmbeddedRefAt(left).GetKind(), QSEmbeddedRef::kDualDialogue);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(left, left)),
              QSElement::kGeneral);
    // Only the place after the object is left in the main text: end + 4 is left + 54, and less the
    // 48 units lost that gives left + 6.
    EXPECT_EQ(Deletions(), (std::vector<std::pair<int32_t, int>>{{3, left + 2 + 4}}));
    QSEmbeddedDualDialogue read(mText, mText->Embedded().GetEmbedRecordAt(left));
    // The left column keeps the return after its last paragraph. The right column has none,
    // because that return stayed in the main text to end the object's paragraph.
    EXPECT_EQ(ColumnText(read.GetLeftText()), "BOB\r(quietly)\rEggs again.\r");
    EXPECT_EQ(ColumnText(read.GetRightText()), "MARY (V.O.)\rAlways eggs.");
    // This is the deletion set at right + 3.
    EXPECT_EQ(read.GetColumn(QSEmbeddedDualDialogue::kRight).GetDeletionMgr().GetRuns().size(), 1u);

    EXPECT_EQ(mText->DualDialogues().ExpandDualDialogue(read, QSPositionSpec(left), 0, nullptr,
                                                        true, false),
              left);

    EXPECT_EQ(WholeText(), before);
    EXPECT_EQ(Types(), TenTypes());
    // The places come back in text order with their old identifiers, so the columns' places were
    // translated back into main text positions.
    EXPECT_EQ(Deletions(),
              (std::vector<std::pair<int32_t, int>>{{1, left + 2}, {2, right + 3}, {3, end + 4}}));
    // Looked up again by position, because the paragraph left the main text and returned since run
    // was obtained.
    const QSSPParagraphRun* back =
        mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(right));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetLabel(), "kept");
}

TEST_F(QSEmbeddedDualDialogueTest, TheObjectsDataKeepsItsColumnsAndFlags) {
    const int left = mStarts[kBob];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(left), true, 0, false),
              left);
    {
        // The flag is set on an object in memory, and WriteToEmbed puts it into the record. The
        // block ends that object's life, so the one read below can know the flag only from the
        // record.
        QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(left));
        object.SetAutoContinued(QSEmbeddedDualDialogue::kRight, true);
        object.WriteToEmbed();
    }
    const QSEmbeddedDualDialogue read(mText, mText->Embedded().GetEmbedRecordAt(left));
    EXPECT_FALSE(read.IsAutoContinued(QSEmbeddedDualDialogue::kLeft));
    EXPECT_TRUE(read.IsAutoContinued(QSEmbeddedDualDialogue::kRight));
    EXPECT_EQ(ColumnText(read.GetRightText()), "MARY (V.O.)\rAlways eggs.");
    std::vector<int> visited;
    // Answering false lets the visit go on to the next column, which is why both turn up, the left
    // one first.
    read.VisitPartitions([&](QSSPScrapText&, QSRozavText&, int column) {
        visited.push_back(column);
        return false;
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1}));

    // The style diver's columns stay the same objects while the record's data stays.
    const std::vector<QSStyledText*> columns =
        mText->GetDualDialogueColumns(mText->Embedded().GetEmbeddedRefAt(left));
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(ColumnText(dynamic_cast<QSRozavText*>(columns[1])), "MARY (V.O.)\rAlways eggs.");
    // This compares pointers, so a second call that built new column texts would fail here even
    // with equal contents.
    EXPECT_EQ(mText->GetDualDialogueColumns(mText->Embedded().GetEmbeddedRefAt(left)), columns);
    // A reference of the right kind that was never put into a text has no columns, and the answer
    // is an empty list, not an exception.
    EXPECT_TRUE(mText->GetDualDialogueColumns(QSEmbeddedRef(QSEmbeddedRef::kDualDialogue)).empty());
}

TEST_F(QSEmbeddedDualDialogueTest, AnObjectWithoutColumnsIsRefusedAndKept) {
    // The reference has the dual-dialogue kind but no column data behind it.
    mText->Embedded().InsertEmbeddedRefAt(QSEmbeddedRef(QSEmbeddedRef::kDualDialogue),
                                          QSPositionSpec(0), false);
    // Both a record without columns and a null record make the constructor throw, so code that
    // walks over objects has to expect the exception.
    EXPECT_THROW(QSEmbeddedDualDialogue(mText, mText->Embedded().GetEmbedRecordAt(0)), QSException);
    EXPECT_THROW(QSEmbeddedDualDialogue(mText, nullptr), QSException);
    const std::u16string before = WholeText();
    // Expanding all meets the broken object, lets no exception out and leaves the object in the
    // text.
    mText->DualDialogues().ExpandAllDualDialogues();
    EXPECT_EQ(WholeText(), before);
}

TEST_F(QSEmbeddedDualDialogueTest, ExpandingAllAndCollapsingGivesBackTheObjects) {
    Build({{QSElement::kCharacter, "JOHN"},
           {QSElement::kDialogue, "Hi."},
           {QSElement::kCharacter, "MARY"},
           {QSElement::kDialogue, "Hello."},
           {QSElement::kAction, "They wait."},
           {QSElement::kCharacter, "BOB"},
           {QSElement::kDialogue, "Yo."},
           {QSElement::kCharacter, "ANN"},
           {QSElement::kDialogue, "Hey."}});
    const std::u16string plain = WholeText();
    // The later pair goes first, while mStarts[5] still holds. Collapsing the pair at 0 first
    // would replace 20 units by 2 and move BOB's cue from 32 to 14.
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[5]), true, 0, false),
              mStarts[5]);
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, false), 0);
    const std::u16string collapsed = WholeText();
    // Position 3 is the start of "They wait.", after the first object's 2 units and its return.
    // The expansion moves that text, and the collapse has to bring the caret back.
    mText->SetSelectionRange(QSRangeSpec(3, 3), false);

    mText->DualDialogues().ExpandAllDualDialogues();
    EXPECT_EQ(WholeText(), plain);
    // The text data remembers what was expanded, and the collapse below empties that list.
    ASSERT_EQ(mText->GetTextData().GetExpandedDualDialogues().size(), 2u);
    // A second expansion before the collapse expands nothing.
    mText->DualDialogues().ExpandAllDualDialogues();
    EXPECT_EQ(mText->GetTextData().GetExpandedDualDialogues().size(), 2u);

    mText->DualDialogues().CollapseAllDualDialogues();
    EXPECT_EQ(WholeText(), collapsed);
    EXPECT_TRUE(mText->GetTextData().GetExpandedDualDialogues().empty());
    EXPECT_EQ(mText->GetSelection(), Range(3, 3));
}

// Change tracking stays suspended from the expansion to the collapse, so that the operation
// between is nobody's change; a collapse with no expansion before it resumes nothing.
TEST_F(QSEmbeddedDualDialogueTest, TrackingStaysSuspendedFromExpandingAllToCollapsing) {
    // The text is given a pointer to this local tracker, so the test detaches it before returning.
    qs::test::TwoWriterTracker tracker;
    mText->Changes().SetChangeTracker(&tracker);
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[kBob]), true, 0, false),
        mStarts[kBob]);
    const std::u16string collapsed = WholeText();

    mText->DualDialogues().ExpandAllDualDialogues();
    EXPECT_EQ(tracker.GetTrackingState(), QSChangeTracker::kSuspended);
    // Repeated on purpose: one collapse below still resumes tracking, so a second expansion must
    // not add another suspension.
    mText->DualDialogues().ExpandAllDualDialogues();
    // Inserts 4 units and removes the same 4, so the text can match its collapsed copy afterwards,
    // and a recorded change could only come from tracking that was not suspended.
    mText->InsertText("Hot ", QSRangeSpec(mStarts[1], mStarts[1]), false, false);
    mText->Editing().RemoveText(QSRangeSpec(mStarts[1], mStarts[1] + 4));
    mText->DualDialogues().CollapseAllDualDialogues();
    EXPECT_EQ(tracker.GetTrackingState(), QSChangeTracker::kTracking);
    EXPECT_EQ(WholeText(), collapsed);
    EXPECT_FALSE(mText->TrackedChanges().HasTrackedChangesAnywhere());

    // A script with no dual dialogue is held the same way.
    mText->Editing().RemoveText(QSRangeSpec(mStarts[kBob], mStarts[kBob] + 2));
    mText->DualDialogues().ExpandAllDualDialogues();
    EXPECT_EQ(tracker.GetTrackingState(), QSChangeTracker::kSuspended);
    mText->DualDialogues().CollapseAllDualDialogues();
    EXPECT_EQ(tracker.GetTrackingState(), QSChangeTracker::kTracking);

    // This suspension belongs to the test and not to an expansion, so the collapse must leave it
    // for ResumeTracking to end.
    tracker.SuspendTracking();
    mText->DualDialogues().CollapseAllDualDialogues();
    EXPECT_EQ(tracker.GetTrackingState(), QSChangeTracker::kSuspended);
    tracker.ResumeTracking();
    mText->Changes().SetChangeTracker(nullptr);
}

// The object the caller read names what is expanded: another object at the position keeps its
// speeches.
TEST_F(QSEmbeddedDualDialogueTest, ExpandingWithTheRecordOfAnotherObjectChangesNothing) {
    Build({{QSElement::kCharacter, "JOHN"},
           {QSElement::kDialogue, "Hi."},
           {QSElement::kCharacter, "MARY"},
           {QSElement::kDialogue, "Hello."},
           {QSElement::kAction, "They wait."},
           {QSElement::kCharacter, "BOB"},
           {QSElement::kDialogue, "Yo."},
           {QSElement::kCharacter, "ANN"},
           {QSElement::kDialogue, "Hey."}});
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[5]), true, 0, false),
              mStarts[5]);
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, false), 0);
    const std::u16string collapsed = WholeText();
    // The end of the paragraph after the first object's paragraph: 3 for the object and its
    // return, plus 11 for "They wait." and its return, gives 14.
    const int second = mText->GetParagraphRange(mText->GetParagraphRange(0).end).end;
    const mem_reference first = mText->Embedded().GetEmbedRecordAt(0);
    ASSERT_EQ(mText->Embedded().GetEmbeddedRefAt(second).GetKind(), QSEmbeddedRef::kDualDialogue);

    QSEmbeddedDualDialogue johnAndMary(mText, first);
    // The record passed in belongs to the object at 0, while the one found at second is another,
    // so nothing is expanded.
    EXPECT_EQ(mText->DualDialogues().ExpandDualDialogue(johnAndMary, QSPositionSpec(second), 0,
                                                        first, false, false),
              QSSPTextDualDialogues::kNothingDone);
    EXPECT_EQ(WholeText(), collapsed);

    // The same object and record do expand at their own position, so the refusal above came from
    // the mismatch alone.
    EXPECT_EQ(mText->DualDialogues().ExpandDualDialogue(johnAndMary, QSPositionSpec(0), 0, first,
                                                        false, false),
              0);
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, 5), 0), "JOHN\r");
}

TEST_F(QSEmbeddedDualDialogueTest, ASceneWalkStepsThroughBothColumns) {
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[kBob]), true, 0, false),
        mStarts[kBob]);
    std::vector<std::u16string> walked;
    std::vector<int> kinds;
    // The iterator goes into the object by itself: the paragraphs of the left column come first,
    // then those of the right, and then the main text resumes after the object.
    const QSScene scene = mScript->GetScene(0);
    for (auto it = scene.begin(); it != scene.end(); ++it) {
        walked.push_back(it->GetText16());
        kinds.push_back(it->GetKind());
    }
    EXPECT_EQ(walked, (std::vector<std::u16string>{u"INT. KITCHEN - DAY", u"Bob cooks.", u"BOB",
                                                   u"(quietly)", u"Eggs again.", u"MARY (V.O.)",
                                                   u"Always eggs.", u"CUT TO:"}));
    // Kind 1 marks the paragraphs of the main text, and kind 2 the five that lie in the object's
    // columns.
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 2, 2, 2, 2, 2, 1}));
}

TEST_F(QSEmbeddedDualDialogueTest, APastedScrapBringsItsDeletionPlaces) {
    std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(mStarts[1], mStarts[2]), false);
    // MakeScrap answers with the base type, while AddDeletion is reached through the script's
    // scrap. The pointer only borrows; scrap remains the owner.
    auto* script = dynamic_cast<QSSPScrapText*>(scrap.get());
    ASSERT_NE(script, nullptr);
    // The place counts from the start of the scrap, so after pasting it is found at pasted.start +
    // 4.
    script->AddDeletion(7, 4);
    const int end = mText->GetTextLength();
    // A return at the end opens a new last paragraph, and the paste goes in after it at end + 1.
    mText->InsertText("\r", QSRangeSpec(end, end), false, false);

    const Range pasted = mText->ScrapPaste(*scrap, QSRangeSpec(end + 1, end + 1), true, true);

    EXPECT_EQ(Deletions(), (std::vector<std::pair<int32_t, int>>{{7, pasted.start + 4}}));
}

TEST_F(QSEmbeddedDualDialogueTest, ARefusedCommandChangesNothing) {
    const std::u16string before = WholeText();
    RefusingDelegate refusing;
    mText->SetCommandDelegate(&refusing);
    // A refusal has its own answer, distinct from kNothingDone, which means that the text offers
    // no two speeches to take.
    EXPECT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[kBob]), true, 0, true),
        QSSPTextDualDialogues::kCommandRefused);
    EXPECT_EQ(WholeText(), before);
    // The delegate is a local, so the text has to let go of it before the test ends.
    mText->SetCommandDelegate(nullptr);
}

TEST(QSChangeTrackerTest, SuspensionsNestAndGiveBackTheState) {
    // Suspensions are counted: the state set before the first one returns only with the matching
    // last resume, and one resume too many changes nothing.
    QSChangeTracker tracker;
    tracker.SetTrackingState(1);
    tracker.SuspendTracking();
    tracker.SuspendTracking();
    EXPECT_EQ(tracker.GetTrackingState(), QSChangeTracker::kSuspended);
    tracker.ResumeTracking();
    EXPECT_EQ(tracker.GetTrackingState(), QSChangeTracker::kSuspended);
    tracker.ResumeTracking();
    EXPECT_EQ(tracker.GetTrackingState(), 1);
    tracker.ResumeTracking();
    EXPECT_EQ(tracker.GetTrackingState(), 1);
}

} // namespace
