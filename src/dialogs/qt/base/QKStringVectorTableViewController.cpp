/*
 * Shows a list of texts as a one-column table through a model that reads the controller's vector
 * by reference. Whatever changes the vector must therefore reset the model afterwards, as setData
 * and clearData do, or views keep the old row count. The selection comes from the base class as a
 * row number, which is checked against the vector before it is used.
 */
#include "dialogs/qt/base/QKStringVectorTableViewController.h"

#include <QAbstractTableModel>

#include <algorithm>

class QKStringVectorTableViewController::Model : public QAbstractTableModel {
public:
    explicit Model(const std::vector<std::string>& rows) : mRows(rows) {}
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(mRows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount({}))
            return {};
        return QString::fromStdString(mRows[static_cast<size_t>(index.row())]);
    }
    void Reload() {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<std::string>& mRows;
};

// The model keeps a reference to mData, which is declared before mModel and so is built first and
// destroyed last.
QKStringVectorTableViewController::QKStringVectorTableViewController(QObject* parent)
    : QKTableViewController(parent), mModel(std::make_unique<Model>(mData)) {}

QKStringVectorTableViewController::~QKStringVectorTableViewController() {
    // The table may outlive its controller: it must not keep showing the rows.
    if (tableView() != nullptr && tableView()->model() == mModel.get())
        tableView()->setModel(nullptr);
}

void QKStringVectorTableViewController::attachTable(QTableView* table) {
    // The model goes in before the base hears the table, since setModel replaces the selection
    // model that the base connects to.
    if (table != nullptr)
        table->setModel(mModel.get());
    setTableView(table);
}

void QKStringVectorTableViewController::setData(const std::vector<std::string>& rows) {
    if (&rows != &mData)
        mData = rows;
    mModel->Reload();
}

void QKStringVectorTableViewController::clearData() {
    mData.clear();
    mModel->Reload();
}

int QKStringVectorTableViewController::findRowWithString(const std::string& text) const {
    const auto found = std::find(mData.begin(), mData.end(), text);
    // Searches from the front, so for "a", "b", "b" the text "b" gives 1.
    return found == mData.end() ? -1 : static_cast<int>(found - mData.begin());
}

std::string QKStringVectorTableViewController::selectedItem() const {
    const int row = selectedRow();
    return row < 0 || row >= rowCount() ? std::string() : mData[static_cast<size_t>(row)];
}

const std::string& QKStringVectorTableViewController::stringAtRow(int row) const {
    // A row out of range throws std::out_of_range; so does -1, which becomes a huge index in the
    // cast.
    return mData.at(static_cast<size_t>(row));
}
