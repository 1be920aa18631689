// The controller of a one-column table over a list of texts, which it owns and shows as the
// table's model.
#pragma once

#include "dialogs/qt/base/QKTableViewController.h"

#include <memory>
#include <string>
#include <vector>

class QAbstractTableModel;

class QKStringVectorTableViewController : public QKTableViewController {
    Q_OBJECT

public:
    explicit QKStringVectorTableViewController(QObject* parent = nullptr);
    ~QKStringVectorTableViewController() override;

    // Shows the rows in the table and hears its selection; null lets the table go.
    void attachTable(QTableView* table);
    // Copies the rows (nothing to copy when they are the controller's own) and reloads the table.
    void setData(const std::vector<std::string>& rows);
    void clearData();
    const std::vector<std::string>& data() const { return mData; }
    int rowCount() const { return static_cast<int>(mData.size()); }

    // The first row whose text equals the text byte for byte; -1 when there is none.
    int findRowWithString(const std::string& text) const;
    // The selected row's text; empty when no row is selected.
    std::string selectedItem() const;
    // The row must exist.
    const std::string& stringAtRow(int row) const;

private:
    class Model;

    std::vector<std::string> mData;
    std::unique_ptr<Model> mModel;
};
