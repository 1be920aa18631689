/*
 * Presents the revisions dialog's list of sets to a Qt table view and turns row drags into reorder
 * requests. Nothing is cached: each cell is read from the shared dialog when the view asks, so
 * whoever changes the list or the active set must then call Regenerate or ReloadCells. A drag
 * carries only the row number as text. On a drop the model checks that number, works out the
 * target row and hands both to the drop handler, which does the move and refreshes the table.
 */
#include "revisions/qt/QKRevisionsTableModel.h"

#include "revisions/QSRevisionsDialog.h"
#include "script/revisions/QSRevisionObject.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKColorPill.h"
#include "text/qt/QKStyleBridge.h"

#include <QFont>
#include <QMimeData>

#include <utility>

namespace {

// The style bits that count as styling for a label; a set with only other bits is treated as
// unstyled.
constexpr int32_t kStyleBits = QSFontSpec::kBold | QSFontSpec::kUnderline |
                               QSFontSpec::kDottedUnderline | QSFontSpec::kWordUnderline |
                               QSFontSpec::kStrikeout;

// The label's font with the set's style, on the table's own font.
QFont StyledFont(int32_t style) {
    QFont font;
    font.setBold((style & QSFontSpec::kBold) != 0);
    // QFont has a single underline flag, so regular, dotted and word underlines all look the same
    // in the table.
    font.setUnderline((style & (QSFontSpec::kUnderline | QSFontSpec::kDottedUnderline |
                                QSFontSpec::kWordUnderline)) != 0);
    font.setStrikeOut((style & QSFontSpec::kStrikeout) != 0);
    return font;
}

} // namespace

// Holds a share of the dialog, so rows can still be read after the window drops its own pointer on
// closing.
QKRevisionsTableModel::QKRevisionsTableModel(std::shared_ptr<QSRevisionsDialog> dialog,
                                             DropHandler onDrop, QObject* parent)
    : QAbstractTableModel(parent), mDialog(std::move(dialog)), mOnDrop(std::move(onDrop)) {}

// The list has already changed by the time this runs, so nothing stands between begin and end. A
// reset clears the view's selection, and the caller has to select a row again.
void QKRevisionsTableModel::Regenerate() {
    beginResetModel();
    endResetModel();
}

// Keeps the selection, but is valid only while the number of rows is unchanged. An empty table has
// no corner cells to name, hence the check.
void QKRevisionsTableModel::ReloadCells() {
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

bool QKRevisionsTableModel::RevisionHasStyle(const QSRevisionObject& revision) {
    return (revision.GetStyle() & kStyleBits) != 0;
}

// Null for a row outside the list, including the -1 of an invalid index, which data() answers with
// an empty value.
const QSRevisionObject* QKRevisionsTableModel::RevisionAt(int row) const {
    if (row < 0 || row >= mDialog->GetRevisionCount())
        return nullptr;
    return &(*mDialog->GetRevisions())[static_cast<size_t>(row)];
}

// A valid parent is a cell, and cells have no children in a flat table.
int QKRevisionsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : mDialog->GetRevisionCount();
}

int QKRevisionsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant QKRevisionsTableModel::data(const QModelIndex& index, int role) const {
    const QSRevisionObject* revision = RevisionAt(index.row());
    if (revision == nullptr)
        return {};
    // A black set without style bits leaves font and colour to the view's defaults. A red set
    // without bits is not plain: it gets an unstyled font and red text.
    const bool plain = revision->GetTextColor() == QSColor(0, 0, 0) && !RevisionHasStyle(*revision);
    switch (index.column()) {
    case kNumberColumn:
        if (role == Qt::DisplayRole)
            return index.row() == mDialog->GetActiveRevisionIndex() ? QStringLiteral("✓")
                                                                    : QString();
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(Qt::AlignCenter);
        return {};
    case kColorColumn:
        if (role == Qt::DecorationRole)
            return QKColorPill::PillWithColor(revision->GetPageColor());
        return {};
    case kRevisionColumn:
        if (role == Qt::DisplayRole)
            return QString::fromStdString(revision->GetName());
        if (role == Qt::FontRole && !plain)
            return StyledFont(revision->GetStyle());
        if (role == Qt::ForegroundRole && !plain)
            return QKToQColor(revision->GetTextColor());
        return {};
    case kMarkColumn:
        if (role == Qt::DisplayRole)
            return QString::fromStdString(revision->GetMark());
        return {};
    case kShowingColumn:
        if (role == Qt::DisplayRole)
            return revision->IsFullRevision() ? tr("Full draft") : tr("Revised pages only");
        return {};
    default:
        return {};
    }
}

QVariant QKRevisionsTableModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kNumberColumn:
        return tr("Active");
    case kColorColumn:
        return tr("Colour");
    case kRevisionColumn:
        return tr("Revision");
    case kMarkColumn:
        return tr("Mark");
    case kShowingColumn:
        return tr("Showing");
    default:
        return {};
    }
}

// The invalid index stands for the gaps between rows and the space below them, so it must accept
// drops for a set to land there.
Qt::ItemFlags QKRevisionsTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return base | Qt::ItemIsDropEnabled;
    return base | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList QKRevisionsTableModel::mimeTypes() const {
    return {QString::fromLatin1(kRowMimeType)};
}

QMimeData* QKRevisionsTableModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // A selected row yields one index per column, all with the same row, so the first is enough.
    // Row 3 travels as the text "3".
    data->setData(QString::fromLatin1(kRowMimeType), QByteArray::number(indexes.front().row()));
    return data;
}

int QKRevisionsTableModel::DraggedRow(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(kRowMimeType)))
        return -1;
    // toInt gives 0 on failure, which would pass for the first row; the flag tells the two apart.
    bool number = false;
    const int row = data->data(QString::fromLatin1(kRowMimeType)).toInt(&number);
    return number ? row : -1;
}

bool QKRevisionsTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                            const QModelIndex&) const {
    // Only the dragged row is checked here; the target is settled in dropMimeData.
    const int from = DraggedRow(data);
    return from >= 0 && from < rowCount();
}

bool QKRevisionsTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                         int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // With four sets, a drop onto row 2 has a valid parent and gives 2, a drop between rows 1 and
    // 2 arrives as row 2, and a drop below the last row arrives as -1 and becomes 4, the end.
    int to = row;
    if (parent.isValid())
        to = parent.row();
    else if (to < 0 || to > rowCount())
        to = rowCount();
    return mOnDrop ? mOnDrop(DraggedRow(data), to) : false;
}
