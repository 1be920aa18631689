// The tag popover offscreen: its timer, its controls' states, its growth with the tags on the
// selection, and tagging that keeps it open.
#include "support/tags/qt/TagWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Small enough to trace by hand: the word "red" and the word "glows" lie in different paragraphs,
// so a range between them crosses a paragraph break.
const std::vector<TagWindowFixture::Paragraph> kScript = {
    {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
    {QSElement::kAction, "Bob lifts the red lamp."},
    {QSElement::kAction, "It glows."},
};

class QKTagEditViewControllerTest : public TagWindowFixture {
protected:
    // Tag mode goes on after the script is open, and the tests below rely on both.
    void SetUp() override {
        Open(kScript);
        QSTagManager::SetTagMode(true);
    }

    // The popover opened over the range, as the timer opens it.
    void OpenOver(const QSResolvedRange& range) {
        Text().Selection().SetSelection(QSRangeSpec(range.start, range.end), false);
        // A failed ASSERT returns from this helper only, so the calling test would still run on.
        ASSERT_TRUE(Controller().Show(range));
        // The pending timer is stopped and its expiry called by hand, so the popover opens at once
        // and no test has to wait for the event loop.
        Popover().clearTimer();
        Popover().expirePopupTimer();
        ASSERT_TRUE(Popover().isShown());
    }
    // Gives the row in the category table, where row 0 is the entry for all categories, so the
    // manager's category 0 sits in row 1. An unknown name gives -1.
    int CategoryRow(const std::string& name) {
        for (int index = 0; index < Manager().GetCategoryCount(); ++index)
            if (Manager().GetCategoryAt(index)->GetName() == name)
                return index + 1;
        return -1;
    }
};

} // namespace

TEST_F(QKTagEditViewControllerTest, TheTimerWaitsWhileShiftOrTheButtonIsHeld) {
    bool held = true;
    // The query captures the flag by reference, so changing the flag later is enough to release
    // the input.
    Popover().setInputHeldQuery([&held] { return held; });
    ASSERT_TRUE(Controller().Show(RangeOf("lamp")));
    // An expiry while the input is held must not open the popover and must leave the timer
    // running, or nothing would open it after the release.
    Popover().expirePopupTimer();
    EXPECT_FALSE(Popover().isShown());
    EXPECT_TRUE(Popover().isTimerActive());
    held = false;
    Popover().expirePopupTimer();
    EXPECT_TRUE(Popover().isShown());
    EXPECT_FALSE(Popover().isTimerActive());
}

TEST_F(QKTagEditViewControllerTest, TheLabelIsTheSelectionAndOkNeedsACategoryOtherThanAll) {
    // The range covers 18 characters, from "red" through the paragraph break to "glows", which is
    // well under half of the script. The break shows as a single space in the label.
    const QSResolvedRange range(RangeOf("red").start, RangeOf("glows").end, false);
    OpenOver(range);
    EXPECT_EQ(Popover().tagLabelField()->text(), QStringLiteral("red lamp. It glows"));
    EXPECT_FALSE(Popover().okBtn()->isEnabled());
    Popover().selectRow(CategoryRow("Props"), Popover().catTable());
    EXPECT_TRUE(Popover().okBtn()->isEnabled());
    // Half the script or more is no target for Tag All.
    EXPECT_TRUE(Popover().tagAllBtn()->isEnabled());
    // Props is still the chosen category here, so it is the blank label alone that disables OK.
    Popover().tagLabelField()->setText(QStringLiteral("  "));
    EXPECT_FALSE(Popover().okBtn()->isEnabled());
    // The reverse case: the label has text again, but row 0 names no single category to put a tag
    // in.
    Popover().selectRow(0, Popover().catTable());
    Popover().tagLabelField()->setText(QStringLiteral("Lamp"));
    EXPECT_FALSE(Popover().okBtn()->isEnabled());
}

TEST_F(QKTagEditViewControllerTest, ThePopoverGrowsByARowBlockPerTagUpToFive) {
    const QSResolvedRange range = RangeOf("Bob lifts the red lamp");
    const QSUUID props = CategoryNamed("Props");
    OpenOver(range);
    // Heights are counted in blocks from the original size, which has room for one tag. With no
    // tag the popover is one block shorter; with n tags it is min(n, 5) - 1 blocks taller, so 3
    // tags add 2 blocks and 7 tags add 4.
    const int block = Popover().originalHeight();
    const int base = Popover().originalSize().height();
    EXPECT_EQ(Popover().height(), base - block);
    EXPECT_FALSE(Popover().overlappingDefLabel()->isVisible());
    struct Case {
        int tags;
        int blocks;
    };
    // Kept outside the loop over the cases, so tags add up: the first case makes tags 0 to 2 and
    // the second adds only 3 to 6.
    int made = 0;
    for (const Case c : {Case{3, 2}, Case{7, 4}}) {
        SCOPED_TRACE(c.tags);
        for (; made < c.tags; ++made)
            Tags().AddTag(Tags().CreateDefinition("Tag " + std::to_string(made), props), range,
                          false);
        // The tags were added straight to the tag manager, so the tables are refreshed before the
        // height is read.
        Controller().RefreshTables();
        EXPECT_EQ(Popover().height(), base + c.blocks * block);
        EXPECT_TRUE(Popover().overlappingDefLabel()->isVisible());
    }
}

TEST_F(QKTagEditViewControllerTest, ShiftReturnTagsTheSelectionAndKeepsThePopoverOpen) {
    OpenOver(RangeOf("lamp"));
    Popover().selectRow(CategoryRow("Props"), Popover().catTable());
    // The label still holds the selected text "lamp", which becomes the name of the new tag.
    QTest::keyClick(Popover().tagLabelField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(Popover().isShown());
    // Asserted, since the next check dereferences the first element.
    ASSERT_EQ(Popover().overlappingDefs().size(), 1u);
    EXPECT_EQ(Tags().FindDefinition(Popover().overlappingDefs().begin()->mDefinitionID)->GetName(),
              "lamp");
    EXPECT_EQ(Popover().overlappingDefTable()->model()->rowCount(), 1);

    // OK tags too, and closes.
    Popover().tagLabelField()->setText(QStringLiteral("Red lamp"));
    // The same selection gets a second tag, this time under the name typed into the label.
    QTest::mouseClick(Popover().okBtn(), Qt::LeftButton);
    EXPECT_FALSE(Popover().isShown());
    EXPECT_NE(Tags().FindDefinitionByName("Red lamp", CategoryNamed("Props"), true), nullptr);
}

TEST_F(QKTagEditViewControllerTest, ChoosingATagUnderAllMovesToItsCategory) {
    const QSUUID wardrobe = CategoryNamed("Wardrobe");
    Tags().CreateDefinition("Red coat", wardrobe);
    // The definition was made directly in the tag manager, so the lists are rebuilt before the
    // popover shows them.
    Manager().RebuildAll();
    OpenOver(RangeOf("red"));
    Popover().reloadTables();
    const auto* model = Popover().existingDefsTable()->model();
    // The row is searched by name, so the test does not depend on how the list is sorted or on
    // what else it holds.
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == QStringLiteral("Red coat"))
            row = r;
    ASSERT_GE(row, 0);
    Popover().selectRow(row, Popover().existingDefsTable());
    // Both sides count the entry for all categories as row 0, so they can be compared directly.
    EXPECT_EQ(Manager().GetCategoryRow(), CategoryRow("Wardrobe"));
    EXPECT_EQ(Popover().tagLabelField()->text(), QStringLiteral("Red coat"));
    EXPECT_TRUE(Popover().okBtn()->isEnabled());
    // Moving to the category can change the rows of the list, so the selection is compared by its
    // text and not by the row found above.
    const QModelIndexList chosen = Popover().existingDefsTable()->selectionModel()->selectedRows();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().data().toString(), QStringLiteral("Red coat"));
}
