/*
 * Feeds a Qt table from the controller's own element list: the nested model keeps no rows and asks
 * the controller for the count and for a name whenever the view wants one. Replacing the list
 * therefore has to be followed by a model reset, which setData does.
 */
#include "dialogs/qt/elements/QKElementsListTableViewController.h"

#include <QAbstractTableModel>

#include <iterator>

class QKElementsListTableViewController::Model : public QAbstractTableModel {
public:
    explicit Model(const QKElementsListTableViewController& controller) : mController(controller) {}
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : mController.rowCount();
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return QString::fromStdString(mController.nameAtRow(index.row()));
    }
    void Reload() {
        beginResetModel();
        endResetModel();
    }

private:
    const QKElementsListTableViewController& mController;
};

QKElementsListTableViewController::QKElementsListTableViewController(QObject* parent)
    : QKTableViewController(parent), mModel(std::make_unique<Model>(*this)) {}

QKElementsListTableViewController::~QKElementsListTableViewController() {
    // The model is destroyed with the controller, so a table still showing it is detached first; a
    // table since given another model is left alone.
    if (tableView() != nullptr && tableView()->model() == mModel.get())
        tableView()->setModel(nullptr);
}

void QKElementsListTableViewController::attachTable(QTableView* table) {
    if (table != nullptr)
        table->setModel(mModel.get());
    setTableView(table);
}

void QKElementsListTableViewController::setData(const QSElementList& elements) {
    // Handing the controller its own list skips the copy but still resets the model.
    if (&elements != &mElementsList)
        mElementsList = elements;
    mModel->Reload();
}

std::string QKElementsListTableViewController::nameAtRow(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return std::next(mElementsList.GetElements().begin(), row)->GetName();
}
