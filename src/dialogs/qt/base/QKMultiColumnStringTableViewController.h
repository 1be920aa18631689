// The controller of a table whose rows map column identifiers to cell texts; it owns the rows
// and shows them as the table's model, a cell without a text empty.
#pragma once

#include "dialogs/qt/base/QKTableViewController.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QKMultiColumnStringTableViewController : public QKTableViewController {
    Q_OBJECT

public:
    using Row = std::map<std::string, std::string>;
    // Each column: its identifier and its heading.
    using Column = std::pair<std::string, QString>;

    explicit QKMultiColumnStringTableViewController(std::vector<Column> columns,
                                                    QObject* parent = nullptr);
    ~QKMultiColumnStringTableViewController() override;

    // Shows the rows in the table and hears its selection; null lets the table go.
    void attachTable(QTableView* table);
    // Copies the rows and reloads the table.
    void setData(const std::vector<Row>& rows);
    std::vector<Row> data() const { return mData; }
    int rowCount() const { return static_cast<int>(mData.size()); }
    // The text the row holds under the column's identifier; empty when it holds none.
    std::string cellText(int row, int column) const;

private:
    class Model;

    std::vector<Column> mColumns;
    std::vector<Row> mData;
    std::unique_ptr<Model> mModel;
};
