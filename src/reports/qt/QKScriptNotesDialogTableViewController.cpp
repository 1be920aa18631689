/*
 * Presents the note types as a flat table of two columns, a check box and a name, over one list of
 * pairs. The sheet replaces the whole list through one setData overload, while the view changes
 * single checks through the other. Both notify the view, so what it shows follows the list.
 */
#include "reports/qt/QKScriptNotesDialogTableViewController.h"

void QKScriptNotesDialogTableViewController::setData(
    const QSScriptNoteReportDialog::SelectionList& list) {
    // The reset brackets the assignment because the row count may change, which makes the view
    // drop its old indexes.
    beginResetModel();
    mElementList = list;
    endResetModel();
}

int QKScriptNotesDialogTableViewController::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : static_cast<int>(mElementList.size());
}

int QKScriptNotesDialogTableViewController::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant QKScriptNotesDialogTableViewController::data(const QModelIndex& index, int role) const {
    // With three entries, rows 0 to 2 pass; the test also protects the list access below from an
    // outdated index.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const auto& [name, checked] = mElementList[static_cast<size_t>(index.row())];
    if (index.column() == kCheckColumn && role == Qt::CheckStateRole)
        return checked ? Qt::Checked : Qt::Unchecked;
    if (index.column() == kNameColumn && role == Qt::DisplayRole)
        return QString::fromStdString(name);
    return {};
}

// Changes the check of the row, whichever of its columns the index names. A partly checked state
// counts as unchecked, and roles other than check state and edit are refused.
bool QKScriptNotesDialogTableViewController::setData(const QModelIndex& index,
                                                     const QVariant& value, int role) {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    if (role != Qt::CheckStateRole && role != Qt::EditRole)
        return false;
    const bool checked = role == Qt::CheckStateRole
                             ? value.value<Qt::CheckState>() == Qt::Checked
                             : value.toBool();
    mElementList[static_cast<size_t>(index.row())].second = checked;
    // The parameter hides the index() method, hence this->. The signal takes the left cell first,
    // so kCheckColumn must not lie to the right of kNameColumn.
    emit dataChanged(this->index(index.row(), kCheckColumn), this->index(index.row(), kNameColumn));
    return true;
}

QVariant QKScriptNotesDialogTableViewController::headerData(int section,
                                                            Qt::Orientation orientation,
                                                            int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == kNameColumn ? tr("Type") : QString();
    return {};
}

Qt::ItemFlags QKScriptNotesDialogTableViewController::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without this flag the view would draw the box but not let the user toggle it. Names are not
    // given the editable flag.
    if (index.column() == kCheckColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
