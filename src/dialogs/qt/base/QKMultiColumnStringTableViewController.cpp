/*
 * Shows the controller's rows through a small model that holds no copy of them: whenever a view
 * asks for a cell, the model looks it up again with cellText. New rows come in through setData,
 * which replaces the old ones and then resets the model so that views ask afresh. The model refers
 * back to the controller that owns it, so it must not be used once the controller is gone.
 */
#include "dialogs/qt/base/QKMultiColumnStringTableViewController.h"

#include <QAbstractTableModel>

class QKMultiColumnStringTableViewController::Model : public QAbstractTableModel {
public:
    explicit Model(const QKMultiColumnStringTableViewController& controller)
        : mController(controller) {}
    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a cell, and cells have no children, so only the root reports rows.
        return parent.isValid() ? 0 : mController.rowCount();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(mController.mColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return QString::fromStdString(mController.cellText(index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount({}))
            return {};
        return mController.mColumns[static_cast<size_t>(section)].second;
    }
    void Reload() {
        beginResetModel();
        endResetModel();
    }

private:
    const QKMultiColumnStringTableViewController& mController;
};

QKMultiColumnStringTableViewController::QKMultiColumnStringTableViewController(
    std::vector<Column> columns, QObject* parent)
    : QKTableViewController(parent), mColumns(std::move(columns)),
      mModel(std::make_unique<Model>(*this)) {}

QKMultiColumnStringTableViewController::~QKMultiColumnStringTableViewController() {
    // Detaches the table only while it still shows this model; a model set on it since then is
    // left alone.
    if (tableView() != nullptr && tableView()->model() == mModel.get())
        tableView()->setModel(nullptr);
}

void QKMultiColumnStringTableViewController::attachTable(QTableView* table) {
    if (table != nullptr)
        table->setModel(mModel.get());
    // Comes after setModel, which gives the view a new selection model: the base connects to
    // whichever one it finds at this moment.
    setTableView(table);
}

void QKMultiColumnStringTableViewController::setData(const std::vector<Row>& rows) {
    if (&rows != &mData)
        mData = rows;
    mModel->Reload();
}

std::string QKMultiColumnStringTableViewController::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(mColumns.size()))
        return {};
    const Row& cells = mData[static_cast<size_t>(row)];
    // Uses find because the row is const and must not grow: a row holding only "a", asked for
    // column "b", gives an empty text.
    const auto found = cells.find(mColumns[static_cast<size_t>(column)].first);
    return found == cells.end() ? std::string() : found->second;
}
