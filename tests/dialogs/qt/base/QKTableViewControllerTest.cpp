// The table controllers' base: the selected row and the selection's changes, and a table that
// outlives or dies before its controller.
#include "dialogs/qt/base/QKTableViewController.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTableView>

#include <memory>

namespace {

class CountingController : public QKTableViewController {
public:
    int mChanges = 0;

protected:
    void selectionChanged() override { ++mChanges; }
};

TEST(QKTableViewControllerTest, AnswersTheSelectedRowAndHearsItsChanges) {
    QStandardItemModel model(3, 2);
    QTableView table;
    table.setModel(&model);
    CountingController controller;
    EXPECT_EQ(controller.selectedRow(), -1) << "no table yet";
    controller.setTableView(&table);
    EXPECT_EQ(controller.selectedRow(), -1);
    table.selectRow(2);
    EXPECT_EQ(controller.selectedRow(), 2);
    EXPECT_GE(controller.mChanges, 1);

    // Let go, the table is no longer heard.
    controller.setTableView(nullptr);
    const int heard = controller.mChanges;
    table.selectRow(1);
    EXPECT_EQ(controller.mChanges, heard);
    EXPECT_EQ(controller.selectedRow(), -1);
}

TEST(QKTableViewControllerTest, ATableThatGoesFirstLeavesNoRow) {
    CountingController controller;
    {
        QStandardItemModel model(2, 1);
        QTableView table;
        table.setModel(&model);
        controller.setTableView(&table);
        table.selectRow(1);
    }
    EXPECT_EQ(controller.tableView(), nullptr);
    EXPECT_EQ(controller.selectedRow(), -1);
}

} // namespace
