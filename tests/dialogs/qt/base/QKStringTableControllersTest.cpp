// The two string table controllers over real table views: the first of two equal rows is found,
// no selection answers an empty text, and a row without a column's text shows an empty cell.
#include "dialogs/qt/base/QKMultiColumnStringTableViewController.h"
#include "dialogs/qt/base/QKStringVectorTableViewController.h"

#include <gtest/gtest.h>

#include <QTableView>

#include <memory>

namespace {

TEST(QKStringVectorTableViewControllerTest, FindsTheFirstMatchAndAnswersTheSelection) {
    QTableView table;
    QKStringVectorTableViewController controller;
    controller.attachTable(&table);
    // Rows 0 and 2 are equal and row 3 differs from them only in case, so one list shows both
    // which match is found and that case counts.
    controller.setData({"ANNA", "BEN", "ANNA", "anna"});
    ASSERT_EQ(table.model()->rowCount(), 4);
    EXPECT_EQ(table.model()->index(1, 0).data().toString(), "BEN");

    struct Case {
        const char* text;
        // The expected row, or -1 when no row holds the text. "anna" must give 3, not 0, because
        // the comparison respects case.
        int row;
    } const cases[] = {{"ANNA", 0}, {"anna", 3}, {"BEN", 1}, {"CLARA", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(controller.findRowWithString(c.text), c.row);
    }

    EXPECT_EQ(controller.selectedItem(), "");
    table.selectRow(1);
    EXPECT_EQ(controller.selectedItem(), "BEN");
    EXPECT_EQ(controller.stringAtRow(3), "anna");

    // The controller's own data goes back in. All four rows must survive this, even if the
    // argument refers to the very list that is being replaced.
    controller.setData(controller.data());
    EXPECT_EQ(controller.rowCount(), 4);
    // Row 1 was selected until now; clearing takes the rows away from the table as well, and "BEN"
    // may not linger as the selected item.
    controller.clearData();
    EXPECT_EQ(table.model()->rowCount(), 0);
    EXPECT_EQ(controller.selectedItem(), "");
}

TEST(QKStringVectorTableViewControllerTest, ATableThatOutlivesItsControllerShowsNoRows) {
    QTableView table;
    {
        // The inner block ends the controller while the table lives on. A view does not own its
        // model, so the controller has to detach it; otherwise the table would keep a pointer to
        // rows that are gone.
        QKStringVectorTableViewController controller;
        controller.attachTable(&table);
        controller.setData({"ANNA"});
    }
    EXPECT_EQ(table.model(), nullptr);
}

TEST(QKMultiColumnStringTableViewControllerTest, AMissingKeyShowsAnEmptyCell) {
    QTableView table;
    // Each pair is a column: the first text is the key looked up in a row, the second the title in
    // the header.
    QKMultiColumnStringTableViewController controller({{"name", "Character"}, {"voice", "Voice"}});
    controller.attachTable(&table);
    // The rows are maps from key to text, and the second has no "voice". Its cell at row 1, column
    // 1 must still exist and show nothing, without shifting the other cells.
    controller.setData({{{"name", "ANNA"}, {"voice", "Alex"}}, {{"name", "BEN"}}});
    QAbstractItemModel& model = *table.model();
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Voice");
    EXPECT_EQ(model.index(0, 1).data().toString(), "Alex");
    EXPECT_EQ(model.index(1, 0).data().toString(), "BEN");
    EXPECT_EQ(model.index(1, 1).data().toString(), "");
    EXPECT_EQ(controller.data().size(), 2u);
    table.selectRow(1);
    EXPECT_EQ(controller.selectedRow(), 1);
}

} // namespace
