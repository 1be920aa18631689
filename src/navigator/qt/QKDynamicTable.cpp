/*
 * Shows a QSDynamicTable in a Qt table view. The table object holds the columns and the sort
 * state; the model asks it for cells on demand and keeps a row count of its own; the item delegate
 * paints pictures and attributed text and supplies the combo box editors. Clicks, keys and menus
 * go from the view and header to the table, which reports to its QSDynamicTableDelegate, and edits
 * return through CommitEdit. Columns are numbered in two ways: logical is the index into mColumns
 * and the model, visual the place on screen once the writer has moved sections.
 */
#include "navigator/qt/QKDynamicTable.h"

#include "core/prefs/QSColor.h"
#include "core/strings/QSStringUtils.h"
#include "navigator/tables/QSDynamicTableDelegate.h"
#include "text/qt/QKColorPill.h"
#include "text/qt/QKStyleBridge.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kImageSize = 16;
constexpr const char* kRowProperty = "qsRow";
constexpr const char* kColumnProperty = "qsColumn";

QPixmap BlankImage() {
    QPixmap image(kImageSize, kImageSize);
    // A new pixmap holds undefined pixels, so it is cleared before anything is painted on it.
    image.fill(Qt::transparent);
    return image;
}

QPixmap ColourMark(const QColor& colour) {
    QPixmap image = BlankImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(130));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return image;
}

QPixmap CheckMark() {
    QPixmap image = BlankImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    return image;
}

// A head and shoulders; a speaker with a speech mark, the silent one outlined only.
QPixmap Figure(bool speaking) {
    QPixmap image = BlankImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(60, 60, 60);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(speaking ? QBrush(ink) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QRectF(3.5, 2.5, 5, 5));
    QPainterPath body;
    body.moveTo(1.5, 14.5);
    body.cubicTo(1.5, 9, 10.5, 9, 10.5, 14.5);
    body.closeSubpath();
    painter.drawPath(body);
    if (speaking) {
        painter.setBrush(Qt::NoBrush);
        // Arc angles count in sixteenths of a degree: this one starts at -60 degrees and spans
        // 120, so it bulges to the right, away from the head.
        painter.drawArc(QRectF(9, 3, 5, 6), -60 * 16, 120 * 16);
    }
    return image;
}

// The order fixes the image numbers that picture cells carry in their sort value: 0 is a null
// pixmap, 1 to 7 the colour marks, 8 the check mark, 9 the speaking figure and 10 the silent one.
// An image put in before the end would renumber those after it.
std::vector<QPixmap> MakeImages() {
    std::vector<QPixmap> images;
    images.emplace_back();
    for (const QColor& colour : {QColor(230, 60, 50), QColor(245, 150, 40), QColor(240, 210, 50),
                                 QColor(90, 190, 70), QColor(60, 130, 230), QColor(150, 90, 200),
                                 QColor(130, 130, 135)})
        images.push_back(ColourMark(colour));
    images.push_back(CheckMark());
    images.push_back(Figure(true));
    images.push_back(Figure(false));
    return images;
}

Qt::Alignment ToQt(int alignment) {
    switch (alignment) {
    case QSTableTypes::kAlignCentre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case QSTableTypes::kAlignRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case QSTableTypes::kJustify:
        return Qt::AlignJustify | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A picture has no lines to justify: a justified picture column centres its pictures.
Qt::Alignment PictureAlignment(int alignment) {
    return ToQt(alignment == QSTableTypes::kJustify ? QSTableTypes::kAlignCentre : alignment);
}

bool IsPictureKind(int kind) {
    return kind == QSTableTypes::kImageKind || kind == QSTableTypes::kColorKind;
}

// The match is exact and case-sensitive: "Scene #" gives 76, while "scene #" falls through to 40
// like any name not listed.
int BuiltInWidth(const std::string& column) {
    static const std::pair<const char*, int> kWidths[] = {
        {"Order", 65},  {"Color", 63},  {"Title", 100},        {"Intro", 60},
        {"Location", 100}, {"Time", 61}, {"Scene #", 76},     {"Length", 71},
        {"Page", 60},   {"Type", 65},   {"Date Created", 100}, {"Date Modified", 100}};
    for (const auto& [name, width] : kWidths) {
        if (column == name)
            return width;
    }
    return 40;
}

QSGenericPoint<int> ToPoint(const QPoint& point) {
    return {point.x(), point.y()};
}

} // namespace

// --- The model.

int QKDynamicController::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children: the model is flat.
    return parent.isValid() ? 0 : mNumberOfRows;
}

int QKDynamicController::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : mTable.GetColumnCount();
}

QPixmap QKDynamicController::GetImage(int index) {
    // Built on the first call and kept from then on. Pixmaps need the application object to exist,
    // which rules out building them as a namespace-level constant.
    static const std::vector<QPixmap> images = MakeImages();
    if (index < 0 || index >= static_cast<int>(images.size()))
        return {};
    return images[index];
}

QVariant QKDynamicController::data(const QModelIndex& index, int role) const {
    const QSTableTypes::ColumnDesc* column = mTable.GetColumnAt(index.column());
    if (column == nullptr || column->mName.empty() || index.row() >= mNumberOfRows)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ToQt(column->mAlignment));
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != Qt::EditRole &&
        role != Qt::ToolTipRole)
        return {};
    // The cell is fetched after the roles that do without it have been answered, since Qt asks for
    // many roles for each cell it lays out.
    const QSTableTypes::Cell cell = mTable.GetCell(index.row(), column->mName);
    const int kind = mTable.GetColumnKindAt(index.column());
    const bool picture = IsPictureKind(kind);
    if (role == Qt::DecorationRole) {
        if (kind == QSTableTypes::kImageKind) {
            // In a picture column the sort value doubles as the image number. A cell without one
            // gets image 0, which draws nothing.
            const int image = cell.mSortValue == QSDynamicTableCell::kNoSortValue
                                  ? 0
                                  : static_cast<int>(cell.mSortValue);
            return GetImage(image);
        }
        // A colour cell carries its colour as a hex string in its text; with empty text it has no
        // pill.
        if (kind == QSTableTypes::kColorKind && !cell.mText.empty())
            return QKColorPill::PillWithColor(QSColor::FromHexString(cell.mText));
        return {};
    }
    // Picture cells give no text for display, editing or tool tips, otherwise the hex string of a
    // colour would be drawn beside its pill.
    if (picture)
        return {};
    return QString::fromStdString(cell.mText);
}

QVariant QKDynamicController::headerData(int section, Qt::Orientation orientation,
                                         int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    const QSTableTypes::ColumnDesc* column = mTable.GetColumnAt(section);
    if (column == nullptr)
        return {};
    if (role == Qt::DisplayRole) {
        const std::shared_ptr<QSDynamicTableDelegate> delegate = mTable.GetDelegate();
        // The title is what the writer reads; the column's name stays the key by which cells,
        // widths and sorting are looked up.
        return QString::fromStdString(delegate ? delegate->GetColumnTitle(column->mName)
                                               : column->mName);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ToQt(column->mAlignment));
    return {};
}

Qt::ItemFlags QKDynamicController::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The view refuses to open an editor on an index without this flag, even when edit() is called
    // from code as StartEditingLater does.
    if (mTable.GetColumnKindAt(index.column()) == QSTableTypes::kChoiceKind)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Tells the view about the difference at the end of the table instead of resetting the model,
// which would drop the selection. Going from 5 rows to 3 removes rows 3 and 4; going from 3 to 5
// inserts rows 3 and 4. A negative count is taken as 0.
void QKDynamicController::SetNumberOfRows(int count) {
    count = std::max(count, 0);
    if (count < mNumberOfRows) {
        beginRemoveRows(QModelIndex(), count, mNumberOfRows - 1);
        mNumberOfRows = count;
        endRemoveRows();
    } else if (count > mNumberOfRows) {
        beginInsertRows(QModelIndex(), mNumberOfRows, count - 1);
        mNumberOfRows = count;
        endInsertRows();
    }
    // Sent even when the count has not changed: after a sort the same number of rows holds other
    // cells, and this makes the view read them again.
    if (mNumberOfRows > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(mNumberOfRows - 1, columnCount() - 1));
}

void QKDynamicController::RowChanged(int row) {
    if (row >= 0 && row < mNumberOfRows && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// --- The item delegate.

QKDynamicTableDelegate::QKDynamicTableDelegate(QKDynamicTable& table, QObject* parent)
    : QStyledItemDelegate(parent), mTable(table) {}

QWidget* QKDynamicTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const {
    const QSTableTypes::ColumnDesc* column = mTable.GetColumnAt(index.column());
    // Returning null leaves the cell without an editor; columns of the choice kind are the ones
    // that get a box.
    if (column == nullptr || mTable.GetColumnKindAt(index.column()) != QSTableTypes::kChoiceKind)
        return nullptr;
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setFrame(false);
    // Typed text outside the list is allowed but not added to the box; it reaches the table
    // through CommitEdit.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& choice : mTable.GetValueList(column->mName))
        box->addItem(QString::fromStdString(choice));
    if (QCompleter* completer = box->completer())
        completer->setCompletionMode(QCompleter::InlineCompletion);
    // The box carries its own row and logical column, because the Return handler receives no
    // index.
    box->setProperty(kRowProperty, index.row());
    box->setProperty(kColumnProperty, index.column());
    QKDynamicTable* table = &mTable;
    // Return commits and edits the next row; the combo box's own handling of it is bypassed.
    connect(box->lineEdit(), &QLineEdit::returnPressed, box, [this, box, table] {
        // Both numbers are read before closeEditor, which gives the box up for deletion.
        const int row = box->property(kRowProperty).toInt();
        const int logical = box->property(kColumnProperty).toInt();
        // createEditor is const, so the captured pointer is const as well, while the two signals
        // are non-const members.
        auto* self = const_cast<QKDynamicTableDelegate*>(this);
        emit self->commitData(box);
        emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
        table->EditNextRow(row, logical);
    });
    return box;
}

void QKDynamicTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // On an editable box this sets the text even when it matches none of the choices, so a value
    // missing from the list still shows.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentText(index.data(Qt::EditRole).toString());
}

void QKDynamicTableDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                          const QModelIndex& index) const {
    // The edit goes straight to the table and not through the model's setData. The index column is
    // a logical one, as CommitEdit expects.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        mTable.CommitEdit(index.row(), index.column(), box->currentText().toStdString());
}

void QKDynamicTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QSTableTypes::ColumnDesc* column = mTable.GetColumnAt(index.column());
    const int alignment = column != nullptr ? column->mAlignment : QSTableTypes::kAlignLeft;
    // Pictures are placed by hand so that they follow the column's alignment.
    if (IsPictureKind(mTable.GetColumnKindAt(index.column()))) {
        PaintPicture(painter, option, index, PictureAlignment(alignment));
        return;
    }
    const QSTableTypes::Cell cell =
        column != nullptr ? mTable.GetCell(index.row(), column->mName) : QSTableTypes::Cell();
    // Without the flag or without attributed text, Qt's standard painting does the work, with the
    // text that data() returns.
    if (!cell.mFlag || cell.mAttributedText.IsEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = QString::fromStdString(cell.mAttributedText.GetText());
    // Emptying the text after initStyleOption makes the style draw the cell without it, so the
    // formatted line below is not painted over a plain copy.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The cell's background and selection, without its text.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    QTextLayout layout(text, item.font);
    layout.setFormats(QKToFormatRanges(cell.mAttributedText));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // A line wider than the cell keeps its start in view, whatever the alignment; a justified
    // line of one cell is set as a left-aligned one.
    const int width = static_cast<int>(std::ceil(line.isValid() ? line.naturalTextWidth() : 0));
    const QSize extent(std::min(width, area.width()),
                       static_cast<int>(std::ceil(layout.boundingRect().height())));
    const QRect placed = QStyle::alignedRect(item.direction, ToQt(alignment), extent, area);
    // The view uses the same painter for the cells that follow, so the clip and the pen must be
    // undone.
    painter->save();
    painter->setClipRect(area);
    painter->setPen(item.palette.color((item.state & QStyle::State_Selected) != 0
                                           ? QPalette::HighlightedText
                                           : QPalette::Text));
    layout.draw(painter, placed.topLeft());
    painter->restore();
}

void QKDynamicTableDelegate::PaintPicture(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index,
                                          Qt::Alignment alignment) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // The icon and its size are taken out of the option before it is cleared; the style then draws
    // the bare cell and the picture goes on top.
    const QIcon picture = item.icon;
    const QSize size = item.decorationSize;
    item.icon = QIcon();
    item.features &= ~QStyleOptionViewItem::HasDecoration;
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The cell's background and selection, without its picture.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    // Image 0 and colour cells without a colour end here, with their background and selection
    // already drawn.
    if (picture.isNull())
        return;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = item.rect.adjusted(margin, 0, -margin, 0);
    QIcon::Mode mode = QIcon::Normal;
    if ((item.state & QStyle::State_Enabled) == 0)
        mode = QIcon::Disabled;
    else if ((item.state & QStyle::State_Selected) != 0)
        mode = QIcon::Selected;
    picture.paint(painter, QStyle::alignedRect(item.direction, alignment, size, area),
                  Qt::AlignCenter, mode);
}

// --- The header and the view.

QKDynamicTableHeaderView::QKDynamicTableHeaderView(QKDynamicTable& table, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), mTable(table) {}

void QKDynamicTableHeaderView::contextMenuEvent(QContextMenuEvent* event) {
    const int logical = logicalIndexAt(event->pos());
    // A click to the right of the last section has no logical index and is reported as no column.
    // Elsewhere the table gets the visual place, not the logical one.
    const int column = logical < 0 ? QSDynamicTable::kNoColumn : visualIndex(logical);
    mTable.ShowHeaderMenu(ToPoint(event->globalPos()), column);
    event->accept();
}

QKDynamicTableView::QKDynamicTableView(QWidget* parent) : QTableView(parent) {}

void QKDynamicTableView::keyPressEvent(QKeyEvent* event) {
    // The base class goes first: it moves the current cell and the selection, which the report
    // then reads.
    QTableView::keyPressEvent(event);
    if (mTable != nullptr)
        mTable->ReportSelectedRow(currentIndex().column());
}

void QKDynamicTableView::contextMenuEvent(QContextMenuEvent* event) {
    if (mTable == nullptr)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        // The press selected the row under the pointer: what shows the selected row follows it,
        // as after a left click, whether or not the table has a menu.
        mTable->ReportSelectedRow(index.column());
        mTable->ShowContextMenu(index.row(), mTable->ToVisual(index.column()),
                                ToPoint(event->globalPos()));
    }
    event->accept();
}

// --- The table.

QKDynamicTable::QKDynamicTable(std::string name, QKDynamicTableView* view,
                               QSDynamicTableDelegate* delegate)
    : QSDynamicTable(std::move(name), delegate), mView(view), mController(*this),
      mItemDelegate(new QKDynamicTableDelegate(*this, view)) {
    auto* header = new QKDynamicTableHeaderView(*this, mView);
    // Movable sections are the reason logical and visual columns can differ.
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    mView->setHorizontalHeader(header);
    // The view does not take ownership of the model, which is a member of this table; the
    // destructor therefore has to detach it.
    mView->setModel(&mController);
    mView->setItemDelegate(mItemDelegate);
    // Sorting is done by the table, not by the model. Header clicks arrive through sectionClicked
    // and HeaderClicked instead.
    mView->setSortingEnabled(false);
    mView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mView->setSelectionMode(QAbstractItemView::SingleSelection);
    // No click or key opens an editor by itself; that is left to the edit() call in
    // StartEditingLater.
    mView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mView->setAlternatingRowColors(true);
    mView->setWordWrap(false);
    mView->setTextElideMode(Qt::ElideRight);
    // Cells and their editors in the small system font: eleven points to the system's thirteen.
    QFont small = mView->font();
    // The point size is -1 for a font set in pixels, which is then left alone. Otherwise 13 points
    // become 11, and 9 points, which would give about 7.6, stop at 8.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(std::max(8.0, small.pointSizeF() * 11.0 / 13.0));
    mView->setFont(small);
    mView->verticalHeader()->hide();
    // The row height is measured from the view's font, so this has to come after setFont.
    mView->verticalHeader()->setDefaultSectionSize(mView->fontMetrics().height() + 6);
    mView->SetTable(this);

    QObject::connect(header, &QHeaderView::sectionClicked, mView,
                     [this](int logical) { HeaderClicked(logical); });
    QObject::connect(header, &QHeaderView::sectionMoved, mView, [this] { ColumnMoved(); });
    QObject::connect(header, &QHeaderView::sectionResized, mView,
                     [this](int logical, int, int width) {
                         // Set while the code itself sizes a section. It stops the correction
                         // below from entering this handler again, and keeps AddColumn's starting
                         // width from being raised or reported as a change.
                         if (mResizing)
                             return;
                         const QSTableTypes::ColumnDesc* column = GetColumnAt(logical);
                         if (column == nullptr)
                             return;
                         const QFontMetrics metrics(mView->horizontalHeader()->font());
                         const int indicator =
                             mView->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
                         const int extra = column->mName == "Date Modified" ? -10 : 0;
                         // The least width is that of the column's name plus two sort marks: a
                         // name 40 pixels wide with a mark of 16 needs 72. "Date Modified" gets by
                         // with 10 less.
                         const int minimum = std::max(
                             0, extra + metrics.horizontalAdvance(
                                            QString::fromStdString(column->mName)) +
                                    2 * indicator);
                         // A section dragged too narrow springs back to the minimum before
                         // ColumnResized is called, so the width read from the header there is the
                         // corrected one.
                         if (width < minimum) {
                             mResizing = true;
                             mView->horizontalHeader()->resizeSection(logical, minimum);
                             mResizing = false;
                         }
                         ColumnResized();
                     });
    QObject::connect(mView, &QAbstractItemView::clicked, mView, [this](const QModelIndex& index) {
        // The row is reported before its editor is queued, so whatever follows the selection is
        // told first.
        ReportSelectedRow(index.column());
        StartEditingLater(index.row(), index.column());
    });
    QObject::connect(mView, &QAbstractItemView::doubleClicked, mView,
                     [this](const QModelIndex& index) {
                         DoubleClick(index.row(), ToVisual(index.column()));
                     });
    // No section stretches: a width changes only when the writer drags it, which the document
    // keeps.
    RebuildColumns();
}

QKDynamicTable::~QKDynamicTable() {
    if (mView != nullptr) {
        // The view holds pointers to this table and its model, and both are cleared before the
        // members go. The item delegate keeps a reference to the table, so it is deleted here and
        // not left to the view, its parent.
        mView->SetTable(nullptr);
        mView->setModel(nullptr);
        mView->setItemDelegate(nullptr);
        delete mItemDelegate;
    }
}

// Gives null for an index out of range, which callers test for. The pointer goes into mColumns and
// is good until a column is added or removed.
const QSTableTypes::ColumnDesc* QKDynamicTable::GetColumnAt(int logical) const {
    if (logical < 0 || logical >= static_cast<int>(mColumns.size()))
        return nullptr;
    return &mColumns[logical];
}

int QKDynamicTable::GetColumnKindAt(int logical) const {
    const QSTableTypes::ColumnDesc* column = GetColumnAt(logical);
    if (column == nullptr)
        return QSTableTypes::kTextKind;
    // The delegate's answer overrides the kind stored with the column, which counts when there is
    // no delegate.
    return GetDelegate() ? GetDelegate()->GetColumnKind(column->mName) : column->mKind;
}

// Takes a logical column but reports the column by its place on screen. Nothing is reported while
// no row is selected.
void QKDynamicTable::ReportSelectedRow(int logical) {
    const int row = GetSelectedRow();
    if (row >= 0 && GetDelegate())
        GetDelegate()->Selected(GetRow(row), GetColumn(ToVisual(logical)));
}

int QKDynamicTable::ToLogical(int visual) const {
    return mView->horizontalHeader()->logicalIndex(visual);
}

int QKDynamicTable::ToVisual(int logical) const {
    return mView->horizontalHeader()->visualIndex(logical);
}

// Returns copies in screen order, leaving mColumns as it is. Alignment and kind come from the
// delegate where there is one, and the width is the section's present size, so a column the writer
// has dragged is described as it now looks. The argument has no effect.
QSTableTypes::Columns QKDynamicTable::GetVisibleColumns(bool) const {
    QSTableTypes::Columns shown;
    const std::shared_ptr<QSDynamicTableDelegate> delegate = GetDelegate();
    for (int visual = 0; visual < GetColumnCount(); ++visual) {
        const int logical = ToLogical(visual);
        const QSTableTypes::ColumnDesc* column = GetColumnAt(logical);
        if (column == nullptr)
            continue;
        QSTableTypes::ColumnDesc desc = *column;
        if (delegate) {
            desc.mAlignment = delegate->GetColumnAlignment(desc.mName);
            desc.mKind = delegate->GetColumnKind(desc.mName);
        }
        desc.mWidth = mView->horizontalHeader()->sectionSize(logical);
        shown.push_back(std::move(desc));
    }
    return shown;
}

int QKDynamicTable::GetColumnCount() const {
    return static_cast<int>(mColumns.size());
}

void QKDynamicTable::RefreshRow(int row) {
    mController.RowChanged(row);
}

int QKDynamicTable::GetDefaultColumnWidth(const std::string& column) const {
    return BuiltInWidth(column);
}

int QKDynamicTable::GetViewWidth() const {
    return mView->width();
}

int QKDynamicTable::GetViewHeight() const {
    return mView->height();
}

void QKDynamicTable::ShowContextMenu(int row, int column, const QSGenericPoint<int>& where) {
    // A row of -1 is taken as row 0. If no row is selected after this, as in an empty table, no
    // menu opens.
    const int at = std::max(row, 0);
    if (at < mController.GetNumberOfRows())
        SelectRow(at);
    if (GetSelectedRow() >= 0)
        QSDynamicTable::ShowContextMenu(at, column, where);
}

void QKDynamicTable::Resort() {
    QSDynamicTable::Resort();
    // Rows are put in order first; the model then takes over their count and has the view read the
    // cells again.
    mController.SetNumberOfRows(GetRowCount());
}

std::string QKDynamicTable::GetSortColumn() const {
    // An empty mSortColumn means that no sort has been set, and the delegate's default column
    // stands in.
    if (mSortColumn.empty() && GetDelegate())
        return GetDelegate()->GetDefaultSortColumn();
    return mSortColumn;
}

bool QKDynamicTable::IsVisible() const {
    // The test is on the top-level window, so a table whose own tab is hidden still counts as
    // visible while the window shows.
    return mView->window() != nullptr && mView->window()->isVisible();
}

void QKDynamicTable::SetSort(const std::string& column, bool ascending) {
    if (GetDelegate() && column == GetDelegate()->GetDefaultSortColumn()) {
        // The old entry goes before the new one is added, so the default sort column has one
        // remembered direction. HeaderClicked uses it when the writer comes back to that column
        // from another.
        std::erase_if(mPrototypes, [&](const auto& entry) { return entry.first == column; });
        mPrototypes.emplace_back(column, ascending);
    }
    mSortColumn = column;
    mAscending = ascending;
    // GetColumnIndex gives a visual place and the indicator wants a logical one. For a column that
    // is not in the table, -1 matches no section and no mark shows.
    const int logical = GetColumnIndex(column) < 0 ? -1 : ToLogical(GetColumnIndex(column));
    mView->horizontalHeader()->setSortIndicator(logical,
                                                ascending ? Qt::AscendingOrder
                                                          : Qt::DescendingOrder);
    // Out of sight the rows it has are only put in the new order: the navigator rebuilds them
    // as it shows.
    if (IsVisible())
        RebuildRows();
    Resort();
}

bool QKDynamicTable::IsAscending() const {
    return mAscending;
}

int QKDynamicTable::GetSelectedRow() const {
    const QItemSelectionModel* selection = mView->selectionModel();
    // A view without a model has no selection model either.
    if (selection == nullptr)
        return kNoRow;
    const QModelIndexList rows = selection->selectedRows();
    return rows.isEmpty() ? kNoRow : rows.front().row();
}

void QKDynamicTable::AddColumn(const QSTableTypes::ColumnDesc& column) {
    if (column.mName == QSTableTypes::kNoColumnName)
        return;
    // A new column goes to the logical end, so the logical numbers of the existing columns do not
    // change.
    const int logical = GetColumnCount();
    mController.BeginInsertColumn(logical);
    mColumns.push_back(column);
    mController.EndInsertColumn();
    mResizing = true;
    // A stored width of 0 or less becomes 1, so the section does not vanish.
    mView->horizontalHeader()->resizeSection(logical, std::max(column.mWidth, 1));
    mResizing = false;
}

void QKDynamicTable::RemoveColumn(const std::string& column) {
    const std::shared_ptr<QSDynamicTableDelegate> delegate = GetDelegate();
    const std::string fixed = delegate ? delegate->GetDefaultSortColumn() : std::string();
    // The default sort column cannot be removed, as sorting falls back on it.
    if (column == fixed)
        return;
    // The sort moves to the default column while the removed one still exists, so the table is at
    // no time sorted by a column it no longer has.
    if (column == mSortColumn && delegate) {
        bool ascending = true;
        for (const auto& [name, direction] : mPrototypes) {
            if (name == column)
                ascending = direction;
        }
        SetSort(fixed, ascending);
    }
    // Walking from the end keeps the indexes still to be visited valid after an erase, and every
    // column of that name goes.
    for (int logical = GetColumnCount() - 1; logical >= 0; --logical) {
        if (mColumns[logical].mName != column)
            continue;
        mController.BeginRemoveColumns(logical, logical);
        mColumns.erase(mColumns.begin() + logical);
        mController.EndRemoveColumns();
    }
}

void QKDynamicTable::RenameColumn(const std::string& from, const std::string& to) {
    for (int logical = 0; logical < GetColumnCount(); ++logical) {
        if (mColumns[logical].mName != from)
            continue;
        mColumns[logical].mName = to;
        std::erase_if(mPrototypes, [&](const auto& entry) { return entry.first == to; });
        if (mSortColumn == from) {
            mSortColumn = to;
            mPrototypes.emplace_back(to, mAscending);
        }
        // The column keeps its place and width, so the model announces a changed header and not a
        // removal and an insertion.
        emit mController.headerDataChanged(Qt::Horizontal, logical, logical);
    }
}

// Takes a visual column. The base class is told of the selection once the row has really been
// selected; a row past the end changes nothing.
void QKDynamicTable::SelectCell(int row, int column) {
    const int at = std::max(row, 0);
    if (at >= mController.GetNumberOfRows())
        return;
    SelectRow(at);
    if (GetSelectedRow() < 0)
        return;
    StartEditingLater(at, ToLogical(column));
    QSDynamicTable::SelectCell(at, column);
}

void QKDynamicTable::SetEnabled(bool enabled) {
    mView->setEnabled(enabled);
}

bool QKDynamicTable::IsEnabled() const {
    return mView->isEnabled();
}

void QKDynamicTable::RemoveAllColumns() {
    // With no columns the range would run from 0 to -1, which the model's begin call does not
    // accept.
    if (mColumns.empty())
        return;
    mController.BeginRemoveColumns(0, GetColumnCount() - 1);
    mColumns.clear();
    mController.EndRemoveColumns();
}

QSDynamicTableRow QKDynamicTable::GetRowCells(int row) {
    QSDynamicTableRow cells;
    for (const QSTableTypes::ColumnDesc& column : GetVisibleColumns(true))
        cells.push_back(GetCell(row, column.mName));
    return cells;
}

void QKDynamicTable::SelectRow(int row) {
    if (row >= 0 && row < mController.GetNumberOfRows())
        mView->selectRow(row);
}

void QKDynamicTable::ScrollRowToVisible(int row) {
    // The leftmost column on screen is the target, so the view also scrolls back to the left.
    if (row >= 0 && row < mController.GetNumberOfRows() && GetColumnCount() > 0)
        mView->scrollTo(mController.index(row, ToLogical(0)));
}

void QKDynamicTable::ScrollToLastColumn() {
    if (QScrollBar* bar = mView->horizontalScrollBar())
        bar->setValue(bar->maximum());
}

void QKDynamicTable::DeselectAll() {
    mView->clearSelection();
}

void QKDynamicTable::SetColumnWidth(const std::string& column, int width) {
    const int visual = GetColumnIndex(column);
    // This raises sectionResized like a drag does, so a width below the column's minimum is
    // corrected there. An unknown column is ignored.
    if (visual >= 0)
        mView->horizontalHeader()->resizeSection(ToLogical(visual), width);
}

int QKDynamicTable::GetColumnWidth(const std::string& column) const {
    const int visual = GetColumnIndex(column);
    return visual < 0 ? -1 : mView->horizontalHeader()->sectionSize(ToLogical(visual));
}

// The result is a visual place, counted from the left; callers turn it into a logical index with
// ToLogical before they address the header. -1 means there is no such column.
int QKDynamicTable::GetColumnIndex(const std::string& column) const {
    for (int visual = 0; visual < GetColumnCount(); ++visual) {
        const QSTableTypes::ColumnDesc* desc = GetColumnAt(ToLogical(visual));
        if (desc != nullptr && desc->mName == column)
            return visual;
    }
    return -1;
}

void QKDynamicTable::SetRowCount(int count) {
    mController.SetNumberOfRows(count);
}

void QKDynamicTable::HeaderClicked(int logical) {
    const QSTableTypes::ColumnDesc* column = GetColumnAt(logical);
    if (column == nullptr)
        return;
    // Copied because SetSort rebuilds and reorders the rows, and the pointer should not have to
    // outlive that.
    const std::string name = column->mName;
    bool ascending = true;
    // A click on the sorted column flips its direction. Another column starts with the direction
    // remembered for it in mPrototypes, or ascending if there is none.
    if (name == mSortColumn) {
        ascending = !mAscending;
    } else {
        for (const auto& [prototype, direction] : mPrototypes) {
            if (prototype == name)
                ascending = direction;
        }
    }
    SetSort(name, ascending);
}

void QKDynamicTable::StartEditingLater(int row, int logical) {
    // A zero timer waits until the current event is done, so a click or a closing editor has
    // finished before the next editor opens.
    QTimer::singleShot(0, mView, [this, row, logical] {
        // The selection may have moved in the meantime. After Return in row 4, CommitEdit queues
        // row 4 and EditNextRow then selects and queues row 5; the first timer finds row 5
        // selected and does nothing, the second opens the editor.
        if (GetColumnKindAt(logical) != QSTableTypes::kChoiceKind || row != GetSelectedRow())
            return;
        mView->edit(mController.index(row, logical));
    });
}

void QKDynamicTable::CommitEdit(int row, int logical, const std::string& text) {
    const QSTableTypes::ColumnDesc* column = GetColumnAt(logical);
    if (column == nullptr)
        return;
    const std::string name = column->mName;
    // Text that differs in case alone counts as unchanged. The early return also matters for
    // closing: going on would end in SelectCell, which queues the editor again, so a cell left
    // untouched would reopen.
    if (QSStringUtils::EqualsNoCase(GetCell(row, name).mText, text))
        return;
    EditCellText(row, name, text);
    // The cell stays the writer's: selected again, its editor back once the edit has closed.
    SelectCell(row, ToVisual(logical));
}

void QKDynamicTable::EditNextRow(int row, int logical) {
    const QSTableTypes::ColumnDesc* column = GetColumnAt(logical);
    // An edit in the sort column can move rows, so row + 1 might not be the row the writer saw
    // below. Editing stays where it is there.
    if (column == nullptr || QSStringUtils::EqualsNoCase(column->mName, GetSortColumn()))
        return;
    // On the last row there is nothing further to edit, and the selection stays.
    if (row + 1 < mController.GetNumberOfRows())
        SelectCell(row + 1, ToVisual(logical));
}
