/*
 * Checks what tracked additions and deletions do to a text when it is deleted from, typed into,
 * settled or asked about a key. The fixture ties a clock, a two-writer tracker and a text
 * together: Write() puts in unmarked text and leaves tracking on, then MarkAdded() and
 * MarkDeleted() lay a writer's number over ranges as font attributes. Writer 1 (Ann) is the
 * tracker's current writer and 2 is Bob. The tests act through the text or its Tracking() part and
 * read the marks back.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "support/core/FakeClock.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

class QSRozavTextTrackingTest : public EngineTextTest {
protected:
    // Typed while tracking is off, so that the marks are only what a test gives.
    void Write(const std::string& text) {
        // With tracking on, the insertion itself would be marked as writer 1's addition, and a
        // later deletion by that writer would remove it outright.
        mTracker.SetTrackingState(0);
        Text().InsertText(text, range::DOCUMENT, false, false);
        mTracker.SetTrackingState(1);
    }
    void MarkAdded(Range range, int writer, int32_t time = 0) {
        QSFontDesc marks = QSFontDesc::MakeTrackedAdditionNumber(writer);
        marks.SetTrackedAdditionTimestamp(time);
        Text().ApplyFontSpec(marks, QSRangeSpec(range), false);
    }
    void MarkDeleted(Range range, int writer) {
        Text().ApplyFontSpec(QSFontDesc::MakeTrackedDeletionNumber(writer), QSRangeSpec(range),
                             false);
    }
    int AddedAt(int offset) {
        return Text().GetFontSpec(QSRangeSpec(offset, offset + 1)).GetTrackedAdditionNumber();
    }
    int DeletedAt(int offset) {
        return Text().GetFontSpec(QSRangeSpec(offset, offset + 1)).GetTrackedDeletionNumber();
    }
    std::unique_ptr<QSRozavText> NewTrackedText() {
        return std::make_unique<QSRozavText>(nullptr, nullptr, &mTracker, true);
    }
    QSRozavText& Text() { return *mText; }
    std::u16string All() { return Text().GetText16(range::DOCUMENT, 0); }

    // Deletions that the text tracks are stamped with this time, so a later restamp would show as
    // something other than 5000.
    FakeWallClock mClock{5000};
    TwoWriterTracker mTracker;
    // Members are built in order and destroyed in reverse: the text holds a bare pointer to the
    // tracker and so has to be declared after it.
    std::unique_ptr<QSRozavText> mText = NewTrackedText();
};

} // namespace

TEST_F(QSRozavTextTrackingTest, DeletingMarksOthersTextAndRemovesTheWritersOwnAdditions) {
    // Bob's addition, plain text, then Ann's own addition.
    Write("BBBppppAAA");
    MarkAdded({0, 3}, 2);
    MarkAdded({7, 10}, 1);
    // Only Ann's three characters leave the text, and the answer counts those; the seven that stay
    // are marked and not counted.
    EXPECT_EQ(Text().TrackDeleteText({0, 10}, 1, true), 3);
    EXPECT_EQ(All(), u"BBBpppp");
    for (int offset = 0; offset < 7; ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(DeletedAt(offset), 1);
    }
    EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 7)).GetTrackedDeletionTimestamp(), 5000);
    // A deletion mark joins the addition mark and does not replace it: Bob's B's now carry 2 as
    // added and 1 as deleted.
    EXPECT_EQ(AddedAt(0), 2);
    // Whoever deleted it, deleted text stays as it was.
    mClock.Advance(10);
    EXPECT_EQ(Text().TrackDeleteText({0, 7}, 2, true), 0);
    EXPECT_EQ(DeletedAt(4), 1);
    EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(4, 5)).GetTrackedDeletionTimestamp(), 5000);
    // Without a writer nothing happens.
    EXPECT_EQ(Text().TrackDeleteText({0, 7}, -1, true), 0);
}

TEST_F(QSRozavTextTrackingTest, DeleteTextUnderTrackingMarksTheTextForTheCurrentWriter) {
    Write("keep this");
    // The answer is 0 because no character left the text; "this" at [5, 9) is only marked.
    EXPECT_EQ(Text().DeleteText(QSRangeSpec(5, 9), 0), 0);
    EXPECT_EQ(All(), u"keep this");
    EXPECT_EQ(DeletedAt(6), 1);
    // Each deleted character is read as a space, so the result keeps its 9 units and offsets into
    // it still fit the text.
    EXPECT_EQ(Text().GetText16(range::DOCUMENT, QSTextInterface::kRemoveDeletions), u"keep     ");
    // What the writer types and then deletes goes at once.
    Text().InsertText("!", QSRangeSpec(4), false, false);
    EXPECT_EQ(AddedAt(4), 1);
    EXPECT_EQ(Text().DeleteText(QSRangeSpec(4, 5), 0), 1);
    EXPECT_EQ(All(), u"keep this");
}

TEST_F(QSRozavTextTrackingTest, AcceptingAndRejectingSettleTheChangesOfARange) {
    struct Case {
        const char* name;
        bool accept;
        Range range;
        std::u16string after;
        // Where the given range lies afterwards: accepting {0, 10} drops the four d's and leaves
        // {0, 6}, and rejecting {2, 10} drops two a's and leaves {2, 8}.
        Range answer;
        // These two probes tell a settled change from one left alone. A change that runs past the
        // end of the range is left whole, as with {0, 6} and the d's at [4, 8); one that starts
        // before the range loses just the part inside it, as with {2, 10} and the a's at [0, 4).
        int addedAt1;
        int deletedAt5;
    };
    // "aaaa" added by Bob, then "dddd" deleted by Ann, then plain "pp".
    const Case cases[] = {
        {"accept all", true, {0, 10}, u"aaaapp", {0, 6}, 0, 0},
        {"accept a deletion cut by the range", true, {0, 6}, u"aaaaddddpp", {0, 6}, 0, 1},
        {"reject all", false, {0, 10}, u"ddddpp", {0, 6}, 0, 0},
        {"reject an addition cut by the range", false, {0, 2}, u"aaaaddddpp", {0, 2}, 2, 1},
        {"reject the part of an addition in the range", false, {2, 10}, u"aaddddpp", {2, 8}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText = NewTrackedText();
        Write("aaaaddddpp");
        MarkAdded({0, 4}, 2);
        MarkDeleted({4, 8}, 1);
        const Range answer = c.accept ? Text().AcceptTrackedChangesInRange(QSRangeSpec(c.range))
                                      : Text().RejectTrackedChangesInRange(QSRangeSpec(c.range));
        EXPECT_EQ(All(), c.after);
        EXPECT_EQ(answer.start, c.answer.start);
        EXPECT_EQ(answer.end, c.answer.end);
        EXPECT_EQ(AddedAt(1), c.addedAt1);
        EXPECT_EQ(DeletedAt(5), c.deletedAt5);
    }
}

TEST_F(QSRozavTextTrackingTest, RejectingNeverRemovesAnImage) {
    Write("ab");
    QSEmbeddedRef image(QSEmbeddedRef::kEmbeddedData);
    image.SetSize({10, 10});
    Text().Embedded().InsertEmbeddedRefAt(image, QSPositionSpec(1), false);
    // The object stands as two characters, which makes the text "a[]b" and {0, 4} the whole of it,
    // image included.
    MarkAdded({0, 4}, 2);
    Text().RejectTrackedChangesInRange(range::DOCUMENT);
    EXPECT_EQ(All(), u"[]");
    EXPECT_EQ(Text().Embedded().GetEmbeddedRefAt(0).GetKind(), QSEmbeddedRef::kEmbeddedData);
}

TEST_F(QSRozavTextTrackingTest, EndingTrackingSettlesEveryChangeOnce) {
    Write("aaaadddd");
    MarkAdded({0, 4}, 2);
    MarkDeleted({4, 8}, 1);
    EXPECT_TRUE(Text().Tracking().HasTrackedChanges());
    Text().SetTrackChanges(0, true);
    EXPECT_EQ(All(), u"aaaa");
    EXPECT_FALSE(Text().Tracking().HasTrackedChanges());
    EXPECT_FALSE(Text().Tracking().IsTrackingChanges());
    Text().SetTrackChanges(1, true);
    EXPECT_TRUE(Text().Tracking().IsTrackingChanges());
    Text().SetTrackChanges(2, true);
    EXPECT_EQ(mTracker.GetTrackingState(), 2);

    // A text without a tracker has nothing to switch.
    QSRozavText untracked(nullptr, nullptr, nullptr, true);
    untracked.SetTrackChanges(1, true);
    EXPECT_FALSE(untracked.Tracking().IsTrackingChanges());
}

TEST_F(QSRozavTextTrackingTest, AKeyDeletesOutrightOnlyTheWritersOwnAddition) {
    // Ann's addition, Bob's addition, an object, plain text.
    Write("AABBpp");
    MarkAdded({0, 2}, 1);
    MarkAdded({2, 4}, 2);
    QSEmbeddedRef object(QSEmbeddedRef::kOmittedScene);
    Text().Embedded().InsertEmbeddedRefAt(object, QSPositionSpec(4), false);
    ASSERT_EQ(All(), u"AABB[]pp");
    struct Case {
        const char* name;
        // Carets count between characters: back from {3, 3} meets the first B, back from {6, 6}
        // the object at [4, 6), and forward from there plain text. At {0, 0} nothing lies behind
        // the caret.
        Range selection;
        int32_t key;
        // An empty name stands for the tracker's current writer, Ann.
        std::string writer;
        bool outright;
    };
    const Case cases[] = {
        {"forward over her own addition", {1, 1}, QSKeyMap::kFwdDelete, "", true},
        {"back over her own addition", {2, 2}, QSKeyMap::kDelete, "", true},
        {"back over another's addition", {3, 3}, QSKeyMap::kDelete, "", false},
        {"the other writer over his own", {3, 3}, QSKeyMap::kDelete, "bob", true},
        {"back over an object", {6, 6}, QSKeyMap::kDelete, "", false},
        {"over plain text", {6, 6}, QSKeyMap::kFwdDelete, "", false},
        {"at the start", {0, 0}, QSKeyMap::kDelete, "", false},
        {"a highlighted selection", {0, 2}, QSKeyMap::kFwdDelete, "", false},
        {"another key", {1, 1}, QSKeyMap::kTab, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text().SetSelectionRange(QSRangeSpec(c.selection), false);
        const QSKeyEvent event(false, false, false, 0, QSKey(c.key), c.writer, false);
        EXPECT_EQ(Text().Tracking().DeleteKeyWillDeleteCharacter(event), c.outright);
    }
    mTracker.SetTrackingState(0);
    // With tracking off the answer is true even for Tab, which was refused above while tracking
    // was on.
    EXPECT_TRUE(Text().Tracking().DeleteKeyWillDeleteCharacter(QSKeyEvent(QSKey(QSKeyMap::kTab))));
}

TEST_F(QSRozavTextTrackingTest, AChangeGrowsIntoTheRunOfItsWriterWithItsLatestTime) {
    // Ann added "aaa" at 100 and "bbb" at 200, then comes plain text, then Ann again.
    Write("aaabbbpppccc");
    MarkAdded({0, 3}, 1, 100);
    MarkAdded({3, 6}, 1, 200);
    MarkAdded({9, 12}, 1, 300);
    style_info marks{};
    // A caret inside "aaa" grows over both of Ann's runs, since a different time does not part
    // them, and the plain text at 6 stops it.
    const Range grown = Text().Tracking().ExpandTrackedRange({1, 1}, &marks);
    EXPECT_EQ(grown.start, 0);
    EXPECT_EQ(grown.end, 6);
    EXPECT_EQ(marks.styles[QSStyleEntries::kTrackedAddition], 1);
    EXPECT_EQ(marks.tracked_addition_timestamp, 200);

    EXPECT_EQ(Text().Tracking().ExpandTrackedRange({10, 10}, nullptr).start, 9);
    // Text of the writer that is also deleted is another change.
    MarkDeleted({4, 5}, 2);
    EXPECT_EQ(Text().Tracking().ExpandTrackedRange({1, 1}, nullptr).end, 4);
    EXPECT_EQ(Text().Tracking().ExpandTrackedRange({4, 4}, nullptr).end, 5);

    const Range untracked = Text().Tracking().ExpandTrackedRange({7, 8}, nullptr);
    // Nothing tracked was found: start stays above end, so a caller has to test for that before
    // using the range.
    EXPECT_EQ(untracked.start, std::numeric_limits<int>::max());
    EXPECT_EQ(untracked.end, 0);
}
