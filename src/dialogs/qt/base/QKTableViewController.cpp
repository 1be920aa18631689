/*
 * Ties the controller to one table at a time: setTableView drops the old connection, then connects
 * to the selection model the view has now, and its signal ends in the virtual selectionChanged. A
 * model set on the view later needs another setTableView call.
 */
#include "dialogs/qt/base/QKTableViewController.h"

#include <QItemSelectionModel>
#include <QTableView>

QKTableViewController::QKTableViewController(QObject* parent) : QObject(parent) {}

QKTableViewController::~QKTableViewController() {
    Disconnect();
}

void QKTableViewController::Disconnect() {
    // Harmless when nothing was connected yet, so it may run at any time.
    QObject::disconnect(mSelection);
}

void QKTableViewController::setTableView(QTableView* table) {
    Disconnect();
    mTableView = table;
    if (table == nullptr)
        return;
    if (table->selectionModel() != nullptr)
        mSelection = connect(table->selectionModel(), &QItemSelectionModel::selectionChanged,
                             this, [this] { selectionChanged(); });
}

int QKTableViewController::selectedRow() const {
    // The guarded pointer turns null when the table is destroyed first, which then reads as no
    // row.
    if (!mTableView || !mTableView->selectionModel())
        return -1;
    const QModelIndex current = mTableView->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}
