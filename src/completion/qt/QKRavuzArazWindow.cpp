/*
 * Shows the completion list in a tool-tip widget and passes a clicked row to the manager. The
 * table model holds no entries of its own: it reads the window's items live, so a changed list
 * needs a Reload before the view is laid out again. On each show the font is set first, as the
 * size is measured from the table's font and row height; then the rows are reset, the window is
 * sized and placed, and the selection is restored last. The two functions at the end put the
 * manager and the window factory in place.
 */
#include "completion/qt/QKRavuzArazWindow.h"

#include "completion/QSRavuzArazMgrImp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/textstreams/QSLogStream.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr int kImageColumn = 0;
constexpr int kTextColumn = 1;
// The badge column of the numbered kinds.
constexpr int kImageColumnWidth = 50;
// What a row adds above and below its line of text.
constexpr int kRowPadding = 6;

// The screen under the point, without the space the desktop keeps for itself. A point that lies on
// no screen falls back to the primary one, and a run without a screen gets a fixed 1024 by 768, so
// callers need not deal with null.
QRect AvailableScreenAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSGenericRect<int> ToRect(const QRect& rect) {
    return QSGenericRect<int>(rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

// A table has no child rows, so a valid parent gives 0, as Qt's models require. The count comes
// straight from the window's list.
int QKRavuzArazTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(mWindow.GetItems().size());
}

int QKRavuzArazTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant QKRavuzArazTableModel::data(const QModelIndex& index, int role) const {
    const std::vector<QSRavuzArazListItem>& items = mWindow.GetItems();
    // The view may still ask for a row of the old list after the list has shrunk and before
    // Reload, so the row is checked against the current size.
    if (!index.isValid() || index.row() >= static_cast<int>(items.size()))
        return {};
    if (role == Qt::DisplayRole) {
        // The numbers shown start at 1: row 0 shows 1. In a plain list the badge column stays
        // empty, and LayOut hides it.
        if (index.column() == kImageColumn)
            return mWindow.GetKind() == QSRavuzArazWindow::kPlainList ? QVariant()
                                                                      : QVariant(index.row() + 1);
        return QString::fromStdString(
            QSRavuzArazWindow::RowText(items[static_cast<size_t>(index.row())]));
    }
    if (role == Qt::TextAlignmentRole && index.column() == kImageColumn)
        return int(Qt::AlignCenter);
    return {};
}

// The reset has nothing to do between its two calls, as the items have already changed in the
// window. It makes the view ask for the rows again, and it drops the view's selection.
void QKRavuzArazTableModel::Reload() {
    beginResetModel();
    endResetModel();
}

QKRavuzArazWindow::QKRavuzArazWindow(QSRavuzArazMgr& mgr) : QSRavuzArazWindow(mgr) {
    // The widget has no parent, so this object owns it. The flags and the focus policies below all
    // serve one rule: neither showing the window nor clicking in it may take the keys from the
    // script.
    mWidget = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                       Qt::WindowDoesNotAcceptFocus);
    mWidget->setAttribute(Qt::WA_ShowWithoutActivating);
    mWidget->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(mWidget);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    mTitle = new QLabel(mWidget);
    mTitle->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(mTitle);
    mModel = std::make_unique<QKRavuzArazTableModel>(*this);
    mTable = new QTableView(mWidget);
    // The view does not take ownership of the model. The model has to be set before the column
    // width below, as the header has no columns to size until then.
    mTable->setModel(mModel.get());
    mTable->setFocusPolicy(Qt::NoFocus);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->horizontalHeader()->hide();
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->setColumnWidth(kImageColumn, kImageColumnWidth);
    mTable->setWordWrap(true);
    layout->addWidget(mTable);
    // The table is the connection's context, so the handler, which holds this, goes away with the
    // table.
    QObject::connect(mTable, &QTableView::clicked, mTable, [this](const QModelIndex& index) {
        // A click chooses the row; what choosing does must not escape into Qt's event loop.
        try {
            SelectRow(index.row());
            mMgr.ChooseListItem(false);
        } catch (const std::exception& failure) {
            QSLog(std::string("Completion window: ") + failure.what());
        }
    });
    // Room for six wide letters and 6 pixels more: with an M of 12 pixels, 6 * 12 + 6 = 78.
    mMinWidth = QFontMetrics(mTitle->font()).horizontalAdvance(QStringLiteral("MMMMMM")) + 6;
    // Taken before ApplyFont first changes the default, so that it stays the style's own height.
    mPlainRowHeight = RowHeight();
}

// Deleting the widget takes the label, the table and the layout with it. This runs before mModel
// is destroyed, so the table goes before the model it shows. If the widget is already gone, the
// QPointer is null and the delete does nothing.
QKRavuzArazWindow::~QKRavuzArazWindow() {
    delete mWidget.data();
}

int QKRavuzArazWindow::RowHeight() const {
    return mTable->verticalHeader()->defaultSectionSize();
}

// Works from the items, the table's font and the default row height, so ApplyFont must have run
// for the current font. In both branches the height counts rows only; the title and the table's
// frame are added at the end.
QSize QKRavuzArazWindow::ComputeSize() const {
    const std::vector<QSRavuzArazListItem>& items = GetItems();
    const QFontMetrics metrics(mTable->font());
    const int row = RowHeight();
    const int chrome = mTitle->sizeHint().height() + 8 + 2 * mTable->frameWidth();
    const QRect screen = AvailableScreenAt(mWidget->pos());
    const QSGenericRect<int> stored =
        ClampToScreen(mMgr.mWindowRect, ToRect(screen), mMinWidth, row);
    int width = 0;
    int height = 0;
    // An automatic window is as wide as its widest entry on one line, but not under
    // kNarrowestAutoWidth, plus the frame and, for numbered kinds, the 50 pixels of the badge
    // column.
    if (IsAutoSize()) {
        double widest = kNarrowestAutoWidth;
        for (const QSRavuzArazListItem& item : items)
            widest = std::max<double>(
                widest, metrics.horizontalAdvance(QString::fromStdString(RowText(item))));
        width = static_cast<int>(widest + kFrameWidth);
        if (GetKind() != kPlainList)
            width += kImageColumnWidth;
        // An entry too long for the screen gives up the automatic width: on a screen 1920 wide, a
        // computed width of 1920 or more is replaced by the stored one.
        if (width >= screen.width())
            width = stored.width;
        height = row * VisibleRows(static_cast<int>(items.size()));
    } else {
        // Here the width is given and the entries wrap to it, so the height is the sum of their
        // rows, held to what the screen leaves beside the title and frame.
        width = std::max(stored.width, mMinWidth);
        for (const QSRavuzArazListItem& item : items)
            height += WrappedRowHeight(item, width);
        height = std::min(height, screen.height() - chrome);
    }
    return QSize(std::max(width, mMinWidth), height + chrome);
}

int QKRavuzArazWindow::WrappedRowHeight(const QSRavuzArazListItem& item, int width) const {
    const int badge = GetKind() != kPlainList ? kImageColumnWidth : 0;
    // A window narrower than its frame and badge would leave zero or less for the text; at least
    // one pixel keeps the rectangle valid.
    const int column = std::max(1, static_cast<int>(width - kFrameWidth) - badge);
    // The rectangle is made far taller than an entry needs, so that only the width decides where
    // lines break.
    const QRect wrapped = QFontMetrics(mTable->font())
                              .boundingRect(QRect(0, 0, column, 1 << 20), Qt::TextWordWrap,
                                            QString::fromStdString(RowText(item)));
    // With a default row of 24, text wrapped to 40 pixels gives a row of 46, while one line of 15
    // stays at 24.
    return std::max(RowHeight(), wrapped.height() + kRowPadding);
}

// The size comes first, as PlaceAt needs the height to find the corner.
void QKRavuzArazWindow::LayOut() {
    const QSize size = ComputeSize();
    mWidget->resize(size);
    const QSGenericPoint<int> point = mMgr.GetWindowPosition();
    const QSGenericPoint<int> corner =
        PlaceAt(point, size.height(), ToRect(AvailableScreenAt(QPoint(point.x, point.y))));
    mWidget->move(corner.x, corner.y);
    mTable->setColumnHidden(kImageColumn, GetKind() == kPlainList);
    mTable->setShowGrid(GetKind() != kPlainList);
    // A window of fixed width gives each row the lines its entry wraps onto, as its size
    // counted them.
    if (!IsAutoSize()) {
        // The rows are set by index, so the model must have been reloaded for the current items.
        // The width is the same one ComputeSize counted with.
        const std::vector<QSRavuzArazListItem>& items = GetItems();
        for (size_t row = 0; row < items.size(); ++row)
            mTable->setRowHeight(static_cast<int>(row), WrappedRowHeight(items[row], size.width()));
    }
}

QSGenericRect<int> QKRavuzArazWindow::GetFrame() const {
    return ToRect(mWidget->geometry());
}

void QKRavuzArazWindow::ApplyFont() {
    // The program's own font, at a pixel size a little larger than the desktop's usual text.
    QFont font = QApplication::font();
    // Qt does not accept a pixel size of zero or less, so a very small scale ends at 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(GetFontSize()))));
    if (font == mTable->font())
        return;
    mTable->setFont(font);
    // Measured against the style's height and not the current one, so that rows shrink again when
    // a smaller font follows a larger one.
    mTable->verticalHeader()->setDefaultSectionSize(
        std::max(mPlainRowHeight, QFontMetrics(font).lineSpacing() + kRowPadding));
}

void QKRavuzArazWindow::PlatformShow(const std::string& title) {
    ApplyFont();
    const QString text = QString::fromStdString(title);
    if (mTitle->text() != text)
        mTitle->setText(text);
    mTitle->setVisible(!text.isEmpty());
    mModel->Reload();
    LayOut();
    if (!mWidget->isVisible())
        mWidget->show();
    // Has to come after Reload, which dropped the table's selection, and after the layout, so that
    // the scroll works with the final row sizes.
    SelectionChanged();
}

void QKRavuzArazWindow::PlatformHide() {
    mWidget->hide();
}

void QKRavuzArazWindow::ItemsChanged() {
    // The model is reset even while the window is hidden; the layout can wait, as PlatformShow
    // does it.
    mModel->Reload();
    if (IsVisible())
        LayOut();
}

void QKRavuzArazWindow::SelectionChanged() {
    const int row = GetSelectedRow();
    // A negative row means that nothing is selected.
    if (row < 0) {
        mTable->clearSelection();
        return;
    }
    mTable->selectRow(row);
    mTable->scrollTo(mModel->index(row, kTextColumn));
}

void QKInstallRavuzArazMgr() {
    QSAbstractSingleton<QSRavuzArazMgr>::Install(std::make_unique<QSRavuzArazMgrImp>());
}

void QKInstallRavuzAraz() {
    // The factory is installed before Initialize runs, so it is there for a manager that asks for
    // a window from then on.
    QSAbstractSingleton<QSRavuzArazWindowFactory>::Install(
        std::make_unique<QKRavuzArazWindowFactory>());
    QSAbstractSingleton<QSRavuzArazMgr>::The().Initialize();
}
