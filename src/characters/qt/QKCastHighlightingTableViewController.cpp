/*
 * Serves a three-column Qt table straight from the dialog's highlight list and keeps no copy, so
 * every read goes back to the dialog. A change made to that list behind the table needs Reload
 * before the view learns of it. A click on a check box arrives in setData, which passes it to the
 * dialog and then signals both the view and outside listeners.
 */
#include "characters/qt/QKCastHighlightingTableViewController.h"

#include "characters/qt/QKCharacterIcons.h"

QKCastHighlightingTableViewController::QKCastHighlightingTableViewController(
    QSHighlightCharactersDlg& dialog, QObject* parent)
    : QAbstractTableModel(parent), mDialog(dialog) {}

// The row must exist: a -1 from FindRowWithName would turn into a huge index in the cast, so
// callers test for it first.
std::string QKCastHighlightingTableViewController::NameAtRow(int row) const {
    return mDialog.GetCharacterHighlight().At(static_cast<std::size_t>(row)).mCharacterName;
}

int QKCastHighlightingTableViewController::FindRowWithName(const std::string& name) const {
    int row = 0;
    for (const CharacterHighlightInfo& entry : mDialog.GetCharacterHighlight()) {
        if (entry.mCharacterName == name)
            return row;
        ++row;
    }
    return -1;
}

void QKCastHighlightingTableViewController::Reload() {
    // An empty reset is enough because the rows are read on demand. It also invalidates the
    // indexes a view holds, so a selection has to be found again by name.
    beginResetModel();
    endResetModel();
}

int QKCastHighlightingTableViewController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(mDialog.GetCharacterHighlight().Count());
}

int QKCastHighlightingTableViewController::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant QKCastHighlightingTableViewController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const CharacterHighlightInfo entry =
        mDialog.GetCharacterHighlight().At(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
    case kCheckBoxColumn:
        if (role == Qt::CheckStateRole)
            return entry.mHighlighted ? Qt::Checked : Qt::Unchecked;
        return {};
    case kColorColumn:
        if (role == Qt::DecorationRole)
            return QKCharacterIcons::ColorPill(entry.mHighlightColor);
        if (role == Qt::ToolTipRole)
            return tr("Click to choose the colour");
        return {};
    default:
        if (role == Qt::DisplayRole)
            return QString::fromStdString(entry.mCharacterName);
        return {};
    }
}

QVariant QKCastHighlightingTableViewController::headerData(int section,
                                                           Qt::Orientation orientation,
                                                           int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kCheckBoxColumn:
        return tr("Show");
    case kColorColumn:
        return tr("Color");
    default:
        return tr("Character");
    }
}

Qt::ItemFlags QKCastHighlightingTableViewController::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // Without this flag the view's delegate would draw the box but never send a click to setData.
    if (index.isValid() && index.column() == kCheckBoxColumn)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool QKCastHighlightingTableViewController::setData(const QModelIndex& index,
                                                    const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != kCheckBoxColumn || index.row() < 0 ||
        index.row() >= rowCount())
        return false;
    // Qt::Checked is 2, so a partly checked value of 1 counts as off.
    const bool on = value.toInt() == Qt::Checked;
    const auto row = static_cast<std::size_t>(index.row());
    // ToggleHighlight takes no target state, so the present one is compared first: sending
    // "checked" to a row already highlighted would otherwise switch it off. Both signals go out
    // even when nothing was toggled.
    if (mDialog.GetCharacterHighlight().At(row).mHighlighted != on)
        mDialog.ToggleHighlight(row);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit HighlightToggled();
    return true;
}
