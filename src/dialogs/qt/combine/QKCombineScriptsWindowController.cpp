/*
 * Lets the user put the files to combine in order by dragging rows in a modal window. A drag
 * starts in mimeData, which packs the model's own address and the dragged row numbers. DraggedRows
 * unpacks and checks them both while the pointer hovers, through canDropMimeData, and again at the
 * drop. dropMimeData then reorders the model's list itself, so no separate save step follows, and
 * the window's result only says whether OK ended it.
 */
#include "dialogs/qt/combine/QKCombineScriptsWindowController.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QApplication>
#include <QDataStream>
#include <QDialog>
#include <QIODevice>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

// Only the last extension goes: "draft.v2.txt" shows as "draft.v2".
QString NameWithoutExtension(const QSFileSpec& file) {
    return QString::fromStdString(std::filesystem::path(file.GetPath()).stem().string());
}

} // namespace

int QKCombineScriptsTableViewController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(mUrls.size());
}

QVariant QKCombineScriptsTableViewController::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QString();
    return NameWithoutExtension(mUrls[static_cast<size_t>(index.row())]);
}

Qt::ItemFlags QKCombineScriptsTableViewController::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // Rows can be dragged but take no drop themselves; only the root does, so a drop lands between
    // rows or after the last one.
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

QStringList QKCombineScriptsTableViewController::mimeTypes() const {
    return {QString::fromLatin1(kRowsType)};
}

QMimeData* QKCombineScriptsTableViewController::mimeData(const QModelIndexList& indexes) const {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid() && index.row() < rowCount())
            rows.push_back(index.row());
    // The selection may come in any order, but DraggedRows accepts only strictly rising rows. Rows
    // 3, 1, 3 are packed as 1, 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The table the rows come from, so that another one's drop is known.
    out << reinterpret_cast<quintptr>(this) << static_cast<qint32>(rows.size());
    for (const int row : rows)
        out << static_cast<qint32>(row);
    // The caller takes ownership of the returned object, as Qt expects of mimeData.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kRowsType), bytes);
    return data;
}

// Unpacks the rows in the order mimeData wrote them: address, count, then the rows. One bad value
// rejects the whole drag, and an empty result means that it cannot be dropped here.
std::vector<int> QKCombineScriptsTableViewController::DraggedRows(const QMimeData* data) const {
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(kRowsType)))
        return {};
    const QByteArray bytes = data->data(QString::fromLatin1(kRowsType));
    QDataStream in(bytes);
    quintptr source = 0;
    qint32 count = 0;
    in >> source >> count;
    // The address is only compared, never followed, so rows dragged from another table are
    // refused. The count is checked before the loop, because a drag holds each row at most once.
    if (in.status() != QDataStream::Ok || source != reinterpret_cast<quintptr>(this) ||
        count <= 0 || count > rowCount())
        return {};
    std::vector<int> rows;
    for (qint32 n = 0; n < count; ++n) {
        qint32 row = -1;
        in >> row;
        // Rows must rise strictly, since dropMimeData matches them in a single forward pass; 1, 3,
        // 3 is refused.
        if (in.status() != QDataStream::Ok || row < 0 || row >= rowCount() ||
            (!rows.empty() && row <= rows.back()))
            return {};
        rows.push_back(row);
    }
    return rows;
}

bool QKCombineScriptsTableViewController::canDropMimeData(const QMimeData* data,
                                                          Qt::DropAction action, int, int,
                                                          const QModelIndex&) const {
    // Only a move is taken, so a drop reorders files and cannot duplicate them.
    return action == Qt::MoveAction && !DraggedRows(data).empty();
}

bool QKCombineScriptsTableViewController::dropMimeData(const QMimeData* data, Qt::DropAction action,
                                                       int row, int, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, 0, parent))
        return false;
    const std::vector<int> rows = DraggedRows(data);
    // Dropped onto a row: before it; onto nothing: at the end.
    int target = row >= 0 ? row : (parent.isValid() ? parent.row() : rowCount());
    // Keeps the target within the list; a target equal to the row count means after the last file.
    target = std::clamp(target, 0, rowCount());

    // The whole order may change, so views are told to start afresh instead of following single
    // rows; they lose their selection with it.
    beginResetModel();
    std::vector<QSFileSpec> moved;
    std::vector<QSFileSpec> rest;
    // The target counts positions in the old list, so the insertion point is the number of files
    // ahead of it that stay. With A, B, C, D, dragged rows 0 and 2 and target 3, only B counts:
    // the rest is B, D, and A, C go in at 1, giving B, A, C, D.
    int before = 0;
    size_t next = 0;
    for (int index = 0; index < rowCount(); ++index) {
        // Both sequences rise, so one index into the dragged rows is enough, and the moved files
        // keep their order among themselves.
        if (next < rows.size() && rows[next] == index) {
            moved.push_back(mUrls[static_cast<size_t>(index)]);
            ++next;
            continue;
        }
        if (index < target)
            ++before;
        rest.push_back(mUrls[static_cast<size_t>(index)]);
    }
    rest.insert(rest.begin() + before, moved.begin(), moved.end());
    mUrls = std::move(rest);
    endResetModel();
    return true;
}

QKCombineScriptsWindowController::QKCombineScriptsWindowController(std::vector<QSFileSpec>& urls,
                                                                   const QSFileSpec& base,
                                                                   QWidget* parent)
    : mUrls(urls), mBase(base), mWindow(std::make_unique<QDialog>(parent)) {
    mWindow->setObjectName("CombineScripts");
    windowDidLoad();
}

QKCombineScriptsWindowController::~QKCombineScriptsWindowController() {
    // The view lets go of the model while both still exist. The pointer is set by then, because
    // the constructor runs windowDidLoad.
    mTableView->setModel(nullptr);
}

void QKCombineScriptsWindowController::windowDidLoad() {
    mWindow->setWindowTitle(tr("Combine Files"));
    // The controller is the model's parent and deletes it; the view only refers to it.
    mModel = new QKCombineScriptsTableViewController(mUrls, this);
    mTableView = new QListView;
    mTableView->setObjectName("tableView");
    mTableView->setModel(mModel);
    mTableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mTableView->setDragEnabled(true);
    mTableView->setAcceptDrops(true);
    mTableView->setDropIndicatorShown(true);
    mTableView->setDragDropMode(QAbstractItemView::DragDrop);
    // canDropMimeData accepts nothing but a move, so a drag has to propose one by default.
    mTableView->setDefaultDropAction(Qt::MoveAction);
    // Drops are inserted between rows instead of replacing the row under the pointer.
    mTableView->setDragDropOverwriteMode(false);
    mBaseTextField =
        new QLabel(QString::fromUtf8(kBaseText) + '"' + NameWithoutExtension(mBase) + '"');
    mBaseTextField->setObjectName("baseTextField");
    mBaseTextField->setWordWrap(true);
    auto* layout = new QVBoxLayout(mWindow.get());
    layout->addWidget(mBaseTextField);
    layout->addWidget(mTableView);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));
}

int QKCombineScriptsWindowController::runModal() {
    mWindow->setWindowModality(Qt::ApplicationModal);
    // QDialog::Accepted is 1, the value ok passes to done. Cancel, Escape and closing the window
    // all give 0.
    return mWindow->exec() == QDialog::Accepted ? 1 : 0;
}

void QKCombineScriptsWindowController::ok() {
    mWindow->done(1);
    // Still runs before runModal returns, because done only asks the dialog's event loop to end
    // and that loop waits for this handler.
    TrackAnalyticsEvent(QSUsageEvents::kEventReorder, QSUsageEvents::kCategoryCombine, "");
}

void QKCombineScriptsWindowController::cancel() {
    mWindow->done(0);
}

bool QKCombineScriptsWindow::Run(std::vector<QSFileSpec>& files, const QSFileSpec& baseFile) {
    // The controller lives only for this call, and the window it owns goes with it.
    QKCombineScriptsWindowController controller(files, baseFile, QApplication::activeWindow());
    return controller.runModal() == 1;
}
