// The controller of a one-column table over the names of an element list, which it copies, for
// the dialogs that let the writer pick elements.
#pragma once

#include "dialogs/qt/base/QKTableViewController.h"
#include "script/elements/QSElementList.h"

#include <memory>
#include <string>

class QKElementsListTableViewController : public QKTableViewController {
    Q_OBJECT

public:
    explicit QKElementsListTableViewController(QObject* parent = nullptr);
    ~QKElementsListTableViewController() override;

    // Shows the names in the table and hears its selection; null lets the table go.
    void attachTable(QTableView* table);
    // Copies the list and reloads the table.
    void setData(const QSElementList& elements);
    int rowCount() const { return mElementsList.GetCount(); }
    // The name of the element at the row; empty for a row that does not exist.
    std::string nameAtRow(int row) const;

private:
    class Model;

    QSElementList mElementsList;
    std::unique_ptr<Model> mModel;
};
