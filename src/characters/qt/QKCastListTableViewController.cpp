/*
 * Shows its own copy of a cast list, so a drag reorders that copy alone and the owner learns of it
 * through the drop handler or GetCastList. A drag travels as row numbers from mimeData through
 * canDropMimeData to dropMimeData, which moves a single member. A name edit takes another path:
 * setData hands it to the pane and leaves the copy untouched, and the renamed list comes back
 * through SetData.
 */
#include "characters/qt/QKCastListTableViewController.h"

#include "characters/QSCastListPane.h"
#include "characters/qt/QKCharacterIcons.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <set>

namespace {

QString FromUTF8(const std::string& text) {
    return QString::fromStdString(text);
}

// The first dragged row of the drag's data: rows as big-endian 32-bit numbers; -1 for data
// that holds none.
int FirstDraggedRow(const QMimeData* data) {
    const QByteArray bytes = data != nullptr
                                 ? data->data(QString::fromLatin1(
                                       QKCastListTableViewController::kDragType))
                                 : QByteArray();
    // Each row takes 4 bytes, so 8 bytes hold two rows, while 6 bytes are refused as malformed.
    if (bytes.size() < 4 || bytes.size() % 4 != 0)
        return -1;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 row = -1;
    in >> row;
    return row;
}

} // namespace

QKCastListTableViewController::QKCastListTableViewController(QObject* parent)
    : QAbstractTableModel(parent) {}

void QKCastListTableViewController::SetData(const QSCastList& castList, QSCastListPane* pane) {
    beginResetModel();
    mCastList = castList;
    mPane = pane;
    endResetModel();
}

// No range check happens here; flags and setData compare the row with the count before they call
// it.
std::string QKCastListTableViewController::NameAtRow(int row) const {
    return mCastList.GetMemberAt(row).GetName();
}

int QKCastListTableViewController::FindRowWithName(const std::string& name) const {
    int row = 0;
    for (auto member = mCastList.Begin(); member != mCastList.End(); ++member, ++row)
        if (member->GetName() == name)
            return row;
    return -1;
}

int QKCastListTableViewController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : mCastList.GetCount();
}

int QKCastListTableViewController::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant QKCastListTableViewController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= mCastList.GetCount())
        return {};
    const QSCastMember& member = mCastList.GetMemberAt(index.row());
    if (index.column() == kNameColumn) {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return FromUTF8(member.GetName());
        return {};
    }
    if (role == Qt::DecorationRole)
        return QKCharacterIcons::SpeakingIcon(member.IsSpeaking());
    if (role == Qt::ToolTipRole)
        return member.IsSpeaking() ? tr("Speaks in the scene") : tr("Does not speak");
    return {};
}

QVariant QKCastListTableViewController::headerData(int section, Qt::Orientation orientation,
                                                   int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == kNameColumn ? tr(kNameColumnTitle) : QString();
}

Qt::ItemFlags QKCastListTableViewController::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // The invalid index stands for the table itself, outside its cells. Only it accepts drops,
    // which is what makes a drop land between rows and not on one.
    if (!index.isValid())
        return SupportsDragAndDrop() ? result | Qt::ItemIsDropEnabled : result;
    if (SupportsDragAndDrop())
        result |= Qt::ItemIsDragEnabled;
    // Without a pane an edit would change nothing, so none is offered.
    if (index.column() == kNameColumn && mPane != nullptr && index.row() < mCastList.GetCount() &&
        mPane->CanRename(NameAtRow(index.row())))
        result |= Qt::ItemIsEditable;
    return result;
}

bool QKCastListTableViewController::setData(const QModelIndex& index, const QVariant& value,
                                            int role) {
    // A view that clears moved cells hands an empty value: that is no edit.
    if (role != Qt::EditRole || index.column() != kNameColumn || index.row() < 0 ||
        index.row() >= mCastList.GetCount() || mPane == nullptr ||
        value.typeId() != QMetaType::QString)
        return false;
    // The pane renames the character in its scene and hands this table the new list.
    mPane->RenameInCurrentScene(NameAtRow(index.row()), value.toString().toStdString());
    return true;
}

Qt::DropActions QKCastListTableViewController::supportedDragActions() const {
    return SupportsDragAndDrop() ? Qt::MoveAction : Qt::IgnoreAction;
}

Qt::DropActions QKCastListTableViewController::supportedDropActions() const {
    return SupportsDragAndDrop() ? Qt::MoveAction : Qt::IgnoreAction;
}

QStringList QKCastListTableViewController::mimeTypes() const {
    return {QString::fromLatin1(kDragType)};
}

QMimeData* QKCastListTableViewController::mimeData(const QModelIndexList& indexes) const {
    if (!SupportsDragAndDrop())
        return nullptr;
    // A selected row can deliver one index for each of its columns; the set keeps it once and
    // sorts the rows. Dragging rows 5 and 2 therefore writes 2, 5, and the drop moves only row 2.
    std::set<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid())
            rows.insert(index.row());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must match the byte order FirstDraggedRow reads with.
    out.setByteOrder(QDataStream::BigEndian);
    for (const int row : rows)
        out << static_cast<qint32>(row);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kDragType), bytes);
    return data;
}

bool QKCastListTableViewController::canDropMimeData(const QMimeData* data, Qt::DropAction action,
                                                    int row, int /*column*/,
                                                    const QModelIndex& parent) const {
    // Qt reports a drop onto a cell with a valid parent, which is refused. A drop on the empty
    // area has no parent and row -1, which passes; with five rows, -1 to 5 are accepted.
    return SupportsDragAndDrop() && action == Qt::MoveAction && data != nullptr &&
           data->hasFormat(QString::fromLatin1(kDragType)) && !parent.isValid() &&
           row <= mCastList.GetCount();
}

bool QKCastListTableViewController::dropMimeData(const QMimeData* data, Qt::DropAction action,
                                                 int row, int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Below the last row is the end of the list.
    const int to = row < 0 ? mCastList.GetCount() : row;
    const int from = FirstDraggedRow(data);
    // A reset suits a drop that leaves the row in place too, which beginMoveRows does not permit.
    beginResetModel();
    mCastList.MoveMember(from, to);
    endResetModel();
    // Runs after the reset has ended, so the handler can already take the new order from
    // GetCastList.
    if (mDropHandler)
        mDropHandler(from, to);
    // After an accepted move a Qt view may ask the model to remove the source rows. This model
    // does not override removeRows, and the base version removes nothing, so the moved member
    // stays in the list.
    return true;
}
