/*
 * Checks the bookkeeping of an open dual dialogue with ranges set by hand, so no object has to be
 * inserted or opened first. Edits go to AdjustOpenRange, and GetOpenRange tells what is left of
 * the range. The switch for automatic closing and the selection arithmetic after closing are
 * tested apart from that range.
 */
#include "script/text/QSSPTextDualDialogues.h"

#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Range = QSGenericRange<int>;
constexpr Range kNoRange = QSSPTextDualDialogues::kNoRange;

// The open range and the closing switch, on a script text that never opened a dual dialogue.
class QSSPTextDualDialoguesTest : public qs::test::ScriptTextTest {};

// The open paragraphs at [10, 20] and an edit at the offset by the length.
TEST_F(QSSPTextDualDialoguesTest, TheOpenRangeFollowsEditsAroundItAndAsksForTheObjectAfterOneInIt) {
    // A positive length is text typed at the offset, a negative one text deleted from there on: 2
    // with -4 removes [2, 6] and moves the range to [6, 16]. A set lookFrom means the edit hit the
    // open paragraphs without removing them all; the range then stays [10, 20].
    struct Case {
        std::string name;
        int offset;
        int length;
        Range kept;
        std::optional<int> lookFrom;
    };
    const Case cases[] = {
        {"typing after it", 20, 3, {10, 20}, std::nullopt},
        {"typing well before it", 5, 3, {13, 23}, std::nullopt},
        {"deleting well before it", 2, -4, {6, 16}, std::nullopt},
        {"deleting all of it", 8, -14, kNoRange, std::nullopt},
        {"typing inside it", 15, 1, {10, 20}, 10},
        {"typing at its start", 10, 2, {10, 20}, 12},
        {"deleting into it from before", 7, -5, {10, 20}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSSPTextDualDialogues& dualDialogues = mText->DualDialogues();
        // The cases share one text, so each has to put the range back first.
        dualDialogues.SetOpenRange({10, 20});
        EXPECT_EQ(dualDialogues.AdjustOpenRange(c.offset, c.length), c.lookFrom);
        EXPECT_EQ(dualDialogues.GetOpenRange(), c.kept);
    }

    QSSPTextDualDialogues& none = mText->DualDialogues();
    none.SetOpenRange(kNoRange);
    EXPECT_EQ(none.AdjustOpenRange(0, 5), std::nullopt);
    EXPECT_EQ(none.GetOpenRange(), kNoRange) << "no range is made up by an edit";
}

// A null pointer only asks whether a range is open. A given offset is also rewritten to the
// range's start, hence the fresh copy per try. The end, 20, counts as inside here, although typing
// at 20 leaves the range alone.
TEST_F(QSSPTextDualDialoguesTest, AnOffsetIsInTheOpenRangeUpToItsEndAndMovesToItsStart) {
    QSSPTextDualDialogues& dualDialogues = mText->DualDialogues();
    EXPECT_FALSE(dualDialogues.IsDualDialogueOpen(nullptr));
    dualDialogues.SetOpenRange({10, 20});
    EXPECT_TRUE(dualDialogues.IsDualDialogueOpen(nullptr));
    for (const int inside : {10, 15, 20}) {
        int offset = inside;
        EXPECT_TRUE(dualDialogues.IsDualDialogueOpen(&offset)) << inside;
        EXPECT_EQ(offset, 10);
    }
    for (const int outside : {9, 21}) {
        int offset = outside;
        EXPECT_FALSE(dualDialogues.IsDualDialogueOpen(&offset)) << outside;
        EXPECT_EQ(offset, outside) << "an offset outside is left alone";
    }
    dualDialogues.SetOpenRange({10, 10});
    EXPECT_FALSE(dualDialogues.IsDualDialogueOpen(nullptr)) << "an empty range holds nothing";
}

TEST_F(QSSPTextDualDialoguesTest, ClosingStaysAllowedOnceEveryBulkEditEnded) {
    QSSPTextDualDialogues& dualDialogues = mText->DualDialogues();
    EXPECT_TRUE(dualDialogues.IsAutoClose());
    dualDialogues.PushAutoClose(false);
    // The last entry pushed decides, so true covers the false below it until it is popped.
    dualDialogues.PushAutoClose(true);
    EXPECT_TRUE(dualDialogues.IsAutoClose());
    dualDialogues.PopAutoClose();
    EXPECT_FALSE(dualDialogues.IsAutoClose());
    dualDialogues.PopAutoClose();
    dualDialogues.PopAutoClose();
    EXPECT_TRUE(dualDialogues.IsAutoClose()) << "an extra pop keeps the first entry";
}

// The open paragraphs [10, 30] became the object at 10, the text 18 units shorter.
TEST_F(QSSPTextDualDialoguesTest, TheSelectionKeepsItsPlaceAroundTheClosedObject) {
    // The 20 units of [10, 30] shrink to 2, so the end lands on 30 - 18 = 12 and a later offset
    // such as 40 on 22.
    struct Case {
        std::string name;
        Range selection;
        Range after;
    };
    const Case cases[] = {
        {"a caret at the range's end goes after the object's paragraph", {30, 30}, {13, 13}},
        {"a selection inside takes the object", {12, 20}, {10, 12}},
        {"a selection after moves back", {40, 45}, {22, 27}},
        {"a caret before stays", {5, 5}, {5, 5}},
        {"one reaching in from before takes the whole object", {5, 15}, {5, 12}},
        {"one running out of it takes what follows", {25, 40}, {10, 22}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSSPTextDualDialogues::SelectionAfterClosing(c.selection, 10, 30, 10, 18),
                  c.after)
            << c.name;
}

} // namespace
