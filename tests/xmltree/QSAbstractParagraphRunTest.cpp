/*
 * Checks the rules a paragraph run keeps about its range, its identity, its keep-on-delete flag
 * and the user data it shares with copies. Two small subclasses make the abstract base concrete,
 * so that assignment within one kind and across kinds can both be tried through base references.
 * AddMark plants an element with an offset in a run's collection, and MarkOffset reads it back
 * after TextChanged to show which collections the change reached. The deletion and insertion tests
 * are tables of ranges, each with its start included and its end left out.
 */
#include "xmltree/QSAbstractParagraphRun.h"

#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace {

// Two kinds of run, as the rich text and the script have.
class TextRun : public QSAbstractParagraphRun {
public:
    using QSAbstractParagraphRun::QSAbstractParagraphRun;
    TextRun(const TextRun&) = default;
    // The qualified call to the base operator bypasses virtual dispatch. An unqualified call
    // through a base reference would land in the override below instead.
    TextRun& operator=(const TextRun& other) {
        QSAbstractParagraphRun::operator=(other);
        return *this;
    }
    // This is the operator that assignment through a base reference reaches. AssignFrom throws
    // std::bad_cast when the other run is not a TextRun, which AssigningARunOfAnotherKindFails
    // relies on.
    QSAbstractParagraphRun& operator=(const QSAbstractParagraphRun& other) override {
        return AssignFrom<TextRun>(other);
    }
};

class ScriptRun : public QSAbstractParagraphRun {
public:
    using QSAbstractParagraphRun::QSAbstractParagraphRun;
    QSAbstractParagraphRun& operator=(const QSAbstractParagraphRun& other) override {
        return AssignFrom<ScriptRun>(other);
    }
};

QSGenericRange<int> Range(int start, int end) {
    return QSGenericRange<int>(start, end);
}

// Gives the run one user data element with an offset, to see whether a change reaches it.
QSXML& AddMark(QSAbstractParagraphRun& run, int offset) {
    std::unique_ptr<QSXML> element = NewTree();
    element->CreateDocument("Mark");
    element->SetAttribute("Offset", offset);
    run.GetUserData()->Add(QSXMLUserDataCollection::MakeItem(*element));
    // The reference is to the item the collection holds, not to the local element, which is
    // destroyed on return. It stays usable only as long as something still owns that item.
    return **(run.GetUserData()->End() - 1);
}

std::string MarkOffset(QSXML& item) {
    // The item's cursor rests on a wrapper above Mark, so the step down is undone before returning
    // and the function can be called again on the same item. An offset that was taken away reads
    // as an empty string.
    item.MoveToChild("Mark");
    const std::string offset = item.GetAttribute("Offset");
    item.MoveToParent();
    return offset;
}

} // namespace

TEST(QSAbstractParagraphRunTest, ANewRunHasNoRangeYetAndEmptyUserData) {
    const TextRun run;
    // The start is the largest int and the end is 0, so an unset range runs backwards and can't be
    // mistaken for an empty one, whose start equals its end.
    EXPECT_EQ(run.GetRange().start, 2147483647);
    EXPECT_EQ(run.GetRange().end, 0);
    EXPECT_FALSE(run.GetRange().flag);
    ASSERT_NE(run.GetUserData(), nullptr);
    EXPECT_TRUE(run.GetUserData()->IsEmpty());
    EXPECT_FALSE(run.GetKeepOnDelete());
    EXPECT_NE(run.GetUUID(), TextRun().GetUUID());
}

// The identity is made when first asked for; edits and copies leave the run's own alone.
TEST(QSAbstractParagraphRunTest, ARunKeepsItsIdentityThroughEditsAndCopies) {
    TextRun run(Range(10, 20));
    // Asking here makes the identity exist before the edits, so the later comparison shows that it
    // survived them.
    const QSUUID identity = run.GetUUID();
    run.SetRange(Range(12, 22));
    run.TextChanged(2, 12);
    const TextRun copy(run);
    EXPECT_NE(copy.GetUUID(), identity);
    EXPECT_EQ(run.GetUUID(), identity);
    // Two calls on a const run must agree, so the first has to store the identity it makes.
    EXPECT_EQ(copy.GetUUID(), copy.GetUUID());
}

TEST(QSAbstractParagraphRunTest, CopiesTakeANewIdentityAndShareTheUserData) {
    TextRun original(Range(10, 20));
    original.SetKeepOnDelete(true);

    TextRun copy(original);
    EXPECT_NE(copy.GetUUID(), original.GetUUID());
    EXPECT_EQ(copy.GetRange(), original.GetRange());
    EXPECT_EQ(copy.GetUserData(), original.GetUserData());
    // Copy construction resets the flag: the original has it set and the copy does not.
    EXPECT_FALSE(copy.GetKeepOnDelete());

    TextRun assigned(Range(1, 2));
    assigned.SetKeepOnDelete(true);
    const QSUUID before = assigned.GetUUID();
    // The cast makes the call go through the virtual operator. Without it the TextRun overload
    // would be picked.
    static_cast<QSAbstractParagraphRun&>(assigned) = original;
    // Assignment changes the identity to a fresh one, neither the run's earlier one nor that of
    // the source.
    EXPECT_NE(assigned.GetUUID(), before);
    EXPECT_NE(assigned.GetUUID(), original.GetUUID());
    EXPECT_EQ(assigned.GetRange(), Range(10, 20));
    // The flag was set on both sides, so this shows that assignment does not clear it as copying
    // does.
    EXPECT_TRUE(assigned.GetKeepOnDelete());

    // All three runs still point at one collection, so a mark added through the copy is counted in
    // the others.
    AddMark(copy, 3);
    EXPECT_EQ(original.GetUserData()->GetSize(), 1);
    EXPECT_EQ(assigned.GetUserData()->GetSize(), 1);
}

// An undo step's copy of a run, or a scrap's, keeps the offsets it was made with when the text
// of the run it was copied from changes, and the other way round.
TEST(QSAbstractParagraphRunTest, ATextChangeMovesTheOffsetsOfTheChangedRunAlone) {
    for (bool changeTheCopy : {false, true}) {
        SCOPED_TRACE(changeTheCopy);
        TextRun original(Range(10, 20));
        AddMark(original, 6);
        TextRun copy(original);
        TextRun& changed = changeTheCopy ? copy : original;
        TextRun& kept = changeTheCopy ? original : copy;
        // The mark's offset counts from the start of the run. Position 12 is offset 2 in a run
        // starting at 10, so the mark at 6 lies after it and goes to 6 + 3 = 9, and in the second
        // change to 9 + 1 = 10.
        changed.TextChanged(3, 12);
        // The change gives the changed run a collection of its own first; editing the shared one
        // would also move the mark in the kept run.
        EXPECT_NE(changed.GetUserData(), kept.GetUserData());
        EXPECT_EQ(MarkOffset(**changed.GetUserData()->Begin()), "9");
        EXPECT_EQ(MarkOffset(**kept.GetUserData()->Begin()), "6");
        // Once apart, a further change copies nothing more.
        QSXMLUserDataCollection* own = changed.GetUserData();
        changed.TextChanged(1, 12);
        EXPECT_EQ(changed.GetUserData(), own);
        EXPECT_EQ(MarkOffset(**changed.GetUserData()->Begin()), "10");
    }
}

TEST(QSAbstractParagraphRunTest, AssigningARunOfAnotherKindFails) {
    TextRun text(Range(0, 5));
    const ScriptRun script(Range(5, 9));
    QSAbstractParagraphRun& base = text;
    EXPECT_THROW(base = script, std::bad_cast);
    // The failed assignment must leave the target as it was, with no part of the other run taken
    // over.
    EXPECT_EQ(text.GetRange(), Range(0, 5));
}

TEST(QSAbstractParagraphRunTest, TextChangesReachTheUserDataFromStartToEndInclusive) {
    struct Case {
        int position;
        const char* offset;
    };
    // The run covers [10, 20) with a mark at its end, and 2 characters are removed.
    const std::vector<Case> cases = {
        {9, "10"},
        {10, "8"},
        {20, ""}, // the mark lay in the removed text
        {21, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        TextRun run(Range(10, 20));
        // No other run shares this collection, so TextChanged edits it in place and the reference
        // taken before the change still shows the result.
        QSXML& mark = AddMark(run, 10);
        // Position 10 is offset 0 in the run, so removing 2 characters there moves the mark from
        // 10 to 8. Positions 9 and 21 lie outside the run and its end, and leave the mark alone.
        run.TextChanged(-2, c.position);
        EXPECT_EQ(MarkOffset(mark), c.offset);
    }
}

TEST(QSAbstractParagraphRunTest, DeletionsRemoveTheRunsTheyCover) {
    struct Case {
        const char* name;
        QSGenericRange<int> run;
        bool keep;
        int position;
        QSGenericRange<int> deleted;
        bool removed;
    };
    // Being covered is not enough by itself. The run [15, 20) stays when the position is 20, the
    // end of the deletion, and an empty run goes when it lies inside the deletion but stays when
    // it sits at its end.
    const std::vector<Case> cases = {
        {"covered whole", Range(10, 20), false, 5, Range(5, 25), true},
        {"covered but kept", Range(10, 20), true, 5, Range(5, 25), false},
        {"only its tail", Range(10, 20), false, 12, Range(12, 25), false},
        {"exactly its range", Range(10, 20), false, 10, Range(10, 20), true},
        {"ending at the run's end at the caret", Range(15, 20), false, 20, Range(10, 20), false},
        {"an empty run at the deletion's end", Range(20, 20), false, 10, Range(10, 20), false},
        {"an empty run inside", Range(15, 15), false, 10, Range(10, 20), true},
        {"an empty deletion at an empty run", Range(7, 7), false, 7, Range(7, 7), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRun run(c.run);
        run.SetKeepOnDelete(c.keep);
        EXPECT_EQ(run.IsRemovedByDeletion(c.position, c.deleted), c.removed);
    }
}

TEST(QSAbstractParagraphRunTest, PositionsAfterADeletionAndTheRunThatTakesAnInsertion) {
    const QSGenericRange<int> deleted = Range(10, 20);
    // Positions up to the start stay, those inside fall back to the start, and those from the end
    // on lose the deleted length, so 25 becomes 25 - 10 = 15.
    EXPECT_EQ(QSAbstractParagraphRun::AdjustPositionForDeletion(5, deleted), 5);
    EXPECT_EQ(QSAbstractParagraphRun::AdjustPositionForDeletion(10, deleted), 10);
    EXPECT_EQ(QSAbstractParagraphRun::AdjustPositionForDeletion(15, deleted), 10);
    EXPECT_EQ(QSAbstractParagraphRun::AdjustPositionForDeletion(20, deleted), 10);
    EXPECT_EQ(QSAbstractParagraphRun::AdjustPositionForDeletion(25, deleted), 15);

    // An empty run takes an insertion at its own position, or text could never enter it. A run
    // with text refuses one at its end: [7, 12) takes 11 but not 12.
    const TextRun empty(Range(7, 7));
    EXPECT_TRUE(empty.AcceptsInsertionAt(7));
    EXPECT_FALSE(empty.AcceptsInsertionAt(8));
    const TextRun full(Range(7, 12));
    EXPECT_TRUE(full.AcceptsInsertionAt(11));
    EXPECT_FALSE(full.AcceptsInsertionAt(12));

    EXPECT_TRUE(full.HasSameRange(TextRun(Range(7, 12))));
    EXPECT_FALSE(full.HasSameRange(TextRun(Range(7, 13))));
}
