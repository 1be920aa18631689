// The element names table: a copy of the list in its order, the name of each row and none
// past the end.
#include "dialogs/qt/elements/QKElementsListTableViewController.h"

#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"

#include <gtest/gtest.h>

#include <QTableView>

#include <iterator>

namespace {

// The controller is declared after the table, so it is destroyed first and its table is there for
// its whole life.
TEST(QKElementsListTableViewControllerTest, ListsACopyOfTheElementNames) {
    QSElementList elements;
    QSScriptUtils::MakeDefaultElements(elements);
    ASSERT_GT(elements.GetCount(), 2);
    QTableView table;
    QKElementsListTableViewController controller;
    controller.attachTable(&table);
    controller.setData(elements);
    const std::string first = elements.GetElements().begin()->GetName();
    const std::string last = std::prev(elements.GetElements().end())->GetName();
    // Emptying the source list leaves the controller's own copy as the only place the names can
    // come from. The two expected names were taken as strings beforehand, because the elements
    // holding them go away here.
    elements.GetElements().clear();

    ASSERT_EQ(table.model()->rowCount(), controller.rowCount());
    EXPECT_EQ(controller.nameAtRow(0), first);
    EXPECT_EQ(controller.nameAtRow(controller.rowCount() - 1), last);
    EXPECT_EQ(table.model()->index(0, 0).data().toString().toStdString(), first);
    EXPECT_EQ(controller.nameAtRow(controller.rowCount()), "");
    EXPECT_EQ(controller.nameAtRow(-1), "");

    // Row 1 exists because the list was asserted to hold more than two elements.
    table.selectRow(1);
    EXPECT_EQ(controller.selectedRow(), 1);
    controller.setData(QSElementList());
    EXPECT_EQ(table.model()->rowCount(), 0);
}

} // namespace
