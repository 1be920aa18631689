// The small base of the program's table controllers: it holds one table view, answers its
// selected row and hears when the table's selection changes.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTableView>

class QKTableViewController : public QObject {
    Q_OBJECT
public:
    explicit QKTableViewController(QObject* parent = nullptr);
    // Stops hearing the table, which outlives its controller.
    ~QKTableViewController() override;

    QTableView* tableView() const { return mTableView; }
    // Hears the selection of the table's present model from now on; null lets the present
    // table go.
    void setTableView(QTableView* table);
    // The row of the table's current index; -1 without a table or a current row.
    int selectedRow() const;

protected:
    // The table's selection changed; nothing in the base.
    virtual void selectionChanged() {}

private:
    void Disconnect();

    QPointer<QTableView> mTableView;
    QMetaObject::Connection mSelection;
};
